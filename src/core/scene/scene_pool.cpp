#include "core/scene/scene_pool.h"

#include <algorithm>
#include <set>

#include "core/scene/util_scene.h"
#include "core/text/text.h"
#include "core/time/coroutine_mgr.h"

namespace vorda {

namespace Scenes = engine::Scenes;

Routine ScenePool::Load(std::vector<std::string> additivScenes) {
  std::vector<std::string> added;
  for (const std::string& name : additivScenes) {
    if (std::ranges::count(_AdditivScenes, name) + std::ranges::count(added, name) == 0) added.push_back(name);
  }
  // The engine loads in the background at one priority only, so there is none to lower for the pool's scenes.
  // On the routine host, so that a scene under way is still hidden when the screen that wanted it has closed.
  for (const std::string& name : added) co_await CoroutineMgr::Instance()->MyStartCoroutine(LoadLevel(name, true));
  _AdditivScenes.insert(_AdditivScenes.end(), added.begin(), added.end());
  co_await engine::EndOfFrame();
}

Handle<engine::Scene> ScenePool::SetActiveScene(const std::string& sceneName) {
  if (!_ActiveSceneName.empty()) ChangeActive(Scenes::Find(_ActiveSceneName), false);
  const Handle<engine::Scene> scene = Scenes::Find(sceneName);
  ChangeActive(scene, true);
  _ActiveSceneName = sceneName;
  return scene;
}

bool ScenePool::SceneExists(std::string_view name) const {
  return std::ranges::any_of(_AdditivScenes, [&](const std::string& held) { return EqualsIgnoreCase(held, name); });
}

bool ScenePool::IsNeedChange(const std::vector<std::string>& additivScenes) const {
  return std::set(additivScenes.begin(), additivScenes.end()) != std::set(_AdditivScenes.begin(), _AdditivScenes.end());
}

void ScenePool::IUnloadLevels(bool dispose) {
  const std::vector<std::string> held = std::exchange(_AdditivScenes, {});
  for (auto name = held.rbegin(); name != held.rend(); ++name) {
    if (dispose || *name != _ActiveSceneName) {
      Scenes::Unload(Scenes::Find(*name));
    } else {
      _AdditivScenes.push_back(*name);
    }
  }
}

void ScenePool::UnloadLevels(bool dispose) { IUnloadLevels(dispose); }
void ScenePool::Destory(bool dispose) { IUnloadLevels(dispose); }

Routine ScenePool::LoadLevel(std::string sceneName, bool /*allowSceneActivation*/) {
  // The pool may be gone before its scene is: the screen that owns it can close while the scene loads.
  const Handle<ScenePool> self = this;
  co_await engine::EndOfFrame();
  co_await CoroutineMgr::Instance()->MyStartCoroutine(UtilScene::LoadSceneAsync(sceneName, SceneMode::Additive, false));
  ChangeActive(Scenes::Find(sceneName), false);
  if (self) co_await CoroutineMgr::Instance()->MyStartCoroutine(self->SetLoadedScene(sceneName));
}

Routine ScenePool::SetLoadedScene(std::string sceneName) {
  const Handle<ScenePool> self = this;
  co_await engine::EndOfFrame();
  if (!self) co_return;
  self->asyncOperations[sceneName] = nullptr;
  self->asyncOperations.erase(sceneName);
}

void ScenePool::ChangeActive(Handle<engine::Scene> scene, bool flag) {
  if (!scene) return;
  for (const Handle<GameObject> root : scene->Roots()) root->SetActive(flag);
}

}  // namespace vorda
