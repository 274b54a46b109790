#include "battle/stage/stage_loading_panel.h"

#include <fmt/format.h>

#include "assets/asset_bundle_manager.h"
#include "assets/asset_preload.h"
#include "assets/pictures.h"
#include "battle/actors/move_set.h"
#include "battle/actors/zaku.h"
#include "battle/content/move_pieces.h"
#include "battle/engine/festra_engine.h"
#include "battle/hud/battle_panel.h"
#include "battle/hud/skill_action_cell.h"
#include "battle/stage/battle_show_panel.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/stage_status.h"
#include "battle/tutorial/chiron.h"
#include "core/scene/util_scene.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/stages/loading_cg_config.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_data.h"
#include "design/stages/stage_detail_configs.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "ui/effects/effect_group.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/view/update_handle.h"

namespace vorda {
namespace {

constexpr int kLayout = 1000;
constexpr char kSummonEffect[] = "effect/prefabe/battle_summon_effect";
/// The information fades out in half a second.
constexpr float kFadeSpeed = 2;
constexpr int kLoadingTexts = 4;

bool IsArenaType(const StageConfig& stage) {
  return stage.type == StageConfig::kArenaType || stage.type == StageConfig::kChallengeType;
}

/// The engine steps no hero before it is loaded; the visible ones animate all the same.
void StepHeroAnimations() {
  for (const Handle<Zaku>& hero : FestraEngine::heroList) {
    if (hero && hero->GetGameObject()->IsActiveInHierarchy()) hero->OnlyUpdateAnimation(engine::Time::Delta());
  }
}

/// Rounding must not make a wait of a whole number of frames one frame longer.
constexpr double kSameInstant = 1e-6;

/// Waits `seconds` of game time, as `engine::Seconds` does. The engine steps no hero before it is loaded, so meanwhile
/// the appearance steps the visible ones' animation itself, every frame. The loading screen is closed before the
/// appearance begins, so a per-frame hook of its own, flagged on for the appearance, never ran, and the heroes stood
/// frozen until the battle began.
engine::Routine AnimateHeroes(float seconds) {
  const double end = engine::Time::Now() + seconds - kSameInstant;
  do {
    co_await engine::NextFrame();
    StepHeroAnimations();
  } while (engine::Time::Now() < end);
}

}  // namespace

int StageLoadingPanel::GetLayout() const { return kLayout; }

bool StageLoadingPanel::IgnoreLayerCount() const { return true; }

void StageLoadingPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  MarkFullScreen();
  Source()->GetOrAddComponent<UpdateHandle>()->UpdateDelegete = Bind(this, &StageLoadingPanel::OnUpdateCallback);
}

void StageLoadingPanel::OnUpdateCallback() {
  if (m_canUpdate) StepHeroAnimations();
}

void StageLoadingPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  CBGameUIManager::Instance()->ClearUIButPanel({"StageLoadingPanel", "StoryPanel"});
  UtilGame::ShowImageCG(imgCG, LoadingCGConfig::_()->GetRandomRes().value_or(""));
  txtTips->SetText(GetRandomTips());
  // The tween dies with the panel, so it never touches a panel that is gone.
  loadingText = engine::Tweens::FromTo(this, 1, kLoadingTexts, 2, Bind(this, [this](int n) {
                                         txtLoading->SetText(ToI18n(fmt::format("loading-txt-{}", n)));
                                       }));
  loadingText->SetEase(engine::Ease::Linear)->SetLoops(engine::Tween::kForever);
}

void StageLoadingPanel::OnDispose() {
  CBBridgePanelBase::OnDispose();
  GameResManager::ReleaseResAndMemory();
}

std::string StageLoadingPanel::GetRandomTips() {
  // Drawn before the battle seeds the engine's generator, so the battle's sequence is not disturbed.
  const int r = FestraEngine::RandomRange(0, GlobalDesignConfig::LoadingTipsCount());
  return ToI18n("loading-tips-prefix") + ToI18n(fmt::format("loading-tips-{}", r + 1));
}

int StageLoadingPanel::TriggerCombatData(const vorda::StageConfig& sc) {
  const std::optional<Game::StageStartData>& start = PlayerResources::Instance()->_StageStartData;
  if (!start || start->TriggerWave <= 0) return 0;
  std::optional<std::vector<WaveData>> trigger = StageData::LoadStageWave(start->TriggerWave);
  const std::shared_ptr<CombatData> cd = sc.CombatData();
  if (!trigger || !cd) return 0;
  const int k = cd->realWaves;
  if (auto last = cd->waves.find(k); last != cd->waves.end()) {
    std::vector<WaveData> moved = std::move(last.value());
    cd->waves.erase(last);
    cd->waves.insert_or_assign(k + 1, std::move(moved));
  }
  cd->waves.insert_or_assign(k, std::move(*trigger));
  ++cd->realWaves;
  return k;
}

void StageLoadingPanel::StartLoad(const vorda::StageConfig& stageConfig) {
  AssetBundleManager::Instance()->StartRoutine(PreloadStage(&stageConfig));
}

void StageLoadingPanel::StartLoadArena() { AssetBundleManager::Instance()->StartRoutine(PreloadArena()); }

engine::Routine StageLoadingPanel::PreloadStage(const vorda::StageConfig* stageConfig) {
  return LoadStage(this, stageConfig);
}

engine::Routine StageLoadingPanel::PreloadArena() { return LoadArena(this); }

Handle<BattlePanel> StageLoadingPanel::OpenBattlePanel(Handle<FestraEngine> engine) {
  const Handle<BattlePanel> battlePanel = CBGameUIManager::Instance()->OpenWindow<BattlePanel>();
  engine->BindBattleUI(battlePanel);
  return battlePanel;
}

engine::Routine StageLoadingPanel::LoadStage(Handle<StageLoadingPanel> panel, const vorda::StageConfig* stage) {
  const int insertIndex = TriggerCombatData(*stage);
  const std::shared_ptr<CombatData> cd = stage->CombatData();
  const std::shared_ptr<SpecialCombatData> special = std::dynamic_pointer_cast<SpecialCombatData>(cd);
  if (cd) co_await UtilScene::LoadSceneAsync(cd->map, SceneMode::Additive, true);
  // A map that teaches the skill blocks does so while the tutorial runs; afterwards its stage is fought as it is. Its
  // driver would otherwise hold back the bar's blocks and choose which the player may tap in a battle that no
  // tutorial leads, where no battle but the tutorial's has a driver.
  if (engine::Global<PlayerPorts>().isTutorialOver()) Chiron::Dismiss();

  const Handle<FestraEngine> engine = FestraEngine::Instance();
  if (!engine) co_return;
  const bool asArena = IsArenaType(*stage);
  co_await engine->LoadGameBegin();
  const bool bHasShow = stage->BattleShowType == 1 || stage->BattleShowType == 2;
  const EscortNpcConfig* escort = EscortNpcConfig::_()->GetData(stage->id);
  co_await engine->StartBattle(special, false, escort, asArena ? stage : nullptr);
  // A scene change while loading takes the battle away.
  if (!engine) co_return;

  if (bHasShow) engine->HideAllHeroes();
  if (asArena) {
    engine->SetAllHeroesPrepareStart();
    engine->AddSpecialModifier();
    co_await engine->LoadGameFinish();
  } else {
    co_await engine->CacheEnemies(cd);
    if (!engine) co_return;
    StageManager::Instance()->EnterDone(*stage);
    engine->SetAllHeroesPrepareStart();
    engine->AddSpecialModifier();
    co_await engine->LoadGameFinish();
  }

  if (!engine) co_return;
  const Handle<StageManager> manager = StageManager::Instance();
  manager->GetStageStatus()->totalEnemyHP = engine->GetMonstersTotalHPFromWaveIndex(0, nullptr);
  SkillActionCellHelper::CacheEffects();
  const Handle<BattlePanel> battlePanel = OpenBattlePanel(engine);
  if (bHasShow) {
    if (battlePanel) battlePanel->SetVisible(false);
    if (panel) panel->PrepareSummonEffects();
  }
  co_await engine::EndOfFrame();

  if (insertIndex > 0) {
    // The stage keeps the changed copy it took; the row loads its content afresh next time.
    stage->ClearCombatData();
    manager->GetStageStatus()->triggerWaveIndex = insertIndex;
  }
  co_await FadeInfo(panel);
  // A closed panel stays in reach until the frame ends, long enough to hand its effect to the appearance.
  const bool open = static_cast<bool>(panel);
  if (open) panel->Close();
  if (!engine) co_return;
  if (bHasShow) {
    // Without the panel the heroes still step on, with no effect, or they would stay hidden and the battle never begin.
    co_await (open ? panel->AppearOnTheStage(battlePanel, stage->BattleShowType)
                   : Appear(nullptr, battlePanel, stage->BattleShowType));
  } else {
    engine->SetGameLoaded(true);
  }
}

engine::Routine StageLoadingPanel::LoadArena(Handle<StageLoadingPanel> panel) {
  co_await UtilScene::LoadSceneAsync("arena_bg", SceneMode::Additive, true);
  const Handle<FestraEngine> engine = FestraEngine::Instance();
  if (!engine) co_return;
  co_await engine->LoadGameBegin();
  co_await engine->StartBattle(nullptr, true, nullptr, nullptr);
  if (!engine) co_return;
  engine->SetAllHeroesPrepareStart();
  engine->AddSpecialModifier();
  co_await engine->LoadGameFinish();
  SkillActionCellHelper::CacheEffects();
  co_await FadeInfo(panel);
  if (!engine) co_return;
  OpenBattlePanel(engine);
  co_await engine::EndOfFrame();
  if (!engine) co_return;
  engine->SetGameLoaded(true);
  // The arena's battle panel takes the screen; the loading screen has nothing more to cover.
  if (panel) panel->Close();
}

engine::Routine StageLoadingPanel::FadeInfo(Handle<StageLoadingPanel> panel) {
  while (panel && panel->stageInfo && panel->stageInfo->alpha > 0) {
    panel->stageInfo->alpha = std::max(0.0f, panel->stageInfo->alpha - kFadeSpeed * engine::Time::Delta());
    co_await engine::NextFrame();
  }
}

void StageLoadingPanel::PrepareSummonEffects() {
  // A panel reused for a second battle starts afresh.
  m_summonEffects.clear();
  const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance();
  const Handle<engine::GameObject> first = bundles->InstantiatePrefab(kSummonEffect);
  if (!first) return;
  first->SetActive(false);
  m_summonEffects.push_back(first);
}

engine::Routine StageLoadingPanel::AppearOnTheStage(Handle<BattlePanel> battlePanel, int battleShowType) {
  // Closing destroys the panel and its list, so the appearance takes the effect along before its first wait.
  Handle<engine::GameObject> summonEffect;
  if (!m_summonEffects.empty()) summonEffect = m_summonEffects.front();
  m_summonEffects.clear();
  return Appear(summonEffect, battlePanel, battleShowType);
}

engine::Routine StageLoadingPanel::Appear(Handle<engine::GameObject> effectTemplate, Handle<BattlePanel> battlePanel,
                                          int battleShowType) {
  co_await engine::Seconds(0.3f);
  // Set by the summoning show, when there is one.
  const std::shared_ptr<bool> canSummonHero = std::make_shared<bool>(true);
  Handle<BattleShowPanel> show;
  if (battleShowType == 2) {
    *canSummonHero = false;
    show = battlePanel ? battlePanel->ShowPanel() : nullptr;
    if (show) show->PlaySummonEffect([canSummonHero] { *canSummonHero = true; });
    if (!show) *canSummonHero = true;
  }
  while (!*canSummonHero) co_await engine::NextFrame();
  std::vector<Handle<engine::GameObject>> effects;
  // One appearance effect for each hero, the escort among them.
  for (const Handle<Zaku>& hero : std::vector<Handle<Zaku>>(FestraEngine::heroList)) {
    if (!hero) continue;
    Handle<engine::GameObject> effect;
    if (effectTemplate) effect = effects.empty() ? effectTemplate : engine::Instantiate(effectTemplate);
    if (effect) {
      effects.push_back(effect);
      effect->SetActive(true);
      effect->GetTransform()->SetPosition(hero->RealPosition());
      ExtentionNorra::RunTimeSetting(effect, hero->_CellRuntimeProperty._chactor_order(),
                                     static_cast<int>(EffectGroup::RespawnType::Global), 0);
      EffectGroup::PlaySfx(effect);
    }
    co_await AnimateHeroes(0.1f);
    if (!hero) continue;
    hero->GetGameObject()->SetActive(true);
    if (const Handle<MoveSet> moves = hero->MoveSet(); moves && moves->basicMoves) {
      moves->PlayBasicMove(moves->basicMoves->idle);
    }
    if (battlePanel) battlePanel->SetVisible(true);
    co_await AnimateHeroes(0.05f);
  }
  if (battleShowType == 2) co_await AnimateHeroes(0.8f);
  for (const Handle<engine::GameObject>& effect : effects) {
    if (effect) engine::Destroy(effect);
  }
  if (show) show->SetVisible(false);
  co_await AnimateHeroes(0.2f);
  if (const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour) engine->SetGameLoaded(true);
}

}  // namespace vorda
