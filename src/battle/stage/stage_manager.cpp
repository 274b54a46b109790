// The stage's entry, its fixed-step tick and the spawning of its waves.
#include "battle/stage/stage_manager.h"

#include <algorithm>

#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/herald/herald.h"
#include "battle/stage/over_action.h"
#include "battle/stage/stage_status.h"
#include "battle/stage/team_prefs.h"
#include "battle/tutorial/chiron.h"
#include "battle/tutorial/event_names.h"
#include "design/stages/chapter_config.h"
#include "design/stages/reward_task_config.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_data.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/object/global.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "net/transport/packet.h"
#include "player/card.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

/// What the server and the story engine announce to the next battle.
/// The camera may travel one screen width to either side of the middle of a wave.
constexpr float kZoneHalfWidths = 1.5f;

// A missing stage, or a stage without a chapter, has no play type and gives false.
bool HasPlayType(const StageConfig* stage, BattlePlayType type) {
  const ChapterConfig* chapter = stage ? stage->Chapter() : nullptr;
  return chapter && chapter->type == type;
}

}  // namespace

StageManager::Card4Result::Card4Result(int uuid, int64_t exp, int level, int star)
    : _Uuid(uuid), _Exp(exp), _Level(level), _Star(star) {}

StageManager::StageManager() : _StageStatus(std::make_shared<StageStatus>()) { m_preSpawnEnemyIDs.reserve(10); }

StageManager::~StageManager() = default;

int StageManager::walkID = engine::FirstValue<walkID>(-1);
int StageManager::actionStageID = engine::FirstValue<actionStageID>(-1);
std::shared_ptr<WaveMonsterRecordData> StageManager::MonsterServerData = engine::FirstValue<MonsterServerData>();
Action<> StageManager::storyFinishCallback = engine::FirstValue<storyFinishCallback>();
Action<> StageManager::storyBreakCallback = engine::FirstValue<storyBreakCallback>();

void StageManager::OnAwake() {
  _EnemyStageCamp.emplace(static_cast<int>(StageCfg::CharactorLayerZone.x),
                          static_cast<int>(StageCfg::CharactorLayerZone.y), 5);
}

void StageManager::OnFirstFrame() {
  // The hook is installed only for a positive `walkID`. It is bound to a raw pointer, so
  // `traderAction` has to live as long as the hook can be called.
  if (walkID >= 1) {
    traderAction = engine::MakeOwned<TraderAction>(this);
    spawnWaveCallBack = Bind(traderAction.get(), &TraderAction::spawnWave);
  }
}

void StageManager::OnDestroy() {
  ClearData();
  SingletonMono::OnDestroy();
}

bool StageManager::HasValidRecord() const { return MonsterServerData && MonsterServerData->IsValid; }

Handle<engine::CameraController2D> StageManager::BattleCamera() const {
  return cameraController ? cameraController : engine::CameraController2D::Instance();
}

void StageManager::EnterDone(const StageConfig& sc) {
  battleElapsedTime = 0;
  // Deaths lower the wave's count through this listener. The PvP entry does not register it, since
  // it counts no waves.
  Herald::AddListener(Herald::LorkeEventType::OnDie, Bind(this, &StageManager::OnSomeoneDie));
  _StageID = sc.id;
  combatData = sc.CombatData();
  IsTowerBattle = HasPlayType(&sc, BattlePlayType::TokoyoTower);
  // The record is static and outlives a battle. Dropping it here keeps `SpawnWave` from applying
  // an old tower record to an ordinary stage whose wave number happens to match.
  if (!IsTowerBattle) MonsterServerData = nullptr;
  InitLimitTime(sc);
  if (std::dynamic_pointer_cast<SpecialCombatData>(combatData)) {
    IsWantedBattle = false;
    IsSpecialBattle = true;
  } else {
    const Handle<PlayerResources> store = PlayerResources::Instance();
    mufuStateData = store->mufuStateData;
    mufuData = store->mufuData;
    IsWantedBattle = RewardTaskDetailConfig::IsWantedStage(_StageID);
    RecordBeforeInfo();
  }
  // This is one below the first wave to spawn, because `DoSomeUpdate` increments before it calls
  // `SpawnWave`. A record of wave 3 gives 2, so the battle resumes at wave 3; without a record, 0
  // leads to wave 1.
  currentWaveIndex = IsTowerBattle && HasValidRecord() ? std::max(MonsterServerData->WaveIndex - 1, 0) : 0;
  _StageStatus->totalwave = combatData ? static_cast<int>(combatData->waves.size()) : 0;
  _StageStatus->stageName = sc.Name();
  if (const Handle<engine::CameraController2D> camera = BattleCamera()) {
    _screenSizeInWorldCoordinates = camera->ScreenSizeInWorld();
  }
}

void StageManager::EnterAsPvPStageDone(const StageConfig& sc) {
  IsTowerBattle = false;
  MonsterServerData = nullptr;
  battleElapsedTime = 0;
  currentWaveIndex = 1;
  _StageID = sc.id;
  _StageStatus->stageName = sc.Name();
  InitLimitTime(sc);
  RecordBeforeInfo();
}

void StageManager::RecordBeforeInfo() {
  const Handle<PlayerResources> store = PlayerResources::Instance();
  _ExpEnter = store->ExpBeforBattle;
  _LevelEnter = store->PlayerLevelBeforBattle;
  _StaminaEnter = store->StaminaBeforBattle;
  const std::vector<Card4Result> cards = LineupCards();
  _ExpCardBefore.insert(_ExpCardBefore.end(), cards.begin(), cards.end());
}

std::vector<StageManager::Card4Result> StageManager::LineupCards() const {
  const TeamPrefs& lineup = *TeamPrefs::_()->curTeam();
  std::vector<Card4Result> cards;
  const auto note = [&cards](const Card& card) {
    cards.emplace_back(card.instanceID, card.Exp, card.Level, card.StarLevel);
  };
  for (const std::shared_ptr<Card>& card : lineup.heroList) {
    // Cards with an id of -1 are left out of the before-and-after comparison.
    if (card->instanceID != -1) note(*card);
  }
  // By slot from the first on, as many slots as the lineup holds, as the result screen reads them back.
  const int slots = static_cast<int>(lineup.assistHeroList.size());
  for (int k = 0; k < slots; ++k) {
    const auto assist = lineup.assistHeroList.find(k);
    if (assist != lineup.assistHeroList.end() && assist->second) note(*assist->second);
  }
  return cards;
}

void StageManager::StartStage() {
  _Finished = false;
  _Started = true;
  Herald::Broadcast(Herald::LorkeEventType::OnStageStart, {.StageStatus = _StageStatus});
}

void StageManager::FollowTarget(Handle<engine::Transform> target, bool smooth) {
  const Handle<engine::CameraController2D> camera = BattleCamera();
  if (!camera) return;
  // The old targets go first, or the camera would frame them together with the new one.
  camera->RemoveAllTargets();
  camera->AddTarget(target, Vector2(1), Vector2(0));
  camera->smoothing = smooth;
}

void StageManager::SetTowerBattleData(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) {
    MonsterServerData = nullptr;
    return;
  }
  Packet packet(bytes);
  auto record = std::make_shared<WaveMonsterRecordData>();
  record->Decode(packet);
  MonsterServerData = record;
}

// The time limit runs on every step, but the end and the waves are judged only when
// `thinkingTimer` has run out. At an interval of 0.1 s and a step of 0.02 s, that is after about
// five steps of waiting.
void StageManager::DoSomeUpdate(float targetDeltaTime) {
  if (_Finished) return;
  UpdateLimitTime(targetDeltaTime);
  if (thinkingTimer > 0) {
    thinkingTimer -= targetDeltaTime;
    return;
  }
  thinkingTimer = thinkingInterval;
  bool success = false;
  // The end is tested before the waves, so a stage that is done does not open another one.
  if (IsStageDone(success)) {
    Finish(success, currentWaveIndex);
    return;
  }
  const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour;
  // Arena-style battles end by the check above but have no waves to advance.
  if (engine && (engine->isArena || engine->isAsArena)) return;
  if (!IsCurrentWaveDone()) return;
  // `_WaveInited` is set only once a wave has really opened. At the start of a battle the count is
  // 0 but no wave has opened, so this is skipped and the first wave spawns without a finish event
  // before it.
  if (_WaveInited) {
    _WaveInited = false;
    Herald::Broadcast(Herald::LorkeEventType::OnStageWaveFinish, {.StageStatus = _StageStatus});
    FestraEngine::ClearCameraZone();
  }
  ++currentWaveIndex;
  SpawnWave(currentWaveIndex);
}

void StageManager::SpawnWave(int waveIndex) {
  // The hook is called before the content is checked, so it also runs for a stage without combat
  // content.
  if (spawnWaveCallBack) spawnWaveCallBack(waveIndex, combatData ? combatData->realWaves : 0);
  if (!combatData) {
    _CurrentWaveCount = 0;
    return;
  }
  // The whole wave is counted before any delay has passed. Were monsters counted as they appear,
  // `IsCurrentWaveDone` would be true during the first delay and the next wave would start at
  // once.
  _CurrentWaveCount = StageData::GetWaveEnemyCount(*combatData, waveIndex, &m_preSpawnEnemyIDs);
  // For the recorded wave, the server's count replaces the configured one, since part of the wave
  // may already have been beaten.
  if (HasValidRecord() && MonsterServerData->WaveIndex == waveIndex) {
    _CurrentWaveCount = MonsterServerData->GetTotalMonsterCount(&m_preSpawnEnemyIDs);
  }
  const auto wave = combatData->waves.find(waveIndex);
  if (_CurrentWaveCount == 0 || wave == combatData->waves.end()) return;
  FestraEngine::wavedroped = false;
  ResetLimitTimeByWave(wave->second);
  for (const WaveData& entry : wave->second) {
    // `dis` is measured in screen widths: 1.5 on a screen 10 units wide places the monster 15
    // units to the right of the wave's origin.
    const Vector3 offset(_screenSizeInWorldCoordinates.x * entry.dis, 0, 0);
    // Each entry gets a routine of its own, so the delays run side by side from this moment and
    // not one after another.
    StartRoutine(DoSpawnEvent(entry.mon, offset, entry.num, entry.delay, entry.interval, entry.level, false, waveIndex,
                              entry.id));
  }
}

void StageManager::StartWave(int waveIndex, float offsetX) {
  _StageStatus->waveindex = waveIndex;
  Herald::Broadcast(Herald::LorkeEventType::OnStageWaveStart, {.StageStatus = _StageStatus});
  // The tutorial's events stop at its eighth wave.
  if (waveIndex >= 1 && waveIndex <= EventNames::kWaves) Chiron::Raise(EventNames::WAVE_START[waveIndex - 1]);
  // The origin is fixed once, where the camera looks as the wave opens. Later entries of the wave
  // spawn relative to it even if the camera has moved since.
  _WaveOriginPos = FestraEngine::CameraLookAt()->GetTransform()->Position();
  // The zone is centred halfway between the origin and the first group. With the origin at 20, an
  // offset of 10 and a width of 16, the middle is 25 and the zone runs from 1 to 49.
  const float mid = _WaveOriginPos.x + offsetX / 2;
  const float width = _screenSizeInWorldCoordinates.x;
  FestraEngine::SetCameraZone(mid - kZoneHalfWidths * width, mid + kZoneHalfWidths * width);
  _WaveInited = true;
}

engine::Routine StageManager::DoSpawnEvent(int cmid, Vector3 offset, int count, float delay, float interval, int level,
                                           bool boss, int waveIndex, int indexInWave) {
  co_await engine::Seconds(delay);
  // The entry whose delay ends first opens the wave, and its offset decides the camera zone. This
  // must come before `SpawnOne`, which places monsters relative to `_WaveOriginPos`.
  if (!_WaveInited) StartWave(waveIndex, offset.x);
  const bool serverControlled = HasValidRecord() && MonsterServerData->WaveIndex == waveIndex;
  if (serverControlled) _StageStatus->waveindex = waveIndex;
  for (int i = 0; i < count; ++i) {
    bool spawned = false;
    SpawnOne(cmid, offset, level, boss, waveIndex, indexInWave, serverControlled, spawned);
    // A monster that the record leaves out costs no waiting time, so the gaps stay even between
    // those that do appear.
    if (spawned) co_await engine::Seconds(interval);
  }
}

void StageManager::SpawnOne(int cmid, Vector3 offset, int level, bool boss, int waveIndex, int indexInWave,
                            bool serverControlled, bool& spawned) {
  WaveMonsterRecordData::ServerMonsterData recorded = WaveMonsterRecordData::ServerMonsterData::EMPTY;
  if (serverControlled) {
    // No data for this monster means that it is not spawned, and `spawned` stays false for the
    // caller.
    if (!MonsterServerData->GetMonsterData(cmid, recorded)) return;
    // A monster recorded below 1 HP comes back fresh.
    if (recorded.HP < 1) recorded = WaveMonsterRecordData::ServerMonsterData::EMPTY;
  }
  // One entry is removed per spawn, not every equal id: with 7, 7 and 9 pending, spawning a 7
  // leaves 7 and 9.
  if (const auto pending = std::ranges::find(m_preSpawnEnemyIDs, cmid); pending != m_preSpawnEnemyIDs.end()) {
    m_preSpawnEnemyIDs.erase(pending);
  }
  if (const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour) {
    engine->AddEnemy(cmid, _WaveOriginPos + offset, level, recorded, boss, waveIndex, indexInWave);
  }
  spawned = true;
}

void StageManager::OnSomeoneDie(StageContext ctx) {
  // A negative `mirror` marks the enemy side; other deaths leave the wave alone.
  // `IsCurrentWaveDone` tests for exactly 0, so each counted enemy has to be subtracted once.
  if (ctx.owner && ctx.owner->mirror < 0) --_CurrentWaveCount;
}

void StageManager::SetEnemyLayer(Zaku& zaku) {
  // `_EnemyStageCamp` is created in `OnAwake`, so this must not be called earlier.
  const int layer = _EnemyStageCamp->GetLayer(zaku) + StageCfg::Size4LayerChaOffset;
  zaku._CellRuntimeProperty.ReSorting(layer);
  // The order is read after `ReSorting`, so that the renderer gets the one for the new layer.
  zaku.ModifyRenderSort(zaku._CellRuntimeProperty._chactor_order());
}

bool StageManager::IsTokoyoBattle() const {
  // The answer follows `_StageID`, so it holds only after one of the two entry methods has set the
  // stage.
  return HasPlayType(StageConfig::_()->GetData(_StageID), BattlePlayType::Boss);
}

}  // namespace vorda
