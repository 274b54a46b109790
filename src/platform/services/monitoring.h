#pragma once

#include <string>

#include "core/singleton/singleton_mono.h"

namespace vorda {

/// Sets up the crash reporter and tells it who is playing.
class PardoInitMono : public SingletonMono<PardoInitMono> {
 public:
  void SetUserId(const std::string& id);

 protected:
  void OnAwake() override;
  void OnFirstFrame() override;
};

/// Hooks for an edition publisher's performance monitoring, which this build does not have.
namespace SheldraAPMHelper {

/// The id that the monitoring would be given.
std::string SetUserId(const std::string& userId);
void MarkLoadlevel(const std::string& scene_name);
void MarkLoadlevelCompleted();
void MarkLevelFin();

}  // namespace SheldraAPMHelper

/// Stands in a scene for the monitoring service, which is not there, so it takes itself away.
class SheldraAPMManager : public Component {
 protected:
  void OnCreate() override;
};

/// Holds the game at 30 frames a second with the screen awake, counts the frames that run slower than half that, and
/// measures how long the game was out of focus.
class FpsManager : public SingletonMono<FpsManager> {
 public:
  static constexpr int targetFps = 30;

  /// The slow frames since the last read, which starts the count again.
  int GetUnderFrameCount();
  /// Told the seconds spent out of focus when focus comes back. Only the first action given is kept.
  void SetOnFocusAction(Action<float> action);

  TRANSIENT int halfTargetFps = targetFps / 2;
  TRANSIENT float fps = 0;
  TRANSIENT int count = 0;

 protected:
  void OnAwake() override;
  void OnFrame() override;

 private:
  void OnFocus(bool hasFocus);

  Action<float> onFocusAction;
  /// Real time at which focus was last lost.
  float pauseTime = 0;
  bool lostFocus = false;
};

}  // namespace vorda
