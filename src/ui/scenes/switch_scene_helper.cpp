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

  std::string _targetPanel;
  Action<> _action;
  Action<> _openPanelAction;
  Action<> _disposeAction;
  bool _wait = true;
  int _closeStep = 0;
  bool _waitScene = false;
  RoutineHandle _closeCoroutineID;
  bool _isDisposed = true;
  /// Whether the destination's window has opened, after which a new load would be dropped with the switch's steps.
  bool _arrived = false;
  /// The requests held for the switch that begins when this one ends, in the order that they came.
  std::vector<LateRequest> _late;
};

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
  if (S()._targetPanel.empty()) return;
  const std::string panel = S()._targetPanel;
  try {
    CBGameUIManager::Instance()->OpenWindow(panel, -1);
  } catch (const std::invalid_argument&) {
    // The main city's window is a script's, which a build may lack.
  }
}

/// The switch has its destination: the caller's load, if it is still held, and then the destination's window.
void Arrive() {
  S()._arrived = true;
  RunOnce(S()._action);
  OpenTarget();
}

}  // namespace

bool IsDisposed() { return S()._isDisposed; }

void Open(const std::string& panelName, Action<> action, Action<> openPanelAction, bool wait, Action<> disposeAction) {
  State& s = S();
  // A switch whose routine host went with a return to the login is over, whatever it said.
  if (!s._isDisposed && s._closeStep == 1 && !s._closeCoroutineID) s._isDisposed = true;
  // A load asked for once this switch has arrived is the next switch's, and so is all that follows it.
  if (!s._isDisposed && s._arrived && (action || !s._late.empty())) {
    s._late.push_back({panelName, std::move(action), std::move(openPanelAction), wait, std::move(disposeAction)});
    return;
  }
  if (!panelName.empty()) s._targetPanel = panelName;
  if (action) s._action = std::move(action);
  if (openPanelAction) s._openPanelAction = std::move(openPanelAction);
  if (disposeAction) s._disposeAction = std::move(disposeAction);
  s._wait = wait;
  if (!s._isDisposed) {
    // A window asked for once the destination's has opened would be forgotten by the switch's end: its place is
    // shown, so it opens now.
    if (s._arrived && !panelName.empty()) OpenTarget();
    return;
  }
  s._isDisposed = false;
  s._closeStep = 0;
  s._arrived = false;
  ListenForScenes(true);
  Open();
}

void SetWaitFlag(bool flag) { S()._wait = flag; }

void OnSceneLoaded(Handle<engine::Scene>, engine::SceneMode) {
  S()._waitScene = false;
  ListenForScenes(false);
}

void Open() {
  State& s = S();
  const Handle<AssetPreload> preload = CBGameUIManager::Instance()->GetAssetPreload();
  if (IsHomeBaseScene() && s._targetPanel == kMainCityPanel) {
    if (preload) preload->ChangeScene(AssetPreload::SceneID::MainCity);
    UtilScene::LoadScene("MainCity", engine::SceneMode::Single, true);
    s._waitScene = true;
    s._wait = false;
    Ports().enablePortraitWelcome();
  }
  // No scene will load to name the window of a home base already shown, and nothing else would release the wait: it
  // names it now.
  if (IsHomeBaseScene() && s._targetPanel == kHomePanel) {
    Ports().openHomeWindow();
  } else if (s._targetPanel == kHomePanel) {
    if (!BackHonjin()) {
      // Nothing would ever release the wait: give the switch up and leave the screens as they are.
      return Dispose();
    }
    if (!UtilGame::IsMainCity()) {
      Ports().hideMainCity();
      CBGameUIManager::Instance()->CloseWindow("PaintingPanel");
      Ports().hidePortrait();
    }
    s._waitScene = true;
    s._wait = false;
  }
  if (preload) preload->ChangeScene(AssetPreload::SceneID::MainCity);
  RunOnce(s._action);
  CBGameUIManager::Instance()->ClosePanels("", false);
  s._closeStep = 1;
  s._closeCoroutineID = CoroutineMgr::Instance()->MyStartCoroutine(CloseCoroutine());
}

Routine CloseCoroutine() {
  while (S()._wait || S()._waitScene) co_await engine::NextFrame();
  Arrive();
  co_await engine::Seconds(kStepSeconds);
  RunOnce(S()._openPanelAction);
  co_await engine::Seconds(kStepSeconds);
  // The routine is ending by itself, so Dispose must not stop it under its own feet.
  S()._closeCoroutineID = nullptr;
  Dispose();
}

void Dispose() {
  State& s = S();
  s._isDisposed = true;
  s._targetPanel.clear();
  s._action = nullptr;
  s._openPanelAction = nullptr;
  if (const RoutineHandle routine = std::exchange(s._closeCoroutineID, nullptr)) {
    CoroutineMgr::Instance()->MyStopCoroutine(routine);
  }
  RunOnce(s._disposeAction);
  if (const Handle<PlayerResources> store = PlayerResources::Instance()) store->ShowNextMsg();
  for (LateRequest& late : std::exchange(s._late, {})) {
    Open(late.panelName, std::move(late.action), std::move(late.openPanelAction), late.wait,
         std::move(late.disposeAction));
  }
}

}  // namespace vorda::SwitchSceneHelper
