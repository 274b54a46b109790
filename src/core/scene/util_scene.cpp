/*
 * Wraps the engine's scene loads in a fixed sequence: listen for loads, tidy the UI, hold the
 * scene's bundle, load, then show the billboards again. The bundle must be held before the load
 * begins, and when bundles are not ready the exception leaves the scene unloaded, though the UI
 * has already been tidied. The synchronous loads also note the scene's name, which the loaded
 * callback clears.
 */
#include "core/scene/util_scene.h"

#include <algorithm>

#include "core/ports.h"

namespace vorda {
namespace {

bool IsPackaged(const std::string& sceneName) { return std::ranges::count(UtilScene::s_ignoreScenes, sceneName) > 0; }

void TidyUI(bool closePanels) {
  const UiPort& ui = engine::Global<UiPort>();
  if (closePanels) ui.clearChangeSceneUI();
  ui.cleanCachedUISources();
}

void HoldBundleOf(const std::string& sceneName) {
  const BundlePort& bundles = engine::Global<BundlePort>();
  if (!bundles.inited()) throw std::logic_error(BundlePort::kNotInited);
  bundles.holdScene(sceneName);
}

}  // namespace

namespace UtilScene {

void LoadScene(const std::string& sceneName, SceneMode mode, bool clearUI) {
  InitSceneEvents();
  s_check_scene = sceneName;
  TidyUI(clearUI);
  if (!IsPackaged(sceneName)) HoldBundleOf(sceneName);
  engine::Scenes::Load(sceneName, mode);
  PublicChangeSceneMethod();
}

void LoadSceneNotCleanUI(const std::string& sceneName, SceneMode mode) {
  InitSceneEvents();
  s_check_scene = sceneName;
  TidyUI(false);
  // Unlike LoadScene this makes no exception for packaged scenes, so even "StartupScene" needs the
  // bundles to be ready here.
  HoldBundleOf(sceneName);
  engine::Scenes::Load(sceneName, mode);
  PublicChangeSceneMethod();
}

// The name is taken by value because the routine can outlive the caller's string.
Routine LoadSceneAsync(std::string sceneName, SceneMode mode, bool clearUI) {
  InitSceneEvents();
  TidyUI(clearUI);
  HoldBundleOf(sceneName);
  const auto load = engine::Scenes::LoadAsync(sceneName, mode);
  co_await engine::Until([load] { return load->isDone; });
  PublicChangeSceneMethod();
}

void PublicChangeSceneMethod() { engine::Global<UiPort>().setBillBoardActiveByScale(true); }

void InitSceneEvents() {
  if (s_initEvents) return;
  engine::Scenes::OnLoaded().Add(&OnSceneLoadedCallback);
  s_initEvents = true;
}

void OnSceneLoadedCallback(Handle<engine::Scene> scene, SceneMode mode) {
  // An additive load leaves the name in place, even when it is the same scene.
  if (mode == SceneMode::Single && !s_check_scene.empty() && s_check_scene == scene->Name()) s_check_scene.clear();
}

}  // namespace UtilScene

bool UtilNorra::IsSceneName(std::string_view sceneName) { return engine::Scenes::Active()->Name() == sceneName; }

void GameResManager::ReleaseResAndMemory() { engine::Global<ScriptPort>().fullLuaGC(); }

}  // namespace vorda
