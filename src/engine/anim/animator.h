#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/clock/clock_follower.h"
#include "engine/object/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// Where one state of an animator stands. The name is empty when there is no such state.
struct AnimatorStateInfo {
  std::string name;
  Handle<AnimationClip> clip;
  /// 0 at the start and 1 at the end of the first pass; it goes on counting after that.
  float normalizedTime = 0;
  /// The clip's, in seconds.
  float length = 0;
};

/// One clip's share in a pose.
struct ClipSample {
  Handle<AnimationClip> clip;
  /// In seconds, within the clip.
  float time = 0;
  /// How far it replaces the samples before it.
  float weight = 1;
};

/// Runs a state machine whose states play clips on this object and those below it.
///
/// While enabled it steps itself each frame; disabled, it holds its pose and can be stepped with `Update`. When its
/// object is deactivated it goes back to its first states. An unknown state or parameter is logged as an error.
class Animator : public Component, public ClockFollower {
 public:
  Animator();
  ~Animator() override;

  Handle<AnimatorController> Controller() const;
  /// Starts afresh, without overrides and with the parameters' initial values.
  void SetController(Handle<AnimatorController> value);
  /// From now on, states that are entered play `clip` in place of the controller's clip of that name.
  void OverrideClip(const std::string& clipName, Handle<AnimationClip> clip);

  /// Enters a state at once; the pose follows at the next step. An empty name is the current state. Without a time it
  /// starts from the beginning, unless it is already under way.
  void Play(std::string_view stateName, int layer = 0, std::optional<float> normalizedTime = std::nullopt);
  /// The same for the state whose name has that hash.
  void Play(int stateNameHash, int layer = 0, std::optional<float> normalizedTime = std::nullopt);
  /// The hash by which a state can be named: the CRC-32 of the name's UTF-8.
  static int StringToHash(std::string_view name);
  /// Blends into a state over `normalizedDuration` times the length of the current one.
  void CrossFade(std::string_view stateName, float normalizedDuration, int layer = 0, float normalizedTime = 0);

  /// Advances by `seconds` times the speed, poses the objects and raises the events passed. 0 only poses them.
  void Update(float seconds);

  bool HasState(std::string_view stateName, int layer = 0) const;
  /// During a cross-fade the current state is the one being left.
  AnimatorStateInfo CurrentState(int layer = 0) const;
  AnimatorStateInfo NextState(int layer = 0) const;

  float GetFloat(const std::string& parameter) const;
  void SetFloat(const std::string& parameter, float value);
  bool GetBool(const std::string& parameter) const;
  void SetBool(const std::string& parameter, bool value);

  /// What the latest step showed, bottom first. This is how a skeleton is driven: it applies its animations of the
  /// clips' names whenever `posed` is raised.
  const std::vector<ClipSample>& Pose() const { return pose; }

  float speed = 1;
  TRANSIENT Signal<> posed;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  template <class>
  friend class AnimationPhase;
  struct Playback;
  struct LayerRun;

  void OnAnimate();
  /// Enters the first states unless that has been done. False without a controller.
  bool Begin();
  std::optional<int> FindState(std::string_view stateName, int layer) const;
  std::optional<int> RequireState(std::string_view stateName, int layer);
  const AnimatorState& StateAt(int layer, int index) const;
  Handle<AnimationClip> ClipOf(const AnimatorState& state) const;
  void Enter(int layer, int stateIndex, float normalizedTime, float fadeSeconds);
  void Advance(int layer, float seconds, std::vector<ClipEvent>& events);
  void FollowTransitions(int layer);
  bool IsOpen(const AnimatorTransition& transition, float normalizedTime) const;
  void ApplyPose();
  AnimatorStateInfo Describe(const Playback& playback, int layer) const;
  void ReportMissing(std::string_view kind, std::string_view name) const;

  SERIALIZED Handle<AnimatorController> controller;
  /// A controller written into the template itself, used while `controller` is empty.
  SERIALIZED std::shared_ptr<AnimatorController> machine;

  std::map<std::string, Handle<AnimationClip>, std::less<>> overrides;
  /// The parameters that have been set.
  std::map<std::string, float> floats;
  std::map<std::string, bool> flags;
  /// Empty until the first states are entered.
  UNREFLECTED std::vector<LayerRun> layers;
  std::vector<ClipSample> pose;
};

}  // namespace engine

namespace vorda {
using engine::Animator;
}
