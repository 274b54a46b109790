// Reading the current move frame by frame: its start, its effects, forces, links, projectiles and hits.
#include <cmath>
#include <glm/geometric.hpp>

#include "battle/actors/control_feeder.h"
#include "battle/actors/hit_box_script.h"
#include "battle/actors/move_set.h"
#include "battle/actors/physics_script.h"
#include "battle/actors/zaku.h"
#include "battle/content/character_config.h"
#include "battle/content/global_config.h"
#include "battle/engine/festra_engine.h"
#include "battle/hud/actor.h"
#include "battle/numeric/festra_context.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/units/targetable.h"
#include "core/util/collections.h"
#include "design/sound_configs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "platform/sound/sound_manager.h"
#include "ui/widgets/effects/developer_aids.h"

namespace vorda {

namespace {
void ApplyMoveRule(Zion::EventType event, Unit* caster, MoveInfo& move) {
  ZionContext zctx;
  zctx.evnt = event;
  zctx.caster = caster;
  zctx.move = move.GetMoveZion().get();
  Zion::ApplyRule(zctx);
}

FestraContext MoveContext(Handle<Zaku> caster, Handle<MoveInfo> move) {
  FestraContext ctx;
  ctx.SetCaster(caster);
  ctx.move = move;
  return ctx;
}

// With 5 startup and 3 active frames, reads up to frame 5 are startup, frames 6 to 8 active and
// later ones recovery. A move not yet read, still at Any, begins with startup whatever its frame.
CurrentFrameData NextPhase(const MoveInfo& move) {
  if (move.currentFrameData == CurrentFrameData::Any || move.currentFrame <= move.startUpFrames) {
    return CurrentFrameData::StartupFrames;
  }
  // The first read past startup is active even if the frame has jumped beyond the active range,
  // say from 5 to 12. ReadMove triggers the active event in this phase only, so a long step must
  // not skip it.
  if (move.currentFrameData == CurrentFrameData::StartupFrames) return CurrentFrameData::ActiveFrames;
  return move.currentFrame <= move.startUpFrames + move.activeFrames ? CurrentFrameData::ActiveFrames
                                                                     : CurrentFrameData::RecoveryFrames;
}

// The window includes its first frame and excludes its last. From 20 to 30 with a buffer of 5, it
// is open on frames 20 to 29, or 15 to 29 when the link allows buffering and does not ignore
// inputs.
bool LinkWindowOpen(const FrameLink& link, int frame, int bufferFrames) {
  if (link.activeFramesBegin <= frame && frame < link.activeFramesEnd) return true;
  return link.allowBuffer && !link.ignoreInputs && link.activeFramesBegin - bufferFrames <= frame &&
         frame < link.activeFramesEnd;
}

bool HasCasted(const LinearProjectile& projectile) { return projectile.casted; }
bool HasCasted(const TrackingProjectile& projectile) { return projectile.casted; }
/// The cues of the move's row of the battle sounds, each once from its delay frame on.
void PlayMoveSounds(MoveInfo& move) {
  // A test battle is silent unless its developer switch asks for the attacks' sounds.
  const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour;
  if (engine && engine->isTest && !TestSoundCtrl::NormalAttack) return;
  const BattleSFXConfig* sounds = move.playSoundEffect.empty() ? nullptr : BattleSFXConfig::_()->GetData(move.moveName);
  if (!sounds) return;
  using ExtentionBase::GetAt;
  for (int i = 0; i < std::ssize(move.playSoundEffect); ++i) {
    // The index ties each played flag to the row's columns. With delays 0 and 12, the second cue
    // starts on the first read at frame 12 or later, so a skipped frame does not lose it.
    if (move.playSoundEffect[i] || move.currentFrame < GetAt(sounds->delay, i)) continue;
    SoundManager::Instance()->PlaySFX(GetAt(sounds->cueSheet, i), GetAt(sounds->cueName, i), GetAt(sounds->duration, i),
                                      {});
    move.playSoundEffect[i] = true;
  }
}

}  // namespace

// The frame counter advances last, so after the start everything in one read works on the same
// frame. Casting projectiles or reaching the end can kill the move, which is why the method
// returns at those points.
void Zaku::ReadMove(Handle<MoveInfo> handle, float dt) {
  if (!handle || !GetGameObject()->IsActiveInHierarchy()) return;
  MoveInfo& move = *handle;
  // A negative tick holds the start back until the clock reaches 0. A move that has looped does
  // not start anew.
  if (!move.onMoveStartEventTriggered && move.currentTick >= 0 && !move.islooping) StepMoveStart(move);

  const CurrentFrameData phase = NextPhase(move);
  move.currentFrameData = phase;
  // Moves without hits are left out because StepMoveStart has already applied their ON_MOVE_ACTIVE
  // rule.
  if (phase == CurrentFrameData::ActiveFrames && !move.hits.empty()) move.TryTriggerMoveActive(unitRecord.get());

  for (MoveParticleEffect& effect : move.particleEffects) {
    if (effect.targetClipNum != MoveParticleEffect::kAnyClip && moveSet && moveSet->Actor()) {
      const AnimationData* playing = moveSet->Actor()->currentAnimationData();
      // The effect stays uncast while another clip plays and is tried again on the next read.
      if (!playing || playing->clipNum != effect.targetClipNum) continue;
    }
    // Due from its casting frame on, not just at it, because the frame counter can skip numbers.
    if (effect.Casted() || !effect.particleEffect.prefab || move.currentFrame < effect.castingFrame) continue;
    effect.SetCasted(true);
    // The particle's condition outlives this call, so it holds the actor's handle and a copy of
    // the clip name, not a reference to the move.
    const Handle<Zaku> self = this;
    FestraEngine::CreateParticle(*this, nullptr, effect.particleEffect,
                                 [self, clip = move.CachedName()] { return self && self->KeepsMoveParticle(clip); });
  }
  for (AppliedForce& force : move.appliedForces) {
    if (force.Casted() || force.castingFrame > move.currentFrame) continue;
    force.SetCasted(true);
    const float multiplier = moveSet ? moveSet->move_speed_multiplier : 1;
    Physics()->AddSelfForce(force, static_cast<float>(mirror), multiplier, currentMove->currentFrame,
                            currentMove->totalFrames);
  }
  for (SlowMoEffect& slowMo : move.slowMoEffects) {
    if (slowMo.Casted() || slowMo.castingFrame > move.currentFrame) continue;
    // The percentage becomes a factor: 50 gives 0.5.
    FestraEngine::CreateTimeEffect(slowMo.percentage / 100, slowMo.duration);
    slowMo.SetCasted(true);
  }
  PlayMoveSounds(move);
  if (!isDummy) {
    for (StanceChange& change : move.stanceChanges) {
      if (change.Casted() || change.castingFrame > move.currentFrame) continue;
      if (moveSet) moveSet->ChangeMoveStances(change.newStance);
      change.SetCasted(true);
    }
  }

  const int bufferFrames = FestraEngine::ConfigOrDefaults().executionBufferTime;
  for (FrameLink& link : move.frameLinks) {
    // Links are judged for the coming frame: a window that begins at 20 opens while the current
    // frame is still 19.
    if (!LinkWindowOpen(link, move.currentFrame + 1, bufferFrames)) {
      link.cancelable = false;
      continue;
    }
    // The strike flag is set by the hit check further down, so a HitConfirm link opens on the read
    // after the one that landed the hit.
    const bool confirmed = link.linkType == LinkType::HitConfirm && move.hitConfirmOnStrike && link.onStrike;
    if (link.linkType == LinkType::NoConditions || confirmed) {
      link.cancelable = true;
      move.cancelable = true;
    }
  }
  LocomotionCancelLink& loco = move.locoCancelLink;
  // Happens once per move. The flag lets resolveMove accept a stored move without a matching frame
  // link, though the stored move's own conditions are still checked.
  if (!move.isLocoCancelable && loco.enable && !loco.triggered && move.currentFrame >= loco.frame) {
    move.cancelable = true;
    move.isLocoCancelable = true;
    loco.triggered = true;
  }

  // False means that the current move has been killed, so its hits must not be tested nor its
  // clock advanced.
  if (!CastProjectiles(move)) return;
  if (!isDummy) {
    for (const InvincibleFrames& group : move.invincibleFramesGroups) {
      // Before the group begins, the boxes are left as they are. For a group from 5 to 10 they are
      // hidden on frames 5 to 9, and from 10 on each read passes false to bring them back.
      if (!group.invincible || move.currentFrame < group.activeFramesBegin) continue;
      hitBoxScript->HideHitBoxes(move.currentFrame < group.activeFramesEnd, true);
    }
  }
  CheckHits(move);

  // Tested after the effects and hits, so the read that reaches the last frame is still carried
  // out in full.
  if (move.currentFrame >= move.totalFrames) {
    EndOrLoop(move);
    return;
  }
  // Seconds become frames: 0.02 s at 60 fps advances the tick by 1.2. While the animation is
  // paused, its reduced speed slows the move as well.
  float advance = dt * static_cast<float>(FestraEngine::ConfigOrDefaults().fps);
  if (moveSet && moveSet->animationPaused) advance *= moveSet->GetAnimationSpeed();
  move.currentTick += advance;
  if (move.currentTick > static_cast<float>(move.currentFrame)) {
    // Rounded to the nearest frame. Steps of 1.2 give ticks 1.2, 2.4 and 3.6, hence frames 1, 2
    // and 4: frame 3 is never seen, so frame tests must not rely on equality.
    move.currentFrame = static_cast<int>(std::nearbyint(move.currentTick));
  }
}

// Compares clip names rather than move objects, so the particle also lives on when the next move
// has the same name.
bool Zaku::KeepsMoveParticle(const std::string& clipName) const {
  return GetGameObject()->IsActiveInHierarchy() && currentMove && currentMove->CachedName() == clipName;
}

bool Zaku::StepMoveStart(MoveInfo& move) {
  move.onMoveStartEventTriggered = true;
  // The gesture is used up only as the move begins. Until then translateInput passes over it, so
  // that one press does not start the move twice.
  if (move.inputType == InputType::Command && controlFeeder && controlFeeder->GetCurrentInput(move.triggerGesture)) {
    controlFeeder->ConfirmInputValue();
  }
  Broadcast(MoveEventType::OnMoveStart, MoveContext(this, currentMove));
  if (!isDummy && moveSet) {
    // DoSomeUpdate runs this down at the rate of atk_speed: at 2 it reaches 0 after half a second.
    if (move.IsBasicAttack) basicAtkTimer = 1;
    Physics()->StopMoving();
    const float blending = move.overrideBlendingIn ? move.blendingIn : thisInfo->blendingTime;
    moveSet->PlayAnimation(move.CachedName(), blending,
                           moveSet->GetAnimationNormalizedTime(move.overrideStartupFrame, &move));
    // The length of a clip that the figure lacks cannot be read: such a basic attack keeps its speed, rather than
    // failing the step.
    if (move.IsBasicAttack && moveSet->AnimationExists(move.CachedName())) {
      // A clip of 0.8 s at attack speed 2 gives 1.6, and played that much faster it lasts 0.5 s,
      // the time one attack may take. At 1 or less the clip already fits and is not slowed down.
      const float f = moveSet->GetAnimationLengh(move.CachedName()) * unitRecord->Lookup("atk_speed").ToFloat();
      if (f > 1) {
        move.animSpeedScale = f;
        attackSpeedScale *= f;
        ApplyClockScale();
        move.isAnimSpeedScaled = true;
      }
    }
    if (move.overrideBlendingOut) moveSet->overrideNextBlendingValue = move.blendingOut;
  }
  // Normally the beginning, but a frame link can make the move start further in: resolveMove
  // writes the override when the link is taken.
  move.currentTick = static_cast<float>(move.overrideStartupFrame);
  move.currentFrame = move.overrideStartupFrame;
  ApplyMoveRule(Zion::EventType::ON_MOVE_START, unitRecord.get(), move);
  if (move.hits.empty()) ApplyMoveRule(Zion::EventType::ON_MOVE_ACTIVE, unitRecord.get(), move);
  return true;
}

bool Zaku::CastProjectiles(MoveInfo& move) {
  // A shot without a source or a target ends the move, and the rest of its frame.
  const auto cast = [&](auto& projectiles, auto create) {
    for (auto& projectile : projectiles) {
      if (HasCasted(projectile) || projectile.CastFrame > move.currentFrame) continue;
      // Marked before the shot is created, so a shot that fails is not tried again.
      projectile.casted = true;
      if (!create(this, projectile.projectileData, &move, nullptr)) {
        killCurrentMove();
        return false;
      }
      Broadcast(MoveEventType::OnAttack, MoveContext(this, &move));
    }
    return true;
  };
  // The tracking projectiles are not attempted once a linear one has failed, because the move is
  // already over.
  return cast(move.linearProjectiles, [](auto... shot) { return FestraEngine::CreateLinearProjectile(shot...); }) &&
         cast(move.trackingProjectiles, [](auto... shot) { return FestraEngine::CreateTrackingProjectile(shot...); });
}

void Zaku::CheckHits(MoveInfo& move) {
  for (const std::shared_ptr<Hit>& hit : move.hits) {
    std::optional<std::vector<HurtBox>> activeHurtBoxes;
    // A window that the counter jumped over still gets one check: for frames 10 to 11, going from
    // 9 to 12 tests the hit at 12 because it has not been triggered yet.
    if (move.currentFrame >= hit->activeFramesBegin &&
        (move.currentFrame < hit->activeFramesEnd || !hit->isTriggered)) {
      // Announced once per hit, while the collision test below repeats on each read inside the
      // window.
      if (!hit->isTriggered) Broadcast(MoveEventType::OnAttack, MoveContext(this, &move));
      hit->isTriggered = true;
      if (!hit->hurtBoxes.empty()) CheckHitForActiveHurtBoxes(move, hit, hit->hurtBoxes, activeHurtBoxes);
    }
    for (TimedHurtBoxes& timed : hit->timedHurtBoxes) {
      if (move.currentFrame < timed.activeFramesBegin) continue;
      // Timed boxes follow the same late-check rule with a flag of their own, but do not announce
      // an attack.
      if (move.currentFrame >= timed.activeFramesEnd && timed.isTriggered) continue;
      timed.isTriggered = true;
      if (!timed.hurtBoxes.empty()) CheckHitForActiveHurtBoxes(move, hit, timed.hurtBoxes, activeHurtBoxes);
    }
  }
}

void Zaku::EndOrLoop(MoveInfo& move) {
  WrapMode wrapMode = isDummy                       ? WrapMode::Once
                      : moveSet && moveSet->Actor() ? moveSet->Actor()->defaultWrapMode
                                                    : WrapMode::Once;
  // The move's own wrap mode outranks the figure's; Default leaves the choice to the figure, or to
  // Once for a dummy or an actor without a figure.
  if (move.wrapMode != WrapMode::Default) wrapMode = move.wrapMode;
  if (wrapMode == WrapMode::Loop) {
    move.islooping = true;
    currentMove->currentFrame = 0;
    currentMove->currentTick = 0;
    // Lets hits and projectiles act again in the next round. The start flag is not among those
    // cleared, so the start is not repeated.
    ClearMoveFlags(move);
  } else if (wrapMode == WrapMode::Once) {
    // In a mode other than Loop and Once the move stays current at its end, since ReadMove returns
    // before the clock can advance.
    killCurrentMove();
  }
}

void Zaku::CheckHitForActiveHurtBoxes(MoveInfo& move, const std::shared_ptr<Hit>& hit, std::vector<HurtBox>& hurtBoxes,
                                      std::optional<std::vector<HurtBox>>& activeHurtBoxes) {
  activeHurtBoxes.reset();
  if (hurtBoxes.empty()) return;
  std::vector<Handle<Targetable>> foes;
  // Without a targetable, or when the engine has no list for the camp, there are no foes and
  // nothing is hit.
  if (targetable) foes = FestraEngine::GetPotentialTargets(targetable->CampSetting()).value_or(foes);
  for (const Handle<Targetable>& foe : foes) {
    const Handle<Zaku> z = foe ? foe->GetZaku() : nullptr;
    if (!z || !hit->IsHittable(z) || !z->ValidateHit(*hit)) continue;
    if (!z->hitBoxScript) break;
    for (HurtBox& box : hurtBoxes) box.parent = GetTransform();
    const Vector3 location = z->hitBoxScript->TestCollision(hit.get(), hurtBoxes, mirror);
    // A location of practically zero, shorter than 0.00001, counts as no contact.
    if (glm::dot(location, location) < 0.0000000001f) continue;
    z->GetHit(this, &move, hit, nullptr, move.totalFrames - move.currentFrame, location);
    move.hitConfirmOnStrike = true;
    Vector3 recoil;
    if (hit->useAttackDirection) {
      // Converts degrees to radians and points backwards along the facing: an angle of 0 gives (0,
      // 0, -1), one of 90 about (-1, 0, 0).
      const float a = GetTransform()->EulerAngles().y * 0.017453292f;
      recoil = {-std::sin(a), 0, -std::cos(a)};
    } else {
      // Otherwise the attacker is pushed away from the point of contact.
      recoil = GetTransform()->Position() - location;
    }
    // The vertical part of the force is left out, so the recoil stays horizontal: a force of (4,
    // 6, 0) pushes the attacker back by 4.
    Physics()->AddForce(rotateVectorToDirection({hit->appliedForce.x, 0, hit->appliedForce.z}, recoil));
    hit->RecordHit(z);
  }
  activeHurtBoxes = hurtBoxes;
}

// A target on the ground needs a hit that allows ground, one in the air a hit that allows air. A
// target already stunned accepts only a stunHit.
bool Zaku::ValidateHit(const Hit& hit) {
  const bool grounded = Physics()->IsGrounded();
  if ((!hit.groundHit && grounded) || (!hit.airHit && !grounded)) return false;
  return hit.stunHit || currentSubState != SubStates::Stunned;
}

// The force's x runs along the flattened direction, its z along the horizontal perpendicular, and
// its y is kept. Force (3, 2, 1) towards (0, 0, 5) gives (-1, 2, 3).
Vector3 Zaku::rotateVectorToDirection(const Vector3& force, const Vector3& direction) {
  Vector3 d{direction.x, 0, direction.z};
  // Normalizing a zero vector would divide by zero. Without a horizontal direction, only the
  // vertical part of the force remains.
  if (glm::dot(d, d) > 0) d = glm::normalize(d);
  const Vector3 s = glm::cross(d, Vector3(0, 1, 0));
  return d * force.x + s * force.z + Vector3(0, force.y, 0);
}

}  // namespace vorda
