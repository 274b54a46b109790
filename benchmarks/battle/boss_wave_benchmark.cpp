// A stage's boss wave as the player sees it: the battle panel over the fight, its bars, blocks and pop-ups, and the
// effects of the skills that automatic combat plays. Each iteration is one frame of a 30-frame second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "assets/asset_bundle_manager.h"
#include "battle/actors/glados.h"
#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/stage/stage_loading.h"
#include "battle/stage/stage_manager.h"
#include "core/scene/util_scene.h"
#include "design/game_design.h"
#include "design/stages/stage_config.h"
#include "engine/object/global.h"
#include "engine/render/graphics.h"
#include "engine/scene/frame.h"
#include "player/player_resources.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr double kFrame = 1.0 / 30;
/// The stage whose second wave is the stone oni's, fought here by a fixed pair of heroines.
constexpr int kBossStage = 104;
constexpr char kBossTrial[] = "boss_trial";

void StepUntil(const engine::Func<bool()>& condition, double maxSeconds) {
  for (double t = 0; t < maxSeconds && !condition(); t += kFrame) engine::Frame::Step(kFrame);
}

bool BossFights() {
  return std::ranges::any_of(FestraEngine::aiList,
                             [](const Handle<Zaku>& enemy) { return enemy && enemy->isBoss && !enemy->isDead; });
}

/// Loads the stage through its pre-battle scene, as a lineup would, and fights until the boss stands on the field.
bool ReachBossWave() {
  const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance();
  bundles->StartRoutine(bundles->InitAsync());
  while (!bundles->Inited()) engine::Frame::Step(kFrame);
  bundles->InstantiatePrefab("UIMain/GameUIRoot");
  GameDesign::Init();
  PlayerResources::Instance()->_StageStartData = Game::StageStartData{.StageID = kBossStage, .BattleSeed = 1000};
  StageConfig* stage = StageConfig::_()->GetData(kBossStage);
  stage->battleScene = kBossTrial;
  stage->ClearCombatData();
  StageLoading::Instance()->StageConfig = stage;
  CBGameUIManager::Instance()->OpenWindow("StageLoadingPanel");
  StageLoading::Instance()->Enter(3);
  StepUntil([] { return FestraEngine::gameEngineBehaviour && FestraEngine::gameEngineBehaviour->gameLoaded(); }, 60);
  const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour;
  if (!engine) return false;
  if (const Handle<Glados> autoCombat = engine->GetComponent<Glados>()) autoCombat->SetEnabled(true);
  StepUntil(BossFights, 120);
  return BossFights();
}

/// The processor time this thread has used.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

/// CPU of a frame, the drawing device aside; the aim is 2 ms at the 99th percentile and at most 60 draw calls.
void BossWaveFrame(benchmark::State& state) {
  if (!ReachBossWave()) {
    engine::ResetGlobals();
    return state.SkipWithError("The boss wave did not come");
  }
  const bool drawing = engine::Graphics::OpenDevice();
  const Handle<StageManager> stage = StageManager::Instance();
  const float elapsed = stage->BattleElapsedTime();
  std::vector<double> milliseconds;
  int drawCalls = 0;
  for (auto _ : state) {
    const double start = ThreadMilliseconds();
    engine::Frame::Step(kFrame);
    milliseconds.push_back(ThreadMilliseconds() - start);
    state.PauseTiming();
    if (drawing) {
      engine::Graphics::DrawScreen();
      drawCalls = std::max(drawCalls, engine::Graphics::DrawCalls());
    }
    state.ResumeTiming();
  }
  state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
  state.counters["median_ms"] = Percentile(milliseconds, 0.5);
  state.counters["drawCalls"] = drawCalls;
  state.counters["bossStands"] = BossFights() ? 1 : 0;
  state.counters["battle_s"] = stage->BattleElapsedTime() - elapsed;
  state.counters["panel"] = CBGameUIManager::Instance()->GetPanel("BattlePanel") ? 1 : 0;
  engine::ResetGlobals();
}
BENCHMARK(BossWaveFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace vorda
