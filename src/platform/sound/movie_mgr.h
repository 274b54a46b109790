#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singleton/singleton_mono.h"
#include "engine/movie/movie_player.h"

namespace vorda {

/// Watches the movie player of its object.
class MovieController : public Component {
 public:
  using Status = engine::MoviePlayer::Status;

  /// A callback waiting for a status of the player.
  struct EventListener {
    engine::MoviePlayer::Status Status;
    Action<> Call;

    void Excute() const {
      if (Call) Call();
    }
  };

  /// Runs `call` once, on the first frame on which the player has that status.
  void AddEvent(Status status, Action<> call);
  void Clear();

 protected:
  void OnCreate() override;

 private:
  void OnFrame() override;

  Handle<engine::MoviePlayer> _Controller;
  std::map<Status, std::vector<EventListener>> eventDics;
};

/// Plays a movie into an image. It stands in the start-up scene, on an object with a movie player and a
/// `MovieController`, and outlasts the scene. Pausing the music is the caller's business.
class MovieMgr : public SingletonMono<MovieMgr> {
 public:
  /// `finishCallback` runs when the movie has played to its end, but not after `Stop` or another `Play`. A movie that
  /// cannot be played never ends: the caller offers a way on, or watches the controller for the error status.
  void Play(const std::string& filePath, Handle<engine::Image> renderTarget, Action<> finishCallback);
  void Stop();
  /// Movies do not pause.
  void Pause(bool pause);

 protected:
  void OnAwake() override;

 private:
  Handle<engine::MoviePlayer> player;
  Handle<MovieController> _Controller;
};

}  // namespace vorda
