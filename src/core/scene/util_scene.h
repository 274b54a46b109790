#pragma once

#include <string>
#include <vector>

#include "engine/object/global.h"
#include "engine/scene/scene.h"

namespace vorda {

using engine::SceneMode;

/// Every change of scene goes through here. The scene's bundle is held for as long as the scene is loaded, so a load
/// throws while the bundles are not ready. `clearUI` closes the panels that do not survive a change of scene.
namespace UtilScene {

/// The asset of a scene inside its bundle.
inline constexpr char ABScenePath[] = "scenes/{0}";
/// The name of a scene's bundle.
inline constexpr char ScenePath[] = "scenes/{0}_bun";
/// The scenes inside the application, which `LoadScene` takes no bundle for.
inline const std::vector<std::string> s_ignoreScenes{"StartupScene"};

/// Whether `OnSceneLoadedCallback` hears the loads.
inline bool s_initEvents = engine::FirstValue<s_initEvents>(false);
/// The scene of the last synchronous load until it has loaded in single mode; empty otherwise.
inline std::string s_check_scene = engine::FirstValue<s_check_scene>();

/// "StartupScene" ships inside the application and needs no bundle.
void LoadScene(const std::string& sceneName, SceneMode mode = SceneMode::Single, bool clearUI = true);
void LoadSceneNotCleanUI(const std::string& sceneName, SceneMode mode = SceneMode::Single);
Routine LoadSceneAsync(std::string sceneName, SceneMode mode, bool clearUI);

/// What follows every load: the billboards are shown again.
void PublicChangeSceneMethod();

/// Listens to the loads of scenes, once for the process.
void InitSceneEvents();
void OnSceneLoadedCallback(Handle<engine::Scene> scene, SceneMode mode);

}  // namespace UtilScene

namespace UtilNorra {

/// Whether that is the active scene.
bool IsSceneName(std::string_view sceneName);

}  // namespace UtilNorra

namespace GameResManager {

/// Called behind a loading screen. Only the scripts leave garbage: assets go with their bundles.
void ReleaseResAndMemory();

}  // namespace GameResManager
}  // namespace vorda
