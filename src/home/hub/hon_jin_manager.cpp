/*
 * Runs one home scene's view and input: it works out how far the camera may travel over the
 * panorama, holds the followed target within that range, and turns touches into drags, door visits
 * and chibi taps. Loading a scene sets the range; after that LookAt, drags and screen changes move
 * the target, and OnFrame clamps it again and notes where the view is wanted. Enter hooks up
 * touches, doors and the hub's entry routine, and Leave undoes this, on destruction too. Stop and
 * Run bracket a covering feature by halting and reviving the chibis, the billboards and the blur.
 */
#include "home/hub/hon_jin_manager.h"

#include <glm/common.hpp>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/time/coroutine_mgr.h"
#include "core/touch/c_event_touch_distrubtion.h"
#include "design/global_design_config.h"
#include "design/home/hon_jin_zone_config.h"
#include "design/interface/guide_events.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/input/input.h"
#include "engine/object/global.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "home/chibi/sd_agent.h"
#include "home/hub/hon_jin_cache.h"
#include "home/hub/hon_jin_camera.h"
#include "home/hub/hon_jin_god.h"
#include "home/ports.h"
#include "home/scene/architecture_cfg_list.h"
#include "home/walk/wow.h"
#include "platform/services/stat_log_manager.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "ui/displays/scene_flags.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// Where each door leads.
HonJinTopology DoorTarget(std::string_view name) {
  if (name == "spaenter") return HonJinTopology::spa;
  if (name == "dojoenter") return HonJinTopology::dojo;
  if (name == "kitchenenter") return HonJinTopology::kitchen;
  if (name == "blacksmithenter") return HonJinTopology::blacksmith;
  // A name that matches no door gives away, which onClickHeri takes as nothing to open.
  return HonJinTopology::away;
}

// The range must run from low to high, since glm::clamp has no defined result otherwise;
// FitHorizon orders its ends for this reason.
float ClampTo(float value, Vector2 range) { return glm::clamp(value, range.x, range.y); }

/// Tells the tutorial, while it runs, of a door that has come or gone.
void TellGuide(const char* event, const Handle<GameObject>& door) {
  if (engine::Global<PlayerPorts>().isTutorialOver()) return;
  WorldEvent::Dispatcher(event, Any(GuideTrigger(GuideEnums::TriggerType::InitOver, door->Name(), door)));
}

bool OverUi() { return CBGameUIManager::Instance()->CheckGuiRaycastObjects(""); }

}  // namespace

// Answers false rather than failing when no manager is live, so billboards can ask on each frame.
bool HonJinManager::SafeGetActive() { return _ && _->_goCache && _->_goCache->IsActiveSelf(); }

void HonJinManager::OnCreate() {
  _ = this;
  _goCache = GetGameObject();
  if (_HonJinCamera) _HonJinCamera->Load();
  if (_CameraController && _LookAt) _CameraController->AddTarget(_LookAt);
  _otherCs.clear();
  for (const Handle<engine::Camera>& camera : GetGameObject()->GetComponentsInChildren<engine::Camera>(true)) {
    // Only perspective cameras are gathered here; OnFrame keeps them level with the view, while
    // orthographic ones are left alone.
    if (!camera->orthographic) _otherCs.push_back(camera);
  }
}

void HonJinManager::OnEnable() {
  auto& loaded = engine::Scenes::OnLoaded();
  // Removing before adding keeps a single subscription even if the handler is still registered
  // from an earlier enable.
  loaded.RemoveAll(Bind(this, &HonJinManager::OnSceneLoadedCallback));
  loaded.Add(Bind(this, &HonJinManager::OnSceneLoadedCallback));
  engine::Screen::Resized().RemoveAll(Bind(this, &HonJinManager::OnScreenResized));
  engine::Screen::Resized().Add(Bind(this, &HonJinManager::OnScreenResized));
}

void HonJinManager::OnDisable() {
  engine::Scenes::OnLoaded().RemoveAll(Bind(this, &HonJinManager::OnSceneLoadedCallback));
  engine::Screen::Resized().RemoveAll(Bind(this, &HonJinManager::OnScreenResized));
}

void HonJinManager::OnDestroy() {
  Leave();
  // Another manager may have taken the slot since this one was created, and its entry must survive
  // this one's end.
  if (_ == this) _ = nullptr;
}

// The scene and its bounds.

void HonJinManager::OnSceneLoadedCallback(Handle<engine::Scene> scene, engine::SceneMode /*mode*/) {
  _HonJinResName = scene->Name();
  const HonJinZoneConfig* zone = HonJinZoneConfig::_()->GetItemByName(_HonJinResName, error);
  // A loaded scene without a zone entry leaves the bounds as they were and the hub untold, though
  // its name has already been stored.
  if (!zone) return;
  const ArchitectureCfg* record = ArchitectureCfgList::_() ? ArchitectureCfgList::_()->Get(_HonJinResName) : nullptr;
  // Without its panorama the bounds cannot be worked out, and those of the scene's set-up stay.
  if (record) _OnLevelWasLoaded(*record, zone->camerapos, zone->centerscale);
  HonJinGod::Instance()->SceneLoaded();
}

// The order matters: InitCamera sets the vertical range and FitHorizon the horizontal one, from
// the panorama stored just before it, and LookAt clamps to both. The height of 0 passed to LookAt
// therefore ends up as the controller's own height.
void HonJinManager::_OnLevelWasLoaded(const ArchitectureCfg& ac, float camerapos, float centerscale) {
  ViewWidth = ac.scene_orph_width;
  this->centerscale = centerscale;
  InitCamera();
  _panorama = ac;
  FitHorizon();
  LookAt(camerapos, 0);
}

// The panorama reaches half a view's width beyond the outermost baked camera positions, and the
// target must stay half a screen inside that. With baked positions -10 and 10, a view 14 wide and
// 8 high and a 2:1 screen, half is 8, the edges lie at -17 and 17, and the target may run from -9
// to 9.
void HonJinManager::FitHorizon() {
  const ArchitectureCfg& ac = *_panorama;
  const Vector2 screen = engine::Screen::Size();
  const float half = screen.x / screen.y * ac.scene_orph_height * 0.5f;
  const float left = half + (ac.bake_camera_left - ac.scene_orph_width * 0.5f);
  const float right = (ac.bake_camera_right + ac.scene_orph_width * 0.5f) - half;
  // A screen wider than the whole panorama crosses the ends: in the same example a half of 20
  // gives 3 and -3, which are swapped to keep the range ordered.
  v2Horizon = left > right ? Vector2(right, left) : Vector2(left, right);
}

void HonJinManager::OnScreenResized() {
  // A screen of another shape sees more or less of the panorama, paused or not, so the view is kept inside it at once,
  // so that not even the next frame shows past the edge.
  if (!_panorama) return;
  FitHorizon();
  LookAtNow(_wantedX);
}

void HonJinManager::InitCamera() {
  if (_LookAt) curCamePos = _LookAt->LocalPosition();
  const float y0 = _CameraController ? _CameraController->GetTransform()->Position().y : 0;
  // Both ends are the same height, so clamping to this range pins the target's y and cancels
  // vertical drags.
  v2Vertical = curVertical = Vector2(y0, y0);
}

void HonJinManager::LookAt(float targetx, float targety) {
  if (!_LookAt) return;
  // The unclamped x is kept, so that a later, narrower screen can still reach it.
  _wantedX = targetx;
  const Vector3 at = _LookAt->Position();
  _LookAt->SetPosition(Vector3(ClampTo(targetx, v2Horizon), ClampTo(targety, curVertical), at.z));
}

// Moving the camera along with its target keeps the distance between them, so no follow movement
// is left to play out. This does not record the wanted x; if the place reached differs from the
// one wanted, OnFrame adopts it, already clamped.
void HonJinManager::LookAtNow(float targetx) {
  if (!_LookAt) return;
  const Vector3 at = _LookAt->Position();
  const float step = ClampTo(targetx, v2Horizon) - at.x;
  _LookAt->SetPosition(at + Vector3(step, 0, 0));
  if (_CameraController) {
    const Handle<engine::Transform> camera = _CameraController->GetTransform();
    camera->SetPosition(camera->Position() + Vector3(step, 0, 0));
  }
}

// The right end is fitted first and the left end last, so the left wins when both cannot fit. With
// a half width of 8 and a want of 0, the span 5 to 12 gives 4, which shows -4 to 12; the span 0 to
// 20 gives first 12, then 8, which shows 0 to 16.
float HonJinManager::FramedX(float want, float left, float right) const {
  const Handle<engine::Camera> camera = ControllerCamera();
  if (!camera) return want;
  const Vector2 screen = engine::Screen::Size();
  const float half = camera->orthographicSize * screen.x / screen.y;
  float x = want;
  if (right > x + half) x = right - half;
  if (left < x - half) x = left + half;
  return x;
}

Vector3 HonJinManager::Clamped(Vector3 position) const {
  return Vector3(ClampTo(position.x, v2Horizon), ClampTo(position.y, curVertical), position.z);
}

void HonJinManager::OnFrame() {
  if (_LookAt) {
    curCamePos.x = ClampTo(_LookAt->Position().x, v2Horizon);
    // A view turned by anything else, a drag, a story or a way in, is the one wanted from now on; one that the
    // bounds alone hold back keeps what was asked for.
    if (curCamePos.x != ClampTo(_wantedX, v2Horizon)) _wantedX = curCamePos.x;
    curCamePos.y = ClampTo(curCamePos.y, curVertical);
    _LookAt->SetPosition(curCamePos);
  }
  _otherPos.y = curCamePos.y;
  for (const Handle<engine::Camera>& camera : _otherCs) {
    if (camera) camera->GetTransform()->SetLocalPosition(_otherPos);
  }
  UpdateMah();
  FreshFavorCup();
}

void HonJinManager::UpdateMah() {
  if (!engine::Input::PointerDown()) return;
  const Handle<engine::Camera> camera = ControllerCamera();
  if (!camera) return;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Input::PointerPosition());
  if (const auto hit = engine::Physics::Raycast(ray, 1000, engine::Layers::Mask("MahattenDebug"))) {
    WoW::ClickPositon(hit->point);
  }
}

// Once the interval has passed, the event goes out on each frame until the last award time moves
// on, so listeners must bear repeats.
void HonJinManager::FreshFavorCup() {
  const PlayerResources& player = *PlayerResources::Instance();
  if (player.CurServerTime() - player.LastGuardAwardTime() >= GlobalDesignConfig::GuardAwardInternal) {
    WorldEvent::Dispatcher("update_favor_cup");
  }
}

// Touches.

void HonJinManager::onBackInputDown(const engine::Gesture& gesture) {
  if (!_LookAt || HonJinGod::Instance()->Block()) return;
  // The handler is called repeatedly while a finger is held: the first call only records the
  // start, and later ones do the dragging until onBackInputUp clears the flag.
  if (!_isDown) {
    _isDown = true;
    _v2Down = gesture.startPosition;
    _DragDis = 0;
    // Sampled once per touch, so a touch that began under a full-screen panel never drags, even if
    // the panel closes meanwhile.
    _isFull = CBGameUIManager::Instance()->HaveFullScreenPanel();
    return;
  }
  if (_isFull || OverUi()) return;
  const std::optional<engine::Gesture> touch = CEventTouchDistrubtion::CurTouch();
  const Vector2 d = touch ? touch->deltaPosition : Vector2(0);
  _v2Down += d;
  // Squares are summed without a root: at the threshold of 2, steps of one pixel give 1, 2 and 3,
  // and the third is the first to move the view. Earlier steps are not made up for.
  _DragDis += d.x * d.x + d.y * d.y;
  if (HonJinGod::Instance()->IsBlockDrag() || _DragDis <= thredhold) return;
  // A hundred pixels make one world unit, and x is negated so the scene follows the finger: 50
  // pixels to the right move the target 0.5 to the left.
  _LookAt->SetPosition(Clamped(_LookAt->Position() + Vector3(-d.x / 100, d.y / 100, 0)));
  // Where the player turns the view is where she wants it, even at an end of the panorama.
  _wantedX = _LookAt->Position().x;
}

void HonJinManager::onBackInputUp(const engine::Gesture& /*gesture*/) { _isDown = false; }

void HonJinManager::onClickHeri(Handle<GameObject> selection) {
  if (!selection || HonJinGod::Instance()->Block() || OverUi()) return;
  const HonJinTopology target = DoorTarget(selection->Name());
  if (target != HonJinTopology::away) HonJinGod::Instance()->GotoHonJin(target, nullptr, nullptr, true);
}

bool HonJinManager::onClick(Handle<SDAgent> sda) {
  if (HonJinGod::Instance()->Block() || !sda || !sda->IsCanClick() || !sda->_HJEvent || !sda->_HJEvent->isactive) {
    return false;
  }
  sda->Input();
  return true;
}

std::vector<Handle<SDAgent>> HonJinManager::LiveChibis() {
  std::vector<Handle<SDAgent>> chibis;
  for (const Handle<SDAgent>& chibi : engine::Scenes::FindComponents<SDAgent>(true)) {
    if (!chibi->GetGameObject()->Name().starts_with(HonJinCache::kCachePrefix)) chibis.push_back(chibi);
  }
  return chibis;
}

// Where several chibis share a name the first one found is returned, and null where none has it.
Handle<SDAgent> HonJinManager::GetHJEvent(const std::string& id) const {
  for (const Handle<SDAgent>& chibi : LiveChibis()) {
    if (chibi->GetGameObject()->Name() == id) return chibi;
  }
  return nullptr;
}

// Entering and leaving.

void HonJinManager::Enter() {
  const TouchHandler down = Bind(this, &HonJinManager::onBackInputDown);
  const TouchHandler up = Bind(this, &HonJinManager::onBackInputUp);
  // Handlers are removed before being added, here and in RegisterDoors, so entering twice does not
  // make one touch count twice.
  CEventTouchDistrubtion::UnRegisterDownEvent(down);
  CEventTouchDistrubtion::RegisterDownEvent(down);
  CEventTouchDistrubtion::UnRegisterUpEvent(up);
  CEventTouchDistrubtion::RegisterUpEvent(up);
  RegisterDoors();
  SetTouchCamera(true);
  // The handle is kept so that Leave can stop an entry that is still under way.
  _enterRoutine = CoroutineMgr::Instance()->MyStartCoroutine(HonJinGod::Instance()->HonjinMEnter());
}

// May run twice, once from the hub and again from OnDestroy; by then the door list is empty and
// the routine handle is null, so those steps have nothing left to do.
void HonJinManager::Leave() {
  if (HonJinGod::HasInstance()) {
    HonJinGod::Instance()->RefreshArchContext();
    HonJinGod::Instance()->HonjinMLeave();
  }
  if (const SpaPlacePorts& spa = engine::Global<HomePorts>().spa; spa.isLoaded()) spa.leaveHome();
  StatLogManager::Honjin_End();
  CEventTouchDistrubtion::UnRegisterDownEvent(Bind(this, &HonJinManager::onBackInputDown));
  CEventTouchDistrubtion::UnRegisterUpEvent(Bind(this, &HonJinManager::onBackInputUp));
  UnregisterDoors();
  SetTouchCamera(false);
  if (_enterRoutine && CoroutineMgr::HasInstance()) CoroutineMgr::Instance()->MyStopCoroutine(_enterRoutine);
  _enterRoutine = nullptr;
}

void HonJinManager::RegisterDoors() {
  const TouchEventDistrubtionCall click = Bind(this, &HonJinManager::onClickHeri);
  for (const Handle<GameObject>& door : _Clicks.value_or(std::vector<Handle<GameObject>>{})) {
    if (!door) continue;
    CEventTouchDistrubtion::UnRegisterClickEvent(door, click);
    CEventTouchDistrubtion::RegisterClickEvent(door, click);
    TellGuide(EventConfig::GUIDE_TRIGGER_EVENT, door);
  }
}

void HonJinManager::UnregisterDoors() {
  const TouchEventDistrubtionCall click = Bind(this, &HonJinManager::onClickHeri);
  for (const Handle<GameObject>& door : _Clicks.value_or(std::vector<Handle<GameObject>>{})) {
    if (!door) continue;
    CEventTouchDistrubtion::UnRegisterClickEvent(door, click);
    TellGuide(EventConfig::GUIDE_TRIGGER_CANCEL_EVENT, door);
  }
  // A manager that has left registers no doors again.
  _Clicks.reset();
}

Handle<engine::Camera> HonJinManager::ControllerCamera() const {
  return _CameraController ? _CameraController->GetGameObject()->GetComponent<engine::Camera>() : nullptr;
}

void HonJinManager::SetTouchCamera(bool add) {
  const Handle<engine::Camera> camera = ControllerCamera();
  if (!camera) return;
  // Only the touch distributors present at this moment are reached; one created later does not get
  // the camera from here.
  for (const Handle<CEventTouchDistrubtion>& touch : engine::Scenes::FindComponents<CEventTouchDistrubtion>()) {
    add ? touch->AddCamera(camera) : touch->RemoveCamera(camera);
  }
}

// Pausing.

void HonJinManager::Stop(Action<bool> cb, bool mask, const std::vector<Handle<GameObject>>& /*objects*/) {
  for (const Handle<SDAgent>& chibi : LiveChibis()) chibi->EnableBT(false);
  HonJinGod::Instance()->DiableHonjinWindow();
  CBGameUIManager::Instance()->SetBillBoardActiveByScale(false);
  // Without a mask, or without a camera to blur, the callback is answered at once, so the caller
  // does not wait for a blur that will not come.
  if (mask && _HonJinCamera) {
    _HonJinCamera->EnableBlur(true, cb);
  } else if (cb) {
    cb(true);
  }
}

void HonJinManager::Run(Action<bool> cb) {
  HonJinGod::Instance()->RevertHonjinWindow();
  // Billboards stay hidden while the player is in an inner place of the base, even though the
  // chibis start again.
  CBGameUIManager::Instance()->SetBillBoardActiveByScale(!UtilGame::IsHonjinInside());
  for (const Handle<SDAgent>& chibi : LiveChibis()) chibi->EnableBT(true);
  if (_HonJinCamera) _HonJinCamera->EnableBlur(false, cb);
}

}  // namespace vorda
