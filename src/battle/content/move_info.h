#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/content/projectile_data.h"
#include "battle/units/move_event_type.h"
#include "engine/object/asset.h"
#include "script/binding/lua_table.h"

namespace vorda {

class FestraCoreEnv;
class MoveZion;
class Unit;
class Zaku;

/// How a move is started.
enum class InputType {
  /// By a gesture.
  Command = 0,
  /// By a frame trigger that names it.
  Trigger = 1,
  /// By the enemy pilot.
  AiTrigger = 2,
};

/// The input gestures, as flags.
enum class SkillInput { None = 0, D1 = 1, D2 = 2, D3 = 4, SP = 8 };

/// Gestures of one step combine into one entry.
constexpr SkillInput operator|(SkillInput a, SkillInput b) {
  return SkillInput{static_cast<int>(a) | static_cast<int>(b)};
}
constexpr SkillInput operator&(SkillInput a, SkillInput b) {
  return SkillInput{static_cast<int>(a) & static_cast<int>(b)};
}

enum class LinkType { HitConfirm = 0, CounterMove = 1, NoConditions = 2, Combo = 3 };
enum class CounterMoveType { MoveFilter = 0, SpecificMove = 1 };
/// The phase of a move.
enum class CurrentFrameData { Any = 0, StartupFrames = 1, ActiveFrames = 2, RecoveryFrames = 3 };

class FestraContext;
class MoveInfo;
class Modifier;
class MoveEvent;

/// A window of frames in which the move can be cancelled into another.
class FrameLink {
 public:
  LinkType linkType = LinkType::HitConfirm;
  bool allowBuffer = false;
  bool onStrike = false;
  int activeFramesBegin = 0;
  /// The first frame after the window.
  int activeFramesEnd = 0;
  CounterMoveType counterMoveType = CounterMoveType::MoveFilter;
  Handle<MoveInfo> counterMoveFilter;
  /// A counter link that opens absorbs the hit.
  bool disableHitImpact = false;
  bool anyHitStrength = false;
  HitStrengh hitStrength = HitStrengh::Weak;
  bool anyStrokeHitBox = false;
  HitBoxType hitBoxType = HitBoxType::Type1;
  bool anyHitType = false;
  HitType hitType = HitType::Normal;
  /// Linked moves start without input.
  bool ignoreInputs = false;
  bool ignorePlayerConditions = false;
  int nextMoveStartupFrame = 0;
  std::vector<Handle<MoveInfo>> linkableMoves;
  bool linkableMovesToggle = false;
  bool hitConfirmToggle = false;
  bool counterMoveToggle = false;
  /// The window is open.
  TRANSIENT bool cancelable = false;
};

/// One move of a character: an attack, a skill, any scripted action, with its frames, animation, trigger, links,
/// effects, hits and projectiles.
///
/// The asset is a template, which never runs. Each run of the move works on an instance: a copy with embedded records
/// of its own and numeric records of its own, taken from the template's pool and given back when the last holder
/// releases it. Content that it refers to (clips, other moves, projectile data) is shared.
class MoveInfo : public engine::Asset {
 public:
  using HitAction = engine::Action<const std::shared_ptr<Hit>&>;

  /// A free instance from the pool, or a new one; null without a template. The first call, with `firstInit`, also
  /// gives the template its numeric records, from which every instance copies.
  static Handle<MoveInfo> InstantiateMove(Handle<MoveInfo> moveTemplate, bool firstInit);
  /// Gives every template that an earlier battle prepared back its state of a fresh game: no instances, which the new
  /// battle makes anew, and no cooldown of the enemy AI, which the actors of a kind share within a battle.
  static void ForgetEarlierBattles();
  /// Sees every instance that is handed out. It does nothing, but scripts may hook it.
  static void InstantiateMoveLuaDummy(Handle<MoveInfo> move);

  void Retain();
  /// The last release returns the instance to its pool.
  void Release();
  int RefCount() const { return refCount; }
  bool IsFree() const { return free; }
  /// Clears the state of the run. Returning to the pool, with `setFree`, waits for the last holder.
  void Reset(bool setFree);

  /// The template's records: the move's, and one per hit that it can deal.
  void InitZion();
  /// The instance's records, copied from the template's, hit by hit in the order of `TraversHits`.
  void DupZion(const MoveInfo& moveTemplate);
  /// Gives the records instance ids, and notes that in the battle record.
  void RegisterZion(Handle<FestraCoreEnv> env);

  /// Every hit that the move can deal, in a fixed order: its own, then those of its projectiles.
  static void TraversHits(const MoveInfo& move, const HitAction& action);
  static void TraversHits(const LinearProjectileData& projectile, const HitAction& action);
  static void TraversHits(const TrackingProjectileData& projectile, const HitAction& action);
  static void TraversHits(const MoveEvent& moveEvent, const HitAction& action);
  static void TraversHits(const Modifier& modifier, const HitAction& action);

  /// Within a window of a link without conditions.
  bool IsMoveCancelable() const;
  /// Performs its events of that type, in list order, in the name of `self`.
  void EventAct(Handle<Zaku> self, MoveEventType eventType, const FestraContext& ctx);
  /// Apply the rules of the active phase and of the first hit, once a run each.
  void TryTriggerMoveActive(Unit* caster);
  void TryTriggerMoveFirstHit(Unit* caster, Unit* receiver, HitDamage* hit);

  /// The asset's name, unless another was given.
  const std::string& CachedName();
  void SetCachedName(std::string name);

  std::shared_ptr<MoveZion> GetMoveZion() const { return moveZion; }

  /// Instances keep the template's, so moves are compared by it.
  EntityID entityID;
  /// Needs the actor's basic-attack timer to have run out; silence does not stop it.
  bool IsBasicAttack = false;
  std::string characterSkeletonPath;
  std::string characterSkeletonDefaultSkin;
  /// Its row of the battle sounds.
  std::string moveName;
  std::string description;
  int fps = 60;
  /// Takes the clip from the character's list by `animationClipName`.
  bool initWithName = false;
  std::string animationClipName;
  Handle<engine::AnimationClip> animationClip;
  std::vector<Handle<engine::AnimationClip>> extraAnimationClips;
  WrapMode wrapMode = WrapMode::Default;
  /// Negative plays backwards.
  float animationSpeed = 1;
  int totalFrames = 15;
  int startUpFrames = 5;
  int activeFrames = 5;
  int recoveryFrames = 5;
  bool overrideBlendingIn = true;
  bool overrideBlendingOut = false;
  float blendingIn = 0;
  float blendingOut = 0;
  InputType inputType = InputType::Command;
  SkillInput triggerGesture = SkillInput::None;
  /// Where the enemy pilot considers the move.
  engine::Rect triggerBox{0, 0, 2, 1};
  MoveAI moveAi;
  /// When not empty, it can only follow one of these.
  std::vector<Handle<MoveInfo>> previousMoves;
  std::vector<FrameLink> frameLinks;
  LocomotionCancelLink locoCancelLink;
  /// Interrupts any move and ignores links.
  bool isSuperCutin = false;
  std::vector<MoveParticleEffect> particleEffects;
  std::vector<AppliedForce> appliedForces;
  std::vector<SlowMoEffect> slowMoEffects;
  std::vector<SoundEffect> soundEffects;
  std::vector<StanceChange> stanceChanges;
  std::vector<CameraMovement> cameraMovements;
  std::vector<std::shared_ptr<Hit>> hits;
  std::vector<InvincibleFrames> invincibleFramesGroups;
  std::vector<LinearProjectile> linearProjectiles;
  std::vector<TrackingProjectile> trackingProjectiles;
  PlayerConditions selfConditions;
  /// Its reactions.
  std::vector<std::shared_ptr<MoveEvent>> moveEvents;
  /// An instance's events, which `EventAct` goes through; a template has none.
  TRANSIENT std::optional<std::vector<std::shared_ptr<MoveEvent>>> moveEventList;
  /// The modifiers that belong to the move; the passive ones sit on the actor while its stance lasts.
  std::vector<Handle<Modifier>> modifiers;
  std::vector<Transport> transports;
  bool editTriggerToggle = true;
  bool editHurtBoxesToggle = true;

  // The state of a run.
  TRANSIENT bool islooping = false;
  TRANSIENT bool isMoveFirstHit = false;
  TRANSIENT bool cancelable = false;
  TRANSIENT int currentFrame = 0;
  /// Where a linked move starts.
  TRANSIENT int overrideStartupFrame = 0;
  /// The frame with its fraction.
  TRANSIENT float currentTick = 0;
  TRANSIENT bool hitConfirmOnStrike = false;
  TRANSIENT bool isLocoCancelable = false;
  TRANSIENT bool isAnimSpeedScaled = false;
  TRANSIENT float animSpeedScale = 1;
  TRANSIENT CurrentFrameData currentFrameData = CurrentFrameData::Any;
  TRANSIENT bool onMoveStartEventTriggered = false;
  TRANSIENT bool OnAttackLandEventTriggered = false;
  TRANSIENT bool isActiveTriggered = false;
  /// Per cue of its battle sound, whether this run has played it.
  TRANSIENT std::vector<bool> playSoundEffect;
  /// What scripts keep on the instance, until it returns to its pool.
  TRANSIENT LuaTable luaExtend;

 private:
  using Pool = std::vector<engine::Owned<MoveInfo>>;

  std::shared_ptr<MoveZion> moveZion;
  bool free = true;
  int refCount = 0;
  std::string cachedName;
  /// The pool of instances of a template, which an instance hands out from too.
  std::shared_ptr<Pool> InstancePool() const;

  /// A template's instances. They hold no share of it, so that it goes with the template: an instance only sees it.
  UNREFLECTED std::shared_ptr<Pool> movePool = std::make_shared<Pool>();
  UNREFLECTED std::weak_ptr<Pool> sharedPool;
};

}  // namespace vorda
