#pragma once

#include <optional>

#include "design/home/hon_jin_topology.h"
#include "engine/object/signal.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "home/chibi/hon_jin_sd_cfg.h"
#include "home/walk/point.h"

namespace engine {
class BehaviourTree;
class Renderer;
class SkeletonAnimation;
}  // namespace engine

namespace vorda {

class MapParallax;
class Element;
class HonJinConfig;
class MotionAgent;
class SDAgentBubble;
class SDAgentDaze;
class SDConfig;
class SDShadow;
class SDSpineAnimationController;
class SDWayPointConfig;
class TaskAgent;

/// The centre of a chibi: what it stands for, its life on the walk grid, its main behaviour tree, its taps, and its
/// visibility, sorting order, scale and depth as it walks. It works out where its bubble, task marker and billboard sit
/// above its head.
///
/// Whoever makes a chibi sets `_HJEvent` and the companions, then calls `Birth`. Until then it ignores frames and taps.
class SDAgent : public Component {
 public:
  /// Told whether the chibi is shown, on every check (four times a second), not only on changes.
  using SDAgentVisibleDelegate = Action<bool>;

  static constexpr char kMainTree[] = "ControlB";
  /// The sorting order of a chibi shown inside a screen, on the layer "UI".
  static constexpr int kOrderInScreen = 5;

  Handle<engine::BehaviourTree> GetMainBT();
  void Birth();

  // The main tree. Pausing the tree also freezes the figure.
  void GoBT();
  void StopBT();
  void EnableBT(bool flag);

  /// A tap; dropped when the tree has no variable "click".
  void Input();
  bool IsCanClick();

  // Visibility, as the hub decides it.
  bool UpdateShow();
  float fTargetAlpha() const { return _fTargetAlpha; }
  void SetfTargetAlpha(float v);
  /// The listener hears the present state at once.
  void AddCompleteEvent(SDAgentVisibleDelegate listener);
  void RemoveCompeteEvent(const SDAgentVisibleDelegate& listener);

  // Order, scale and depth.
  void SetSortingOrder(int order);
  int GetSortingOrder() const;
  bool SetOrderByWayPoint(int order);
  void SetScale();
  void UpdatePosition();
  void UpdateRoot();
  void UpdateOffset();
  /// The bone's place in the world; a default head height when the skeleton lacks it.
  Vector3 FineBone(const std::string& bonename) const;
  void SetFlip(bool flip);

  // The shadow.
  void InitShadow(Handle<engine::SkeletonAnimation> skeleton = nullptr);
  void ShowShadow();
  void HideShadow();
  void SetShadowLayer(const std::string& layerName);

  bool IsOpenMotionAgent() const { return _bOpenMotionAgent; }
  void SetIsOpenMotionAgent(bool open);
  bool IsOpenTask() const { return _bOpenTask; }
  void SetIsOpenTask(bool open);
  /// Opens the speech bubble; one that stays shut still has the head height worked out again.
  void OpenSDBubble();
  /// Whether the chibi's story is still to be offered; reading it clears it.
  bool IsNeedPlayAVG();

  const SDConfig* _SDCharacter() const { return sdCharacter; }
  void Set_SDCharacter(const SDConfig* row) { sdCharacter = row; }
  const SDWayPointConfig* WayPoint() const { return _SDWayPointConfig; }
  const HonJinConfig* HJC() const { return _HJC; }
  /// The figure's animation, which its maker sets up before the birth; the chibi itself takes it only at its birth.
  Handle<SDSpineAnimationController> AnimationController() const;
  Handle<SDShadow> Shadow() const { return m_shadow; }
  std::string ToString() const;

  // Offsets from the chibi's position.
  Vector3 topheightoffset{1, 1, 1};
  Vector3 taskheightoffset{0};
  Vector3 centerheightoffset{0};
  Vector3 bubbleheightoffset{0};
  Vector3 peakheightoffset{0};

  /// What the chibi stands for; set by its maker.
  TRANSIENT std::optional<HonJinSDCfg> _HJEvent;
  Handle<TaskAgent> _TaskAgent;
  Handle<MotionAgent> _MotionAgent;
  Handle<Element> _Element;
  /// An effect shown at the chibi.
  Handle<GameObject> effect;
  /// The location the chibi was made for, and the feature that owns it (the spa and the dojo set theirs up).
  HonJinTopology hjtBirth = HonJinTopology::away;
  HonJinTopology hjtFunction = HonJinTopology::away;
  TRANSIENT std::optional<Point> randowWalk;
  /// The chibi's story is still to be offered on a tap.
  bool _isneedplayacg = true;
  bool Alive = false;
  bool IsVisible = false;
  float newscale = 1;
  Vector3 castorigin{0, 0, -500};

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnFrame() override;
  void InitStart();
  void UpdateDect();
  bool IsPropHidden() const;

  Handle<engine::BehaviourTree> _BehaviorTree;
  Handle<SDSpineAnimationController> _SDSpineAnimationController;
  Handle<engine::Renderer> _Renderer;
  std::vector<Handle<engine::Renderer>> _AllRenderer;
  Handle<SDAgentBubble> _SDAgentBubble;
  Handle<SDAgentDaze> _SDAgentDaze;
  Handle<engine::SkeletonAnimation> _SkeletonAnimation;
  Handle<SDShadow> m_shadow;
  const SDConfig* sdCharacter = nullptr;
  const SDWayPointConfig* _SDWayPointConfig = nullptr;
  const HonJinConfig* _HJC = nullptr;
  /// The home scene's map, whose props the chibi binds and sorts against.
  Handle<MapParallax> mp;
  Signal<bool> _completeCallBack;
  float delayUpdateShow = 0;
  float _fTargetAlpha = -100;
  bool isOpenBT = false;
  bool _bOpenMotionAgent = false;
  bool _bOpenTask = false;
  bool _CurFlip = false;
  std::optional<engine::RaycastHit> hitInfo;
  bool bforceUpdateHeight = true;
  Vector3 _LastTopHeightOffset{10000, 10000, 10000};
};

}  // namespace vorda
