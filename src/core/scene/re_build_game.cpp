/*
 * Clears the loaded scenes down to this component's own object and then loads the main scene from
 * a routine. That object is excluded because the routine runs on it. Children are not listed,
 * since they go with their roots.
 */
#include "core/scene/re_build_game.h"

#include <algorithm>

#include "core/scene/util_scene.h"

namespace vorda {

std::vector<Handle<GameObject>> ReBuildGame::GetAllObjectsInScene(bool bOnlyRoot, Handle<GameObject> exclude) {
  std::vector<Handle<GameObject>> objects;
  for (const Handle<Transform> transform : engine::Scenes::FindComponents<Transform>(true)) {
    const Handle<GameObject> object = transform->GetGameObject();
    const bool isSpared = object == exclude || object->GetHideFlags() != engine::HideFlags::None;
    if (!isSpared && !(bOnlyRoot && object->Parent())) objects.push_back(object);
  }
  return objects;
}

void ReBuildGame::OnFirstFrame() {
  const std::vector<Handle<GameObject>> roots = GetAllObjectsInScene(true, GetGameObject());
  std::for_each(roots.rbegin(), roots.rend(), [](Handle<GameObject> root) { engine::Destroy(root); });
  StartRoutine(DelayBackToLogin());
}

Routine ReBuildGame::DelayBackToLogin() {
  // Destroyed objects last until the end of the frame, so the load waits for them to go.
  co_await engine::EndOfFrame();
  UtilScene::LoadSceneNotCleanUI("MainCity", SceneMode::Single);
}

}  // namespace vorda
