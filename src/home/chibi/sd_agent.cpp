/*
 * Sets a chibi up from its event and keeps its tree, visibility, order, scale, depth and head
 * offsets current. `Birth` reads the tables and companions, shows the figure, asks for the tree to
 * run and sets `Alive` last. From then on `OnFrame` repeats two checks: `UpdateDect` brings the
 * tree into line with `isOpenBT`, and `UpdateShow` passes the hub's verdict to renderer, shadow,
 * companions and listeners. `UpdatePosition` and `SetOrderByWayPoint` settle depth, order and
 * scale after a move. `GetMainBT` has to find the tree before anything here can start it.
 */
#include "home/chibi/sd_agent.h"

#include <algorithm>
#include <cmath>

#include "core/text/format.h"
#include "design/global_design_config.h"
#include "design/home/hon_jin_config.h"
#include "design/home/hon_jin_zone_config.h"
#include "design/home/sd_configs.h"
#include "design/home/sd_way_point_config.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/object/random.h"
#include "engine/object/time.h"
#include "engine/scene/layers.h"
#include "engine/skeleton/skeleton_animation.h"
#include "home/chibi/motion_agent.h"
#include "home/chibi/sd_agent_bubble.h"
#include "home/chibi/sd_shadow.h"
#include "home/chibi/sd_spine_animation_controller.h"
#include "home/chibi/sd_stage_agent.h"
#include "home/chibi/task_agent.h"
#include "home/hub/hon_jin_god.h"
#include "home/scene/map_parallax.h"
#include "home/walk/mahatten.h"
#include "home/walk/wow.h"
#include "platform/services/stat_log_manager.h"
#include "ui/effects/effect_group.h"

namespace vorda {
namespace {

constexpr float kShowCheckSeconds = 0.25f;
constexpr float kShownAlpha = 0.1f;
// In units of `newscale`: at a scale of 0.5 the head is taken to be 0.86 above the position.
constexpr float kDefaultHeadHeight = 1.72f;
constexpr float kCastLength = 1000;
constexpr float kMinPeak = 0.6f;

bool CarriesGoods(HonJinConfigType type) {
  return type == HonJinConfigType::HonjinEventType_DelegationGoods ||
         type == HonJinConfigType::HonjinEventType_DailyRelateGoods;
}

}  // namespace

void SDAgent::OnCreate() { GetGameObject()->MakePersistent(); }

Handle<engine::BehaviourTree> SDAgent::GetMainBT() {
  // Kept once found; a search that finds nothing is repeated on the next call. `UpdateDect` looks
  // only at this cached tree, so until then `GoBT` and `StopBT` merely record what is wanted.
  if (_BehaviorTree) return _BehaviorTree;
  // The last one found, own object first and then up through its parents.
  for (Handle<GameObject> object = GetGameObject(); object; object = object->Parent()) {
    for (const Handle<engine::BehaviourTree>& tree : object->GetComponents<engine::BehaviourTree>()) {
      if (tree->behaviourName == kMainTree) _BehaviorTree = tree;
    }
  }
  return _BehaviorTree;
}

// Birth.

void SDAgent::InitStart() {
  mp = HonJinGod::Instance()->mp;
  _SkeletonAnimation = GetComponent<engine::SkeletonAnimation>();
  _Renderer = _SkeletonAnimation;
  _SDSpineAnimationController = GetComponent<SDSpineAnimationController>();
  if (_SDSpineAnimationController) {
    // An animation event makes the next `UpdateOffset` work everything out, even if the head moved
    // by less than its threshold.
    _SDSpineAnimationController->AddListener(Bind(this, [this](const std::string&) { bforceUpdateHeight = true; }));
  }
  std::string errmsg;
  _SDWayPointConfig = SDWayPointConfig::LoadSDWayPointCSV(_HJEvent->birthPost, errmsg);
  // For the spa and the dojo `_HJC` is not loaded here. While it is null no bubble lines are set,
  // no prop is bound and `SetScale` uses the zone's range.
  if (hjtFunction != HonJinTopology::spa && hjtFunction != HonJinTopology::dojo) {
    _HJC = HonJinConfig::_()->GetData(_HJEvent->HonJinID);
    sdCharacter = SDConfig::LoadSD(_HJEvent->SDID);
  }
  _SDAgentBubble = GetComponent<SDAgentBubble>();
  if (_SDAgentBubble) {
    _SDAgentBubble->SetIsOpenBubble(false);
    _SDAgentBubble->predelay =
        engine::Random::Range(GlobalDesignConfig::BubbleFirstDlgMin, GlobalDesignConfig::BubbleFirstDlgMax);
    if (_HJC) {
      _SDAgentBubble->SetsSDBubble(_HJC->SDBubble);
      _SDAgentBubble->SDBubbleType = _HJC->SDBubbleType;
    }
  }
  _SDAgentDaze = GetComponent<SDAgentDaze>();
  if (_SDAgentDaze) _SDAgentDaze->_SDEventConfig = SDEventConfig::LoadSDEventCSV(_HJEvent->sdeventid);
}

void SDAgent::Birth() {
  InitStart();
  UpdateOffset();
  _AllRenderer.clear();
  if (_SkeletonAnimation) {
    for (const auto& renderer : _SkeletonAnimation->GetGameObject()->GetComponents<engine::Renderer>()) {
      _AllRenderer.push_back(renderer);
    }
  }
  UpdateShow();
  if (_Element) _Element->InitStart();
  // Paired with the `Unbind` in `OnDestroy`, which tests the same condition and reads the same
  // row; change both together.
  if (IsPropHidden() && mp) {
    if (const HonJinZonePropsConfig* prop = HonJinZonePropsConfig::_()->GetData(_HJC->propsid)) {
      mp->Bind(_HJC->HonjinID, prop->propname);
    }
  }
  // Before `Alive` is set this only records that the tree should run. The first `OnFrame` after
  // the birth finds no delay left and starts it.
  GoBT();
  InitShadow();
  // Hands over a facing chosen before the birth, which `SetFlip` could only store.
  if (_TaskAgent) _TaskAgent->SetFlip(_CurFlip);
  Alive = true;
}

bool SDAgent::IsPropHidden() const { return _HJC && _HJC->propsid > 0 && _HJC->lbstype == HJPropOp::Exchange; }

void SDAgent::OnFrame() {
  if (!Alive) return;
  // The check runs on the frame after the delay has run out. With frames of 0.1 seconds it goes
  // 0.25, 0.15, 0.05, -0.05, and the fourth frame checks.
  if (delayUpdateShow > 0) {
    delayUpdateShow -= engine::Time::Delta();
    return;
  }
  UpdateDect();
  UpdateShow();
  delayUpdateShow = kShowCheckSeconds;
}

void SDAgent::OnDestroy() {
  Alive = false;
  if (IsPropHidden() && mp) {
    if (const HonJinZonePropsConfig* prop = HonJinZonePropsConfig::_()->GetData(_HJC->propsid)) {
      mp->Unbind(_HJC->HonjinID, prop->propname);
    }
  }
  WoW::Remove(GetGameObject());
  if (m_shadow) engine::Destroy(m_shadow->GetGameObject());
}

// The main tree.

void SDAgent::UpdateDect() {
  // Applies `isOpenBT` to the tree. As `OnFrame` calls it again on each check, a tree found late,
  // or paused by someone else, is brought back to the wanted state.
  if (!Alive) return;
  const Handle<engine::BehaviourTree> tree = _BehaviorTree;
  if (!tree) return;
  if (isOpenBT) {
    tree->SetEnabled(true);
    tree->Start();
  } else {
    tree->Pause();
  }
}

void SDAgent::GoBT() {
  isOpenBT = true;
  UpdateDect();
}

void SDAgent::StopBT() {
  isOpenBT = false;
  UpdateDect();
}

void SDAgent::EnableBT(bool flag) {
  if (flag) {
    GoBT();
    if (_SDSpineAnimationController) _SDSpineAnimationController->Continue();
  } else {
    StopBT();
    if (_SDSpineAnimationController) _SDSpineAnimationController->Stop();
  }
}

void SDAgent::Input() {
  const Handle<engine::BehaviourTree> tree = GetMainBT();
  // A tree without the variable ends the call here, so such a tap is not logged either.
  if (!tree || !tree->HasVariable("click")) return;
  if (tree->GetVariable("click").HasValue()) {
    tree->SetVariable("click", engine::Any(true));
    // A stopped tree has to run again, or it would not get to see the click.
    GoBT();
  }
  StatLogManager::HeroInteract_Start(_HJEvent ? _HJEvent->HeroID : 0);
}

bool SDAgent::IsCanClick() {
  // Tests the result of the last check first, then asks the hub afresh, so a chibi hidden since
  // that check refuses the tap. The fresh check also notifies the listeners.
  if (!Alive || _fTargetAlpha <= 0) return false;
  return UpdateShow();
}

// Visibility.

bool SDAgent::UpdateShow() {
  IsVisible = HonJinGod::Instance()->GetVisible(this);
  SetfTargetAlpha(IsVisible ? 1.0f : 0.0f);
  return IsVisible;
}

void SDAgent::SetfTargetAlpha(float v) {
  _fTargetAlpha = v;
  // Strictly above the limit: 0.1 itself still counts as hidden.
  const bool shown = v > kShownAlpha;
  if (_Renderer) _Renderer->SetEnabled(shown);
  shown ? ShowShadow() : HideShadow();
  // The companions and the effect follow `IsVisible`, not `v`. A direct call with another alpha
  // changes the figure, the shadow and what listeners hear, but leaves these as the hub last
  // decided.
  if (_TaskAgent) _TaskAgent->FreshShow(IsVisible);
  if (_MotionAgent) _MotionAgent->FreshShow(IsVisible);
  if (effect) effect->SetActive(IsVisible);
  _completeCallBack(shown);
}

void SDAgent::AddCompleteEvent(SDAgentVisibleDelegate listener) {
  _completeCallBack.Add(std::move(listener));
  // Runs a whole check, so listeners added earlier hear the state again as well.
  UpdateShow();
}

void SDAgent::RemoveCompeteEvent(const SDAgentVisibleDelegate& listener) { _completeCallBack.Remove(listener); }

// Order, scale and depth.

void SDAgent::SetSortingOrder(int order) {
  // Looked up here too, so that an order can be set before the birth has filled `_Renderer`.
  if (!_Renderer) _Renderer = GetComponent<engine::SkeletonAnimation>();
  if (_Renderer) _Renderer->sortingOrder = order;
  if (m_shadow) m_shadow->SetSortingOrder(order - 1);
}

int SDAgent::GetSortingOrder() const { return _Renderer ? _Renderer->sortingOrder : 0; }

bool SDAgent::SetOrderByWayPoint(int order) {
  if (!Alive) return false;
  // Stacks the parts from one number: for order 10 the shadow gets 9, the figure 10, the effect 11
  // and the task marker 12.
  SetSortingOrder(order);
  if (_TaskAgent) _TaskAgent->SetLayer(order + 2);
  if (effect) ExtentionNorra::RunTimeSetting(effect, order + 1, GetTransform()->Position().z);
  HonJinGod::Instance()->Reorder(this, order);
  SetScale();
  return true;
}

void SDAgent::SetScale() {
  if (!Alive) return;
  const Handle<Transform> transform = GetTransform();
  // A scale in the row overrides the zone's range and leaves `newscale` as it was.
  if (_HJC && _HJC->scale > 0) {
    transform->SetLocalScale(Vector3(_HJC->scale));
    return;
  }
  const Vector2 range = HonJinGod::Instance()->CurZoneMinScale();
  // The distance from y = 0 picks the place in the range, which ends at 4 units. With a range of
  // 0.8 to 1.0, y = -2 gives the fraction 0.5 and a scale of 0.9.
  const float fraction = std::clamp(std::abs(transform->Position().y) * 0.25f, 0.0f, 1.0f);
  newscale = range.x + (range.y - range.x) * fraction;
  // The sign of x holds the facing; without carrying it over, each rescale would turn a mirrored
  // chibi back.
  const float facing = transform->LocalScale().x < 0 ? -1.0f : 1.0f;
  Vector3 scale(newscale * facing, newscale, newscale);
  const bool inScreen = GetGameObject()->Layer() == engine::Layers::kUi;
  // Only the transform is enlarged; `newscale` keeps the plain value.
  if (inScreen) scale *= 100.0f;
  transform->SetLocalScale(scale);
  // Replaces the order that `SetOrderByWayPoint` gave the figure and its shadow just before.
  if (inScreen) SetSortingOrder(kOrderInScreen);
}

void SDAgent::UpdatePosition() {
  if (!Alive) return;
  // Goes first because it can change `newscale` by way of `SetOrderByWayPoint`, and `UpdateOffset`
  // uses that for a skeleton without the head bone.
  UpdateRoot();
  UpdateOffset();
  if (_TaskAgent) _TaskAgent->UpdatePos();
}

void SDAgent::UpdateRoot() {
  if (_SDWayPointConfig && _SDWayPointConfig->propsid > 0) {
    // Just behind the way point's prop, or just in front of it.
    const HonJinZonePropsConfig* prop = HonJinZonePropsConfig::_()->GetData(_SDWayPointConfig->propsid);
    Vector2 range;
    // `range` holds the prop's lowest and highest order. For 20 to 25 the chibi gets 19 behind it
    // or 26 in front. Such a way point never reaches the raycast, so its depth stays as it is.
    if (!prop || !mp || !mp->GetLayer(prop->propname, range)) return;
    if (_SDWayPointConfig->lbstype == HJPropOp::AddBehind) SetOrderByWayPoint(static_cast<int>(range.x) - 1);
    if (_SDWayPointConfig->lbstype == HJPropOp::AddBefore) SetOrderByWayPoint(static_cast<int>(range.y) + 1);
    return;
  }
  const Handle<Transform> transform = GetTransform();
  const Vector3 forward = transform->Rotation() * Vector3(0, 0, 1);
  // With the default `castorigin` and no rotation, the ray starts 500 before the chibi and ends
  // 500 beyond it, so it finds a map layer on either side.
  const engine::Ray ray{.origin = transform->Position() + castorigin, .direction = forward};
  hitInfo = engine::Physics::Raycast(ray, kCastLength, engine::Layers::Mask("ParaLLax"));
  if (!hitInfo) return;
  const Vector3 position = transform->Position();
  // Only z is taken from the hit; x and y belong to the walk. On a miss the old depth stays.
  transform->SetPosition({position.x, position.y, hitInfo->point.z});
}

void SDAgent::UpdateOffset() {
  if (!Alive) return;
  const Vector3 top = FineBone("headtop") - GetTransform()->Position();
  topheightoffset = Vector3(top.x, top.y, 0);
  // Small head movements stop here, so the other offsets keep their values. Changes that do not
  // move the head, such as an opened task, need `bforceUpdateHeight` to get past.
  if (!bforceUpdateHeight && std::abs(top.y - _LastTopHeightOffset.y) < 0.1f) return;
  _LastTopHeightOffset = Vector3(top.x, top.y, 0);
  centerheightoffset = topheightoffset / 2.0f;
  topheightoffset += Vector3(0, 0.1f, 0);
  const bool bubbleOpen = _SDAgentBubble && _SDAgentBubble->IsOpenBubble();
  if (bubbleOpen || _bOpenMotionAgent || effect) bubbleheightoffset = topheightoffset + Vector3(0, 0.1f, 0);
  float m = 0.1f;
  if (_bOpenTask || _bOpenMotionAgent || effect) {
    // With the head at 1.72 and a task open, goods put the marker at the centre, 0.86, and m is
    // 0.53; otherwise the marker sits at 1.92 and m is 0.6. The peak, counted from the raised top
    // of 1.82, becomes 2.35 or 2.42.
    if (_HJEvent && CarriesGoods(_HJEvent->EventType)) {
      taskheightoffset = centerheightoffset;
      m = centerheightoffset.y * 0.5f + 0.1f;
    } else {
      taskheightoffset = topheightoffset + Vector3(0, 0.1f, 0);
      m = 0.6f;
    }
  }
  peakheightoffset = topheightoffset + Vector3(0, m, 0);
  peakheightoffset.y = std::max(peakheightoffset.y, kMinPeak);
  bforceUpdateHeight = false;
}

Vector3 SDAgent::FineBone(const std::string& bonename) const {
  const Vector3 position = GetTransform()->Position();
  const auto skeleton = _SkeletonAnimation ? _SkeletonAnimation->GetSkeleton() : nullptr;
  const engine::Bone* bone = skeleton ? skeleton->FindBone(bonename) : nullptr;
  if (!bone) return position + Vector3(0, newscale * kDefaultHeadHeight, 0);
  return position + Vector3(bone->worldX, bone->worldY, 0);
}

void SDAgent::SetFlip(bool flip) {
  _CurFlip = flip;
  if (Alive && _TaskAgent) _TaskAgent->SetFlip(flip);
}

// The shadow.

void SDAgent::InitShadow(Handle<engine::SkeletonAnimation> skeleton) {
  // The first shadow stays. A maker that wants another skeleton under it has to call this before
  // `Birth`, whose own call then does nothing.
  if (m_shadow) return;
  m_shadow = SDShadow::CreateShadow(GetTransform(), skeleton ? skeleton : _SkeletonAnimation);
}

void SDAgent::ShowShadow() {
  if (m_shadow) m_shadow->Show();
}

void SDAgent::HideShadow() {
  if (m_shadow) m_shadow->Hide();
}

void SDAgent::SetShadowLayer(const std::string& layerName) {
  if (m_shadow) m_shadow->SetLayer(layerName);
}

void SDAgent::SetIsOpenMotionAgent(bool open) {
  // Only a real change forces the offsets; setting the same value again costs nothing. The new
  // offsets appear at the next `UpdateOffset`.
  if (open != _bOpenMotionAgent) bforceUpdateHeight = true;
  _bOpenMotionAgent = open;
}

void SDAgent::SetIsOpenTask(bool open) {
  if (open != _bOpenTask) bforceUpdateHeight = true;
  _bOpenTask = open;
}

void SDAgent::OpenSDBubble() {
  if (_SDAgentBubble) _SDAgentBubble->OpenBubble(true);
  if (!_SDAgentBubble || !_SDAgentBubble->IsOpenBubble()) bforceUpdateHeight = true;
}

Handle<SDSpineAnimationController> SDAgent::AnimationController() const {
  return _SDSpineAnimationController ? _SDSpineAnimationController : GetComponent<SDSpineAnimationController>();
}

bool SDAgent::IsNeedPlayAVG() { return std::exchange(_isneedplayacg, false); }

std::string SDAgent::ToString() const { return Format("{0} (SDAgent)", GetGameObject()->Name()); }

}  // namespace vorda
