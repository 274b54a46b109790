// The battle actor: one heroine or monster on the field.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "battle/content/combat_enums.h"
#include "battle/content/move_info.h"
#include "battle/stage/stage_cfg.h"
#include "battle/units/hit_box.h"
#include "battle/units/move_event_type.h"
#include "battle/units/time_scaled_stack.h"
#include "core/containers/flags256.h"
#include "core/math/fix64.h"
#include "engine/clock/clock.h"
#include "engine/object/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "script/binding/lua_table.h"

namespace engine {
struct Bone;
class AnimationClip;
class Renderer;
class SkeletonAnimator;
class Timeline;
}  // namespace engine

namespace vorda {

class Arado;
class BasicMoveInfo;
class Card;
class CharacterConfig;
class ControlFeeder;
class FestraContext;
class Hit;
class HitDamage;
class HitParticleEffectOptions;
class Insight;
class Modifier;
class HitBoxScript;
class MoveSet;
class NonRecursionActions;
class MoveSetData;
class PhysicsScript;
class LorkeObjectSource;
class RequireModifier;
class Targetable;
class Unit;
struct ZionContext;

enum class SubStates { Resting = 0, Moving = 1, Stunned = 2 };

/// The walk that the pilot asks for, carried out in the next frame.
enum class MoveTry { Null = 0, Move = 1, Stop = 2 };

/// What the active modifiers of an actor do to it, as bits.
enum class ModifierState { None = 0, Invulnerable = 1, HitEffectImmune = 2, Rooted = 4, Silented = 8 };

/// One fighter. Its numbers live in its `Unit`; its animation, physics, hit boxes and input are components beside it.
class Zaku : public engine::Component {
 public:
  Zaku();
  ~Zaku() override;

  /// Its own node, as it was when the actor was made.
  Handle<engine::Transform> TransformCache() const { return transformCache; }
  void SetTransformCache(Handle<engine::Transform> value) { transformCache = value; }

  enum class MoveMode { Standard = 0, TargetPos = 1 };

  /// Binds its numbers; with `record`, notes its creation in the battle record at `pos`.
  void LoadUnit(const Unit& unit, int pos, bool record);
  /// Builds the figure, its attach points, clock stacks and moves from its own copy of `config`.
  void LoadCharacterConfig(Handle<CharacterConfig> config);
  /// The names of the clips that the figure must have, in the order of first appearance.
  static void GetNeedAnimationNames(const CharacterConfig& config, std::vector<std::string>& names);
  /// Adds the names of the basic move's six clips that `names` lacks.
  static void ApplyAnimations(std::vector<std::string>& names, const BasicMoveInfo& basicMove);
  /// Adds the clip's name unless `names` has it.
  static void ApplyAnimation(std::vector<std::string>& names, Handle<engine::AnimationClip> clip);
  /// Starts the actor once: its move set, its first stance, idle.
  void GameStart();
  /// Registers it as a target only.
  void ManualRegisterTarget();
  void EnterSaltedFishMode();
  void SaltedFishTurnOver();
  /// Deactivates it; an enemy also leaves its side, to be reused.
  void RemoveFromGame();
  void Revive();
  void ResetState();
  void Cleanup();
  bool IsStarted() const { return _started; }
  /// The monster's icon; empty for anyone without a monster row.
  std::string Icon() const;
  /// The level at which its weapon's trait grants the modifier; 0 when it grants none.
  int GetWeaponLevel(const std::string& modifierID) const;

  // Each frame and each fixed step.
  void DoUpdate();
  void DoSomeUpdate();
  void OnlyUpdateAnimation(float dt);
  /// Asks to walk in the next frame.
  void Move(const Vector3& direction, float normalizedSpeed);
  void StopMoving();
  void TryMove();
  void SwitchToTargetPosMoveMode(const Vector3& pos);
  bool IsTargetPosReached() const;
  void PortBangBang();
  void RestoreStandardMoveMode();
  /// Freezes the figure's animation at `animSpeed` (0 when negative), or gives it back its own speed. For scripts.
  void PausePlayAnimation(bool pause, float animSpeed = 0);
  /// Input to the buffered move.
  void translateInput();
  /// The buffered move to the current one.
  void resolveMove(float targetDeltaTime);
  void ForceKillCurrentMove() { killCurrentMove(); }
  /// Clears what fires once per loop of a move.
  static void ClearMoveFlags(MoveInfo& move);

  // Reading the current move.
  void ReadMove(Handle<MoveInfo> move, float targetDeltaTime);
  /// Whether a lasting particle of a move that plays `clipName` still shows: while the actor is active and its
  /// current move plays that clip.
  bool KeepsMoveParticle(const std::string& clipName) const;
  /// `activeHurtBoxes` is none for an empty set, else the set as it was tested, attached to this actor.
  void CheckHitForActiveHurtBoxes(MoveInfo& move, const std::shared_ptr<Hit>& hit, std::vector<HurtBox>& hurtBoxes,
                                  std::optional<std::vector<HurtBox>>& activeHurtBoxes);
  /// Whether this actor can take `hit` as it stands.
  bool ValidateHit(const Hit& hit);
  static Vector3 rotateVectorToDirection(const Vector3& force, const Vector3& direction);

  // Being struck.
  /// One strike of `hit` by `caster`. `location` is the point of contact, or the zero vector.
  void GetHit(Handle<Zaku> caster, Handle<MoveInfo> move, const std::shared_ptr<Hit>& hit, Handle<Modifier> mod,
              int remainingFrames, Vector3 location);
  /// Raises a move event on this actor.
  void Broadcast(MoveEventType eventType, const FestraContext& ctx);
  /// On every living member of its side, itself included.
  void BroadcastTeamate(MoveEventType eventType, const FestraContext& ctx);
  Vector3 TestCollision(const Hit* hit, const std::vector<HurtBox>& hurtBoxes, int hurtMirror);
  Handle<Transform> GetAttachTransform(AttachType t) const;
  Vector3 FlipOffset(const Vector3& v) const { return CalculateOffset(v); }

  // Stuns and death.
  void ApplyStun(float targetDeltaTime);
  void ReleaseStun();
  void GetHardStunned();
  bool isHitEffectImmune() const;
  /// The clip of the hit reaction whose tags share most with `context`: the first best, and clip 1 when none shares.
  std::string GetHitAnimation(const MoveSetData& msData, const BasicMoveInfo& hitMove, const Flags256& context) const;
  /// Shows a captured amount of a rule as a floating number.
  static void ApplyRuleCaptures(const ZionContext& zctx, std::string_view key, Fix64 value);
  void OnUnitDie(const FestraContext& ctx);
  void PlayDeathAni();
  void GoDie();

  // Control states that the modifiers give.
  bool isStun() const { return stunTime > 0 && !isHardStunned; }
  bool isHardStun() const { return isHardStunned; }
  bool isAirHit();
  bool HasModifier(const RequireModifier& r) const;

  // Modifiers.
  /// Applies an instance from the cache: replaced, stacked or added beside by its attribute.
  void AddModifier(Handle<Zaku> caster, Handle<MoveInfo> move, Handle<Modifier> modifier);
  /// Does nothing for a modifier that the actor does not carry. The removal is recorded whatever `bRecord` says.
  void RemoveModifier(Handle<Modifier> modifier, bool bRecord);
  void RemoveModifierNamesWhat(const EntityID& entityid);
  int GetModifierStack(const std::string& modifierName) const;
  int GetModifierCount(const std::string& modifierName) const;
  Handle<Modifier> GetModifier(const EntityID& id) const;
  void AddListener(MoveEventType eventType, const Action<const FestraContext&>& listener);
  void RemoveListener(MoveEventType eventType, const Action<const FestraContext&>& listener);
  /// Before a listener is added: makes the entry of `eventType`, empty, when there is none.
  void OnListenerAdding(MoveEventType eventType);
  /// Before a listener is removed: whether there is an entry to remove it from. The entry stays.
  bool OnListenerRemoving(MoveEventType eventType) const;
  void AddModifierMoveEvents(Handle<Modifier> modifier);
  void RemoveModifierMoveEvents(Handle<Modifier> modifier);
  void AddModifierEffect(Handle<Modifier> modifier);
  void RemoveModifierEffect(Handle<Modifier> modifier);
  void UpdateSelfProperties();
  /// Keeps `count` of the tagged modifiers, dropping the rest by draws of the engine's shared generator.
  void RemoveModifiersByTag(int tag, int count);
  void RemoveModifierWithSource(const EntityID& entityid, const LorkeObjectSource& source);
  void RemoveAllModifiers();
  /// Neither clamped nor recorded.
  void AddModifierStack(const EntityID& entityid, int stack);
  void ModifierDurationUpdate(float targetDeltaTime);
  void ModifierDurationUpdateOne(float targetDeltaTime, Handle<Modifier> modifier, bool bTeam);
  /// Up to three, for the health bar: the first of show types 3, 2 and 1.
  const std::vector<Handle<Modifier>>& GetWillShowModifiers();
  const std::vector<Handle<Modifier>>& modifierList() const { return modifiers; }
  bool isRooted() const;
  bool isSilented() const;
  /// Not stunned, and no move or one that walking may cancel; the direction does not matter.
  bool canMove(const Vector3& direction) const;
  /// Ends the current move if walking may cancel it.
  void LocoCancel();
  /// Ends the current move, if there is one.
  void killCurrentMove();

  /// Makes the two local time-scale stacks and binds them to the actor's clock: a relative request runs under the
  /// battle's slow motion, an absolute one on the independent clock.
  void InitLocalTimeStack();
  /// Warms the particle pools for what the modifier may cause, once per modifier: its status particle and what its
  /// events do.
  void prewarmModifier(Modifier& mod);
  /// The same for a set of actions: the modifiers that they apply or stack, then the particles that they fire.
  void prewarmNonRecursionActions(NonRecursionActions& non);
  /// Runs `stuff` once the actor's own clock has advanced `time` seconds.
  void Plan(float time, Action<> stuff);
  /// Asks the actor's clock to run at `scale` for `duration` seconds, relative to the battle's; the request's id.
  int CreateRelativeLocalTimeScale(float scale, float duration);
  Handle<Clock> GetClock() const { return clock; }
  /// Puts the actor on its own clock under "root", with a timeline that follows it.
  void CreateClock();

  /// -1 until the battle gives it one, which it keeps.
  int GetEntityIndex(bool canInit);
  void ResetEntityIndex() { m_EntityIndex = -1; }

  /// The skill-block bar counts each skill played: specials in slot 3, others by their strength 1 to 3.
  void AddCombosStatstic(int combo, SkillInput d);
  const std::array<int, 4>& CombosStatstic() const { return combosStatstic; }

  /// The point of the bone "up" in the world, or the top of the figure by its height.
  Vector3 GetHeadPosition() const;
  /// Measured once, from the bone "down_right" to the head; 0.1 without that bone.
  float GetHalfWidth();
  /// Gives every renderer of the figure and its shadow that sorting order.
  void ModifyRenderSort(int order);
  int CurrentOrderInLayer() const { return currentOrderInLayer; }
  int HitParticleCount() const { return _hitParticleCount; }
  int TeamHitParticleCount() const;
  /// Whether the actor or its side shows as many hit particles as the configuration allows.
  bool HitParticleCountMax() const;
  /// A hit particle of `option` where `attacker` struck, within the particle budget, back to the cache after its time.
  void PlayHitParticle(HitParticleEffectOptions& option, const Zaku& attacker, Vector3 strikePoint);
  /// Counts `obj` against the budget for `waitTime` seconds, then gives it back.
  engine::Routine WaitToDestoryParticle(Handle<engine::GameObject> obj, float waitTime);
  /// The skill-block bar tells the caster of each skill, and the other heroines.
  void BroadCastSelfD(SkillInput d);
  void BroadCastTeamateD(Handle<Zaku> caster, SkillInput d);

  /// `offset` authored facing right, turned to the actor's side.
  Vector3 CalculateOffset(const Vector3& offset) const;
  /// The world position of the figure.
  Vector3 RealPosition() const;

  Handle<PhysicsScript> Physics();
  Handle<vorda::MoveSet> MoveSet() const { return moveSet; }
  Handle<HitBoxScript> GetHitBoxScript() const { return hitBoxScript; }
  void SetHitBoxScript(Handle<HitBoxScript> value) { hitBoxScript = value; }
  Handle<vorda::ControlFeeder> ControlFeeder() const { return controlFeeder; }

  const std::shared_ptr<Unit>& unit() const { return unitRecord; }
  void SetUnit(std::shared_ptr<Unit> value) { unitRecord = std::move(value); }

  /// Moves none last with the exact swaps the battle has always made: [none, B, C] becomes [C, B, none].
  template <class List>
  static void SortList_MoveNullLast(List& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i]) continue;
      for (std::size_t j = i + 1; j < list.size(); ++j) std::swap(list[i], list[j]);
    }
  }

  // Identity and side.
  TRANSIENT bool isDummy = false;
  TRANSIENT bool isHero = false;
  TRANSIENT bool isBoss = false;
  TRANSIENT bool beEscorted = false;
  TRANSIENT int waveIndex = 0;
  /// Its side, itself among them.
  TRANSIENT std::shared_ptr<std::vector<Handle<Zaku>>> teammatesRefList;
  /// Its place among the sorting orders of the battle.
  TRANSIENT StageCfg::CellRuntimeProperty _CellRuntimeProperty;
  /// Its registration as a target of its camp.
  TRANSIENT Handle<Targetable> targetable;
  /// +1 on the player's side, facing right; -1 on the other; 0 until the engine puts the actor into a side.
  TRANSIENT int mirror = 0;
  /// The owned card a hero was spawned from; none for monsters.
  TRANSIENT std::shared_ptr<Card> card;
  /// Its own copy of the character.
  TRANSIENT Handle<CharacterConfig> thisInfo;
  /// Shown but outside the rules: from creation until its unit is loaded, and in the shows after a battle.
  TRANSIENT bool DisplayMode = true;
  TRANSIENT bool EnableSkill = true;
  /// What scripts keep beside the actor.
  TRANSIENT LuaTable luaExtend;
  /// Scratch: its distance to the centre of the latest choice of targets that measured it.
  TRANSIENT float distanceComparer = 0;
  // Flags that scripts may set; nothing here reads them.
  TRANSIENT bool lit = false;
  TRANSIENT int isRendererHid = 0;
  TRANSIENT bool OnGui = false;

  /// The hit tags it brings to a strike as caster and as receiver.
  TRANSIENT Flags256 casterTags;
  TRANSIENT Flags256 receiverTags;

  // The figure.
  TRANSIENT Handle<engine::GameObject> character;
  /// The node of `character`, and its skeletal animator.
  TRANSIENT Handle<engine::Transform> m_skeletonTrans;
  TRANSIENT Handle<engine::SkeletonAnimator> m_skeleton;
  /// Its bones "up" and "down_right", kept from the set-up; none when the skeleton lacks them.
  TRANSIENT const engine::Bone* m_upBone = nullptr;
  TRANSIENT const engine::Bone* m_downRightBone = nullptr;
  /// A hero's dress and weapon on her figure; none for monsters.
  TRANSIENT Handle<Insight> insight;
  TRANSIENT Handle<engine::Transform> BodyDown;
  TRANSIENT std::vector<std::string> needAnimationNames;
  TRANSIENT Handle<engine::GameObject> blobShadow;

  // Time.
  TRANSIENT Handle<engine::Timeline> timeline;
  TimeScaledStack localRelativeTimeStack;
  TimeScaledStack localTimeStack;

  // Moves and combat state.
  TRANSIENT Handle<MoveInfo> currentMove;
  /// The next move, held for `storedMoveTime` seconds.
  TRANSIENT Handle<MoveInfo> storedMove;
  TRANSIENT float storedMoveTime = 0;
  TRANSIENT BasicMoveReference currentBasicMove = BasicMoveReference::None;
  /// Set to 1 by a basic attack and run down by the attack speed.
  TRANSIENT float basicAtkTimer = 0;
  TRANSIENT MoveTry mt = MoveTry::Null;
  TRANSIENT Vector3 direction{0, 0, 0};
  TRANSIENT float normalizedSpeed = 1;
  TRANSIENT MoveMode moveMode = MoveMode::Standard;
  TRANSIENT Vector3 targetMovePos{0, 0, 0};
  /// Seconds in the plain idle.
  TRANSIENT float afkTimer = 0;
  /// What drives it; without one it takes no decisions.
  TRANSIENT Handle<Arado> pilot;
  TRANSIENT SubStates currentSubState = SubStates::Resting;
  TRANSIENT float stunTime = 0;
  TRANSIENT bool isHardStunned = false;
  TRANSIENT bool isDead = false;
  TRANSIENT bool isDeathAnimPlaying = false;
  TRANSIENT std::string currentHitAnimation;
  TRANSIENT float hitStunDeceleration = 0;
  TRANSIENT Action<> OnGetHit;
  TRANSIENT Handle<engine::Transform> GroundPos;
  TRANSIENT Handle<engine::Transform> ShadowPos;
  /// The states of every active modifier, OR-ed.
  TRANSIENT int modifierState = 0;
  TRANSIENT int comboHits = 0;

 protected:
  void OnCreate() override;
  /// A heroine starts as her object starts; the engine starts the enemies.
  void OnFirstFrame() override;

 private:
  TRANSIENT Handle<engine::Transform> transformCache;
  TRANSIENT Handle<PhysicsScript> _phyRef;
  bool StepMoveStart(MoveInfo& move);
  bool CastProjectiles(MoveInfo& move);
  void CheckHits(MoveInfo& move);
  void EndOrLoop(MoveInfo& move);
  void StartBufferedMove();
  void IdleFallBack(float dt);
  void PlayHitReaction(const Hit& hit, HitDamage& hd, int remainingFrames);

  TRANSIENT Handle<HitBoxScript> hitBoxScript;
  TRANSIENT Handle<vorda::ControlFeeder> controlFeeder;
  TRANSIENT Handle<vorda::MoveSet> moveSet;
  bool _started = false;
  /// The actor's clock runs at the product of the two: a basic attack's speed-up and the head of its local stacks.
  /// Kept apart, so that a hit freeze ending during an attack leaves the speed-up intact and the end of the attack
  /// leaves the freeze.
  void ApplyClockScale();
  /// Warms the particle pools for what the move may cause: its particles, shots, events and passive modifiers.
  void PrewarmMove(MoveInfo& move);
  float attackSpeedScale = 1;
  float stackTimeScale = 1;
  std::shared_ptr<Unit> unitRecord;
  engine::Owned<CharacterConfig> ownInfo;
  engine::Owned<Clock> clock;
  int m_EntityIndex = -1;
  std::array<int, 4> combosStatstic{};
  std::vector<Handle<engine::Renderer>> originCharRenderers;
  /// The "_highlight" colour of each of those renderers whose material has one, in their order.
  std::vector<engine::Color> normalColors;
  /// GUIDs of the modifiers whose particles are warm already.
  std::set<std::string> cachedModifiers;
  int currentOrderInLayer = 0;
  int _hitParticleCount = 0;
  float m_halfWidth = -1;
  /// In order of application.
  std::vector<Handle<Modifier>> modifiers;
  std::vector<Handle<Modifier>> _willShowModifiers;
  std::map<MoveEventType, engine::Signal<const FestraContext&>> eventTable;
};

}  // namespace vorda
