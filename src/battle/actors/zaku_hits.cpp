// Being struck: the rules and events of a strike, push, stun and hit freeze; the stun's release; death.
#include <glm/geometric.hpp>

#include "battle/actors/hit_box_script.h"
#include "battle/actors/move_set.h"
#include "battle/actors/physics_script.h"
#include "battle/actors/zaku.h"
#include "battle/content/character_config.h"
#include "battle/content/global_config.h"
#include "battle/engine/festra_engine.h"
#include "battle/herald/herald.h"
#include "battle/hud/actor.h"
#include "battle/numeric/festra_context.h"
#include "battle/numeric/hit_damage.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/tag_system.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/record/festra_core_context.h"
#include "battle/record/festra_core_env.h"
#include "battle/units/modifier.h"
#include "battle/units/targetable.h"
#include "engine/clock/timeline.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "ui/effects/effect_group.h"
#include "ui/widgets/effects/developer_aids.h"

namespace vorda {

namespace {
using Reserved = TagSystem::ReservedTag;
// The amounts asked of the ON_DAMAGE_APPLY rule in GetHit; ApplyRuleCaptures gets each by its key
// and shows it as a number.
constexpr std::string_view kDamageCaptures[] = {"heal", "damage", "damage_vamp"};
// Seconds between the death and the actor's leaving.
constexpr float kDeathDelay = 1.5f;

bool HasTag(const Flags256& tags, std::string_view reserved) {
  return Flags256::Compare(tags, FestraEngine::DigestTag(reserved)) >= 1;
}

// Each "any" flag waives its own test, and all three tests must pass. Without a stroke box, a link
// passes only if it accepts any stroke box.
bool CounterLinkMatches(const FrameLink& link, const Hit& hit, const HitBox* stroke) {
  return (link.anyHitStrength || hit.hitStrength == link.hitStrength) &&
         (link.anyStrokeHitBox || (stroke && stroke->type == link.hitBoxType)) &&
         (link.anyHitType || hit.hitType == link.hitType);
}

// Seconds are taken as they stand; the frame kinds are held to at least one frame, so a negative
// advantage still stuns. At 60 fps, an advantage of 5 with 13 frames remaining gives 18 frames, or
// 0.3 s; an advantage of -20 with 13 remaining gives -7, raised to 1 frame.
float StunSeconds(const Hit& hit, int remainingFrames) {
  if (hit.hitStunType == HitStunType::Seconds) return hit.hitStunOnHit;
  const int frames = hit.hitStunType == HitStunType::Frames ? static_cast<int>(hit.hitStunOnHit)
                                                            : hit.frameAdvantageOnHit + remainingFrames;
  return static_cast<float>(std::max(frames, 1)) / static_cast<float>(FestraEngine::ConfigOrDefaults().fps);
}
}  // namespace

// The rules run at three stages: ON_MOVE_HIT before counters are looked at, ON_DAMAGE once the
// tags are gathered, and ON_DAMAGE_APPLY after the real damage is worked out. All of them share
// one context and one HitDamage, so the order decides what each stage can see. The caster, the
// move, the hit and its damage must exist; the modifier may be none. The context borrows plain
// pointers and must not outlive the call.
void Zaku::GetHit(Handle<Zaku> caster, Handle<MoveInfo> move, const std::shared_ptr<Hit>& hit, Handle<Modifier> mod,
                  int remainingFrames, Vector3 location) {
  HitDamage& hd = *hit->hitDamage;
  ZionContext zctx;
  zctx.caster = caster->unitRecord.get();
  zctx.receiver = unitRecord.get();
  zctx.self = zctx.caster;
  zctx.move = move->GetMoveZion().get();
  zctx.hit = &hd;
  zctx.mzion = mod ? mod->GetModifierZion().get() : nullptr;
  OnGetHit();
  Physics()->StopMoving();
  move->TryTriggerMoveFirstHit(zctx.caster, zctx.receiver, &hd);
  zctx.evnt = Zion::EventType::ON_MOVE_HIT;
  Zion::ApplyRule(zctx);
  // The height of the contact is dropped because PlayHitParticle adds half the figure's height to
  // the strike point itself.
  location.y = 0;
  hitStunDeceleration = 0;

  // A counter link is open from its first active frame up to, but not including, its last: with 3
  // and 8, frames 3 to 7 count. A matching link makes both itself and the move cancelable. If it
  // also disables the impact, the strike ends here, before damage, events, push and stun, though
  // ON_MOVE_HIT has already run.
  if (currentMove) {
    for (FrameLink& link : currentMove->frameLinks) {
      const int frame = currentMove->currentFrame;
      if (link.linkType != LinkType::CounterMove || frame < link.activeFramesBegin || frame >= link.activeFramesEnd) {
        continue;
      }
      if (!CounterLinkMatches(link, *hit, hitBoxScript ? hitBoxScript->GetStrokeHitBox() : nullptr)) continue;
      link.cancelable = true;
      currentMove->cancelable = true;
      if (link.disableHitImpact) {
        if (hitBoxScript) hitBoxScript->ResetHit();
        return;
      }
    }
  }

  // The hit keeps its HitDamage between strikes, so the tags start from empty; otherwise those of
  // an earlier strike would stay in. The union of caster, receiver, move and hit tags later picks
  // the reaction clip and the particle, shake and freeze effects.
  hd.currentHitTags = Flags256::EMPTY;
  hd.currentHitTags.Union(caster->casterTags);
  hd.currentHitTags.Union(receiverTags);
  hd.currentHitTags.Union(zctx.move->moveTags);
  hd.currentHitTags.Union(hd.hitTags);
  zctx.evnt = Zion::EventType::ON_DAMAGE;
  Zion::ApplyRule(zctx);

  FestraContext ctx;
  ctx.SetCaster(caster);
  ctx.move = move;
  ctx.hit = hit;
  ctx.SetReceiver(this);
  ctx.modifier = mod;
  // Damage takes precedence: a hit with damage 10 and heal 5 raises the damage pair alone, and one
  // with neither raises nothing. The block flag also mutes the evade and critical events below,
  // but not OnAttacked or OnAttackLand.
  if (!hit->blockDamageEvent) {
    if (hd.damage > Fix64::Zero) {
      caster->Broadcast(MoveEventType::OnDealDamage, ctx);
      Broadcast(MoveEventType::OnTakeDamage, ctx);
    } else if (hd.heal > Fix64::Zero) {
      caster->Broadcast(MoveEventType::OnDealHeal, ctx);
      Broadcast(MoveEventType::OnTakeHeal, ctx);
    }
  }
  if (const Handle<FestraCoreEnv> env = FestraCoreEnv::Current()) Unit::CalculateRealDamage(*env->core, zctx);
  // Read only after the ON_DAMAGE rule and the damage calculation, so that a critical or miss tag
  // added by either is seen.
  const bool critical = HasTag(hd.currentHitTags, Reserved::CRITICAL);
  const bool miss = HasTag(hd.currentHitTags, Reserved::MISS);
  if (miss && !hit->blockDamageEvent) {
    caster->Broadcast(MoveEventType::OnEvaded, ctx);
    caster->BroadcastTeamate(MoveEventType::OnTeamateEvaded, ctx);
    Broadcast(MoveEventType::OnEvade, ctx);
    BroadcastTeamate(MoveEventType::OnTeamateEvade, ctx);
  }
  if (critical && !hit->blockDamageEvent) {
    caster->Broadcast(MoveEventType::OnCritical, ctx);
    caster->BroadcastTeamate(MoveEventType::OnTeamateCritical, ctx);
    Broadcast(MoveEventType::OnCriticaled, ctx);
    BroadcastTeamate(MoveEventType::OnTeamateCriticaled, ctx);
  }
  zctx.evnt = Zion::EventType::ON_DAMAGE_APPLY;
  Zion::ApplyRule(zctx, kDamageCaptures, &Zaku::ApplyRuleCaptures);
  Broadcast(MoveEventType::OnAttacked, ctx);
  // The flag sits on the move, not on the hit, so a move that strikes three targets raises this
  // for the first alone until the flag is cleared.
  if (!move->OnAttackLandEventTriggered) {
    move->OnAttackLandEventTriggered = true;
    caster->Broadcast(MoveEventType::OnAttackLand, ctx);
  }

  // The push is authored facing right and turned by the caster's side: x of 5 from a caster with
  // mirror -1 becomes -5. An actor in the middle of a move is pushed but not stunned. One that
  // died during the rules above must skip the reaction, which would replace its death clip and
  // could shorten its long stun.
  if (!isHitEffectImmune() && hit->hitType != HitType::NoEffect && !miss) {
    const Vector3& push = hit->pushForce;
    Physics()->AddForce({push.x * static_cast<float>(caster->mirror), push.y, push.z});
    if (!currentMove && !isDead && hd.damage > Fix64::Zero) PlayHitReaction(*hit, hd, remainingFrames);
  }

  // Lets the same hit strike this receiver again after the interval. The closure shares ownership
  // of the hit, which therefore lives until the reset has run.
  if (hit->maxHitCount >= 2) {
    const Handle<Zaku> receiver = this;
    FestraEngine::Plan(hit->spaceBetweenHits, [hit, receiver] { hit->ResetHit(receiver); });
  }
  FestraEngine::QueryHitParticleEffects(
      hd.currentHitTags, [&](HitParticleEffectOptions& option) { PlayHitParticle(option, *caster, location); });
  FestraEngine::QueryHitShakeEffects(hd.currentHitTags, &FestraEngine::PlayShake);
  FestraEngine::QueryHitFreezeEffects(hd.currentHitTags, [&](HitFreezeEffectOptions& option) {
    // The option gives the speed in percent. With 20 and 0.1 s, both fighters run at 0.2 for 0.1
    // s, and the receiver's stun is cut by 0.2 * 0.1 = 0.02 s.
    hit->freezeAnimationSpeed = option.animationSpeed * 0.01f;
    hit->freezingTime = option.freezingTime;
    CreateRelativeLocalTimeScale(hit->freezeAnimationSpeed, hit->freezingTime);
    caster->CreateRelativeLocalTimeScale(hit->freezeAnimationSpeed, hit->freezingTime);
    stunTime -= hit->freezeAnimationSpeed * hit->freezingTime;
  });
  if (hitBoxScript) hitBoxScript->ResetHit();
}

// Called by GetHit for a living actor without a move that took damage. The stun itself is set even
// when there is no move set to play a clip from.
void Zaku::PlayHitReaction(const Hit& hit, HitDamage& hd, int remainingFrames) {
  currentSubState = SubStates::Stunned;
  const float seconds = StunSeconds(hit, remainingFrames);
  // A shorter stun does not cut a longer one: with 0.5 s left, a new 0.3 s changes nothing unless
  // the hit resets the previous stun.
  if (hit.resetPreviousHitStun || seconds > stunTime) stunTime = seconds;
  if (moveSet && moveSet->currentMoveSetData) {
    BasicMoveInfo& getHit = moveSet->basicMoves->getHitNormally;
    currentHitAnimation = GetHitAnimation(*moveSet->currentMoveSetData, getHit, hd.currentHitTags);
    // A get-hit move fitted to the stun needs the length of its clip, which throws when it has none and would leave
    // the strike without its unlock, its effects and the reset of the hit boxes: such a move is then not played.
    if (!getHit.autoSpeed || moveSet->AnimationExists(getHit.name)) {
      // Fits the clip to the stun: a length of 0.6 s in a stun of 0.3 s plays at speed 2.
      const float speed = getHit.autoSpeed ? moveSet->GetAnimationLengh(getHit.name) / seconds : getHit.animationSpeed;
      moveSet->PlayBasicMove(getHit, currentHitAnimation,
                             FestraEngine::ConfigOrDefaults().hitOptions.resetAnimationOnHit);
      moveSet->SetAnimationSpeed(currentHitAnimation, speed);
      if (hitBoxScript) hitBoxScript->HideHitBoxes(getHit.invincible, true);
    }
  }
  if (hit.isHardStun) GetHardStunned();
}

// Listeners on this actor hear the event first, then one move acts on it. A passive event goes to
// the move that the context's receiver is performing, which may be a teammate's; any other goes to
// the move in the context.
void Zaku::Broadcast(MoveEventType eventType, const FestraContext& ctx) {
  if (const auto entry = eventTable.find(eventType); entry != eventTable.end()) {
    // A copy: a listener may change the table.
    const engine::Signal<const FestraContext&> listeners = entry->second;
    listeners(ctx);
  }
  if (MoveEventTypeDesc::IsPassive(eventType)) {
    const Handle<Zaku> receiver = ctx.Receiver();
    if (receiver && receiver->currentMove) receiver->currentMove->EventAct(this, eventType, ctx);
  } else if (ctx.move) {
    ctx.move->EventAct(this, eventType, ctx);
  }
}

void Zaku::BroadcastTeamate(MoveEventType eventType, const FestraContext& ctx) {
  if (!teammatesRefList) return;
  // A copy: an event may change the side.
  const std::vector<Handle<Zaku>> side = *teammatesRefList;
  for (const Handle<Zaku>& mate : side) {
    // Death is tested at each step, so a mate killed by an earlier mate's event is passed over.
    if (mate && !mate->isDead) mate->Broadcast(eventType, ctx);
  }
}

// D1 to D3 raise their own event and then the general OnSelfD; a special returns early and raises
// OnSelfSp alone.
void Zaku::BroadCastSelfD(SkillInput d) {
  FestraContext ctx;
  ctx.SetCaster(this);
  switch (d) {
    case SkillInput::D1: Broadcast(MoveEventType::OnSelfD1, ctx); break;
    case SkillInput::D2: Broadcast(MoveEventType::OnSelfD2, ctx); break;
    case SkillInput::D3: Broadcast(MoveEventType::OnSelfD3, ctx); break;
    case SkillInput::SP: Broadcast(MoveEventType::OnSelfSp, ctx); return;
    default: return;
  }
  Broadcast(MoveEventType::OnSelfD, ctx);
}

// Here the context names the mate who played the skill, while the event is raised on this actor. A
// special raises the general OnTeamateD as well, unlike in BroadCastSelfD.
void Zaku::BroadCastTeamateD(Handle<Zaku> caster, SkillInput d) {
  FestraContext ctx;
  ctx.SetCaster(caster);
  switch (d) {
    case SkillInput::D1: Broadcast(MoveEventType::OnTeamateD1, ctx); break;
    case SkillInput::D2: Broadcast(MoveEventType::OnTeamateD2, ctx); break;
    case SkillInput::D3: Broadcast(MoveEventType::OnTeamateD3, ctx); break;
    case SkillInput::SP: Broadcast(MoveEventType::OnTeamateSp, ctx); break;
    default: return;
  }
  Broadcast(MoveEventType::OnTeamateD, ctx);
}

Vector3 Zaku::TestCollision(const Hit* hit, const std::vector<HurtBox>& hurtBoxes, int hurtMirror) {
  // The zero vector stands for no contact, which PlayHitParticle also relies on.
  return hitBoxScript ? hitBoxScript->TestCollision(hit, hurtBoxes, hurtMirror) : Vector3(0);
}

Handle<Transform> Zaku::GetAttachTransform(AttachType t) const {
  switch (t) {
    case AttachType::Ground: return GroundPos;
    case AttachType::BodyDown: return BodyDown;
    case AttachType::Shadow: return ShadowPos;
    default: return GetTransform();
  }
}

// Tests one bit of the combined states: 6 (HitEffectImmune and Rooted) passes, 5 (Invulnerable and
// Rooted) does not.
bool Zaku::isHitEffectImmune() const { return (modifierState & static_cast<int>(ModifierState::HitEffectImmune)) != 0; }

bool Zaku::isAirHit() { return !Physics()->IsGrounded(); }

void Zaku::ApplyStun(float dt) {
  if (hitStunDeceleration > 0 && !currentMove) {
    hitStunDeceleration -= dt;
    if (moveSet) moveSet->SetAnimationNormalizedSpeed(currentHitAnimation, hitStunDeceleration);
  }
  stunTime -= dt;
  if (stunTime > 0) {
    const Handle<Actor> actor = moveSet ? moveSet->Actor() : nullptr;
    const AnimationData* playing = actor ? actor->currentAnimationData() : nullptr;
    // Once a reaction clip that does not loop is over 99% done, the hard stun clip takes over, so
    // the figure does not stand on a finished clip. A looping clip is left alone. Animation data
    // can come only from a move set, so the move set needs no second test.
    if (isHardStunned && playing && playing->wrapMode != WrapMode::Loop && playing->normalizedTime > 0.99f) {
      BasicMoveInfo& hardStun = moveSet->basicMoves->hardStun;
      moveSet->PlayBasicMove(hardStun, true);
      if (hitBoxScript) hitBoxScript->HideHitBoxes(hardStun.invincible, true);
    }
  }
  // A hit freeze may also have taken the stun to 0 or below, which releases it too.
  if (stunTime <= 0) ReleaseStun();
}

void Zaku::ReleaseStun() {
  currentSubState = SubStates::Resting;
  // Time may have run below zero; clearing it keeps the remainder out of the comparison with the
  // next stun.
  stunTime = 0;
  comboHits = 0;
  isHardStunned = false;
  Physics()->ResetWeight();
  if (hitBoxScript) hitBoxScript->HideHitBoxes(false, true);
}

void Zaku::GetHardStunned() {
  // A further hard hit during the same stun must not create a second particle. ReleaseStun and
  // PlayDeathAni clear the flag.
  if (isHardStunned) return;
  isHardStunned = true;
  FestraEngine::CreateStunParticle(*this);
}

std::string Zaku::GetHitAnimation(const MoveSetData& msData, const BasicMoveInfo& hitMove,
                                  const Flags256& context) const {
  const HitAnimationOptions* options[] = {&msData.optClip1, &msData.optClip2, &msData.optClip3,
                                          &msData.optClip4, &msData.optClip5, &msData.optClip6};
  int best = 1;
  int bestScore = std::max(Flags256::Compare(options[0]->flags, context), 0);
  for (int k = 2; k <= 6; ++k) {
    const int score = Flags256::Compare(options[k - 1]->flags, context);
    // Strictly greater, so the earlier clip wins a tie: scores 0, 2, 2, 1, 0, 0 choose clip 2. The
    // floor of 0 on the first score keeps clip 1 against negative ones. The final lookup needs a
    // move set, which PlayHitReaction has checked.
    if (score > bestScore) {
      best = k;
      bestScore = score;
    }
  }
  return moveSet->GetAnimationString(hitMove, best);
}

void Zaku::PlayHitParticle(HitParticleEffectOptions& option, const Zaku& attacker, Vector3 strikePoint) {
  // The zero vector is no contact.
  if (glm::dot(strikePoint, strikePoint) < 1e-10f || !option.hitParticle || HitParticleCountMax()) return;
  // Either the attach point, or the strike point raised by half the scaled height: height 1.6 at
  // size 1.25 lifts it by 1.
  const Vector3 position = option.attachToPosition
                               ? GetAttachTransform(option.attachType)->Position()
                               : strikePoint + Vector3(0, thisInfo->height * thisInfo->size * 0.5f, 0);
  const Handle<GameObject> particle = FestraEngine::GetCachedParticle(option.ParticleCachedName(), option.hitParticle,
                                                                      position, attacker.GetTransform()->Rotation());
  if (!particle) return;
  particle->SetActive(true);
  particle->SetName(option.ParticleCachedName());
  FestraEngine::SetParticleMirror(*this, particle);
  // Only a group on the particle itself orders it and sounds its cues; one further down is the child's own. A test
  // battle is silent unless its developer switch asks for the hits' sounds.
  const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour;
  if (particle->GetComponent<EffectGroup>() && (!engine || !engine->isTest || TestSoundCtrl::Hit)) {
    ExtentionNorra::RunTimeSetting(particle, _CellRuntimeProperty._chactor_order(),
                                   static_cast<int>(option._RespawnType), GetTransform()->Position().z);
    EffectGroup::PlaySfx(particle);
  }
  StartRoutine(WaitToDestoryParticle(particle, option.killTime));
}

// Amounts are rounded up, so 12.1 shows as 13. Healing is passed as a negative number, which tells
// it from damage. The vamp amount appears over the caster, without the hit's tags; the others
// appear over the receiver.
void Zaku::ApplyRuleCaptures(const ZionContext& zctx, std::string_view key, Fix64 value) {
  const int amount = Fix64::Ceiling(value).GetIntValue();
  const Handle<Zaku> receiver = zctx.receiver ? zctx.receiver->GetZaku() : nullptr;
  const Flags256 hitTags = zctx.hit ? zctx.hit->currentHitTags : Flags256::EMPTY;
  const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour;
  if (!engine) return;
  if (key == "heal" && receiver) {
    engine->CastFloating(*receiver, -amount, hitTags);
  } else if (key == "damage" && receiver) {
    engine->CastFloating(*receiver, amount, hitTags);
  } else if (key == "damage_vamp" && zctx.caster && zctx.caster->GetZaku()) {
    engine->CastFloating(*zctx.caster->GetZaku(), -amount, Flags256::EMPTY);
  } else if (key == "local_shield_absorbed" && receiver) {
    engine->CastFloating(*receiver, amount, Zion::HitTagSystem().Convert(Reserved::SHIELD));
  }
}

// An inactive actor is just marked dead. For an active one the order matters: the modifiers are
// removed after the death events, so they are still carried while those run, and isDead is set
// last, because BroadcastTeamate skips the dead and the first-death test reads it. A repeated call
// replays the clip but does not plan a second departure or notify the Herald again.
void Zaku::OnUnitDie(const FestraContext& ctx) {
  if (GetGameObject()->IsActiveInHierarchy()) {
    PlayDeathAni();
    isDeathAnimPlaying = true;
    if (const std::shared_ptr<ZionUnit> killer = ctx.CasterUnit()) {
      Broadcast(MoveEventType::OnDeath, ctx);
      BroadcastTeamate(MoveEventType::OnTeamateDeath, ctx);
      if (const Handle<Zaku> caster = ctx.Caster()) caster->Broadcast(MoveEventType::OnKill, ctx);
    }
    if (targetable) targetable->StartRoutine(targetable->OnDisableCo());
    if (!isDead) {
      // Counted on the actor's own clock: at half speed the 1.5 s take 3 s of the battle's time.
      Plan(kDeathDelay, Bind(this, &Zaku::GoDie));
      const StageContext stage{this, nullptr};
      if (isHero && mirror > 0) Herald::Broadcast(Herald::LorkeEventType::OnHeroDie, stage);
      Herald::Broadcast(Herald::LorkeEventType::OnDie, stage);
    }
    RemoveAllModifiers();
  }
  isDead = true;
}

void Zaku::PlayDeathAni() {
  killCurrentMove();
  currentSubState = SubStates::Stunned;
  // Long enough that ApplyStun does not release the actor before GoDie takes it away. The hard
  // stun flag is cleared because ApplyStun would otherwise swap the finished death clip for the
  // hard stun one.
  stunTime = 9999;
  isHardStunned = false;
  if (moveSet) moveSet->PlayBasicMove(moveSet->basicMoves->die, true);
  if (hitBoxScript) hitBoxScript->HideHitBoxes(true, true);
}

void Zaku::GoDie() {
  isDeathAnimPlaying = false;
  // An actor in display mode stays on the field after its death clip; one that is already inactive
  // has nothing left to remove.
  if (GetGameObject()->IsActiveInHierarchy() && !DisplayMode) RemoveFromGame();
}

}  // namespace vorda
