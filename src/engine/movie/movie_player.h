#pragma once

#include <memory>
#include <string>

#include "engine/movie/movie_clip.h"
#include "engine/object/signal.h"
#include "engine/scene/component.h"

namespace engine {

class Image;
class RenderTexture;
class Sprite;

/// Plays a movie, in real time, into an image of the interface or into a render texture.
class MoviePlayer : public Component {
 public:
  /// The usual states of a streaming player. This one reads a movie whole, so it goes from Preparing to Playing.
  enum class Status { Stop, ReadingHeader, WaitingToPrepare, Preparing, Ready, Playing, PlayEnd, Error, Stopping };

  MoviePlayer();
  ~MoviePlayer() override;

  /// These choose what the next Play shows. `path` is relative to the bundle folder.
  void SetFile(const std::string& path);
  void SetClip(Handle<MovieClip> value);

  /// Starts over. A missing or damaged movie is logged, and gives the status Error.
  void Play();
  /// The last picture stays.
  void Stop();

  Status GetStatus() const;

  Handle<Image> target;
  Handle<RenderTexture> targetTexture;
  /// Raised when the movie has played to its end.
  Signal<> onEnd;

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  struct Playback;

  void Start();
  void Advance(float seconds);
  void Show(const MovieClip::Frame& frame);
  void Reset(Status newStatus);

  std::string file;
  Handle<MovieClip> clip;
  Status status = Status::Stop;
  std::unique_ptr<Playback> playback;
  Owned<Sprite> picture;
};

}  // namespace engine
