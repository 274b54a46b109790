/*
 * Starts a battle's loading from the scene that precedes it. The first frame clears the pools,
 * makes the speech lines, opens the loading screen for the arena or a stage and then asks for the
 * heroes' voices. The stage travels through StageLoading's StageConfig: a test scene writes it
 * there, and both the loading screen and the voice lookup read it. The second component is a plain
 * loop over the shared random generator.
 */
#include "battle/stage/battle_line_mgr.h"

#include <array>

#include "assets/asset_bundle_manager.h"
#include "assets/asset_preload.h"
#include "battle/engine/festra_debug.h"
#include "battle/engine/festra_engine.h"
#include "battle/hud/actor_lines_mgr.h"
#include "battle/numeric/zion.h"
#include "battle/stage/battle_state.h"
#include "battle/stage/stage_loading.h"
#include "battle/stage/stage_loading_panel.h"
#include "battle/stage/team_prefs.h"
#include "design/cards/card_config.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_data.h"
#include "home/chibi/motion_agent.h"
#include "platform/sound/sound_manager.h"
#include "player/card.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

// The voices come last because StartNormal may first replace the stage that PreloadVoices reads;
// asked earlier, they would belong to the stage left there before.
void BattleLineMgr::OnFirstFrame() {
  BattleState::SetStateType(BattleState::BattleStateType::BattleStart);
  MotionEffectPool::Destroy();
  AssetBundleManager::Instance()->CleanPool();
  CreateActorLines();
  if (battleType == BattleType::Arena) {
    StartArena();
  } else {
    StartNormal();
  }
  PreloadVoices();
}

// Destroys the active lines object even if it existed before this component, since
// CreateActorLines accepts one that it finds.
void BattleLineMgr::OnDestroy() {
  if (ActorLinesMgr::HasActiveInstance()) engine::Destroy(ActorLinesMgr::Instance()->GetGameObject());
}

void BattleLineMgr::CreateActorLines() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  if (ActorLinesMgr::HasActiveInstance() || !ui) return;
  const Handle<ActorLinesMgr> lines = ActorLinesMgr::Instance();
  if (!lines) return;
  // Parented without keeping the world pose, then both offsets are zeroed, so that the edges lie
  // exactly on the anchors.
  const Handle<RectTransform> rect = RectTransform::Require(lines->GetGameObject());
  rect->SetParent(ui->Root()->GetTransform(), false);
  rect->SetLocalPosition(Vector3(0));
  rect->SetLocalScale(Vector3(1));
  rect->SetOffsetMin(Vector2(0));
  rect->SetOffsetMax(Vector2(0));
}

void BattleLineMgr::StartNormal() {
  // A test scene names its stage on a component beside this one.
  if (const Handle<BattleSceneTest> test = GetGameObject()->GetComponent<BattleSceneTest>()) {
    Zion::Init();
    StageLoading::Instance()->StageConfig = StageConfig::_()->GetData(test->ID);
  }
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  ui->GetAssetPreload()->ChangeScene(AssetPreload::SceneID::Battle);
  const StageConfig* stage = StageLoading::Instance()->StageConfig;
  const Handle<StageLoadingPanel> panel = ui->OpenWindow<StageLoadingPanel>();
  if (panel && stage) panel->StartLoad(*stage);
}

void BattleLineMgr::StartArena() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  ui->GetAssetPreload()->ChangeScene(AssetPreload::SceneID::Battle);
  if (const Handle<StageLoadingPanel> panel = ui->OpenWindow<StageLoadingPanel>()) panel->StartLoadArena();
}

std::vector<std::string> BattleLineMgr::VoiceNames(const StageConfig* stage) {
  std::vector<std::string> names;
  // A current team without heroes counts as no team and falls through to the stage.
  if (const std::shared_ptr<TeamPrefs> team = TeamPrefs::_()->curTeam(); team && !team->heroList.empty()) {
    for (const std::shared_ptr<Card>& card : team->heroList) names.push_back(card->config->IntrinsicPinyinName());
    return names;
  }
  // The cast yields null for a stage with another kind of content, and a null stage is allowed
  // too; both give an empty list. Ids without a card config are skipped below.
  const auto special = stage ? std::dynamic_pointer_cast<SpecialCombatData>(stage->CombatData()) : nullptr;
  if (!special) return names;
  for (const int id : special->heros) {
    if (const CardConfig* card = CardConfig::_()->GetData(id)) names.push_back(card->IntrinsicPinyinName());
  }
  return names;
}

void BattleLineMgr::PreloadVoices() {
  for (const std::string& name : VoiceNames(StageLoading::Instance()->StageConfig)) {
    SoundManager::Instance()->LoadCueSheetAsync(name);
  }
}

void Spawner::OnFirstFrame() {
  // The 0 stands twice among four entries, so an even draw lands on 0 about half the time, and on
  // 1 and 2 a quarter each.
  constexpr std::array<int, 4> kinds{0, 0, 1, 2};
  std::array<int, 3> histogram{};
  for (int i = 0; i < 10'000'000; ++i) ++histogram[kinds[FestraEngine::RandomRange(0, static_cast<int>(kinds.size()))]];
}

}  // namespace vorda
