// What an actor does each frame and each fixed step, and how it chooses and starts its next move.
#include <algorithm>
#include <cmath>

#include "battle/actors/control_feeder.h"
#include "battle/actors/move_set.h"
#include "battle/actors/physics_script.h"
#include "battle/actors/zaku.h"
#include "battle/content/global_config.h"
#include "battle/engine/festra_engine.h"
#include "battle/hud/actor.h"
#include "battle/numeric/unit.h"
#include "battle/units/arado.h"
#include "core/math/mersenne_twister.h"
#include "engine/clock/timeline.h"
#include "engine/object/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace vorda {

namespace {
float LocalDelta(Handle<engine::Timeline> timeline) { return timeline ? timeline->DeltaTime() : engine::Time::Delta(); }
}  // namespace

void Zaku::DoUpdate() {
  if (!_started) return;
  const float mainDelta = FestraEngine::MainDelta();
  localRelativeTimeStack.UpdateWithRealTime(engine::Time::Delta());
  localTimeStack.UpdateWithRealTime(engine::Time::Delta());
  const float localDelta = LocalDelta(timeline);
  if (moveSet && moveSet->Actor()) moveSet->Actor()->DoSomeUpdate(localDelta);
  if (!DisplayMode) {
    PhysicsScript& body = *Physics();
    body.ApplyForces(currentMove.Get(), mainDelta);
    if (currentSubState != SubStates::Stunned && !currentMove && body.IsControledMoving() && moveSet) {
      BasicMoveInfo& walk = body.IsForwarding() ? moveSet->basicMoves->run : moveSet->basicMoves->backMove;
      // Asked first so that the walk clip is not started again on each frame of the walk.
      if (!moveSet->IsAnimationPlaying(walk.name)) moveSet->PlayBasicMove(walk);
    }
    body.DoUpdatePhysicalState(mainDelta);
  }
  TryMove();
}

void Zaku::OnlyUpdateAnimation(float dt) {
  if (moveSet && moveSet->Actor()) moveSet->Actor()->DoSomeUpdate(dt);
}

// Only notes the request, which TryMove carries out in DoUpdate. A later Move or StopMoving before
// then replaces it.
void Zaku::Move(const Vector3& towards, float speed) {
  mt = MoveTry::Move;
  direction = towards;
  normalizedSpeed = speed;
}

void Zaku::StopMoving() { mt = MoveTry::Stop; }

void Zaku::TryMove() {
  // Arrival outranks any request, so the actor cannot be walked past its target.
  if (IsTargetPosReached()) {
    Physics()->StopMoving();
    return;
  }
  const MoveTry request = mt;
  // Cleared on reading, so each request is passed to the physics once.
  mt = MoveTry::Null;
  if (request == MoveTry::Move) Physics()->Move(direction, normalizedSpeed);
  if (request == MoveTry::Stop) Physics()->StopMoving();
}

void Zaku::SwitchToTargetPosMoveMode(const Vector3& pos) {
  moveMode = MoveMode::TargetPos;
  targetMovePos = pos;
}

// Only x counts, and multiplying by the facing turns the comparison round for an actor that walks
// towards lower x. With a mirror of -1 and a target at -5, position -3 gives 3 >= 5, not reached,
// and -5.2 gives 5.2 >= 5, reached.
bool Zaku::IsTargetPosReached() const {
  const auto facing = static_cast<float>(mirror);
  return moveMode == MoveMode::TargetPos && GetTransform()->Position().x * facing >= targetMovePos.x * facing;
}

// Puts the actor on its target at once. The mode stays TargetPos, so TryMove goes on stopping the
// actor until RestoreStandardMoveMode is called or a new target is set.
void Zaku::PortBangBang() {
  if (moveMode != MoveMode::TargetPos) return;
  GetTransform()->SetPosition(targetMovePos);
  Physics()->StopMoving();
}

void Zaku::RestoreStandardMoveMode() {
  moveMode = MoveMode::Standard;
  targetMovePos = Vector3(0);
}

// Pausing sets a speed rather than always freezing: 0.2 plays on slowly, and a negative speed is
// raised to 0.
void Zaku::PausePlayAnimation(bool pause, float animSpeed) {
  if (isDummy || !moveSet) return;
  if (pause) {
    moveSet->SetAnimationSpeed(std::max(animSpeed, 0.0f));
  } else {
    moveSet->RestoreAnimationSpeed();
  }
}

void Zaku::DoSomeUpdate() {
  const float localDelta = LocalDelta(timeline);
  const float mainDelta = FestraEngine::MainDelta();
  if (!_started) return;
  if (!isDummy && !DisplayMode && pilot) {
    pilot->DoSomeUpdate(localDelta);
    basicAtkTimer -= mainDelta * unitRecord->Lookup("atk_speed").ToFloat();
    // Held at 0, so idle time does not build up credit towards the next attack.
    if (basicAtkTimer <= 0) basicAtkTimer = 0;
    // Runs before the input is read, so a move stored by translateInput in this step is first
    // considered in the next one.
    resolveMove(localDelta);
    translateInput();
    IdleFallBack(localDelta);
    // Also when a hit freeze has already taken the stun to 0 or below: that releases it.
    if (currentSubState == SubStates::Stunned && !isDead) ApplyStun(localDelta);
  }
  // A move that resolveMove has just started is read in the same step. Dummies skip the block
  // above but still have their move read.
  if (currentMove) ReadMove(currentMove, localDelta);
  if (!isDummy && !DisplayMode) {
    ModifierDurationUpdate(localDelta);
    unitRecord->DoSomeUpdate(localDelta);
  }
}

void Zaku::IdleFallBack(float dt) {
  if (!moveSet) return;
  BasicMoveInfo& idle = moveSet->basicMoves->idle;
  // A walk asked for but not yet carried out by TryMove counts as moving, or the idle clip would
  // cut in just before it.
  const bool aboutToWalk = moveMode == MoveMode::Standard && mt == MoveTry::Move;
  if (!isDead && currentSubState != SubStates::Stunned && !Physics()->IsControledMoving() && !aboutToWalk &&
      !currentMove && !moveSet->IsBasicMovePlaying(idle)) {
    moveSet->PlayBasicMove(idle);
    currentSubState = SubStates::Resting;
  }
  if (!moveSet->IsAnimationPlaying("idle")) {
    afkTimer = 0;
    return;
  }
  afkTimer += dt;
  if (afkTimer < idle.restingClipInterval) return;
  // Reset before the draw, so a variant that the figure lacks costs a full interval before the
  // next try.
  afkTimer = 0;
  const uint32_t draw = FestraEngine::mersenneTwister.NextUInt32(2, 6);
  const long variant = std::lround(static_cast<float>(draw));
  const std::string name = "idle_" + std::to_string(variant);
  if (moveSet->AnimationExists(name)) moveSet->PlayBasicMove(idle, name, false);
}

// The sources are asked in order: the AI trigger, then the gestures in the order of their array,
// then the frame's triggers without a gesture. The first that yields a move ends the search.
void Zaku::translateInput() {
  if (isDead || !moveSet || !controlFeeder) return;
  const GlobalConfig& config = FestraEngine::ConfigOrDefaults();
  const auto buffer = [&] {
    // Frames become seconds: a buffer of 6 frames at 60 fps keeps the stored move for 0.1 s.
    storedMoveTime = static_cast<float>(config.executionBufferTime) / static_cast<float>(config.fps);
  };
  if (controlFeeder->CurrentAiTrigger()) {
    storedMove = moveSet->GetAiMove(currentMove);
    if (storedMove) {
      controlFeeder->confirmAiTrigger();
      buffer();
      return;
    }
  }
  // A move started by a gesture confirms it only as it begins; until then its gesture must not start it again.
  const bool gestureAwaitsStart =
      currentMove && currentMove->inputType == InputType::Command && !currentMove->onMoveStartEventTriggered;
  for (SkillInput gesture : vorda::ControlFeeder::GestureArray) {
    if (!controlFeeder->GetCurrentInput(gesture)) continue;
    if (gestureAwaitsStart && (gesture & currentMove->triggerGesture) != SkillInput::None) continue;
    storedMove = moveSet->GetMove(currentMove, gesture);
    if (storedMove) {
      buffer();
      return;
    }
  }
  if (controlFeeder->CurrentFrameTiggers().empty()) return;
  storedMove = moveSet->GetMove(currentMove, SkillInput::None);
  if (storedMove) buffer();
}

void Zaku::resolveMove(float dt) {
  const ExecutionBufferType bufferType = FestraEngine::ConfigOrDefaults().executionBufferType;
  const auto clearBuffer = [this] {
    storedMove = nullptr;
    storedMoveTime = 0;
  };
  if (storedMoveTime > 0) {
    storedMoveTime -= dt;
    if (storedMoveTime <= 0 && storedMove) {
      storedMoveTime = 0;
      if (bufferType != ExecutionBufferType::NoBuffer) storedMove = nullptr;
    }
  }
  // The current move's own follow-up is taken only when no input is waiting, so the player's
  // choice comes first.
  if (currentMove && !storedMove && moveSet) storedMove = moveSet->GetNextMove(currentMove);
  if (!storedMove) return;
  // The stored move is kept, not dropped, and may still start in a later step if the current one
  // becomes cancelable before the buffer runs out. A super cut-in does not wait.
  if (currentMove && !currentMove->cancelable && !storedMove->isSuperCutin) return;

  bool clearOnRefusal = true;
  // True means that no frame link is needed: for a super cut-in, a locomotion cancel, no current
  // move, or a buffer that accepts any move.
  const bool validate = [&] {
    if (storedMove->isSuperCutin || (currentMove && currentMove->isLocoCancelable)) return true;
    if (currentMove && bufferType == ExecutionBufferType::OnlyMoveLinks) return false;
    return !currentMove || bufferType == ExecutionBufferType::AnyMove;
  }();
  if (!validate && currentMove && bufferType == ExecutionBufferType::NoBuffer) {
    clearBuffer();
    return;
  }
  bool skipValidation = false;
  // There is a current move here, since without one the test above is true.
  if (!validate) {
    bool found = false;
    for (const FrameLink& link : currentMove->frameLinks) {
      if (link.cancelable) {
        // An open link keeps a refused move in the buffer. Buffering can open the link ahead of
        // its first active frame, and the stored move then waits for that frame instead of being
        // lost.
        clearOnRefusal = false;
        if (currentMove->currentFrame >= link.activeFramesBegin) {
          for (const Handle<MoveInfo>& linkable : link.linkableMoves) {
            if (!linkable || !storedMove->entityID.Is(linkable->entityID)) continue;
            // The link counts frames from 1 and the move from 0, so a next startup frame of 1
            // starts the move at its beginning.
            storedMove->overrideStartupFrame = link.nextMoveStartupFrame - 1;
            found = true;
          }
        }
      }
      if (link.ignorePlayerConditions) skipValidation = true;
    }
    if (!found) {
      if (clearOnRefusal) clearBuffer();
      return;
    }
  }
  // These conditions also apply to moves that needed no link, super cut-ins included.
  if (!skipValidation) {
    const PlayerConditions& conditions = storedMove->selfConditions;
    if (!vorda::MoveSet::ValidateMoveStances(conditions, *this) ||
        !vorda::MoveSet::ValidateModifiers(conditions, *this) ||
        !vorda::MoveSet::ValidateConditionExp(conditions, *this)) {
      if (clearOnRefusal) clearBuffer();
      return;
    }
  }
  StartBufferedMove();
}

void Zaku::StartBufferedMove() {
  // Held locally because the kill comes first and storedMove is cleared before the method ends.
  const Handle<MoveInfo> next = storedMove;
  killCurrentMove();
  next->Reset(false);
  currentMove = next;
  currentMove->Retain();
  // A move accepted during a stun ends the stun.
  if (currentSubState == SubStates::Stunned) ReleaseStun();
  storedMove = nullptr;
  storedMoveTime = 0;
}

void Zaku::Plan(float time, Action<> stuff) {
  // Without a timeline the action is dropped, not run at once.
  if (timeline) timeline->Plan(time, std::move(stuff));
}

// Makes one-time parts of a move ready to act again; EndOrLoop calls it when a move wraps round to
// frame 0.
void Zaku::ClearMoveFlags(MoveInfo& move) {
  for (const std::shared_ptr<Hit>& hit : move.hits) {
    hit->isTriggered = false;
    for (TimedHurtBoxes& timed : hit->timedHurtBoxes) timed.isTriggered = false;
  }
  for (LinearProjectile& projectile : move.linearProjectiles) projectile.casted = false;
  for (TrackingProjectile& projectile : move.trackingProjectiles) projectile.casted = false;
  for (SoundEffect& sound : move.soundEffects) sound.SetCasted(false);
  for (SlowMoEffect& slowMo : move.slowMoEffects) slowMo.SetCasted(false);
}

}  // namespace vorda
