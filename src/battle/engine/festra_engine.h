// The battle engine's class-wide state.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/actors/control_feeder.h"
#include "battle/content/particle_info.h"
#include "battle/herald/herald.h"
#include "battle/hud/battle_particle_cache.h"
#include "battle/numeric/tag_system.h"
#include "battle/projectiles/projectile_manager.h"
#include "battle/record/festra_core_env.h"
#include "battle/stage/minecraft.h"
#include "battle/stage/wave_monster_record_data.h"
#include "battle/units/camp.h"
#include "battle/units/modifier.h"
#include "battle/units/target.h"
#include "battle/units/time_scaled_stack.h"
#include "core/math/mersenne_twister.h"
#include "core/text/string_tools.h"
#include "engine/object/action.h"
#include "engine/object/global.h"
#include "engine/object/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "net/records/card_records.h"

namespace engine {
class Template;
class Timeline;
}  // namespace engine

namespace Game {
struct StageWaveDrop;
}  // namespace Game

namespace vorda {

class FestraCoreContext;
class FestraDebug;
class GlobalConfig;
class LinearProjectileData;
class BattlePanel;
class Card;
class CombatData;
class EscortNpcConfig;
class SpecialCombatData;
class StageConfig;
class Modifier;
class MoveInfo;
class TrackingProjectileData;
class Zaku;
enum class Faction;
class Targetable;
class BattleHUDController;
class DropManager;
class FestraResManager;
class HitFreezeEffectOptions;
class HitParticleEffectOptions;
class HitShakeOptions;
class HitSoundOptions;
class ScriptableEffect;
class StageManager;
struct Flags256;
class Unit;
struct CBEvent;

/// The battle engine. One battle runs at a time, so what every actor reads of it is class-wide; the component holds
/// the battle's flags and steps its units, heroes first, every frame and every fixed step.
class FestraEngine : public engine::Component {
 public:
  FestraEngine();
  ~FestraEngine() override;

  // Finding the engine.
  /// The running engine: the object "FestraEngine", else one made from its template under a `FestraEngineSlot`. Null
  /// in a scene with neither.
  static Handle<FestraEngine> Instance();
  static bool HasInstance();
  /// The engine's own object once `Instance` has found it, then the battle's root object "Game"; null after
  /// `CleanStatic`.
  static inline Handle<engine::GameObject> gameEngine = engine::FirstValue<gameEngine>();
  /// The running engine, without looking for one.
  static inline Handle<FestraEngine> gameEngineBehaviour = engine::FirstValue<gameEngineBehaviour>();
  /// Forgets the battle's class-wide state. Captains, fronts, zone and flags stay until the next battle sets them.
  static void CleanStatic();
  /// Stops both steps for good.
  static void SetGameOver();
  /// Runs `action` once after `seconds` of game time.
  static void DelayedCall(float seconds, Action<> action);
  /// Runs `action` once after every step of this frame.
  static void DoItAtEndOfFrame(Action<> action);
  /// The next entity index; it never starts over, not even between battles.
  static int GetNewEntityIndex();
  static int entity_index;

  // The camps.
  /// The player's side in spawn order; then the opposing side. Empty outside a battle.
  static std::vector<Handle<Zaku>> heroList;
  static std::vector<Handle<Zaku>> aiList;
  /// The list above of the side that faces `mirror`: the heroes for +1, the enemies otherwise.
  static std::shared_ptr<std::vector<Handle<Zaku>>> SideList(int mirror);
  /// Indices into the lists above; -1 for none.
  static int captain;
  static int enemyCaptain;
  /// The captain of the actor's side; null when its side has none, or its index is out of range.
  static Handle<Zaku> GetMyCaptain(const Zaku& zaku);

  /// The feeders of the battle's actors; null outside a battle.
  static std::unique_ptr<TouchControlHub> ControlHud;
  /// How far in front of the leading heroine the camera looks.
  static float s_front_offset;

  // Deaths.
  /// Has every death of the stage raise `OnDie`.
  static void AddHerldEvents();
  /// The other side hears of the death of `ctx.owner`; an enemy's may end the wave.
  static void OnDie(StageContext ctx);
  /// When this death empties the wave: the battle slows for a moment, and the wave's drop shows, once.
  static void ShowDrop(const Zaku& zaku);
  /// Whether the wave's drop has shown.
  static bool wavedroped;
  /// Whether this battle is not seeded by the server: a fixed special team, or no start data from the server.
  static bool IsSpecialBattle;
  /// Set while a camera movement owns the battle camera.
  static bool& freeCamera();
  static inline bool _freeCamera = false;
  /// Shows the wave's rewards; null outside a battle.
  static Handle<DropManager> dropManager();
  /// The asset database on the engine's object, looked up once and kept.
  Handle<FestraResManager> resManager();

  // The skill-block bars.
  /// The player's bar, and the opponent's in an arena battle; null without one.
  static engine::Owned<Minecraft> minecraft;
  static engine::Owned<Minecraft> enemyMinecraft;
  /// A new bar in place of the side's old one.
  static Handle<Minecraft> CreateMinecraft(bool enemy);
  /// Creates the player's bar on the panel's cells; the seed counter moves on by one.
  void BindBattleUI(Handle<BattlePanel> bpui);

  // Particles.
  /// Makes the particle at the owner's attach point when its condition holds, for its duration, or while it loops
  /// and `alivePredicte` holds.
  static void CreateParticle(Zaku& owner, Handle<Modifier> source, ParticleInfo& particleEffect);
  static void CreateParticle(Zaku& owner, Handle<Modifier> source, ParticleInfo& particleEffect,
                             Func<bool()> alivePredicte);
  /// The particles of the actor's side: as it arrives, as it dies, and while it is hard-stunned.
  static void CreateSpawnParticle(Zaku& zaku);
  static void CreateDeathParticle(Zaku& zaku);
  static void CreateStunParticle(Zaku& zaku);
  /// An idle instance of that name; null without one.
  static Handle<engine::GameObject> GetCachedParticle(const std::string& name);
  /// An idle instance moved there, or a new one.
  static Handle<engine::GameObject> GetCachedParticle(const std::string& prefabName, Handle<engine::Template> prefab,
                                                      Vector3 position, Quaternion rotation);
  /// Back to the cache; destroyed outside a battle.
  static void RecycleParticle(Handle<engine::GameObject> particle, bool bSetActive);
  static void SetParticleParent(Handle<engine::GameObject> particle);
  /// Turned about the vertical for an actor facing left.
  static void SetParticleMirror(const Zaku& owner, Handle<engine::GameObject> particle);
  /// Keeps one idle instance of the particle ready.
  static void PrewarmParticle(Zaku& owner, ParticleInfo& particleEffect);
  static void PrewarmParticle(Zaku& owner, const std::string& particleName, Handle<engine::Template> particleObj);
  /// Back to the cache after `t` seconds of its own time.
  static void DestroyNonLoopParticle(Handle<engine::GameObject> particle, float t);
  /// Back to the cache once `predicte` fails, tested every fixed step.
  static void DestroyLoopParticle(Handle<engine::GameObject> particle, Func<bool()> predicte);
  /// The running engine's sprites and skeleton data by path; null without an engine.
  static BattleSpritePool* RunningSpritePool();
  static BattleSpinePool* RunningSpinePool();
  /// Calls the set-up of a scriptable effect spawned for `owner`: false when it ends itself at once.
  static bool CreateScriptableEffect(Zaku& owner, ScriptableEffect& scriptableEffect,
                                     const std::vector<std::string>& parameters, Vector3 position, Quaternion rotation);
  /// Ends the effect after `t` seconds of its own clock, or of the main one: recycled or destroyed, as it says.
  static void DestroyNonLoopParticle(Handle<ScriptableEffect> effect, float t);
  static void DestroyLoopParticle(Handle<ScriptableEffect> effect, Func<bool()> predicte);
  /// Ends every particle routine; the particles stay where they are.
  static void StopParticleCoroutine();

  // The player's battle settings, read from the account's preferences when a battle starts.
  static constexpr char kShowHeadInfoKey[] = "showHeadInf-1";
  static constexpr char kOperationTipsKey[] = "BattleOperationTips";
  /// The skills over the heroes' bars; off unless set.
  static bool showHeadInfo;
  /// The overlay of operation tips on the battle panel; on unless cleared.
  static bool OperationTips;
  static void LoadBattleSettings();
  /// Stores a setting as 1 or 0.
  static void SaveBattleSetting(const char* key, bool value);

  // The options of the configuration's hit options that a hit's tags choose, each handed to `player`: every additive
  // one whose tags the hit all carries, then the one that shares most tags with it.
  static void QueryHitParticleEffects(const Flags256& context, const Action<HitParticleEffectOptions&>& player);
  static void QueryHitSoundEffects(const Flags256& context, const Action<HitSoundOptions&>& player);
  static void QueryHitFreezeEffects(const Flags256& context, const Action<HitFreezeEffectOptions&>& player);
  static void QueryHitShakeEffects(const Flags256& context, const Action<HitShakeOptions&>& player);

  // Camera shakes.
  /// The weight of the shake in progress; -1 for none.
  static int weight;
  static void ResetShakeWeight();
  /// Shakes the camera unless a heavier shake runs; an equal weight replaces it.
  static void PlayShake(const HitShakeOptions& option);

  // Pop-up numbers.
  /// The heights between which the numbers start.
  static Vector2 s_HUD_Range;
  /// Shows a change of the receiver's HP over its head: a positive amount as damage, a negative one as healing, and 0
  /// only as a miss. Draws twice from the shared generator, for where the number starts.
  void CastFloating(Zaku& receiver, int damage, const Flags256& tags);
  /// Null outside a battle.
  static Handle<BattleHUDController> hudController();
  void PreloadHUD();

  // Fronts and the camera zone.
  /// Where each camp's foremost hit box reaches, as the last front pass found it.
  static float RightFrontLine;
  static float LeftFrontLine;
  /// The stretch the camera's view keeps within.
  static float ZoneLeft;
  static float ZoneRight;
  static void SetCameraZone(float left, float right);
  static void ClearCameraZone();
  /// What the camera follows: placed in front of the foremost heroine.
  static Handle<engine::GameObject> CameraLookAt();
  /// Made by the first `CameraLookAt`; a return to start-up forgets it.
  static inline Handle<engine::GameObject> _CameraLookAt;
  /// Puts both fronts at the far ends, as each frame's front pass starts.
  static void ResetFrontLines();
  /// Moves the front of the actor's camp to its hit box; a heroine who leads also takes the camera's look-at along.
  static void UpdateFrontLineWith(Zaku& z);
  /// For a right-camp unit the left front, else the right one.
  static float GetOpposingFrontier(const Zaku& z);
  /// `motion` with its x limited by the opposing front and the zone.
  static Vector3 CheckMotion(const Zaku& z, Vector3 motion);
  /// Whether a step of `direction` backwards leaves the zone or strays too far from the opposing front.
  static bool CheckReachBoundary(const Zaku& z, float direction);
  /// The largest x + 2 i over the heroes; the lowest float without any.
  static float GetRightMostRightPosition();
  /// The layers of the obstacles that `GetValidPosition` meets.
  static int IgnoreLayer;
  /// `to`, or, when an obstacle stands between the two points at waist height, the point `radius` short of it on the
  /// way back to `from`, at the height of `to`.
  static Vector3 GetValidPosition(Vector3 from, Vector3 to, float radius);

  // Time-scale effects: the global stack drives the clock "root", the independent one "indie".
  static void InitTimeScaleStack();
  /// Slows the battle: the id, or -1 for no duration, when nothing changes.
  static int CreateTimeEffect(float scale, float duration);
  static int CreateIndieTimeEffect(float scale, float duration);
  static bool IsInTimeEffect();
  static void CancelTimeEffect(int id);
  static void CancelIndieTimeEffect(int id);
  static void ClearTimeEffect();
  static void ClearIndieTimeEffect();
  static void ClearAllTimeEffect();
  /// Stops both clocks; running the action resumes them, and what was slowed before is slowed again.
  static Action<> PauseTheGame();
  /// How much faster a heroine walks who has fallen behind her place in the line.
  static float GetMoveSpeedScale(const Zaku& hero);
  /// None outside a battle.
  static std::optional<TimeScaledStack> globalTimeScaleStack;
  static std::optional<TimeScaledStack> indieTimeScaleStack;

  // One battle.
  /// The registry of targets, the clocks' stacks and the empty camps.
  virtual void Initialize();
  /// Steps the modifier cache.
  void DoSomeUpdate(float deltaTime);
  /// Releases the battle's managers and its record; a second call releases nothing.
  virtual void EndBattle();
  /// Sets up a battle: tables, configuration, generators, record, the battle's objects and its heroes. In test mode
  /// the harness beside the engine names the fighters.
  engine::Routine StartBattle(bool arena);
  /// A stage's battle: the fixed team of special content, else the lineup, and the escort when there is one. The
  /// stage row is given for a stage fought as the arena is.
  engine::Routine StartBattle(std::shared_ptr<SpecialCombatData> spcd, bool arena, const EscortNpcConfig* escort,
                              const StageConfig* stageConfig);
  /// One frame before the set-up.
  engine::Routine LoadGameBegin();
  /// Half a second after the set-up, the warmed particles go to sleep.
  engine::Routine LoadGameFinish();
  /// Every enemy of every wave, made inactive, one a frame.
  engine::Routine CacheEnemies(std::shared_ptr<CombatData> cd);
  void HideAllHeroes();
  void ShowAllHeroes();
  /// The stage's scene modifiers on the heroes, then the soul links of the lineup and its assists.
  void AddSpecialModifier();
  /// A new instance of the modifier, at that level and stack, which the role applies to itself.
  void AddSpecialModifiersToRole(Zaku& role, const std::string& modifierID, int level, int stackCount);
  void AddModifierToRoles(const std::vector<Handle<Zaku>>& roles, const std::string& modifierID, int level,
                          int stackCount);
  /// Each modifier to each role in turn, at level 1 and one stack.
  void AddSpecialModifiersToRoles(const std::vector<Handle<Zaku>>& roles, const std::vector<std::string>& modifierIDs);
  /// The HP of the cached enemies from that wave on, with a server record's HP for its wave, and of those fighting.
  int GetMonstersTotalHPFromWaveIndex(int waveIndex, const std::shared_ptr<WaveMonsterRecordData>& recordData);
  /// The battle's numbers stay still until this is set; setting it puts the game in battle.
  bool gameLoaded() const { return _gameLoaded; }
  void SetGameLoaded(bool value);
  int randomSeed() const { return m_randomSeed; }
  /// The running seed: the value, then one more.
  int NextRandomSeed() { return m_randomSeed++; }

  // Spawning.
  /// A heroine of the player's camp at `position`, with her weapon in hand when `withEquip`; the first one leads the
  /// camera. Null when the content has no fighter for her card.
  Handle<Zaku> SpawnHero(const std::shared_ptr<Card>& card, Vector3 position, int index, bool withEquip);
  Handle<Zaku> SpawnHeroByCamp(const std::shared_ptr<Card>& card, Vector3 position, int index, CampEnum asFriend,
                               CampEnum asFoe, CampEnum camp, bool withEquip, bool beEscorted);
  /// A heroine of the opposing camp, as in the arena; null when the content has no fighter for her card.
  Handle<Zaku> SpawnEnemyHero(const std::shared_ptr<Card>& card, Vector3 position, int index, bool withEquip);
  /// A monster of `wave`, from the cache when one waits there. Null for a monster without a design row.
  /// Whether it is a boss is the monster row's to say: `boss` changes nothing.
  Handle<Zaku> AddEnemy(int cmid, Vector3 position, int level, bool boss, int waveIndex, int indexInWave);
  /// The same, with the HP that the server recorded when its id and HP are both 1 or more.
  Handle<Zaku> AddEnemy(int cmid, Vector3 position, int level, WaveMonsterRecordData::ServerMonsterData recorded,
                        bool boss, int waveIndex, int indexInWave);
  /// Pre-makes `count` inactive monsters of an entry of a wave, far to the right.
  engine::Routine CacheEnemies(int waveIndex, int inWaveId, int cmid, int level, int count);
  Handle<Zaku> GetCacheZaku(int waveId, int inWaveId);
  /// Pre-made monsters by wave and entry; none until the stage's enemies are cached.
  static inline std::optional<std::map<int, std::map<int, std::deque<Handle<Zaku>>>>> cacheEnemys =
      engine::FirstValue<cacheEnemys>();
  /// Whether the enemies of the waves were pre-made; an arena battle makes none.
  static bool KeepsEnemyCache() { return cacheEnemys.has_value(); }
  /// How many monsters wait in the cache or fight.
  int GetLeftMonsters() const;
  /// The heroes' render order: the tallest behind. Each call hands out slots no earlier call gave.
  void ReSort();
  /// Registers every hero as a target.
  void SetAllHeroesPrepareStart();
  /// A new actor under the players' folder, named after its character.
  static Handle<Zaku> CreateZakuRaw(const std::string& guid);
  /// Its clock, character, physics and target; `mirror` 1 joins the heroes, -1 the enemies.
  void InitZaku(const Handle<Zaku>& zaku, const std::string& guid, int mirror);
  /// Runs for every actor that `InitZaku` makes.
  void InitZakuLuaDummy(Zaku& zaku);

  /// A test engine spawns what its harness names and ignores the server's seed.
  bool isTest = true;
  TRANSIENT bool isArena = false;
  /// A stage fought as the arena is.
  TRANSIENT bool isAsArena = false;
  bool battleOver = false;
  /// Set when the application quits: the battle event relay is then left to its own end.
  TRANSIENT bool isQuitting = false;
  /// Skill blocks may be applied; a global slow motion clears it until it runs out.
  TRANSIENT bool blockApplyEnabled = true;

  /// The battle's configuration; none outside a battle.
  static Handle<GlobalConfig> config;
  /// The battle's configuration, or outside a battle one with every default.
  static GlobalConfig& ConfigOrDefaults();
  static void SetConfig(Handle<GlobalConfig> value);

  /// The engine's own generator, seeded with the battle seed: which clip an animation plays, idle variants. It is not
  /// recorded.
  static MersenneTwister mersenneTwister;
  static void SeedMersenneTwister(int seed);
  /// The engine's shared generator, also seeded with the battle seed, which pop-ups, drops and the pilots draw from
  /// too. A draw from `min` to below `max`; `min` when they are equal.
  static int RandomRange(int min, int max);
  static float RandomRange(float min, float max);
  static void SeedGlobalRandom(int seed);
  /// The battle's numeric core and its record, which every recorded event reaches; none outside a battle.
  static std::shared_ptr<FestraCoreContext> CoreContext;
  static engine::Owned<FestraCoreEnv> CoreEnv;
  /// A new core with the battle seed, then a new record over it, in place of the last battle's.
  static Handle<FestraCoreEnv> SeedCoreRecord(int seed);

  /// The battle's clock, which its slow motion scales: the time line on the engine's object, looked up once and kept.
  Handle<engine::Timeline> mainTimeLine();
  TRANSIENT Handle<engine::Timeline> _mainTimeLine;
  /// Runs `action` after `time` seconds of battle time, while an engine runs; else nothing.
  static void Plan(float time, Action<> action);
  /// The running engine's main clock's delta of this frame or fixed step; outside a battle, the frame's.
  static float MainDelta();

  /// Who is a friend and who a foe of each camp; none until `CreateTargets`, when registering does nothing.
  static inline std::optional<std::map<CampEnum, Target>> targets = engine::FirstValue<targets>();
  /// Opens a registry of targets for each camp.
  static void CreateTargets();
  static void ClearTargets();
  /// Enters it with each camp for which it is a friend or a foe.
  static void RegisterTarget(Handle<Targetable> target);
  static void UnregisterTarget(Handle<Targetable> target);
  /// The foes of `camp`, in slot order; none without a registry.
  static std::optional<std::vector<Handle<Targetable>>> GetPotentialTargets(CampEnum camp);
  /// The foes of `camp` when `faction` has `Foe`, then its friends when it has `Friend`, each once, in slot order;
  /// none without a registry.
  static std::optional<std::vector<Handle<Targetable>>> GetTargets(CampEnum camp, Faction faction);
  /// Null without a registry.
  static Target* GetTarget(CampEnum camp);

  /// The battle's cache of modifier instances, from set-up until the battle ends.
  void CreateModifierCache();
  void EndModifierCache();
  TRANSIENT std::unique_ptr<ModifierCacheManager> modifierCacheMgr;
  /// An instance of `modifierTemplate` from the running engine's cache; none outside a battle.
  static Handle<Modifier> GetModifier(Handle<Modifier> modifierTemplate);
  static void RecycleModifier(Handle<Modifier> modifier);

  /// The battle's projectiles, from set-up until the battle ends.
  void CreateProjectileManager();
  void EndProjectileManager();
  TRANSIENT std::unique_ptr<ProjectileManager> projectileMgr;
  /// Shot by the running engine's manager: false when the shot cannot start, or outside a battle.
  static bool CreateLinearProjectile(Handle<Zaku> source, Handle<LinearProjectileData> p, Handle<MoveInfo> m,
                                     Handle<Modifier> sourceModifier);
  static bool CreateTrackingProjectile(Handle<Zaku> source, Handle<TrackingProjectileData> p, Handle<MoveInfo> m,
                                       Handle<Modifier> sourceModifier);
  /// The same from `pos`, in place of the start point that the data give.
  static bool CreateLinearProjectile(Handle<Zaku> source, Handle<LinearProjectileData> p, Handle<MoveInfo> m,
                                     Handle<Modifier> sourceModifier, Vector3 pos);
  static bool CreateTrackingProjectile(Handle<Zaku> source, Handle<TrackingProjectileData> p, Handle<MoveInfo> m,
                                       Handle<Modifier> sourceModifier, Vector3 pos);

  // Tag names as the hit tags' set, mirrored by a reversible case where one is given.
  static Flags256 DigestTag(std::string_view tag);
  static Flags256 DigestTag(const std::vector<std::string>& tags);
  static Flags256 DigestTag(std::string_view tag, const TagSystem::ReversibleCase& rc);
  static Flags256 DigestTag(const std::vector<std::string>& tags, const TagSystem::ReversibleCase& rc);

  /// The battle's drop shower, made with the object tree.
  TRANSIENT Handle<DropManager> dropMgr;
  /// The battle's idle and living particles, made with the object tree; none outside a battle.
  TRANSIENT Handle<BattleParticleCache> particleCache;
  /// This engine's sprites and skeleton data by path, made as it is created and cleaned when the battle ends.
  TRANSIENT std::unique_ptr<BattleSpritePool> SpritePool;
  TRANSIENT std::unique_ptr<BattleSpinePool> SpinePool;
  /// Set by `SetGameOver`: from then on neither step runs.
  TRANSIENT bool gameOver = false;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnFixedStep() override;
  void OnDestroy() override;

 private:
  /// The drop of the stage's current wave, from the server's start data; none when it has none.
  static const Game::StageWaveDrop* WaveDrop(const StageManager& stage);
  /// No living boss but `zaku`, and when there is no boss at all, nobody living but `zaku`.
  static bool EmptiesWave(const Zaku& zaku);
  static bool IsRightCamp(const Zaku& z);
  void BecomeRunning();
  /// The opposing bar, which plays by itself, led by the foe at `captain`; it takes the next running seed.
  void CreateEnemyMinecraft(int captainIndex);
  /// The test scene's battle, as its harness describes it.
  engine::Routine BattleTestSceneInit();
  /// Both bars a frame on; the opponent plays by the rule of automatic play.
  void StepBars();
  void OnNetworkDisconnect(const CBEvent& e);
  void OnQuit();
  void OnNetworkReconnectSuccess(const CBEvent& e);
  void BuildObjectTree();
  engine::Routine SpawnTestFighters(bool arena);
  engine::Routine SpawnSpecialTeam(const SpecialCombatData& spcd);
  engine::Routine SpawnLineup(float firstX);
  engine::Routine SpawnTeam(std::vector<std::shared_ptr<Card>> team, float firstX);
  engine::Routine SpawnArenaOpponents();
  engine::Routine SpawnAsArenaEnemies(const StageConfig& stage);
  /// An arena's view: wider on a narrow screen, and a zone of 20 units about the middle.
  void FitArenaCamera();
  void SpawnEscort(const EscortNpcConfig& escort);
  /// A heroine's actor with her numbers recorded at `side`, her figure, pilot and dresser; null without a fighter.
  Handle<Zaku> CreateHeroine(const std::shared_ptr<Card>& card, int side, int mirror, Vector3 position);
  /// Her weapon in hand, and the modifiers of its trait.
  void Arm(Zaku& zaku, bool withEquip);
  /// Whether the content has a battle character for the card.
  bool HasFighter(const std::shared_ptr<Card>& card);
  /// The server's seed, except for a test, or a fixed special team, or without the server's start data: those fight
  /// on the whole seconds since start-up.
  int BattleSeed(bool arena) const;
  std::vector<std::string> SceneModifierIds() const;
  void AddSceneModifierToRoles();
  void AddSihunModifierToRoles();
  void AddTestSihunModifiers(const FestraDebug& debug);
  void AdddAssistSihunSkillFunc(const std::vector<Game::SkillData>& skillDataList, const Card& assist,
                                int sihunSkillID);
  void AddHeroSihunSkillFunc(const std::vector<Game::SkillData>& skillDataList, Zaku& zaku, int sihunSkillID);
  engine::Routine RunDelayed(float seconds, Action<> action);
  engine::Routine RecycleAfter(Handle<engine::GameObject> particle, float t);
  engine::Routine RecycleWhenDone(Handle<engine::GameObject> particle, Func<bool()> predicte);
  engine::Routine RunAtEndOfFrame(Action<> action);
  engine::Routine FinishAfter(Handle<ScriptableEffect> effect, float t);
  engine::Routine FinishWhenDone(Handle<ScriptableEffect> effect, Func<bool()> predicte);
  static void FinishEffect(Handle<ScriptableEffect> effect);

  /// A special skill's cut-in, waiting for the one before it to end.
  struct CutinEffectParam {
    Handle<engine::GameObject> particle;
    Handle<ScriptableEffect> EffectScript;
    Handle<Zaku> Owner;
    /// A copy of the particle's record, which may not outlive the wait.
    ParticleInfo Info;
    Func<bool()> Predicte;
    Vector3 InitPosition{0};
    Quaternion InitQuaternion{1, 0, 0, 0};
  };
  /// The cut-ins waiting to play, oldest first.
  static std::deque<CutinEffectParam> m_cutinEffectQueue;
  static void PreplaySpCutinEffect(CutinEffectParam param);
  static void PlaySpCutinEffectNow();
  void OnBattleCutInHideCallback(const CBEvent& e);

  TRANSIENT bool _gameLoaded = false;
  TRANSIENT int m_randomSeed = 0;
  /// The next render slot of `ReSort`; it never starts over.
  TRANSIENT int _LastHeroIndex = 1;
  TRANSIENT Action<> m_pauseAction;
  TRANSIENT Handle<engine::GameObject> playerFolder;
  TRANSIENT Handle<engine::GameObject> enemyFolder;
  TRANSIENT Handle<engine::GameObject> neutralFolder;
  TRANSIENT Handle<BattleHUDController> m_hudController;
  /// The formatter of the floating numbers, from the first of them to the end of the battle.
  TRANSIENT Pooled<StringTools> m_stringTools;
  TRANSIENT Handle<FestraResManager> _resManager;
};

class FestraEngineHelper {
 public:
  /// Makes the numeric unit of the modifier's application, by its property key; nothing without a modifier or a
  /// caster.
  static void SetModifierUnit(Handle<Zaku> caster, Handle<Zaku> receiver, Handle<MoveInfo> move,
                              Handle<Modifier> modifier);
};

}  // namespace vorda
