// The small effects that a chibi shows over its head, picked at random from a group.
#pragma once

#include <tsl/ordered_map.h>

#include <stack>
#include <string>
#include <vector>

#include "core/singleton/singleton_mono.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace engine {
class Renderer;
class SkeletonAnimation;
}  // namespace engine

namespace vorda {

class EffectGroup;
class MotionConfig;
class SDAgent;

/// Loads a group of effects, picks one when asked to play, and shows it at the bone "headtop" for its time, then rests
/// for its rest time, as often as the group says.
class MotionAgent : public Component {
 public:
  /// Makes the group current, loading it once. False for an empty name.
  bool LoadMotion(const std::string& groupname);
  /// The whole play's length in milliseconds; 0 when nothing was picked.
  float PlayMotion();
  void CloseMotion();
  /// Gives the effect back to the pool.
  void Close();
  /// Picks the effect of the current group.
  float CalMotionDuring(const std::string& motionname);
  void PlayOneShot(const std::string& res, const std::string& parentname, float offset_x, float offset_y, bool flip);
  /// Whether effects may be shown; hides the one shown when not.
  void FreshShow(bool alpha);
  void Enableshow();
  void UpdateCommon();
  void UdpateScale(float factor) { _Scale = factor; }
  bool FineBone(const std::string& bonename, Vector3& pos) const;
  /// The first two parts of `c` split at `split`. Throws `std::out_of_range` for fewer, and FormatError for a part that
  /// is not a number.
  Vector2 string2Vector2(const std::string& c, char split) const;

  Handle<GameObject> Shown() const { return _MoGo; }

  /// The group last loaded.
  TRANSIENT std::string MotionGroupName;
  /// The passes left to play.
  TRANSIENT int PlayTimes = 0;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static Routine Playing(Handle<MotionAgent> agent);

  Handle<GameObject> _MoGo;
  Handle<EffectGroup> _EffectGroup;
  Handle<engine::Renderer> _MeshRenderer;
  Handle<engine::SkeletonAnimation> _SkeletonAnimation;
  Handle<SDAgent> _SDAgent;
  bool maEnable = false;
  Vector3 topPos{0};
  bool _isVisible = true;
  float _Scale = 1;
  tsl::ordered_map<std::string, std::vector<const MotionConfig*>> motionGroup2motiondatas;
  RoutineHandle playing;
  std::vector<const MotionConfig*> listPlay;
};

/// Keeps idle head effects, one stack per template.
class MotionEffectPool : public SingletonMono<MotionEffectPool> {
 public:
  static constexpr std::string_view MonoResPath = "";

  Handle<GameObject> GetEffect(const std::string& strPath);
  /// Destroys an effect that the pool did not make.
  void RecycleEffect(Handle<GameObject> go);

 protected:
  void OnAwake() override;
  void OnDestroy() override;

 private:
  std::stack<Handle<GameObject>>& GetGoStack(const std::string& strPath);

  /// Where idle effects wait.
  Handle<Transform> m_transformCache;
  tsl::ordered_map<std::string, std::stack<Handle<GameObject>>> m_dicGo;
  std::map<int, std::string> m_dicGoToName;
};

namespace Motion {
/// Strictly between.
bool Clamp(int min, int max, int percent);
}  // namespace Motion

}  // namespace vorda
