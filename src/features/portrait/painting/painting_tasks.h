// The portrait's own tasks for its reaction tree.
#pragma once

#include <string>

#include "engine/behaviour/behaviour_tree.h"
#include "engine/behaviour/task.h"

namespace vorda {
class DialogConfig;
}

namespace vorda::tasks {

/// Plays an animation on the portrait, waits for it unless told not to, and then loops a follow-up. A finished task
/// does nothing more until the tree clears `isPlayFinish`.
class PaintingPlayAnimation : public ActionTask {
 public:
  Shared<bool> isWaiting{true};
  Shared<std::string> animationName;
  Shared<float> animationFade{0.0f};
  Shared<std::string> animationFollowName;
  Shared<float> animationFollowFade{0.0f};
  /// Seconds into the animation.
  Shared<float> animationStartTime{0.0f};
  /// 0 or less is the animation's own length.
  Shared<float> animationTime{0.0f};
  Shared<int> layer{1};
  Shared<bool> isLoop{false};
  Shared<bool> isPlayFinish{false};
  /// The tree on the task's object, found when the task first starts.
  Handle<BehaviourTree> bt;

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  void PlayFollow(float delay) const;

  double startTime = 0;
};

/// Chooses the line that a tap on the head or the body makes her say, or her angry line when it is due, and hands it
/// to the portrait manager.
class PaintingSelectConfig : public ActionTask {
 public:
  /// The tree on the task's object, found when the task first starts.
  Handle<BehaviourTree> bt;

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  const DialogConfig* selected = nullptr;
};

}  // namespace vorda::tasks
