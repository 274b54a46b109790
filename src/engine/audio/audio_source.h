#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/cue_sheet.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one cue at a time from its cue sheet. Its status follows the engine's real-time clock rather than the sound
/// card, so the game behaves the same with sound and without.
class AudioSource : public Component {
 public:
  enum class Status { Stopped, Preparing, Playing, PlayEnd, Error };

  AudioSource();
  ~AudioSource() override;

  /// Cuts off what is playing. A cue that is not in the sheet plays nothing and gives the status Error.
  void Play(const std::string& name);
  void Play(int id);
  /// With a fade-out time, the status stays Playing until the fade is over.
  void Stop();
  /// A paused source also holds the cues that it is asked to play later.
  void SetPaused(bool value);
  bool IsPaused() const;

  Status GetStatus() const;
  /// The name of the cue last played.
  const std::string& CueName() const;
  int PositionMs() const;
  /// How loud the source is now, from 0 to 1: its category's volume, the controls and the fades together.
  float Gain() const;

  /// Sets a named control, from 0 to 1. Each cue says which controls it answers to.
  void SetControl(const std::string& name, float value);

  /// Runs `action` once, on the first frame on which the source has that status.
  void AddStatusCallback(Status awaited, Action<> action);
  void ClearStatusCallbacks();

  std::string cueSheet;
  bool loop = false;
  int startTimeMs = 0;
  int fadeInMs = 0;
  int fadeOutMs = 0;

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  struct Playback;

  void Start(const Cue* cue);
  void Advance(float seconds);
  void End(Status endStatus);

  Status status = Status::Stopped;
  bool paused = false;
  std::string cueName;
  std::unique_ptr<Playback> playback;
  std::map<std::string, float> controls;
  std::map<Status, std::vector<Action<>>> callbacks;
};

}  // namespace engine
