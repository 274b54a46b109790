// The skeletal animation of a battle actor, stepped by the actor's own clock.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/object/signal.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class AnimatorController;
class SkeletonAnimator;
}  // namespace engine

namespace vorda {

class Zaku;

/// One named clip of an actor, with the alternatives that a play may pick instead.
class AnimationData {
 public:
  /// Picks the clip of the next play with one draw of the engine's generator, even without alternatives.
  void ChooseAnimation();
  /// The clip that the last pick chose.
  Handle<AnimationClip> currentClip() const;

  Handle<AnimationClip> clip;
  std::vector<Handle<AnimationClip>> extraClips;
  /// -1 for the main clip, else an index into `extraClips`.
  int clipNum = -1;
  std::string clipName;
  /// Negative plays backwards.
  float speed = 1;
  /// -1 for none.
  float transitionDuration = -1;
  WrapMode wrapMode = WrapMode::Default;
  int timesPlayed = 0;
  float secondsPlayed = 0;
  float length = 0;
  float originalSpeed = 1;
  float normalizedSpeed = 1;
  /// Not clamped: it passes 1 on clips that loop or hold.
  float normalizedTime = 1;
  /// The animator state that holds the clip: "State1" or "State2".
  std::string stateName;
  /// A skill's clip, which the move speed scales.
  bool isSpecialMove = false;
};

/// Plays an actor's clips by swapping them into a two-state controller, blending from the clip that was playing. The
/// animator never steps by itself: `DoSomeUpdate` steps it with the actor's clock.
class Actor : public engine::Component {
 public:
  /// An event of every actor's plays at once, which code and scripts subscribe to.
  class AnimEvent {
   public:
    void Add(Action<AnimationData&> listener) { listeners.Add(std::move(listener)); }
    /// Removes the most recently added equal listener.
    void Remove(const Action<AnimationData&>& listener) { listeners.Remove(listener); }
    void Clear() { listeners.Clear(); }
    bool Empty() const { return listeners.Empty(); }
    void operator()(AnimationData& played) const { listeners(played); }

   private:
    engine::Signal<AnimationData&> listeners;
  };

  /// Raised after every play, for every actor.
  static inline AnimEvent OnAnimationBegin;
  /// Nothing raises these two.
  static inline AnimEvent OnAnimationEnd;
  static inline AnimEvent OnAnimationLoop;

  void SetDefaultClip(Handle<AnimationClip> clip, const std::string& name, float speed, WrapMode wrapMode);
  /// A record of the same name already there is kept.
  void AddClip(Handle<AnimationClip> clip, const std::string& newName, float speed, WrapMode wrapMode,
               std::vector<Handle<AnimationClip>> extraClips = {}, bool isSpecial = false);
  AnimationData* GetAnimationData(std::string_view clipName);
  AnimationData* GetAnimationData(Handle<AnimationClip> clip);

  /// A blending time of -1 takes that of the clip playing now, or else the default.
  void Play(std::string_view clipName, float blendingTime = -1, float normalizedTime = 0);
  void Play(AnimationData& animationData);
  bool IsPlaying(std::string_view clipName, float weight = 1);
  bool IsPlaying(Handle<AnimationClip> clip);
  bool IsPlaying(const AnimationData* animData) const;
  /// A clip played once and counted is no longer playing.
  bool IsPlaying(const AnimationData* animData, float weight) const;

  const std::string& GetCurrentClipName() const;
  float GetCurrentClipTime() const;
  float GetCurrentClipPosition() const;
  void SetCurrentClipPosition(float normalizedTime, bool pause = false);
  void Pause();

  /// The animator runs at the magnitude; the direction comes from the controller.
  void SetSpeed(float speed);
  void SetSpeed(AnimationData* animData, float speed);
  void SetSpeed(std::string_view clipName, float speed);
  void SetNormalizedSpeed(AnimationData* animData, float normalizedSpeed);
  void SetNormalizedSpeed(std::string_view clipName, float normalizedSpeed);
  /// Scales every skill clip.
  void SetMoveAnimationSpeed(float v);
  void RestoreSpeed();
  float GetSpeed() const;
  float GetSpeed(std::string_view clipName);
  float GetSpeed(const AnimationData* animData) const;
  float GetNormalizedSpeed(const AnimationData* animData) const;

  void SetMirror(bool toggle);
  /// Steps the animator by the actor's clock.
  void DoSomeUpdate(float targetDeltaTime);

  AnimationData* currentAnimationData() const { return current; }
  Handle<engine::SkeletonAnimator> Skeleton() const { return skeleton; }

  TRANSIENT Handle<Zaku> zaku;
  TRANSIENT float defaultTransitionDuration = 0.15f;
  TRANSIENT WrapMode defaultWrapMode = WrapMode::Once;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void _playAnimation(AnimationData* target, float blendingTime, float normalizedTime);

  AnimationData defaultAnimation;
  /// Records stay where they are: the current one is pointed at.
  std::vector<std::unique_ptr<AnimationData>> animations;
  AnimationData* current = nullptr;
  Handle<engine::Animator> animator;
  Handle<engine::SkeletonAnimator> skeleton;
  bool currentMirror = false;
  Handle<engine::AnimatorController> controller;
  Handle<engine::AnimatorController> reversedController;
  bool _isStarted = false;
};

}  // namespace vorda
