// The parts of a move that content describes: its basic moves, its AI data, its conditions, and the pieces that fire at
// a frame or cover a span of frames.
#pragma once

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "battle/content/particle_info.h"
#include "battle/units/hit_box.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_curve.h"
#include "engine/anim/motion.h"
#include "engine/object/action.h"

namespace vorda {

class FestraContext;
class Modifier;
class Pulse;

/// Which basic move an actor is in. Flags: `Move` and `GetHit` stand for several.
enum class BasicMoveReference {
  None = 0,
  Idle = 1,
  Walk = 2,
  Run = 4,
  Move = 6,
  GetHitNormally = 8,
  GetHitKnockdown = 16,
  GetHitKnockAir = 32,
  GetHit = 56,
  StandUp = 64,
  Die = 128,
  HardStun = 256,
  Victory = 512,
  Failure = 1024,
};

/// An idle, a walk, a death: a move that plays without being chosen.
class BasicMoveInfo {
 public:
  /// The authored fields.
  BasicMoveInfo Clone() const;

  Handle<engine::AnimationClip> clip1;
  Handle<engine::AnimationClip> clip2;
  Handle<engine::AnimationClip> clip3;
  Handle<engine::AnimationClip> clip4;
  Handle<engine::AnimationClip> clip5;
  Handle<engine::AnimationClip> clip6;
  WrapMode wrapMode = WrapMode::Default;
  bool autoSpeed = true;
  float animationSpeed = 1;
  float restingClipInterval = 6;
  /// Without them, the character's blending time applies.
  bool overrideBlendingIn = false;
  bool overrideBlendingOut = false;
  float blendingIn = 0;
  float blendingOut = 0;
  bool invincible = false;
  /// Names of cues.
  std::vector<std::string> soundEffects;
  bool continuousSound = false;
  ParticleInfo particleEffect;
  BasicMoveReference reference = BasicMoveReference::None;
  std::string name;
  bool editorToggle = false;
  bool soundEffectsToggle = false;
};

class BasicMoves {
 public:
  BasicMoves Clone() const;
  /// Calls `action` with each basic move and its name, in the order of the fields.
  void Travers(const engine::Action<const std::string&, BasicMoveInfo&>& action);

  BasicMoveInfo idle;
  BasicMoveInfo walk;
  BasicMoveInfo run;
  BasicMoveInfo getHitNormally;
  BasicMoveInfo victory;
  BasicMoveInfo failure;
  BasicMoveInfo hardStun;
  BasicMoveInfo die;
  BasicMoveInfo backMove;
};

/// How the scripted enemy AI weighs a move, and its cooldown.
class MoveAI {
 public:
  /// The authored fields and the parsed formulas; the cooldown starts anew.
  MoveAI Clone() const;
  /// Nothing to prepare before saving.
  void OnBeforeSerialize();
  /// Takes over the plain cooldown of older content, and parses the formulas.
  void OnAfterDeserialize();
  /// The engine's name for the hook of a record whose fields are complete.
  void OnAfterLoad() { OnAfterDeserialize(); }

  /// Counts the cooldown down to 0.
  void Tick(float delataTime);
  /// Whether the move is ready.
  bool IsCoolDown() const;
  /// Starts the cooldown, evaluated with the caster of `ctx` as caster and self.
  void CD(const FestraContext& ctx);

  float CooldownTimer() const { return cooldownTimer; }
  /// Ready again, as in a new battle.
  void ResetCooldown() { cooldownTimer = 0; }

  /// In the AI's random choice among ready moves.
  float weight = 0;
  /// Seconds between choosing the move and triggering it.
  float loadingTime = 0;
  /// Seconds, in older content; negative for none.
  float cooldown = -1;
  /// A formula of seconds.
  std::string cooldownV2 = "0";
  /// A formula: the move is a candidate only above 0.
  std::string condition = "1";
  /// Made from the texts once loaded; copies share them.
  ExpressionValue exprCooldown;
  ExpressionValue exprCondition{1};

 private:
  TRANSIENT float cooldownTimer = 0;
};

/// One combination of states in which a move may start.
class PossibleMoveStates {
 public:
  PossibleMoveStates Clone() const;

  bool moving = true;
  bool standBy = true;
  bool inAir = false;
  bool stunned = false;
  bool hardStunned = false;
};

/// Whether the actor carries a modifier as many times as a move needs.
class RequireModifier {
 public:
  enum class ECompare { Equal = 0, Greater = 1, GreaterOrEqual = 2, Less = 3, LessOrEqual = 4 };

  RequireModifier Clone() const;
  /// Compares `stack` with `stackCount`.
  bool Check(int stack) const;

  /// The modifier template; without one the test fails.
  Handle<Modifier> require;
  int stackCount = 0;
  ECompare ecompare = ECompare::Equal;
};

/// What a move asks of the actor that starts it.
class PlayerConditions {
 public:
  /// Nothing to prepare before saving.
  void OnBeforeSerialize();
  /// Parses the condition.
  void OnAfterDeserialize();
  /// The engine's name for the hook of a record whose fields are complete.
  void OnAfterLoad() { OnAfterDeserialize(); }

  /// When not empty, the actor's basic move must be one of these.
  std::vector<BasicMoveReference> basicMoveLimitation;
  std::vector<PossibleMoveStates> possibleMoveStates;
  /// All of them.
  std::vector<RequireModifier> requireModifier;
  std::string condition = "1";
  ExpressionValue exprCondition{1};
  TRANSIENT bool basicMovesToggle = false;
  TRANSIENT bool statesToggle = false;
  TRANSIENT bool modifierToggle = false;
};

/// Frames from `activeFramesBegin` up to `activeFramesEnd` in which the actor cannot be struck.
class InvincibleFrames {
 public:
  InvincibleFrames Clone() const;

  bool invincible = true;
  int activeFramesBegin = 0;
  int activeFramesEnd = 0;
};

/// The frame from which walking cancels the move.
///
/// Each instance of a move has its own, as it has its own conditions: shared with the template, one instance's
/// `triggered` would keep every other instance of the move from being cancelled until it is reset.
class LocomotionCancelLink {
 public:
  bool enable = false;
  int frame = 0;
  TRANSIENT bool triggered = false;
};

/// Hurt boxes with a window of frames of their own.
class TimedHurtBoxes {
 public:
  /// The window, and copies of the boxes.
  TimedHurtBoxes Clone() const;

  int activeFramesBegin = 0;
  int activeFramesEnd = 0;
  TRANSIENT bool isTriggered = false;
  std::vector<HurtBox> hurtBoxes;
};

/// A piece of a move that fires once per run, when the move first reaches `castingFrame`.
class TimedMovePiece {
 public:
  bool Casted() const { return casted; }
  void SetCasted(bool value) { casted = value; }

  int castingFrame = 0;

 private:
  TRANSIENT bool casted = false;
};

class MoveParticleEffect : public TimedMovePiece {
 public:
  static constexpr int kAnyClip = INT_MIN;

  /// Fires only while the actor plays that clip, unless it is `kAnyClip`.
  int targetClipNum = kAnyClip;
  ParticleInfo particleEffect;
};

/// A push of the actor itself, authored facing right.
class AppliedForce : public TimedMovePiece {
 public:
  bool resetPreviousVertical = false;
  bool resetPreviousHorizontal = false;
  engine::Vector3 force{0, 0, 0};
  bool useAppliedCurve = false;
  AnimationCurve appliedCurve;
  TRANSIENT bool hEnable = false;
  TRANSIENT bool vEnable = false;
  TRANSIENT engine::Vector3 actualForce{0, 0, 0};
  /// Shapes a curved force from its first use on; the instance keeps it.
  TRANSIENT std::shared_ptr<Pulse> pulse;
};

/// A time-scale effect of `percentage` / 100 for `duration` seconds.
class SlowMoEffect : public TimedMovePiece {
 public:
  float duration = 0;
  float percentage = 0;
};

/// A move's sounds come from the battle sound table; this only marks the frame.
class SoundEffect : public TimedMovePiece {
 public:
  std::string eventName;
  bool soundEffectsToggle = false;
};

class StanceChange : public TimedMovePiece {
 public:
  CombatStances newStance = CombatStances::NormalStance;
};

enum class TransportFace { Self = 0, Target = 1, Route = 2 };

/// A move of the actor to another place. Authored, but nothing fires it.
class Transport : public TimedMovePiece {
 public:
  bool needTarget = false;
  engine::Vector3 offset{0, 0, 0};
  bool isTarget = false;
  TransportFace coordinateFace = TransportFace::Self;
  TransportFace rotateFace = TransportFace::Self;
  float degree = 0;
};

enum class CinematicType { CameraEditor = 0, AnimationFile = 1 };

/// A camera motion of a move, which the battle camera plays when asked.
class CameraMovement {
 public:
  /// The authored fields; the run-time ones start anew.
  CameraMovement Clone() const;

  CinematicType cinematicType = CinematicType::CameraEditor;
  Handle<engine::AnimationClip> animationClip;
  Handle<engine::Template> prefab;
  float camAnimationSpeed = 1;
  float blendSpeed = 100;
  int castingFrame = 0;
  float duration = -1;
  float fieldOfView = 50;
  float camSpeed = 2;
  bool useMayaAnimation = false;
  float myAnimationSpeed = 100;
  float globalAnimationSpeed = 100;
  float startCoverage = -1;
  float endCoverage = -1;
  float startFov = -1;
  float endFov = -1;
  bool previewToggle = false;
  float startTime = 0;

  TRANSIENT bool casted = false;
  TRANSIENT bool over = false;
  /// Real seconds since start-up.
  TRANSIENT float castTimeStamp = 0;
  TRANSIENT int localTimeEffectId = 0;
  TRANSIENT int globalTimeEffectId = 0;
  TRANSIENT engine::Action<> OnCameraRelease;
};

}  // namespace vorda
