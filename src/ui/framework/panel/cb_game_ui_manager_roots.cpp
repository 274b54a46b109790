/*
 * Runs the root object of the interface: it finds the live root, wires camera, touch input and
 * ports at creation, and tells which interface objects lie under a finger. OnCreate sets the
 * camera, event system and touch distribution, whereas named children are searched for on first
 * use and then kept. UpdateRaycasters builds the list that LockUI, UiPathsAt and the press checks
 * share, so they know only the canvases found at its last run. Preloaded panel objects wait under
 * HideRoot, keyed by prefab path, until GetUISource hands them out or CleanCachedUISources
 * destroys them.
 */
#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "assets/asset_bundle_manager.h"
#include "assets/asset_preload.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/objects/c_game_object_tool.h"
#include "core/ports.h"
#include "core/touch/c_event_touch_distrubtion.h"
#include "engine/input/input.h"
#include "engine/input/touch_gestures.h"
#include "engine/object/global.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "ui/framework/panel/cb_game_ui_camera.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/panel/panel_tables.h"
#include "ui/framework/pool/obj_pool.h"
#include "ui/framework/ports.h"

namespace vorda {
namespace {

using engine::Canvas;
using engine::GraphicRaycaster;

Vector2 ReferenceSize() {
  return CBGameUIManager::Instance()->GetComponent<engine::CanvasScaler>()->referenceResolution;
}

/// What is kept, or else what `find` gives, which is then kept.
template <class T, class Find>
Handle<T> Kept(Handle<T>& kept, Find find) {
  // An empty result is not final: the next call runs `find` again, so a child that appears later
  // is still picked up.
  if (!kept) kept = find();
  return kept;
}

// Throws rather than returning an empty handle, so GetUISource never gives one back and a failed
// preload leaves no entry in the map.
Handle<GameObject> InstantiatePanel(const std::string& path) {
  if (const Handle<GameObject> object = AssetBundleManager::Instance()->InstantiatePrefab(path)) return object;
  throw std::invalid_argument("====不存在的预设====" + path);
}

}  // namespace

CBGameUIManager::CBGameUIManager()
    : ui(MakeOwned<CBUIManager>()),
      ignorTopPanel(PanelTables::IgnoredAtTop()),
      constPanelOrder(PanelTables::ConstantOrders()) {}

CBGameUIManager::~CBGameUIManager() = default;

Handle<CBGameUIManager> CBGameUIManager::_instance = engine::FirstValue<_instance>();

Handle<CBGameUIManager> CBGameUIManager::Instance() {
  // The search runs again once the kept root is gone or inactive in the hierarchy, so the result
  // can change between calls.
  if (!_instance || !_instance->GetGameObject()->IsActiveInHierarchy()) {
    _instance = engine::Scenes::FindComponent<CBGameUIManager>();
  }
  return _instance;
}

void CBGameUIManager::OnCreate() {
  const Handle<CBGameUIManager> kept = Instance();
  // Going back to the login drops every listener and loads the start-up scene, with another root, again.
  WorldEvent::UnRegisterEvent(EventConfig::CLOSE_PANEL_EVENT, Bind(kept, &CBGameUIManager::OnPanelClose));
  WorldEvent::RegisterEvent(EventConfig::CLOSE_PANEL_EVENT, Bind(kept, &CBGameUIManager::OnPanelClose));
  // A second root leaves here, before it can become persistent, overwrite the ports or listen for
  // touches. The registration above is bound to the kept root, not to this one.
  if (kept != this) return engine::DestroyNow(GetGameObject());

  GetGameObject()->MakePersistent();
  // Must be found before the next steps: the SDK manager is attached to its object, and the touch
  // distribution takes the camera itself.
  _uiCamera = GetComponentInChildren<Camera>();
  engine::Global<UiFrameworkPorts>().attachSdkManager(_uiCamera->GetGameObject());
  webView = engine::Global<UiFrameworkPorts>().attachWebView(GetGameObject());
  _eventTouchDistribution = GetComponentInChildren<CEventTouchDistrubtion>();
  _eventTouchDistribution->AddCamera(_uiCamera);
  eventSystem = GetComponentInChildren<engine::EventSystem>();
  UpdateRaycasters();
  engine::TouchGestures::TouchStart().Add(Bind(this, &CBGameUIManager::NotePress));
  FillUiPort();
}

void CBGameUIManager::OnDestroy() {
  // Empty for a duplicate root, which left OnCreate before it looked for one.
  if (_eventTouchDistribution) _eventTouchDistribution->RemoveCamera(_uiCamera);
  engine::TouchGestures::TouchStart().Remove(Bind(this, &CBGameUIManager::NotePress));
}

void CBGameUIManager::FillUiPort() {
  // Replaces the whole port, so a member that is not named here falls back to its default instead
  // of keeping an earlier value.
  engine::Global<UiPort>() = {.clearChangeSceneUI = Bind(this, &CBGameUIManager::ClearChangeSceneUI),
                              .cleanCachedUISources = Bind(this, &CBGameUIManager::CleanCachedUISources),
                              .setBillBoardActiveByScale = Bind(this, &CBGameUIManager::SetBillBoardActiveByScale),
                              .root = Bind(this, &CBGameUIManager::Root),
                              .uiCamera = Bind(this, &CBGameUIManager::UICamera)};
}

Handle<GameObject> CBGameUIManager::Root() const { return GetGameObject(); }

Handle<Canvas> CBGameUIManager::RootCanvas() const { return GetComponent<Canvas>(); }

Handle<Camera> CBGameUIManager::UICamera() const { return _uiCamera; }

Handle<GameObject> CBGameUIManager::Child(std::string_view name) const { return Root()->FindChild(name); }

Handle<GameObject> CBGameUIManager::HideRoot() const {
  return Kept(_hideRoot, [&] { return Child("HideRoot"); });
}

Handle<GameObject> CBGameUIManager::CanvasMask() const {
  return Kept(_CanvasMask, [&] { return Child("CanvasMask"); });
}

Handle<GameObject> CBGameUIManager::BillBoard() const {
  return Kept(_bb, [&] { return Child("BillBoard"); });
}

Handle<GameObject> CBGameUIManager::Pool() const {
  return Kept(_pool, [&] { return Child("UIPool"); });
}

Handle<GameObject> CBGameUIManager::BattleTutorial() const {
  return Kept(_bt, [&] { return Child("BattleTutorial"); });
}

Handle<AssetPreload> CBGameUIManager::GetAssetPreload() const {
  return Kept(_assetPreload, [&] { return HideRoot()->GetComponent<AssetPreload>(); });
}

Handle<ActionPool> CBGameUIManager::GetActionPool() const {
  return Kept(_actionPool, [&] { return HideRoot()->GetComponent<ActionPool>(); });
}

Handle<ObjPool> CBGameUIManager::GetObjPool() const {
  return Kept(_objPool, [&] {
    // Without a HideRoot the result is empty, and since Kept holds on to no empty result, a later
    // call tries again.
    const Handle<GameObject> hideRoot = HideRoot();
    return hideRoot ? hideRoot->GetComponent<ObjPool>() : nullptr;
  });
}

Handle<CEventTouchDistrubtion> CBGameUIManager::EventTouchDistribution() const { return _eventTouchDistribution; }

// In units of the canvas scaler's reference resolution, not in screen pixels.
float CBGameUIManager::UI_Width() { return ReferenceSize().x; }

float CBGameUIManager::UI_Height() { return ReferenceSize().y; }

float CBGameUIManager::UI_Scale() const { return 1; }

void CBGameUIManager::UpdateRaycasters() {
  graphicRaycasters = GetComponentsInChildren<GraphicRaycaster>();
  // Must run before the sort, whose key reads the canvas unchecked. What is dropped here, such as
  // GuidePanel, is also left alone by LockUI and unseen by UiPathsAt.
  std::erase_if(graphicRaycasters, [](Handle<GraphicRaycaster> raycaster) {
    const Handle<Canvas> canvas = raycaster->GetComponent<Canvas>();
    return !canvas || canvas->GetSortingLayer() != engine::SortingLayer::Default || raycaster->Name() == "GuidePanel";
  });
  // Lowest first, with the instance id settling equal orders. Canvases with (order, id) of (10,
  // 7), (0, 3) and (10, 5) end up as (0, 3), (10, 5), (10, 7), and UiPathsAt, walking backwards,
  // asks (10, 7) first.
  std::ranges::stable_sort(graphicRaycasters, {}, [](Handle<GraphicRaycaster> raycaster) {
    const Handle<Canvas> canvas = raycaster->GetComponent<Canvas>();
    return std::pair(canvas->SortingOrder(), canvas->InstanceId());
  });
}

void CBGameUIManager::LockUI(bool isLock) {
  for (const Handle<GraphicRaycaster> raycaster : graphicRaycasters) {
    // The list is not updated as canvases go, so a handle in it may have become empty.
    if (raycaster) raycaster->SetEnabled(!isLock);
  }
}

std::vector<std::string> CBGameUIManager::UiPathsAt(Vector2 point) const {
  std::vector<std::string> paths;
  for (const Handle<GraphicRaycaster> raycaster : graphicRaycasters | std::views::reverse) {
    // Only the first hit of each raycaster is reported, so the result has at most one path per
    // canvas, from the highest order down.
    const auto hits = raycaster ? raycaster->Raycast(point) : std::vector<engine::UiHit>();
    if (!hits.empty()) paths.push_back(hits.front().object->Path());
  }
  return paths;
}

void CBGameUIManager::NotePress(const engine::Gesture& gesture) {
  // Other fingers leave the noted paths alone. A first finger that lands on no interface empties
  // them, so an old press cannot count for a new one.
  if (gesture.fingerIndex == 0) pressedUiPaths = UiPathsAt(gesture.position);
}

bool CBGameUIManager::CheckGuiRaycastObjects(const std::string& ignorName) const {
  const auto counts = [&](const std::string& path) {
    // The test for an empty name is needed because an empty string is found at position 0 of every
    // path, which would make all of them ignored.
    return (ignorName.empty() || path.find(ignorName) == path.npos) && path.find("qa_debug") == path.npos;
  };
  const auto touches = Input::Touches();
  const Vector2 point = touches.empty() ? Vector2(0) : touches.front().position;
  if (std::ranges::any_of(UiPathsAt(point), counts)) return true;
  // The button under a lifted finger may have closed its screen already.
  return !touches.empty() && touches.front().IsLifted() && std::ranges::any_of(pressedUiPaths, counts);
}

void CBGameUIManager::ObjectLockTouch(Handle<engine::Object>) {}

void CBGameUIManager::UnObjectLockTouch(Handle<engine::Object>) {}

bool CBGameUIManager::IsObjectLockTouch(Handle<engine::Object>) const { return true; }

// "HonJinPanel" gives "UIMain/Panels/HonJinPanel". The preload map is keyed by this path, not by
// the bare name.
std::string CBGameUIManager::GetUIPrefabPath(const std::string& uiName) { return "UIMain/Panels/" + uiName; }

Handle<GameObject> CBGameUIManager::GetUISource(const std::string& sourceName, int) {
  const std::string path = GetUIPrefabPath(sourceName);
  // Taking the entry out passes the object to the caller, so a second call for the same name
  // instantiates anew. A preloaded object arrives as CacheUISource left it, inactive and under
  // HideRoot. An entry whose object is gone is dropped and replaced by a new instance.
  const auto kept = preloadUISources.extract(path);
  return kept && kept.mapped() ? kept.mapped() : InstantiatePanel(path);
}

void CBGameUIManager::CacheUISource(const std::string& sourceName) {
  const std::string path = GetUIPrefabPath(sourceName);
  // Both checks come before the instantiation, since an object made for a path already in the map
  // would be refused and left without an owner. A parked panel counts as present too.
  if (!ui->HasPanel(sourceName) && !preloadUISources.contains(path)) CacheUISource(sourceName, InstantiatePanel(path));
}

// False means that the object was not taken: it is neither moved nor deactivated, and stays the
// caller's concern.
bool CBGameUIManager::CacheUISource(const std::string& sourceName, Handle<GameObject> object) {
  if (sourceName.empty() || !object) return false;
  if (!preloadUISources.try_emplace(GetUIPrefabPath(sourceName), object).second) return false;
  CGameObjectTool::AddGamejectToParent(object, HideRoot());
  object->SetActive(false);
  return true;
}

void CBGameUIManager::CleanCachedUISources() {
  for (const auto& [path, object] : preloadUISources) engine::Destroy(object);
  // Entries left behind would make CacheUISource treat these paths as still preloaded.
  preloadUISources.clear();
}

void CBGameUIManager::Fadein() { _CBGameUICamera->EnableBlur(true, nullptr); }

float CBGameUIManager::FadeOut(Action<> action) { return _CBGameUICamera->EnableBlur(false, std::move(action)); }

void CBGameUIManager::SetBillBoardActiveByScale(bool show) {
  // Hidden by a scale of 0, with the object's active flag untouched; IsBillBoardActive reads the
  // same scale back.
  BillBoard()->GetTransform()->SetLocalScale(Vector3(show ? 1 : 0));
  if (show) engine::Global<UiFrameworkPorts>().updateBillBoards();
}

// Compares with exactly 1, so a billboard scaled to 0.5 would count as inactive.
bool CBGameUIManager::IsBillBoardActive() const { return BillBoard()->GetTransform()->LocalScale() == Vector3(1); }

void CBGameUIManager::ClearPool() {}
void CBGameUIManager::Toggle() {}
void CBGameUIManager::OpenGMBagPanel() {}

}  // namespace vorda
