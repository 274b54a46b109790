// What the stage's loading asks of the engine: the steps around the set-up, the enemy cache and the stage's modifiers.
#include "battle/actors/zaku.h"
#include "battle/content/global_config.h"
#include "battle/engine/festra_debug.h"
#include "battle/engine/festra_engine.h"
#include "battle/engine/festra_res_manager.h"
#include "battle/hud/battle_particle_cache.h"
#include "battle/numeric/modifier_zion.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/stage/battle_state.h"
#include "battle/stage/stage_loading.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/team_prefs.h"
#include "battle/units/modifier.h"
#include "core/text/text.h"
#include "design/cards/card_config.h"
#include "design/cards/skill_config.h"
#include "design/stages/reward_task_config.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_data.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "player/card.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

namespace {

/// Puts the pooled effects' camera just behind the screens (-1) or just in front of them (+1).
void PlaceEffectCameraBesideUI(float offset) {
  // Every step may come up empty, and then the effects' camera stays where it is. With the UI
  // camera at depth 10, an offset of -1 gives 9 and +1 gives 11.
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  const Handle<engine::Camera> uiCamera = ui ? ui->UICamera() : nullptr;
  const Handle<CBEffectPool> pool = CBEffectPool::Instance();
  const Handle<engine::Camera> effectCamera = pool ? pool->EffectCamera() : nullptr;
  if (uiCamera && effectCamera) effectCamera->depth = uiCamera->depth + offset;
}

}  // namespace

// Setting false clears only the flag; BattleState is not moved back.
void FestraEngine::SetGameLoaded(bool value) {
  _gameLoaded = value;
  if (value) BattleState::SetStateType(BattleState::BattleStateType::InBattle);
}

// Puts the effects behind the screens while loading goes on; LoadGameFinish brings them in front
// again.
engine::Routine FestraEngine::LoadGameBegin() {
  PlaceEffectCameraBesideUI(-1);
  co_await engine::NextFrame();
}

// The cached particles stay active for half a second before they are switched off, and only then
// does the effects' camera move in front of the screens.
engine::Routine FestraEngine::LoadGameFinish() {
  co_await engine::Seconds(0.5f);
  if (particleCache) particleCache->SetAllCacheParticlesActive(false);
  PlaceEffectCameraBesideUI(1);
}

// Starts a new cache, dropping whatever an earlier one held, and leaves it empty when there is no
// combat data. Must run before any foe is placed, because the clearing at the end would take that
// foe out of aiList too. The shared pointer keeps the wave list alive through the waits.
engine::Routine FestraEngine::CacheEnemies(std::shared_ptr<CombatData> cd) {
  cacheEnemys.emplace();
  if (!cd) co_return;
  for (const auto& [waveIndex, entries] : cd->waves) {
    for (const WaveData& entry : entries) co_await CacheEnemies(waveIndex, entry.id, entry.mon, entry.level, entry.num);
  }
  // The pre-made actors joined the enemies as they were made; they fight only once their wave takes them.
  aiList.clear();
}

void FestraEngine::HideAllHeroes() {
  for (const Handle<Zaku>& hero : heroList) {
    if (hero) hero->GetGameObject()->SetActive(false);
  }
}

// Works on the heroes, and in an arena the foes, that stand at this moment. Fighters added later
// get nothing from it, so it belongs after the spawning.
void FestraEngine::AddSpecialModifier() {
  AddSceneModifierToRoles();
  AddSihunModifierToRoles();
}

// Gives the modifier to one actor. An id that loads nothing, or a cache that yields no instance,
// ends the call quietly without touching the actor.
void FestraEngine::AddSpecialModifiersToRole(Zaku& role, const std::string& modifierID, int level, int stackCount) {
  const engine::Owned<Modifier> modifier = resManager()->LoadModifier(modifierID);
  if (!modifier) return;
  // The stack and level go on an instance from the cache, which the actor takes on: writing them on the template would
  // change the content record that every later application copies, and hand one object to every hero.
  const Handle<Modifier> instance = GetModifier(modifier);
  if (!instance) return;
  // Stack and level are written before AddModifier, so the instance already carries them when the
  // actor takes it on.
  Zion::SetZionValue(ZionContext::Empty, *instance->GetModifierZion(), "mod_stack", ExpressionValue(Fix64(stackCount)));
  Zion::SetZionValue(ZionContext::Empty, *instance->GetModifierZion(), "mod_level", ExpressionValue(Fix64(level)));
  role.AddModifier(&role, nullptr, instance);
}

void FestraEngine::AddModifierToRoles(const std::vector<Handle<Zaku>>& roles, const std::string& modifierID, int level,
                                      int stackCount) {
  // Walks a copy, because callers pass the live team lists, and a modifier that adds or removes an
  // actor would otherwise upset the loop.
  for (const Handle<Zaku>& role : std::vector<Handle<Zaku>>(roles)) {
    if (role) AddSpecialModifiersToRole(*role, modifierID, level, stackCount);
  }
}

void FestraEngine::AddSpecialModifiersToRoles(const std::vector<Handle<Zaku>>& roles,
                                              const std::vector<std::string>& modifierIDs) {
  for (const Handle<Zaku>& role : std::vector<Handle<Zaku>>(roles)) {
    if (!role) continue;
    for (const std::string& id : modifierIDs) AddSpecialModifiersToRole(*role, id, 1, 1);
  }
}

// The first matching kind of battle decides, so an arena test uses the arena's list and not the
// test's own.
std::vector<std::string> FestraEngine::SceneModifierIds() const {
  // Modifiers are parted by bars and empty parts dropped: "a||b" gives a and b.
  if (isArena) return ExtentionBase::_Split(ConfigOrDefaults().pvpSceneModifiers, "|", SplitOptions::RemoveEmpty);
  if (isTest) {
    const Handle<FestraDebug> debug = GetComponent<FestraDebug>();
    return debug ? debug->modifierList : std::vector<std::string>{};
  }
  const StageConfig* stage = StageLoading::Instance()->StageConfig;
  if (!stage) return {};
  const Handle<StageManager> manager = StageManager::HasInstance() ? StageManager::Instance() : nullptr;
  // A wanted battle uses the stage's modifiers only if its bounty's row opens them. No bounty or
  // no row counts as closed.
  if (manager && manager->IsWantedBattle) {
    const std::optional<Game::MufuData>& bounty = manager->mufuData;
    const RewardTaskConfig* row =
        bounty ? RewardTaskConfig::_()->GetData({bounty->MufuDiffLevel, bounty->MufuDiffLevelID}) : nullptr;
    if (!row || !row->IsModifierOpen) return {};
  }
  return stage->modifiers();
}

void FestraEngine::AddSceneModifierToRoles() {
  for (const std::string& id : SceneModifierIds()) {
    if (id.empty()) continue;
    AddModifierToRoles(heroList, id, 1, 1);
    // In an arena both teams get the scene's modifiers; elsewhere the heroes alone do.
    if (isArena) AddModifierToRoles(aiList, id, 1, 1);
  }
}

void FestraEngine::AddSihunModifierToRoles() {
  if (isTest) {
    if (const Handle<FestraDebug> debug = GetComponent<FestraDebug>()) AddTestSihunModifiers(*debug);
    return;
  }
  const Handle<StageLoading> loading = StageLoading::Instance();
  // Past the test branch, all of these must hold: no arena, a stage, the loader's switch, and the
  // function open for the player.
  if (isArena || !loading->StageConfig || !loading->sihunSkillOpen) return;
  if (!PlayerResources::Instance()->IsFunctionOpen(FunctionID::FunctionID_SiHunAssist)) return;
  if (const std::shared_ptr<TeamPrefs> team = TeamPrefs::_()->curTeam()) {
    // Assist cards have no actor in this loop; their two skills act on the heroes in the field.
    // Empty slots are passed over.
    for (const auto& [slot, card] : team->assistHeroList) {
      if (!card || !card->config) continue;
      AdddAssistSihunSkillFunc(card->SkillDataList, *card, card->config->sihunskillid1);
      AdddAssistSihunSkillFunc(card->SkillDataList, *card, card->config->sihunskillid2);
    }
  }
  for (const Handle<Zaku>& hero : std::vector<Handle<Zaku>>(heroList)) {
    if (!hero || !hero->card || !hero->card->config) continue;
    AddHeroSihunSkillFunc(hero->card->SkillDataList, *hero, hero->card->config->sihunskillid1);
    AddHeroSihunSkillFunc(hero->card->SkillDataList, *hero, hero->card->config->sihunskillid2);
  }
}

void FestraEngine::AddTestSihunModifiers(const FestraDebug& debug) {
  // The harness names each link's level by the link's place among the rows of its skill.
  const auto levelAt = [](const std::vector<int>& levels, std::size_t p) { return p < levels.size() ? levels[p] : 1; };
  for (const int skillID : debug.assistSihunSkillIDs) {
    const std::vector<SihunModifierConfig*> rows = SihunModifierConfig::_()->GetSihunConfigs(skillID);
    // p counts every row of the skill, including those skipped below. With levels 3 and 5 and only
    // the second and third rows marked assist, the second gets 5 and the third, past the list's
    // end, gets 1.
    for (std::size_t p = 0; p < rows.size(); ++p) {
      if (rows[p]->assist)
        AddModifierToRoles(heroList, rows[p]->modifierID, levelAt(debug.assistSihunSkillLevels, p), 1);
    }
  }
  for (const Handle<Zaku>& hero : std::vector<Handle<Zaku>>(heroList)) {
    if (!hero || !hero->card || !hero->card->config) continue;
    const std::vector<SihunModifierConfig*> rows =
        SihunModifierConfig::_()->GetSihunConfigs(hero->card->config->sihunskillid1);
    for (std::size_t p = 0; p < rows.size(); ++p) {
      if (!rows[p]->lineup) continue;
      const int level = levelAt(debug.heroSihunSkillLevels, p);
      // A link marked selfonly stays with the heroine who has it. Any other reaches the whole
      // team, once for each heroine who brings it.
      if (rows[p]->selfonly) {
        AddSpecialModifiersToRole(*hero, rows[p]->modifierID, level, 1);
      } else {
        AddModifierToRoles(heroList, rows[p]->modifierID, level, 1);
      }
    }
  }
}

namespace {

// Returns a pointer into the caller's list, valid only while that list is unchanged, or null when
// the skill is not in it.
const Game::SkillData* FindSkill(const std::vector<Game::SkillData>& skills, int skillID) {
  const auto found = std::ranges::find(skills, skillID, &Game::SkillData::SkillID);
  return found == skills.end() ? nullptr : &*found;
}

}  // namespace

// The card must own the skill, or nothing happens. Each assist row then goes to every hero at the
// level the card has in that skill.
void FestraEngine::AdddAssistSihunSkillFunc(const std::vector<Game::SkillData>& skillDataList, const Card& /*assist*/,
                                            int sihunSkillID) {
  const Game::SkillData* skill = FindSkill(skillDataList, sihunSkillID);
  if (!skill) return;
  for (const SihunModifierConfig* row : SihunModifierConfig::_()->GetSihunConfigs(sihunSkillID)) {
    if (!row->assist) continue;
    for (const Handle<Zaku>& hero : heroList) {
      if (hero) AddSpecialModifiersToRole(*hero, row->modifierID, skill->SkillLevel, 1);
    }
  }
}

// Called once per heroine and skill, so a link for the whole team is added again for each heroine
// who owns it. Rows not marked lineup are left out.
void FestraEngine::AddHeroSihunSkillFunc(const std::vector<Game::SkillData>& skillDataList, Zaku& zaku,
                                         int sihunSkillID) {
  const Game::SkillData* skill = FindSkill(skillDataList, sihunSkillID);
  if (!skill) return;
  for (const SihunModifierConfig* row : SihunModifierConfig::_()->GetSihunConfigs(sihunSkillID)) {
    if (!row->lineup) continue;
    if (row->selfonly) {
      AddSpecialModifiersToRole(zaku, row->modifierID, 1, 1);
      continue;
    }
    for (const Handle<Zaku>& hero : heroList) {
      if (hero) AddSpecialModifiersToRole(*hero, row->modifierID, skill->SkillLevel, 1);
    }
  }
}

// Adds the HP of waiting monsters from waveIndex on to that of all the foes in aiList, whatever
// their wave. Asking from wave 2, with 100 waiting in wave 2, 200 in wave 3 and a foe at 50, gives
// 350. Without a cache the answer is 0, even if foes are fighting.
int FestraEngine::GetMonstersTotalHPFromWaveIndex(int waveIndex,
                                                  const std::shared_ptr<WaveMonsterRecordData>& recordData) {
  if (!cacheEnemys) return 0;
  int total = 0;
  for (const auto& [wave, entries] : *cacheEnemys) {
    if (wave < waveIndex) continue;
    // The record describes a single wave, so the other waves count with the HP of their waiting
    // actors.
    const bool fromRecord = recordData && recordData->WaveIndex == wave;
    for (const auto& [inWaveId, queue] : entries) {
      for (const Handle<Zaku>& zaku : queue) {
        if (!zaku || !zaku->unit()) continue;
        const int current = zaku->unit()->hp.CurrentHP().GetIntValue();
        if (!fromRecord) {
          total += current;
          continue;
        }
        // The server's share of its wave; a monster that it records below 1 HP comes back whole.
        WaveMonsterRecordData::ServerMonsterData recorded;
        // A monster that the record does not list adds nothing. One recorded at 40 of 100 adds 40,
        // and one recorded at 0 adds its 100.
        if (recordData->GetMonsterData(zaku->unit()->CardOrMonsterId, recorded)) {
          total += recorded.HP >= 1 ? recorded.HP : current;
        }
      }
    }
  }
  for (const Handle<Zaku>& zaku : aiList) {
    if (zaku && zaku->unit()) total += zaku->unit()->hp.CurrentHP().GetIntValue();
  }
  return total;
}

}  // namespace vorda
