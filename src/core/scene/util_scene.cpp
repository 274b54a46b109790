#include "core/scene/util_scene.h"

#include "core/ports.h"

namespace vorda {
namespace {

/// The scene that ships inside the application.
bool IsPackaged(std::string_view sceneName) { return sceneName == "StartupScene"; }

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
  TidyUI(clearUI);
  if (!IsPackaged(sceneName)) HoldBundleOf(sceneName);
  engine::Scenes::Load(sceneName, mode);
  PublicChangeSceneMethod();
}

void LoadSceneNotCleanUI(const std::string& sceneName, SceneMode mode) {
  TidyUI(false);
  HoldBundleOf(sceneName);
  engine::Scenes::Load(sceneName, mode);
  PublicChangeSceneMethod();
}

Routine LoadSceneAsync(std::string sceneName, SceneMode mode, bool clearUI) {
  TidyUI(clearUI);
  HoldBundleOf(sceneName);
  const auto load = engine::Scenes::LoadAsync(sceneName, mode);
  co_await engine::Until([load] { return load->isDone; });
  PublicChangeSceneMethod();
}

void PublicChangeSceneMethod() { engine::Global<UiPort>().setBillBoardActiveByScale(true); }

}  // namespace UtilScene

bool UtilNorra::IsSceneName(std::string_view sceneName) { return engine::Scenes::Active()->Name() == sceneName; }

void GameResManager::ReleaseResAndMemory() { engine::Global<ScriptPort>().fullLuaGC(); }

}  // namespace vorda
