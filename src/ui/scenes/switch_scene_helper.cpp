#include "ui/scenes/switch_scene_helper.h"

#include <utility>
#include <vector>

#include "assets/asset_preload.h"
#include "core/scene/util_scene.h"
#include "core/time/coroutine_mgr.h"
#include "engine/object/global.h"
#include "engine/scene/scene.h"
#include "player/player_resources.h"
#include "ui/displays/ports.h"
#include "ui/displays/scene_flags.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda::SwitchSceneHelper {
namespace {

constexpr char kMainCityPanel[] = "MainPanel";
constexpr char kHomePanel[] = "HonJinPanel";
/// The steps of the end of a switch, apart, so that each screen settles before the next runs.
constexpr float kStepSeconds = 0.25f;

/// A request that came once the switch in flight had reached its destination.
struct LateRequest {
  std::string panelName;
  Action<> action;
  Action<> openPanelAction;
  bool wait;
  Action<> disposeAction;
};

/// The switch in flight. An object, so that the scene-loaded notification can be bound to it and removed again.
class State : public engine::Object {
 public:
  void SceneLoaded(Handle<engine::Scene> scene, engine::SceneMode mode) { OnSceneLoaded(scene, mode); }

  /// Whether the destination's window has opened, after which a new load would be dropped with the switch's steps.
  bool _arrived = false;
  /// The requests held for the switch that begins when this one ends, in the order that they came.
  std::vector<LateRequest> _late;
};

/// Puts the switch's state back as at start-up when the process returns there.
struct Restore {
  ~Restore() {
    _targetPanel.clear();
    _action = nullptr;
    _openPanelAction = nullptr;
    _disposeAction = nullptr;
    _wait = true;
    _closeStep = 0;
    _waitScene = false;
    _closeCoroutineID = nullptr;
    _isDisposed = true;
  }
};

/// Called by every step that writes the switch's state.
void RestoreAtReset() { engine::Global<Restore>(); }

State& S() { return engine::Global<State>(); }

void RunOnce(Action<>& step) {
  const Action<> taken = std::exchange(step, nullptr);
  if (taken) taken();
}

void ListenForScenes(bool listen) {
  auto& loaded = engine::Scenes::OnLoaded();
  loaded.RemoveAll(Bind(&S(), &State::SceneLoaded));
  if (listen) loaded.Add(Bind(&S(), &State::SceneLoaded));
}

const ScreenPorts& Ports() { return engine::Global<ScreenPorts>(); }

bool IsHomeBaseScene() {
  const Handle<engine::Scene> scene = engine::Scenes::Active();
  return scene && Ports().isHomeScene(scene->Name());
}

/// Asks the home base to go back to its remembered zone; false when it cannot.
bool BackHonjin() { return Ports().backToHome(); }

void OpenTarget() {
  if (_targetPanel.empty()) return;
  const std::string panel = _targetPanel;
  try {
    CBGameUIManager::Instance()->OpenWindow(panel, -1);
  } catch (const std::invalid_argument&) {
    // The main city's window is a script's, which a build may lack.
  }
}

/// The switch has its destination: the caller's load, if it is still held, and then the destination's window.
void Arrive() {
  S()._arrived = true;
  RunOnce(_action);
  OpenTarget();
}

}  // namespace

bool IsDisposed() { return _isDisposed; }

void Open(const std::string& panelName, Action<> action, Action<> openPanelAction, bool wait, Action<> disposeAction) {
  RestoreAtReset();
  State& s = S();
  // A switch whose routine host went with a return to the login is over, whatever it said.
  if (!_isDisposed && _closeStep == 1 && !_closeCoroutineID) _isDisposed = true;
  // A load asked for once this switch has arrived is the next switch's, and so is all that follows it.
  if (!_isDisposed && s._arrived && (action || !s._late.empty())) {
    s._late.push_back({panelName, std::move(action), std::move(openPanelAction), wait, std::move(disposeAction)});
    return;
  }
  if (!panelName.empty()) _targetPanel = panelName;
  if (action) _action = std::move(action);
  if (openPanelAction) _openPanelAction = std::move(openPanelAction);
  if (disposeAction) _disposeAction = std::move(disposeAction);
  _wait = wait;
  if (!_isDisposed) {
    // A window asked for once the destination's has opened would be forgotten by the switch's end: its place is
    // shown, so it opens now.
    if (s._arrived && !panelName.empty()) OpenTarget();
    return;
  }
  _isDisposed = false;
  _closeStep = 0;
  s._arrived = false;
  ListenForScenes(true);
  Open();
}

void SetWaitFlag(bool flag) {
  RestoreAtReset();
  _wait = flag;
}

void OnSceneLoaded(Handle<engine::Scene>, engine::SceneMode) {
  RestoreAtReset();
  _waitScene = false;
  ListenForScenes(false);
}

void Open() {
  RestoreAtReset();
  const Handle<AssetPreload> preload = CBGameUIManager::Instance()->GetAssetPreload();
  if (IsHomeBaseScene() && _targetPanel == kMainCityPanel) {
    if (preload) preload->ChangeScene(AssetPreload::SceneID::MainCity);
    UtilScene::LoadScene("MainCity", engine::SceneMode::Single, true);
    _waitScene = true;
    _wait = false;
    Ports().enablePortraitWelcome();
  }
  // No scene will load to name the window of a home base already shown, and nothing else would release the wait: it
  // names it now.
  if (IsHomeBaseScene() && _targetPanel == kHomePanel) {
    Ports().openHomeWindow();
  } else if (_targetPanel == kHomePanel) {
    if (BackHonjin()) {
      if (!UtilGame::IsMainCity()) {
        Ports().hideMainCity();
        CBGameUIManager::Instance()->CloseWindow("PaintingPanel");
        Ports().hidePortrait();
      }
      _waitScene = true;
      _wait = false;
    } else if (_wait && !Ports().isHomeEntering()) {
      // Refused by a home base that is not on its way anywhere: nothing would ever release the wait, so the switch is
      // given up and the screens are left as they are. An entry under way releases it when it ends.
      return Dispose();
    }
  }
  if (preload) preload->ChangeScene(AssetPreload::SceneID::MainCity);
  RunOnce(_action);
  CBGameUIManager::Instance()->ClosePanels("", false);
  _closeStep = 1;
  _closeCoroutineID = CoroutineMgr::Instance()->MyStartCoroutine(CloseCoroutine());
}

Routine CloseCoroutine() {
  while (_wait || _waitScene) co_await engine::NextFrame();
  Arrive();
  co_await engine::Seconds(kStepSeconds);
  RunOnce(_openPanelAction);
  co_await engine::Seconds(kStepSeconds);
  // The routine is ending by itself, so Dispose must not stop it under its own feet.
  _closeCoroutineID = nullptr;
  Dispose();
}

void Dispose() {
  RestoreAtReset();
  State& s = S();
  _isDisposed = true;
  _targetPanel.clear();
  _action = nullptr;
  _openPanelAction = nullptr;
  if (const RoutineHandle routine = std::exchange(_closeCoroutineID, nullptr)) {
    CoroutineMgr::Instance()->MyStopCoroutine(routine);
  }
  RunOnce(_disposeAction);
  if (const Handle<PlayerResources> store = PlayerResources::Instance()) store->ShowNextMsg();
  for (LateRequest& late : std::exchange(s._late, {})) {
    Open(late.panelName, std::move(late.action), std::move(late.openPanelAction), late.wait,
         std::move(late.disposeAction));
  }
}

}  // namespace vorda::SwitchSceneHelper
