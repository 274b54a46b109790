// Tasks for the chibis' trees that act on any object: the tree's own unless a target is given.
#pragma once

#include <string>

#include "engine/behaviour/task.h"
#include "engine/skeleton/track_entry.h"

namespace engine {
class Renderer;
class SkeletonAnimation;
class SkeletonGraphic;
class SpriteRenderer;
}  // namespace engine

namespace vorda {
class SDAgent;
}

namespace vorda::tasks {

/// Plays an animation on track 1 of the target's skeleton. A loop waits for its first pass; a later start of a node
/// that played once waits for that play to complete before it plays again.
class Play : public ActionTask {
 public:
  Shared<Handle<GameObject>> target;
  Shared<std::string> animationName;
  /// Seconds.
  Shared<float> animationDuring{0.0f};
  bool isLoop = false;
  Shared<int> layer{1};

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  void OnComplete(engine::TrackEntry& entry);

  Handle<engine::SkeletonAnimation> skeletonAnimation;
  Handle<engine::SkeletonGraphic> skeletonGraphic;
  engine::TrackEntryPtr _TrackEntry;
  bool _isComplete = false;
};

/// Succeeds while track 1 of the target is idle or done.
class IsPlaying : public ConditionalTask {
 public:
  Shared<Handle<GameObject>> target;
  Shared<std::string> animationName;

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  Handle<engine::SkeletonAnimation> animation;
  Handle<GameObject> lastTarget;
  engine::TrackEntryPtr curTrackEntry;
};

/// Clears track 1 of the target when no animation is named.
class Stop : public ActionTask {
 public:
  Shared<Handle<GameObject>> target;
  Shared<std::string> animationName;

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  Handle<engine::SkeletonAnimation> skeletonAnimation;
  Handle<GameObject> lastTarget;
};

/// Succeeds when the target faces away from `targetPos`.
class IsFlip : public ConditionalTask {
 public:
  Shared<Handle<GameObject>> target;
  Shared<Vector3> targetPos{Vector3(0)};

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;
};

/// Turns the target round, and tells the chibi which way it faces.
class SetFlip : public ActionTask {
 public:
  Shared<Handle<GameObject>> target;
  Shared<Vector3> targetFlip4Scale{Vector3(0)};
  Shared<bool> autoFlip{false};

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  Handle<SDAgent> _SDAgent;
};

/// Sets the sorting order of one renderer of the target, found at the start.
class SortingOrderTask : public ActionTask {
 public:
  Shared<Handle<GameObject>> target;
  Shared<int> targetLayer{-1};

 protected:
  void OnStart() override = 0;
  TaskStatus OnTick() override;
  /// The target, or the own object while none is given; the target itself is left as it is.
  Handle<GameObject> Target() const;

  Handle<engine::Renderer> _SR;
};

/// The sorting order of the target's skeleton.
class SetLayer : public SortingOrderTask {
 protected:
  void OnStart() override;
};

/// The sorting order of the target's sprite.
class SetOrder : public SortingOrderTask {
 protected:
  void OnStart() override;
};

/// Destroys the target, after `time` seconds unless that is 0.
class Destroy : public ActionTask {
 public:
  Shared<Handle<GameObject>> target;
  float time = 0;

 protected:
  TaskStatus OnTick() override;
};

/// A copy of the target (the own object when none is given) at a place, turned by `rotation` (given in the tree as
/// angles about x, y and z).
class Instantiate : public ActionTask {
 public:
  Shared<Handle<GameObject>> target;
  Shared<Vector3> position{Vector3(0)};
  Shared<Quaternion> rotation{Quaternion(1, 0, 0, 0)};
  Shared<Handle<GameObject>> storeResult;

 protected:
  TaskStatus OnTick() override;
};

}  // namespace vorda::tasks
