// The stage's time limits, its end test, the end report and the ways out of the battle.
#include <algorithm>
#include <cmath>

#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/record/festra_core_env.h"
#include "battle/result/finish_panel.h"
#include "battle/stage/battle_state.h"
#include "battle/stage/over_action.h"
#include "battle/stage/stage_loading.h"
#include "battle/stage/stage_loading_panel.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/stage_status.h"
#include "design/cards/card_config.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_data.h"
#include "engine/object/random.h"
#include "engine/scene/game_object.h"
#include "home/hub/hon_jin_god.h"
#include "home/incidents/incident_mgr.h"
#include "home/main_city/main_city.h"
#include "net/requests/battle_protocols.h"
#include "net/transport/packet_factory.h"
#include "platform/sound/sound_manager.h"
#include "player/arena/pvp_player_resources.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// A team has three heroines, and each side of the arena three units.
constexpr int kTeamSize = 3;

// With no engine alive this test and IsArenaManner are both false, so the battle's end then takes
// the path of an ordinary stage.
bool IsArena() {
  const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour;
  return engine && engine->isArena;
}

// Wider than IsArena: a battle with isAsArena shares the arena's end test and closing performance,
// but still sends a stage report and opens the stage's result screen.
bool IsArenaManner() {
  const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour;
  return engine && (engine->isArena || engine->isAsArena);
}

/// A recorded setting, so the server sees who was struck down by the clock, in list order.
void SetHpToZero(const std::vector<Handle<Zaku>>& units) {
  for (const Handle<Zaku>& unit : units) {
    if (unit && unit->unit()) Zion::SetZionValue(ZionContext::Empty, *unit->unit(), "hp", ExpressionValue(Fix64(0)));
  }
}

// A null entry is not counted as dead here, while AllDead passes over it.
int CountDead(const std::vector<Handle<Zaku>>& units) {
  return static_cast<int>(std::ranges::count_if(units, [](const Handle<Zaku>& unit) { return unit && unit->isDead; }));
}

// True for an empty list as well, so IsStageDone takes an arena side as beaten once no living unit
// is left in it.
bool AllDead(const std::vector<Handle<Zaku>>& units) {
  return std::ranges::all_of(units, [](const Handle<Zaku>& unit) { return !unit || unit->isDead; });
}

// Has to run before FinishStage, which empties heroList and with it the way to find these objects.
void DestroyHeroes() {
  for (const Handle<Zaku>& hero : FestraEngine::heroList) {
    if (hero) engine::Destroy(hero->GetGameObject());
  }
}

void HideCameraLookAt() {
  if (const Handle<engine::GameObject> lookAt = FestraEngine::CameraLookAt()) lookAt->SetActive(false);
}

}  // namespace

// Time limits

void StageManager::InitLimitTime(const StageConfig& cfg) {
  // Closed first, so that a limit left from before cannot stay open for a stage of another type. A
  // WaveLimit stage stays closed until ResetLimitTimeByWave opens it.
  limitOpen = false;
  timeLimit = static_cast<StageTimeLimit>(cfg.TimeLimitType);
  if (timeLimit != StageTimeLimit::LevelLimit) return;
  limitTimes = static_cast<float>(cfg.LevelTime);
  // Zero or less means no limit. With the clock open at 0, the first tick would take it below zero
  // and end the battle.
  limitOpen = cfg.LevelTime > 0;
}

void StageManager::ResetLimitTimeByWave(const std::vector<WaveData>& wds) {
  if (timeLimit != StageTimeLimit::WaveLimit) return;
  // The entries share one clock: times of 30, 0 and 45 give 75, which replaces what was left of
  // the previous one. A sum of 0 leaves the wave without a limit.
  int total = 0;
  for (const WaveData& entry : wds) total += entry.waveTime;
  limitTimes = static_cast<float>(total);
  limitOpen = total > 0;
}

void StageManager::InitPvPLimitTime(float time) {
  // There is no check for zero here, so the caller must pass a positive time. The LevelLimit type
  // makes a later ResetLimitTimeByWave return early and leave this clock alone.
  limitOpen = true;
  timeLimit = StageTimeLimit::LevelLimit;
  limitTimes = time;
}

void StageManager::UpdateLimitTime(float dt) {
  if (limitOpen) {
    // The server's extra wave has no clock.
    if (_StageStatus->triggerWaveIndex > 0 && _StageStatus->triggerWaveIndex == currentWaveIndex) return;
    limitTimes -= dt;
  }
  // Counts without a limit too, because SendEndReport sends it as BattleTime.
  battleElapsedTime += dt;
}

// Strictly below zero, so a clock that lands exactly on 0 is over one tick later.
bool StageManager::LimitTimeOver() const { return limitOpen && limitTimes < 0; }

// The end test

bool StageManager::IsStageDone(bool& success) {
  // The order of the tests decides the result: a dead escort first, then the sides or the waves,
  // and the clock last, so a win on the tick when time runs out still counts. `success` is written
  // only when the function returns true.
  Handle<Zaku> escorted;
  int heroes = 0;
  int dead = 0;
  for (const Handle<Zaku>& hero : FestraEngine::heroList) {
    if (!hero) continue;
    if (hero->beEscorted) {
      if (hero->isDead) {
        success = false;
        // The loss is returned now, and the routine sets the hp of the whole list to zero a second
        // later.
        StartRoutine(WaitForKillOtherHero());
        return true;
      }
      // The escort stays out of both counts, so three dead heroines of three lose the stage even
      // while the escort lives.
      escorted = hero;
      continue;
    }
    ++heroes;
    if (hero->isDead) ++dead;
  }
  if (IsArenaManner()) {
    // Tested before the enemies, so a tick in which both sides fall is a loss. Without a countable
    // hero, 0 == 0 loses too.
    if (dead == heroes) {
      success = false;
      return true;
    }
    if (AllDead(FestraEngine::aiList)) {
      success = true;
      return true;
    }
  } else {
    // Here the win comes first, the reverse of the arena: clearing the last wave counts even if
    // the last hero fell with it. realWaves includes a wave added by TriggerCombatData, so three
    // waves and an added one end at index 4.
    if (IsCurrentWaveDone() && combatData && combatData->realWaves == currentWaveIndex) {
      success = true;
      return true;
    }
    if (dead == heroes) {
      success = false;
      if (escorted) StartRoutine(WaitForKillEscorted(escorted));
      return true;
    }
  }
  if (!LimitTimeOver()) return false;
  if (IsArena()) {
    const int heroesAlive = kTeamSize - CountDead(FestraEngine::heroList);
    const int enemiesAlive = kTeamSize - CountDead(FestraEngine::aiList);
    // With one dead here and two there, 2 > 1 wins on time.
    if (heroesAlive > enemiesAlive) {
      SetHpToZero(FestraEngine::aiList);
      _StageStatus->timeOver = false;
      success = true;
      return true;
    }
  }
  // Other timeouts end here, an arena tie included: 1 > 1 fails, so equal numbers lose.
  SetHpToZero(FestraEngine::heroList);
  _StageStatus->timeOver = true;
  success = false;
  return true;
}

engine::Routine StageManager::WaitForKillOtherHero() {
  co_await engine::Seconds(1);
  // The list is read after the wait, so this acts on whoever is in it by then and does nothing if
  // it has been emptied.
  SetHpToZero(FestraEngine::heroList);
}

// The handle is taken by value because the routine outlives the IsStageDone call that passes its
// local. It is tested after the wait, as the object may be gone by then.
engine::Routine StageManager::WaitForKillEscorted(Handle<Zaku> escorted) {
  co_await engine::Seconds(1);
  if (escorted) SetHpToZero({escorted});
}

// The end report

int StageManager::FinishWaveCount() const {
  // Counts the stage's own finished waves: a loss drops the wave being fought, and the server's
  // extra wave is taken out once passed. With the extra wave third of four, a win gives 4 - 1 = 3,
  // a loss in wave 4 gives 4 - 1 - 1 = 2, and a loss in wave 3 gives 2. Finish must have stored
  // `success` before this runs.
  int count = currentWaveIndex;
  if (!_StageStatus->success && !IsArena()) --count;
  const int trigger = _StageStatus->triggerWaveIndex;
  if (trigger >= 1 && count >= trigger) --count;
  return count;
}

void StageManager::Finish(bool success, int wave) {
  // A second call, such as DebugFinish after the battle has ended by itself, would send another
  // report and replace the performance while it plays.
  if (_Finished) return;
  _Finished = true;
  _StageStatus->success = success;
  if (!IsSpecialBattle) SendEndReport(success, wave);
  _WaveInited = false;
  // Lowered before the performance starts, because OnPerformanceDone raises it. A later reset
  // could wipe out that signal and leave Finish() waiting without end.
  performanceDone = false;
  PlayActionBeforeFinish();
  // A special battle sends no report, so no answer comes to start the closing routine.
  if (IsSpecialBattle) StartRoutine(Finish());
}

void StageManager::SendEndReport(bool success, int wave) {
  // Must be gathered while the heroes exist; _FinishEnd destroys them later.
  std::vector<Game::StageCardData> cards = CardData();
  if (IsArena()) {
    const std::shared_ptr<PVPPlayerResources>& opponent = StageLoading::Instance()->pvpRes;
    Game::PvPEndReq report{
        .TargetID = opponent ? opponent->PlayerId() : 0, .Result = success, .CardData = std::move(cards)};
    report.Data.Cards = BattleCards();
    report.Data.Data = FestraCoreEnv::Current()->FinishAndExport();
    PVPResultProtocol::SendRPC(Bind(this,
                                    [this] {
                                      currentWaveIndex = 1;
                                      StartRoutine(Finish());
                                    }),
                               report);
    return;
  }
  Game::StageEndData report{.StageID = _StageID,
                            .CompleteWave = static_cast<int16_t>(FinishWaveCount()),
                            .CardData = std::move(cards),
                            .TriggerWaveComplete = _StageStatus->triggerWaveSuccess,
                            .BattleTime = static_cast<int32_t>(battleElapsedTime)};
  // `wave` serves this record alone; CompleteWave comes from FinishWaveCount.
  if (IsTowerBattle && !success) report.ProgressData = TowerProgress(wave);
  report.Data.Cards = BattleCards();
  // Closing the record is the last thing that reads the battle.
  report.Data.Data = FestraCoreEnv::Current()->FinishAndExport();
  // A wanted stage fought without its task in the player store, entered from somewhere other than the task's screen,
  // has no task to name: the stage's own end report still ends the battle, where naming none would crash.
  if (IsWantedBattle && mufuData) {
    // The stage report is moved into the wanted one, so the return below also keeps the emptied
    // `report` from being sent. Both answers arrive in RpcEND_STAGE.
    const Game::MufuEndData wanted{.MufuID = mufuData->MufuID,
                                   .MufuDiffLevel = mufuData->MufuDiffLevel,
                                   .MufuPos = mufuData->MufuPos,
                                   .StageEndData = std::move(report)};
    WantedEndProtocol::SendRPC(Bind(this, &StageManager::RpcEND_STAGE), wanted);
    return;
  }
  StageEndProtocol::SendRPC(Bind(this, &StageManager::RpcEND_STAGE), report);
}

std::vector<Game::StageCardData> StageManager::CardData() const {
  std::vector<Game::StageCardData> cards;
  cards.reserve(kTeamSize);
  for (const Handle<Zaku>& hero : FestraEngine::heroList) {
    // The unit is required because its hp is read below. BattleCards does not ask for it, so the
    // two lists need not line up by position; CardUID links them.
    if (!hero || !hero->card || hero->card->instanceID < 1 || !hero->unit()) continue;
    const std::array<int, 4>& combos = hero->CombosStatstic();
    cards.push_back({.CardUID = hero->card->instanceID,
                     .MaxHp = hero->unit()->hp.Max().GetIntValue(),
                     .CurHp = hero->unit()->hp.CurrentHP().GetIntValue(),
                     .Combos = {combos.begin(), combos.end()}});
  }
  return cards;
}

std::vector<Game::BattleCardInit> StageManager::BattleCards() const {
  std::vector<Game::BattleCardInit> cards;
  cards.reserve(kTeamSize);
  for (const Handle<Zaku>& hero : FestraEngine::heroList) {
    if (!hero || !hero->card || hero->card->instanceID < 1) continue;
    const Card& card = *hero->card;
    // EquipID stays -1 for a card without a weapon or without that weapon's config.
    Game::BattleCardInit init{.CardUID = card.instanceID, .Level = card.Level, .Star = card.StarLevel, .EquipID = -1};
    if (card.Weapon && card.Weapon->config) {
      init.EquipID = card.Weapon->InstanceID;
      init.EquipLevel = card.Weapon->Level;
      init.EquipSkillLevel = card.Weapon->weaponTrait ? card.Weapon->weaponTrait->level : 0;
    }
    cards.push_back(init);
  }
  return cards;
}

Game::StageProgress StageManager::TowerProgress(int wave) const {
  Game::StageProgress progress;
  const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour;
  const int remaining = engine ? engine->GetMonstersTotalHPFromWaveIndex(currentWaveIndex, MonsterServerData) : 0;
  // A stage without monsters has nothing left of them.
  const int total = _StageStatus->totalEnemyHP;
  // Cast before dividing: 300 left of 1200 gives 0.25, where integer division would give 0. The
  // total was taken by LoadStage before the battle began.
  progress.StageHP = total > 0 ? static_cast<float>(remaining) / static_cast<float>(total) : 0.0f;
  WaveMonsterRecordData record;
  record.WaveIndex = wave;
  for (const Handle<Zaku>& enemy : FestraEngine::aiList) {
    if (!enemy || !enemy->unit() || enemy->unit()->hp.CurrentHP() <= Fix64(0)) continue;
    // The two lists run in parallel, so an id and its hp must be pushed together. Enemies still
    // waiting to spawn follow with NOT_SPAWNED in place of an hp.
    record.MonsterIDs.push_back(enemy->unit()->CardOrMonsterId);
    record.MonsterHPs.push_back(static_cast<int>(enemy->unit()->hp.CurrentHP().ToLong()));
  }
  for (const int id : m_preSpawnEnemyIDs) {
    record.MonsterIDs.push_back(id);
    record.MonsterHPs.push_back(WaveMonsterRecordData::NOT_SPAWNED);
  }
  const PooledPacket packet = PacketFactory::Get();
  record.Encode(*packet);
  progress.Data = packet->GetData();
  return progress;
}

// The end performance and the result screen

void StageManager::PlayActionBeforeFinish() {
  if (actionStageID > 0) actionType = OverActionBase::GetStageType(actionStageID);
  // Comes after the lookup so that a loss or a special battle overrides it. With -1 neither
  // special performance is chosen, and _FinishEnd later reports no emergency.
  if (!_StageStatus->success || IsSpecialBattle) actionType = -1;
  engine::Owned<OverActionBase> action;
  if (actionType == 2) {
    action = engine::MakeOwned<ChaseGhostAction>();
  } else if (actionType == 1) {
    action = engine::MakeOwned<DojoFightAction>();
  } else if (IsArenaManner()) {
    action = engine::MakeOwned<PVPOverAction>();
  } else {
    action = engine::MakeOwned<OverActionBase>();
  }
  // Stored before Start, because OnPerformanceDone empties this member. If that happened during
  // Start with the action still in the local, a later move would bring the finished action back.
  overAction = std::move(action);
  overAction->Start(Bind(this, &StageManager::OnPerformanceDone), this);
}

void StageManager::OnPerformanceDone() {
  performanceDone = true;
  // Freed at the end of the frame, after its routine has returned.
  overAction = nullptr;
}

void StageManager::RpcEND_STAGE() {
  // Without a lineup the result screens still open, with nothing to compare.
  const std::vector<Card4Result> cards = LineupCards();
  _ExpCardEnd.insert(_ExpCardEnd.end(), cards.begin(), cards.end());
  StartRoutine(Finish());
}

// Started by the server's answer, or by Finish(success, wave) in a special battle, and then polls
// for the performance, so the result appears after both, whichever is last.
engine::Routine StageManager::Finish() {
  while (!performanceDone) co_await engine::NextFrame();
  SoundManager::Instance()->PlayMusic(_StageStatus->success ? "PveWin" : "PveLose", 0, 0);
  // A special battle skips the pause, the BattleEnd state and the result windows.
  if (IsSpecialBattle) {
    FinishEnd();
    co_return;
  }
  co_await engine::Seconds(1);
  BattleState::SetStateType(BattleState::BattleStateType::BattleEnd);
  if (IsArena()) {
    CBGameUIManager::Instance()->OpenWindow("PVPFinishPanel");
    co_return;
  }
  // One of the three heroines of a team, from the engine's shared generator, not the battle's; a smaller team draws
  // among those it has, so that the screen shows one of them.
  const int present = std::clamp(static_cast<int>(FestraEngine::heroList.size()), 1, kTeamSize);
  // Two heroes give 0 or 1; an empty list is clamped to 1 and gives 0; a fourth entry, such as an
  // escort, is never drawn.
  const int portrait = FestraEngine::RandomRange(0, present);
  FinishPanel::Show(portrait);
}

bool StageManager::NewStarAward() const {
  // One entry with OK unset or IsNew set is enough; without a result or entries the answer is
  // false.
  if (!_PVEResult) return false;
  return std::ranges::any_of(_PVEResult->StarAward,
                             [](const Game::StageStarWrap& star) { return !star.OK || star.IsNew; });
}

void StageManager::FinishEnd() {
  // The routine waits a frame before it destroys the heroes, so the loop below can still read
  // their cards.
  StartRoutine(_FinishEnd());
  for (const Handle<Zaku>& hero : FestraEngine::heroList) {
    if (hero && hero->card && hero->card->config) {
      SoundManager::Instance()->UnloadCueSheet(hero->card->config->IntrinsicPinyinName());
    }
  }
}

engine::Routine StageManager::_FinishEnd() {
  co_await engine::NextFrame();
  DestroyHeroes();
  if (const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour) engine->EndBattle();
  co_await FinishStage();
  HideCameraLookAt();
  // The callback takes the place of the return home, so the home configuration is left untouched.
  if (storyFinishCallback) {
    storyFinishCallback();
    co_return;
  }
  const Handle<HonJinGod> home = HonJinGod::Instance();
  const std::shared_ptr<WhereGotoCfg> cfg = home->GetCfg();
  // Read after FinishStage, so ClearData must not reset _StageID, actionType or the stage status.
  cfg->_StageID = _StageID;
  cfg->emergency = actionType == 1 || actionType == 2;
  cfg->battleresult = _StageStatus->success ? 1 : -1;
  cfg->maincityui = !MainCity::willOpenWindowName.empty();
  cfg->feet = IncidentMgr::Instance()->triggerShop;
  home->BattleBack(cfg);
}

// Bypasses Finish(success, wave): no report, performance or result window. battleresult follows
// whatever `success` holds at that time.
void StageManager::CheckFailFinish() { StartRoutine(_CheckFailEnd()); }

engine::Routine StageManager::_CheckFailEnd() {
  co_await engine::Seconds(3);
  StartRoutine(_FinishEnd());
}

engine::Routine StageManager::DebugFinish(bool win) {
  co_await engine::Seconds(5);
  if (win) {
    Finish(true, _CurrentWaveCount);
  } else {
    Finish(false, 0);
  }
}

void StageManager::ForceEnd() {
  FestraEngine::ClearCameraZone();
  if (const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour) engine->EndBattle();
  StartRoutine(_ForceEnd());
}

// Reports nothing to the server and returns home with -1 whatever the battle's state. Unlike
// _FinishEnd, it goes home first and calls the story's callback afterwards.
engine::Routine StageManager::_ForceEnd() {
  DestroyHeroes();
  co_await FinishStage();
  HideCameraLookAt();
  const Handle<HonJinGod> home = HonJinGod::Instance();
  const std::shared_ptr<WhereGotoCfg> cfg = home->GetCfg();
  cfg->battleresult = -1;
  home->BattleBack(cfg);
  if (storyBreakCallback) {
    storyBreakCallback();
    // Emptied so that a later forced end does not call it again.
    storyBreakCallback = nullptr;
  }
}

engine::Routine StageManager::FinishStage() {
  FestraEngine::heroList.clear();
  if (const Handle<CBGameUIManager> ui = CBGameUIManager::Instance()) {
    ui->ClearUIButPanel({"StoryPanel", "TaskNotifyPanel"});
  }
  FestraEngine::SetGameOver();
  ClearData();
  BattleState::SetStateType(BattleState::BattleStateType::None);
  co_await engine::NextFrame();
  // Looked up again, since the manager may be gone after a frame. The panel opens only now because
  // ClearUIButPanel above does not spare it.
  if (const Handle<CBGameUIManager> ui = CBGameUIManager::Instance()) {
    ui->OpenWindow<StageLoadingPanel>(false, true, nullptr);
  }
}

void StageManager::ClearData() {
  if (PlayerResources::HasInstance()) PlayerResources::Instance()->_FirstReward = false;
  walkID = -1;
  // PlayActionBeforeFinish looks up a performance only for an id above 0, so -1 means none.
  actionStageID = -1;
}

}  // namespace vorda
