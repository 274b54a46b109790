#pragma once

#include <limits>
#include <string>

#include "engine/object/action.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/track_entry.h"

namespace engine {
class SkeletonAnimation;
}

namespace vorda {

/// Plays a chibi's animations: the idle and the walk loop on track 0, and animations played over them on track 1,
/// once, a number of times, or looping. In a story a companion skeleton follows every animation of the figure.
class SDSpineAnimationController : public Component {
 public:
  /// Told the name of each animation whose entry ends, once something has been played.
  using cb_StateEnd = Action<const std::string&>;

  static constexpr int kLoop = std::numeric_limits<int>::max();

  /// What "story_interrupt_sd_animation" carries when an animation of the figure of that name ends.
  static int InterruptKey(const std::string& figureName, const std::string& animationName);

  /// Records the walk speed without applying it.
  void Speed(float sp2) { _currentspeed = sp2; }
  /// Walks with `mn` at `sp2`; idles at 0 or below.
  void MoveTo(const std::string& mn, float sp2);
  void Move(const std::string& moveName, float sp2);
  /// Nothing when that idle is on already.
  void Idle(const std::string& idleName);
  /// Keeps the old names when the skeleton lacks the new ones.
  void SetIdleWalk(const std::string& idlename, const std::string& movename);
  /// Takes `yanGo` as the companion, and idles.
  void Initialize(Handle<GameObject> yanGo = nullptr);

  /// 0 plays once, -1 and `kLoop` loop, any other count plays that many times. False, and back to idle, when the
  /// skeleton lacks the animation.
  bool Play(const std::string& animationName, int playCount);
  bool Play(const std::string& animationName, bool loop, int realcount, bool clear);
  /// Freezes the figure; `Reset` unfreezes it, `Continue` also goes back to idle.
  void Stop();
  void Continue();
  void Reset();
  void ClearPlay();

  bool IsHaveAnimation(const std::string& animationname) const;
  /// An entry of the played animation has ended.
  bool IsPlayingOver() const { return _isComplete; }
  /// 0 with nothing played, -1 while another animation is played.
  int GetPlayCount(const std::string& animatioName) const;
  /// In seconds; 0 for an animation that the skeleton lacks.
  float GetPlayDuring(const std::string& animationName) const;
  void AddListener(cb_StateEnd se) { _cb_StateEnd = std::move(se); }
  bool _isStoryMode() const { return static_cast<bool>(_yanAnimation); }

  void RegisterAnimationDelegate();
  void UnRegisterAnimationDelegate();
  void StopYanAnimation();
  void PlayYanAnimation(int trackIndex, const std::string& name, bool loop, float timeScale);

  Handle<engine::SkeletonAnimation> GetSkeleton() const { return skeletonAnimation; }
  const std::string& CurrentIdleName() const { return _currentIdleName; }
  const std::string& CurrentMoveName() const { return _currentMoveName; }

  /// The pace at which the walk looks right.
  float EditorMoveSpeed = 1;
  std::string EditorIdleName;
  std::string EditorMoveName;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool Fail();
  void SetTimeScale(float scale);
  void onAnimationEvent(engine::TrackEntry& entry);
  void State_End(engine::TrackEntry& entry);

  Handle<engine::SkeletonAnimation> skeletonAnimation;
  // Made when the component wakes; `Play` subscribes them to the skeleton's completions and ends.
  Action<engine::TrackEntry&> _onAnimationEvent;
  Action<engine::TrackEntry&> _State_End;
  std::string _cacheName;
  Handle<engine::SkeletonAnimation> _yanAnimation;
  float _currentspeed = 1;
  std::string _currentIdleName;
  std::string _currentMoveName;
  bool _activeupdate = false;
  bool _isComplete = false;
  std::string _animationName;
  float _animationDuring = 0;
  int _PlayMax = 0;
  int _currentPlayCount = 0;
  engine::TrackEntryPtr _TrackEntry;
  cb_StateEnd _cb_StateEnd;
};

}  // namespace vorda
