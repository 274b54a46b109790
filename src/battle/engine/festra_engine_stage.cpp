// What the stage's loading asks of the engine: the steps around the set-up, the enemy cache and the stage's modifiers.
#include "battle/actors/zaku.h"
#include "battle/content/global_config.h"
#include "battle/engine/festra_engine.h"
#include "battle/hud/battle_particle_cache.h"
#include "battle/numeric/unit.h"
#include "battle/stage/battle_state.h"
#include "battle/stage/stage_data.h"
#include "battle/stage/stage_loading.h"
#include "design/stages/stage_config.h"
#include "engine/scene/game_object.h"

namespace vorda {

void FestraEngine::SetGameLoaded(bool value) {
  _gameLoaded = value;
  if (value) BattleState::SetStateType(BattleState::BattleStateType::InBattle);
}

engine::Routine FestraEngine::LoadGameBegin() {
  // TODO(EffectCamera): the effect camera's depth just below the UI camera's; until then effects draw in the scene.
  co_await engine::NextFrame();
}

engine::Routine FestraEngine::LoadGameFinish() {
  co_await engine::Seconds(0.5f);
  if (BattleParticleCache* cache = particleCache()) cache->SetAllCacheParticlesActive(false);
  // TODO(EffectCamera): the effect camera's depth just above the UI camera's.
}

engine::Routine FestraEngine::CacheEnemies(std::shared_ptr<CombatData> cd) {
  if (!cd) co_return;
  for (const auto& [waveIndex, entries] : cd->waves) {
    for (const WaveData& entry : entries) co_await CacheEnemies(waveIndex, entry.id, entry.mon, entry.level, entry.num);
  }
}

void FestraEngine::HideAllHeroes() {
  for (const Handle<Zaku>& hero : heroList()) {
    if (hero) hero->GetGameObject()->SetActive(false);
  }
}

void FestraEngine::AddSpecialModifier() {
  if (isArena) {
    if (!config().pvpSceneModifiers.empty()) AddModifierToRoles(heroList(), config().pvpSceneModifiers);
  } else if (const StageConfig* stage = StageLoading::Instance()->StageConfig) {
    for (const std::string& guid : stage->modifiers()) AddModifierToRoles(heroList(), guid);
  }
  // TODO(TeamPrefs): the support-skill modifiers of the lineup's heroes and assist heroes.
}

int FestraEngine::GetMonstersTotalHPFromWaveIndex(int waveIndex,
                                                  const std::shared_ptr<WaveMonsterRecordData>& recordData) {
  int total = 0;
  for (const auto& [wave, entries] : cacheEnemys) {
    if (wave < waveIndex) continue;
    for (const auto& [inWaveId, queue] : entries) {
      for (const Handle<Zaku>& zaku : queue) {
        if (!zaku || !zaku->unit()) continue;
        WaveMonsterRecordData::ServerMonsterData recorded;
        const bool fromRecord = recordData && recordData->WaveIndex == wave &&
                                recordData->GetMonsterData(zaku->unit()->CardOrMonsterId(), recorded) &&
                                recorded.HP >= 1;
        total += fromRecord ? recorded.HP : zaku->unit()->hp.CurrentHP().GetIntValue();
      }
    }
  }
  for (const Handle<Zaku>& zaku : aiList()) {
    if (zaku && zaku->unit()) total += zaku->unit()->hp.CurrentHP().GetIntValue();
  }
  return total;
}

}  // namespace vorda
