#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/skeleton/skeleton_component.h"

namespace vorda {

/// Drives the skeleton on its object, whether that is drawn in the UI or in the scene.
///
/// An animation name that the skeleton does not list is ignored without a word; callers test the result. A "layer" is
/// a track.
class SpineAnimationMono : public engine::Component {
 public:
  static constexpr char BaseAnimation_1[] = "base_01";
  static constexpr char BaseAnimation_2[] = "base_02";
  static constexpr char BaseEmotion[] = "base_normal";
  static constexpr char BaseBlink[] = "base_eye";
  static constexpr int BaseTrack = 0;
  static constexpr int EmotionTrack = 1;
  static constexpr int EyeTrack = 2;
  static constexpr char BattleIdle_0[] = "idle";
  static constexpr char BattleIdle_1[] = "idle1";
  static constexpr char BattleIdle_2[] = "idle2";

  static constexpr int kDefaultLayer = 1;
  static constexpr float kDefaultMix = 0.2f;

  static bool isBaseAnimation(std::string_view animation);

  /// Both are null when the object has no skeleton.
  std::shared_ptr<engine::AnimationState> AnimationState() const;
  std::shared_ptr<engine::Skeleton> skeleton() const;

  /// The resting body animation is not restarted while it plays on the base track: its running entry is returned.
  engine::TrackEntryPtr Play(std::string_view name, bool isLoop = false, int layer = kDefaultLayer,
                             float mixDuration = kDefaultMix);
  /// Returns the duration of the animation.
  float PlayQueue(std::string_view name, bool isLoop, float delay = 0, int layer = kDefaultLayer,
                  float mixDuration = kDefaultMix);

  /// These call `Play` and `PlayQueue` in the next frame, in the order of asking, even while the object is hidden.
  /// Callers rely on that order, so `waitFrame` has no effect.
  void WaitToPlay(std::string name, int waitFrame = 3, bool isLoop = false, int layer = kDefaultLayer,
                  float mixDuration = kDefaultMix);
  void WaitToAdd(std::string name, int waitFrame = 3, bool isLoop = false, int layer = kDefaultLayer,
                 float mixDuration = kDefaultMix, float delay = 0);

  /// Loops the animation on the base track.
  void SetDefault(std::string_view name);
  void ClearDefault();
  void PlayIdle();
  void PlayRun();

  void ClearTrack(int trackIndex);
  void Stop(int trackIndex);
  /// Clears every track, which leaves the skeleton frozen in its pose.
  void Stop();

  void SetTimeScale(float timeScale);
  /// Takes one step at once, to show a pose without waiting for the frame.
  void ForceUpdateOneFrame();
  /// Steps the tracks by `delta` and poses the skeleton at once; 0 shows what the tracks hold now.
  void Advance(float delta);

  /// The animation of the lowest busy track; none when there is none.
  std::optional<std::string> CurrentAnimationName() const;
  /// None for an idle track.
  std::optional<std::string> GetCurrentAnimation(int track) const;
  bool IsPlaying(std::string_view name) const;

  bool Contains(std::string_view name, bool isLog = false) const;
  /// Asks the skeleton data, whatever `animationList` says.
  engine::AnimationPtr GetAnimation(std::string_view aniName) const;
  /// Null unless the name is listed.
  engine::AnimationPtr GetAniamtion(std::string_view name) const;
  float GetAniamtionTime(std::string_view name) const;

  /// These take the name of a slot, and ignore a slot or an attachment that the skeleton lacks.
  void HideBone(std::string_view boneName);
  void ShowBone(std::string_view boneName, std::string_view textureName);

  /// Every animation that the skeleton could play when this component woke.
  TRANSIENT std::vector<std::string> animationList;

 protected:
  void OnCreate() override;

 private:
  /// Raises an error when the object has no skeleton.
  std::shared_ptr<engine::AnimationState> Tracks() const;
  void LoopFirstListed(std::initializer_list<std::string_view> names);

  Handle<engine::SkeletonComponent> _animation;
};

}  // namespace vorda
