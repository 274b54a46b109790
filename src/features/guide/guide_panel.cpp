#include "features/guide/guide_panel.h"

#include <array>

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/objects/search.h"
#include "core/text/text.h"
#include "core/touch/c_event_touch_distrubtion.h"
#include "design/framework/locale/to_i18n.h"
#include "design/interface/guide_config.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/layers.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/guide/guide_manager.h"
#include "home/hub/hon_jin_camera.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "story/runner/c_story_model.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using engine::EventTrigger;
using engine::EventTriggerType;
using engine::UiPointerEvent;

constexpr float kEdgeMargin = 70;
/// What the log says of a click that nothing takes.
constexpr std::string_view kNoClickReceiver = "OnPointerClick has no receiver";

bool Has(const GuideConfig* conf, GuideEnums::OperateType flag) {
  return (static_cast<int>(conf->OperateType) & static_cast<int>(flag)) != 0;
}

Handle<EventTrigger> TriggerOf(Handle<Transform> area) {
  return area->GetGameObject()->GetOrAddComponent<EventTrigger>();
}

void SetCatchesHits(Handle<Transform> area, bool catches) {
  if (const auto image = area->GetGameObject()->GetComponent<engine::Graphic>()) image->raycastTarget = catches;
}

void ShowPart(Handle<Transform> transform, bool active) { transform->GetGameObject()->SetActive(active); }

void SetSize(Handle<Transform> transform, Vector2 size) {
  if (const auto rect = transform->GetGameObject()->GetComponent<engine::RectTransform>()) rect->SetSizeDelta(size);
}

Handle<CBGameUIManager> Panels() { return CBGameUIManager::Instance(); }

/// Whether an enabled component of the object itself takes that kind of event.
template <class Handler>
bool Handles(Handle<GameObject> object) {
  return std::ranges::any_of(object->GetComponents<Component>(), [](const Handle<Component>& component) {
    return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.Get());
  });
}

/// Sends a click to the object itself, which must take it: where nothing there takes clicks, that is an error.
void SendClick(Handle<GameObject> target, const UiPointerEvent& event) {
  const bool received = Handles<engine::IPointerClickHandler>(target);
  engine::SendEvent(target, &engine::IPointerClickHandler::OnPointerClick, event);
  if (!received) Log::Error("{}: {}", kNoClickReceiver, UtilGame::GetPath(target->GetTransform()));
}

/// The sibling indices from the root down.
std::vector<int> PlaceInHierarchy(Handle<Transform> transform) {
  std::vector<int> place = transform->Parent() ? PlaceInHierarchy(transform->Parent()) : std::vector<int>();
  place.push_back(transform->SiblingIndex());
  return place;
}

/// Whether `a` comes after `b` in hierarchy order: the first sibling index that differs decides, and a descendant
/// comes after its ancestors.
bool ComesAfter(Handle<GameObject> a, Handle<GameObject> b) {
  return PlaceInHierarchy(a->GetTransform()) > PlaceInHierarchy(b->GetTransform());
}

/// The angle that turns the finger, which points down, towards a target near an edge.
float EdgeAngle(Vector2 at, Vector2 half) {
  const bool low = at.y < kEdgeMargin - half.y;
  const bool high = at.y >= half.y - kEdgeMargin;
  if (at.x > half.x - kEdgeMargin) return low ? 45 : high ? 135 : 90;
  if (at.x < kEdgeMargin - half.x) return low ? -45 : high ? -135 : -90;
  return at.y > half.y - kEdgeMargin ? 180 : 0;
}

}  // namespace

// The pictures' button is wired once: a listener added for each series of pictures would turn a page for each series
// shown before, at every tap.
void GuidePanel::OnReady() { btnCloseGuideImage->onClick.Add(Bind(this, &GuidePanel::OnGuideImageCloseClick)); }

void GuidePanel::OnShow() {
  CBBridgePanelBase::OnShow();
  guideImageCloseTxt->SetText(ToI18n("i_got_it"));
}

bool GuidePanel::IgnoreLayerCount() const { return true; }

int GuidePanel::GetLayout() const { return 999; }

void GuidePanel::Show(const GuideConfig* guideConfig, Handle<GameObject> clickObj) {
  if (!guideConfig) {
    GuideManager::CloseGuide();
    return;
  }
  if (guideConfig == _currentGuideConfig) return;
  if (!_currentGuideConfig) _preEventTouchStatus = CEventTouchDistrubtion::IsEnable();
  _targetObj = clickObj;
  _currentGuideConfig = guideConfig;
  if (guideConfig->GuideStory.empty()) {
    ShowPanel();
    return;
  }
  // A guide that cannot play its story closes rather than leave an empty overlay up.
  if (!HonJinApi::Enter()) {
    GuideManager::CloseGuide();
    return;
  }
  const CProcess::ProcessDelegete storyDone = [self = Handle<GuidePanel>(this)](Handle<CProcess>) {
    if (self) self->CloseSelf();
    GuideManager::StepNextGuide(false);
    HonJinApi::Quit();
  };
  // Nor does one whose story cannot be loaded: it goes on as after the story.
  if (!CStoryModel::Instance()->CreateLivingStory(Game::StoryClass::StoryClass_None, guideConfig->GuideStory,
                                                  storyDone))
    storyDone(nullptr);
}

bool GuidePanel::IsShowing(const GuideConfig* config) const {
  return _currentGuideConfig && config && _currentGuideConfig->ID == config->ID;
}

void GuidePanel::ShowPanel() {
  if (!_currentGuideConfig) return;
  if (_currentGuideConfig->GuideImages.empty()) {
    ShowGuide();
    return;
  }
  CEventTouchDistrubtion::SetEnabled(false);
  HonJinGod::Instance()->SetIsGuideBlockDrag(true);
  for (const Handle<Transform>& part : {lightCircleTrans, fingerTrans, highLightArea, tipsTrans}) ShowPart(part, false);
  ShowPart(guideImageRoot, true);
  ShowGuideImages(0);
}

void GuidePanel::ShowGuideImages(int imageIndex) {
  if (imageIndex < 0 || imageIndex >= std::ssize(_currentGuideConfig->GuideImages)) return;
  _currentImageIndex = imageIndex;
  UtilGame::ShowImage(guideImage, _currentGuideConfig->GuideImages[imageIndex]);
}

void GuidePanel::OnGuideImageCloseClick() {
  if (_currentImageIndex + 1 < std::ssize(_currentGuideConfig->GuideImages)) {
    ShowGuideImages(_currentImageIndex + 1);
    return;
  }
  if (!_currentGuideConfig->ClickObjPath.empty()) {
    ShowGuide();
    return;
  }
  CloseSelf();
  GuideManager::StepNextGuide(false);
}

void GuidePanel::ShowGuide() {
  if (!_targetObj) {
    GuideManager::CloseGuide();
    return;
  }
  const bool forced = _currentGuideConfig->IsForceClick;
  _needCatchClickException = !Has(_currentGuideConfig, GuideEnums::OperateType::IgnoreClickException);
  TriggerOf(highLightArea)->ClearEntries();
  // The mask's handler goes too: a sub-step that forces its click passes no tap on, even after one in the same panel
  // that did.
  TriggerOf(clickMask)->ClearEntries();
  HonJinGod::Instance()->SetIsGuideBlockDrag(forced);
  const auto onWorldClick = Bind(this, &GuidePanel::OnWorldTargetClick);
  CEventTouchDistrubtion::UnRegisterClickEvent(_targetObj, onWorldClick);
  if (CEventTouchDistrubtion::RegisterClickEventAtHead(_targetObj, onWorldClick)) {
    CEventTouchDistrubtion::SetEnabled(true);
    SetCatchesHits(highLightArea, false);
    SetCatchesHits(clickMask, false);
  } else {
    SetTargetAreaMaskPos();
    SetCatchesHits(highLightArea, true);
    TriggerOf(highLightArea)->AddEntry(EventTriggerType::PointerClick, Bind(this, &GuidePanel::OnHighLightClick));
    if (!forced) CEventTouchDistrubtion::SetEnabled(true);
    SetCatchesHits(clickMask, true);
    if (!forced)
      TriggerOf(clickMask)->AddEntry(EventTriggerType::PointerClick, Bind(this, &GuidePanel::OnClickMaskTap));
  }
  ShowPart(guideImageRoot, false);
  ShowPart(lightCircleTrans, true);
  ShowPart(highLightArea, true);
  ShowPart(tipsTrans, false);
  const std::string& npc = _currentGuideConfig->NPCImage;
  npcImage->GetGameObject()->SetActive(!npc.empty());
  if (!npc.empty()) {
    UtilGame::ShowImage(npcImage, ToLower(npc));
    npcImage->SetNativeSize();
  }
  blackMask->GetGameObject()->SetActive(_currentGuideConfig->NeedShowBlackMask);
  ShowGuideFinger();
}

void GuidePanel::ShowGuideFinger() {
  if (!_targetObj) {
    GuideManager::CloseGuide();
    return;
  }
  SetFingerPos();
  const bool pointing = _currentGuideConfig->NeedShowGuideFinger;
  ShowPart(fingerTrans, pointing);
  if (pointing) {
    const int rotation = _currentGuideConfig->FingerRotation;
    fingerTrans->SetLocalEulerAngles({0, 0, rotation != 0 ? static_cast<float>(rotation) : FingerAngle()});
    // A finger shown again pulses once, from its own size, rather than under two tweens at a time.
    if (_fingerPulse) _fingerPulse->Kill();
    fingerTrans->SetLocalScale({1, 1, 1});
    _fingerPulse = engine::Tweens::Scale(fingerTrans, Vector3(1.1f), 1)
                       ->SetEase(engine::Ease::Linear)
                       ->SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
    SetActiveUpdate(true);
  }
  if (_currentGuideConfig->NeedShowTips()) {
    tipsTrans->SetLocalPosition({_currentGuideConfig->TipsPos.x, _currentGuideConfig->TipsPos.y, 0});
    ShowPart(tipsTrans, true);
    talkingText->SetText(_currentGuideConfig->Tips);
  }
  ShowPart(clickMask, true);
}

float GuidePanel::FingerAngle() const {
  const Vector3 at = Panels()->Root()->GetTransform()->InverseTransformPoint(fingerTrans->Position());
  // The edges are half the screen in whole pixels from its middle, whatever the UI root's own size.
  const Vector2 half(Screen::Width() / 2, Screen::Height() / 2);
  return EdgeAngle({at.x, at.y}, half);
}

Vector3 GuidePanel::TargetInUi(Handle<Transform> placed) const {
  const Handle<engine::Camera> uiCamera = Panels()->UICamera();
  const Handle<engine::Camera> targetCamera = _currentGuideConfig->ClickObjCamera();
  const Handle<engine::Camera> seenBy = targetCamera ? targetCamera : uiCamera;
  Vector3 screen = seenBy->WorldToScreenPoint(_targetObj->GetTransform()->Position());
  screen.z = 0;
  Vector3 world = uiCamera->ScreenToWorldPoint(screen);
  world.z = placed->Position().z;  // on the overlay's own plane
  return world;
}

void GuidePanel::SetFingerPos() {
  lightCircleTrans->SetPosition(TargetInUi(lightCircleTrans));
  const Vector2 offset = _currentGuideConfig->FingerOffset;
  lightCircleTrans->SetLocalPosition(lightCircleTrans->LocalPosition() + Vector3(offset.x, offset.y, 0));
  fingerTrans->SetLocalPosition(lightCircleTrans->LocalPosition());
}

void GuidePanel::SetTargetAreaMaskPos() {
  highLightArea->SetPosition(TargetInUi(highLightArea));
  const Vector2 offset = _currentGuideConfig->HighLightOffset;
  highLightArea->SetLocalPosition(highLightArea->LocalPosition() + Vector3(offset.x, offset.y, 0));
  SetSize(highLightArea, _currentGuideConfig->HighLightSize);
}

void GuidePanel::onUpdate() {
  const Handle<HonJinManager> home = HonJinManager::_;
  if (_currentGuideConfig && _currentGuideConfig->CameraLookAt && home)
    home->LookAt(_currentGuideConfig->CameraLookAt->x, 0);
  if (!_targetObj || !_currentGuideConfig) {
    SetActiveUpdate(false);
    return;
  }
  SetTargetAreaMaskPos();
  SetFingerPos();
}

void GuidePanel::OnWorldTargetClick(Handle<GameObject> go) { OnTargetAreaClick(go); }

void GuidePanel::OnTargetAreaClick(Handle<GameObject> go) {
  CloseSelf();
  CEventTouchDistrubtion::UnRegisterClickEvent(go, Bind(this, &GuidePanel::OnWorldTargetClick));
  GuideManager::StepNextGuide(false);
}

void GuidePanel::OnHighLightClick(const UiPointerEvent& eventData) {
  OnTargetAreaClick(highLightArea->GetGameObject(), eventData);
}

void GuidePanel::OnTargetAreaClick(Handle<GameObject> go, const UiPointerEvent& eventData) {
  // Closing lets go of this panel's fields, so what the forwarding needs is read first.
  const Handle<GameObject> target = _targetObj;
  const bool catchMiss = _needCatchClickException;
  OnTargetAreaClick(go);
  if (!target) return;
  if (catchMiss) Log::Listeners().Add(Bind(this, &GuidePanel::OnLogMessage));
  if (const Handle<engine::EventSystem> events = engine::EventSystem::Current()) events->SetSelected(target);
  UiPointerEvent forwarded = eventData;
  forwarded.hit = forwarded.pressHit = target;
  // A click that nothing takes ends the guide as it is sent, before the screens hear of the click.
  SendClick(target, forwarded);
  WorldEvent::Dispatcher(EventConfig::CLICK_BUTTON, UtilGame::GetPath(target->GetTransform()));
  Log::Listeners().Remove(Bind(this, &GuidePanel::OnLogMessage));
}

void GuidePanel::OnClickMessageMiss(std::string_view condition, std::string_view, engine::LogType type) {
  if (type == engine::LogType::Error && condition.find(kNoClickReceiver) != std::string_view::npos) {
    GuideManager::CloseGuide();
  }
}

void GuidePanel::OnLogMessage(engine::LogLevel level, std::string_view message) {
  OnClickMessageMiss(message, {}, engine::LogTypeOf(level));
}

void GuidePanel::OnClickMaskTap(const UiPointerEvent& eventData) { OnMaskClick(clickMask->GetGameObject(), eventData); }

void GuidePanel::OnMaskClick(Handle<GameObject> go, const UiPointerEvent& eventData) {
  const engine::UiHit* best = nullptr;
  const std::vector<engine::UiHit> hits = engine::GraphicRaycaster::RaycastAll(eventData.position);
  for (const engine::UiHit& hit : hits) {
    if (hit.object == go || hit.object->Layer() != engine::Layers::kUi) continue;
    if (!best || hit.sortingOrder > best->sortingOrder || ComesAfter(hit.object, best->object)) best = &hit;
  }
  if (!best) return;
  const Handle<GameObject> chosen = best->object;
  UiPointerEvent event = eventData;
  event.hit = chosen;
  for (Handle<GameObject> object = chosen; object; object = object->Parent()) {
    const bool clicks = Handles<engine::IPointerClickHandler>(object);
    const bool downs = Handles<engine::IPointerDownHandler>(object);
    const bool ups = Handles<engine::IPointerUpHandler>(object);
    if (!clicks && !downs && !ups) continue;
    // Closing first lets whatever the tap opens come up over nothing of the guide. It closes once, not again before the
    // press and the release: the click may itself bring up the next guide, whose overlay a second close would put away
    // as soon as it came up.
    CloseSelf();
    if (clicks) engine::SendEvent(object, &engine::IPointerClickHandler::OnPointerClick, event);
    event.pressHit = object;
    if (downs) engine::SendEvent(object, &engine::IPointerDownHandler::OnPointerDown, event);
    if (ups) engine::SendEvent(object, &engine::IPointerUpHandler::OnPointerUp, event);
    return;
  }
}

void GuidePanel::CloseSelf() {
  if (const Handle<CBGameUIManager> panels = Panels()) panels->CloseWindow(PanelName());
}

void GuidePanel::OnDispose() {
  _currentGuideConfig = nullptr;
  CEventTouchDistrubtion::SetEnabled(_preEventTouchStatus);
  HonJinGod::Instance()->SetIsGuideBlockDrag(false);
  if (_targetObj) CEventTouchDistrubtion::UnRegisterClickEvent(_targetObj, Bind(this, &GuidePanel::OnWorldTargetClick));
  if (_fingerPulse) _fingerPulse->Kill();
  CBBridgePanelBase::OnDispose();
}

}  // namespace vorda
