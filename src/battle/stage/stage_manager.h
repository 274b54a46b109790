// The stage around a battle: its waves, its time limits, when it is over, and the way out.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/herald/herald.h"
#include "battle/stage/stage_cfg.h"
#include "battle/stage/wave_monster_record_data.h"
#include "core/singleton/singleton_mono.h"
#include "design/stages/stage_data.h"
#include "net/records/stage_records.h"
#include "net/records/wanted_records.h"

namespace engine {
class CameraController2D;
}

namespace vorda {

class CombatData;
class OverActionBase;
class StageConfig;
class StageStatus;
class TraderAction;
class Zaku;

enum class StageTimeLimit { None = 0, LevelLimit = 1, WaveLimit = 2 };

/// The stage of a battle. The engine steps the actors; the stage turns the combat content into waves relative to the
/// camera, ticks on the engine's fixed step, tells the HUD about waves, and decides when the battle is over: then it
/// reports the end to the server with the closed battle record, plays an end performance, and leaves.
class StageManager : public SingletonMono<StageManager> {
 public:
  /// Its template, when the battle scene holds none, is not named after it.
  static constexpr std::string_view MonoResPath = "SingletonMono/LDPack/LDPack";
  /// A lineup card before the battle and after it, for the result screens.
  struct Card4Result {
    Card4Result(int uuid, int64_t exp, int level, int star);
    int _Uuid;
    int64_t _Exp;
    int _Level;
    int _Star;
  };

  StageManager();
  ~StageManager() override;

  // Announced by the server. Each is -1 for none.
  static int walkID;
  static int actionStageID;
  /// The server's record of a partly fought wave of a tower stage.
  static std::shared_ptr<WaveMonsterRecordData> MonsterServerData;
  /// Run, when a story battle set them, in place of the way home: after a normal end, after quitting.
  static Action<> storyFinishCallback;
  static Action<> storyBreakCallback;

  // Entering.
  /// Takes a stage over from the loading screen.
  void EnterDone(const StageConfig& sc);
  /// A stage fought as the arena is: no waves.
  void EnterAsPvPStageDone(const StageConfig& sc);
  void RecordBeforeInfo();
  /// The first hero stands; the engine points the camera at her.
  void StartStage();
  /// The camera follows exactly this target.
  void FollowTarget(Handle<engine::Transform> target, bool smooth);
  /// A scripted tower resume: the server's wave record as bytes, or none.
  void SetTowerBattleData(const std::vector<uint8_t>& bytes);

  // The stage tick, on the engine's fixed step.
  void DoSomeUpdate(float targetDeltaTime);
  void SpawnWave(int waveIndex);
  void OnSomeoneDie(StageContext ctx);
  bool IsCurrentWaveDone() const { return _CurrentWaveCount == 0; }
  void SetEnemyLayer(Zaku& zaku);
  /// The stage's chapter is a boss chapter.
  bool IsTokoyoBattle() const;

  // Time limits.
  void InitLimitTime(const StageConfig& cfg);
  void ResetLimitTimeByWave(const std::vector<WaveData>& wds);
  void InitPvPLimitTime(float time);
  void UpdateLimitTime(float dt);
  bool LimitTimeOver() const;

  // The end.
  bool IsStageDone(bool& success);
  /// Reports the end once, then plays the end performance.
  void Finish(bool success, int wave);
  /// Once the end performance is done: the result music, then the result screen, or for a special battle the way out.
  engine::Routine Finish();
  /// The waves reported as cleared.
  int FinishWaveCount() const;
  void PlayActionBeforeFinish();
  /// The acknowledgement of the end report.
  void RpcEND_STAGE();
  /// Leaves a finished battle.
  void FinishEnd();
  /// The server refused the end report: leave as lost after 3 s.
  void CheckFailFinish();
  /// Quits a running battle without a report.
  void ForceEnd();
  /// A developer's end of the stage: after 5 s, won with the waves under way, or lost.
  engine::Routine DebugFinish(bool win);
  bool NewStarAward() const;
  static void ClearData();

  int _CurrentWaveIndex() const { return currentWaveIndex; }
  void Set_CurrentWaveIndex(int value) { currentWaveIndex = value; }
  float BattleElapsedTime() const { return battleElapsedTime; }
  void SetBattleElapsedTime(float value) { battleElapsedTime = value; }
  bool Finished() const { return _Finished; }
  bool Started() const { return _Started; }
  int CurrentWaveCount() const { return _CurrentWaveCount; }
  const std::shared_ptr<StageStatus>& GetStageStatus() const { return _StageStatus; }
  const std::shared_ptr<CombatData>& GetCombatData() const { return combatData; }
  Vector2 ScreenSizeInWorldCoordinates() const { return _screenSizeInWorldCoordinates; }
  void SetScreenSizeInWorldCoordinates(Vector2 size) { _screenSizeInWorldCoordinates = size; }

  /// The battle's camera; set in the map scene.
  Handle<engine::CameraController2D> cameraController;

  TRANSIENT int _ExpEnter = 0;
  TRANSIENT int _LevelEnter = 0;
  TRANSIENT int _StaminaEnter = 0;
  TRANSIENT Game::MufuStateData mufuStateData;
  TRANSIENT std::optional<Game::MufuData> mufuData;
  TRANSIENT bool IsWantedBattle = false;
  TRANSIENT bool IsSpecialBattle = false;
  TRANSIENT bool IsTowerBattle = false;
  TRANSIENT std::vector<Card4Result> _ExpCardBefore;
  TRANSIENT std::vector<Card4Result> _ExpCardEnd;
  TRANSIENT int _StageID = 0;
  /// Kept by the result push.
  TRANSIENT std::optional<Game::PvEBattleResult> _PVEResult;
  TRANSIENT int actionType = -1;
  TRANSIENT bool performanceDone = false;
  TRANSIENT StageTimeLimit timeLimit = StageTimeLimit::None;
  /// Seconds left, and whether a limit runs; the panel's countdown reads them.
  TRANSIENT float limitTimes = 0;
  TRANSIENT bool limitOpen = false;
  /// Called at the start of every wave spawn with the wave and the number of real waves.
  TRANSIENT Action<int, int> spawnWaveCallBack;

 protected:
  void OnAwake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  friend class StageManagerTest;

  bool HasValidRecord() const;
  Handle<engine::CameraController2D> BattleCamera() const;
  engine::Routine DoSpawnEvent(int cmid, Vector3 offset, int count, float delay, float interval, int level, bool boss,
                               int waveIndex, int indexInWave);
  void StartWave(int waveIndex, float offsetX);
  void SpawnOne(int cmid, Vector3 offset, int level, bool boss, int waveIndex, int indexInWave, bool serverControlled,
                bool& spawned);
  std::vector<Card4Result> LineupCards() const;
  std::vector<Game::StageCardData> CardData() const;
  std::vector<Game::BattleCardInit> BattleCards() const;
  Game::StageProgress TowerProgress(int wave) const;
  void SendEndReport(bool success, int wave);
  engine::Routine WaitForKillOtherHero();
  engine::Routine WaitForKillEscorted(Handle<Zaku> escorted);
  engine::Routine _FinishEnd();
  engine::Routine _CheckFailEnd();
  engine::Routine _ForceEnd();
  engine::Routine FinishStage();
  void OnPerformanceDone();

  std::shared_ptr<StageStatus> _StageStatus;
  std::shared_ptr<CombatData> combatData;
  std::vector<int> m_preSpawnEnemyIDs;
  Vector2 _screenSizeInWorldCoordinates{0};
  Vector3 _WaveOriginPos{0};
  std::optional<StageCamp> _EnemyStageCamp;
  engine::Owned<TraderAction> traderAction;
  engine::Owned<OverActionBase> overAction;
  bool _Finished = false;
  bool _Started = false;
  int currentWaveIndex = 0;
  int _CurrentWaveCount = 0;
  bool _WaveInited = false;
  float thinkingInterval = 0.1f;
  float thinkingTimer = 0;
  float battleElapsedTime = 0;
};

}  // namespace vorda
