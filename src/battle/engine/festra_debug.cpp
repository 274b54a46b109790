#include "battle/engine/festra_debug.h"

#include "battle/numeric/festra_lua.h"
#include "core/scene/util_scene.h"
#include "player/card.h"

namespace vorda {

std::shared_ptr<Card> FestraDebug::CreateCard(int index) const {
  const auto at = static_cast<std::size_t>(index);
  return std::make_shared<Card>(heroList.at(at), heroLevels.at(at), heroRanks.at(at), 0);
}

std::shared_ptr<Card> FestraDebug::CreateEnemyCard(int index) const {
  const auto at = static_cast<std::size_t>(index);
  return std::make_shared<Card>(arenaEnemyList.at(at), arenaEnemyLevels.at(at), arenaEnemyRanks.at(at), 0);
}

void FestraDebug::OnEnable() { FestraLua::Init(); }

void BattleSceneTest::OnCreate() { FestraLua::Init(); }

engine::Routine FestraDebug::PreloadResources() const {
  // Most test scenes fight on their own ground. Loading a scene of no name would report a missing scene, and clear the
  // screens, for a scene that is not wrong.
  if (playGround.empty()) co_return;
  co_await UtilScene::LoadSceneAsync(playGround, SceneMode::Additive, true);
}

}  // namespace vorda
