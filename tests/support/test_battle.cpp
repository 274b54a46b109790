/*
 * Loads the debug scene by itself and steps frames until its engine reports the game loaded. A
 * scene without an engine gives null at once, with no frame stepped.
 */
#include "support/test_battle.h"

#include "battle/engine/festra_engine.h"
#include "core/scene/util_scene.h"
#include "engine/scene/scene.h"
#include "support/frames.h"

namespace test {

engine::Handle<vorda::FestraEngine> LoadTestBattle() {
  vorda::UtilScene::LoadScene("FestraDebug", vorda::SceneMode::Single, false);
  const engine::Handle<vorda::FestraEngine> engine = engine::Scenes::FindComponent<vorda::FestraEngine>();
  return engine && StepUntil([&] { return engine->gameLoaded(); }, 5) ? engine : nullptr;
}

}  // namespace test
