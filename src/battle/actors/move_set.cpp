/*
 * Turns a character's move data into named animations and decides which move may start next.
 * ChangeMoveStances selects a stance's move set, fillMoves builds a fresh Actor and registers the
 * clips with it, and the playback methods address that Actor by the same names. For attacks,
 * GetMove and GetNextMove pass candidates through TestMoveExecution, which checks input,
 * conditions and links and returns an instance or the move already stored. Playback needs the
 * Actor and basicMoves, so a stance that has a move set must be chosen first.
 */
#include "battle/actors/move_set.h"

#include <fmt/format.h>

#include <stdexcept>

#include "battle/actors/control_feeder.h"
#include "battle/actors/hit_box_script.h"
#include "battle/actors/physics_script.h"
#include "battle/actors/zaku.h"
#include "battle/content/global_config.h"
#include "battle/engine/festra_engine.h"
#include "battle/hud/actor.h"
#include "battle/numeric/modifier_zion.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/record/festra_core_env.h"
#include "battle/units/modifier.h"
#include "engine/anim/animator.h"
#include "engine/object/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace vorda {

namespace {
bool SharesBit(SkillInput a, SkillInput b) { return (a & b) != SkillInput::None; }
}  // namespace

void MoveSet::OnCreate() {
  if (const Handle<Transform> parent = GetTransform()->Parent()) zaku = parent->GetGameObject()->GetComponent<Zaku>();
  hitBoxScript = GetGameObject()->AddComponent<HitBoxScript>();
  // Handed over directly, so HitBoxScript::OnFirstFrame finds it set and skips its own search.
  hitBoxScript->zaku = zaku;
  if (!zaku || !zaku->thisInfo) return;
  hitBoxScript->SetHitBoxes(zaku->thisInfo, GetTransform());
  // Starting from the reserved stance lets the first change to another stance get past the
  // equality test in ChangeMoveStances and build the clips.
  zaku->thisInfo->SetCurrentCombatStance(CombatStances::ReservedStance);
}

void MoveSet::OnFirstFrame() {
  // actor is created by fillMoves, so there is nothing to mirror until a stance has been chosen.
  if (actor && zaku) actor->SetMirror(zaku->mirror < 0);
}

// Needs a zaku with a thisInfo; neither is checked here.
CharacterConfig& MoveSet::Character() const { return *zaku->thisInfo; }

void MoveSet::ChangeMoveStances(CombatStances newStance) {
  CharacterConfig& character = Character();
  // Repeating the current stance changes nothing, so its passives are not removed and added again.
  if (newStance == character.CurrentCombatStance()) return;
  for (const MoveSetData& data : character.moveSets) {
    if (data.combatStance != character.CurrentCombatStance()) continue;
    for (const Handle<MoveInfo>& move : data.attackMoves) {
      if (!move) continue;
      for (const Handle<Modifier>& modifier : move->modifiers) {
        if (modifier && modifier->passive) zaku->RemoveModifierNamesWhat(modifier->entityid);
      }
    }
  }
  // A stance without a move set keeps the old moves and clips, but not the old stance's passives.
  MoveSetData* found = nullptr;
  for (MoveSetData& data : character.moveSets) {
    if (data.combatStance == newStance) {
      found = &data;
      break;
    }
  }
  if (!found) return;
  // basicMoves and currentMoveSetData point into character.moveSets, so that vector must not be
  // resized while they are in use. fillMoves reads both basicMoves and moves, hence the
  // assignments before the call.
  basicMoves = &found->basicMoves;
  moves = found->attackMoves;
  fillMoves();
  for (const Handle<MoveInfo>& move : moves) {
    if (!move) continue;
    for (const Handle<Modifier>& modifier : move->modifiers) {
      if (!CheckPassiveCondition(modifier)) continue;
      const Handle<Modifier> instance = FestraEngine::GetModifier(modifier);
      if (!instance) continue;
      // Duration and stack count are written before AddModifier, so the modifier arrives with them
      // already set.
      instance->duration = 0;
      Zion::SetZionValue(ZionContext::Empty, *instance->GetModifierZion(), "mod_stack", ExpressionValue(Fix64::One));
      zaku->AddModifier(zaku, nullptr, instance);
    }
  }
  // Updated last, since the removal loop above finds the outgoing passives by the old stance. The
  // passive conditions are therefore evaluated while the character still reports that stance.
  character.SetCurrentCombatStance(newStance);
  currentMoveSetData = found;
}

bool MoveSet::CheckPassiveCondition(Handle<Modifier> modifier) const {
  if (!modifier || !modifier->passive) return false;
  ZionContext zctx;
  zctx.caster = zaku->unit().get();
  zctx.self = zctx.caster;
  // The owner is both caster and self. The result must be strictly positive: 0 fails.
  return Zion::EvalWithContext(zctx, modifier->passiveCondition) > Fix64::Zero;
}

void MoveSet::fillMoves() {
  // The old Actor goes before the new one is added, so clips of the previous stance do not mix
  // with the new ones. The Animator, in contrast, is kept and only added when absent.
  if (const Handle<vorda::Actor> old = GetComponent<vorda::Actor>()) engine::DestroyNow(Handle<Component>(old));
  if (!GetComponent<engine::Animator>()) GetGameObject()->AddComponent<engine::Animator>();
  actor = GetGameObject()->AddComponent<vorda::Actor>();
  actor->zaku = zaku;
  actor->defaultTransitionDuration = Character().blendingTime;
  // The first idle clip serves twice: here as the looping default, and below as "idle" with its
  // own wrap mode.
  actor->SetDefaultClip(basicMoves->idle.clip1, "default", basicMoves->idle.animationSpeed, WrapMode::Loop);
  for (const Handle<MoveInfo>& move : moves) {
    if (move) fillOneMove(*move, false);
  }
  setBasicMoveAnimation(basicMoves->idle, "idle", BasicMoveReference::Idle);
  setBasicMoveAnimation(basicMoves->walk, "walk", BasicMoveReference::Walk);
  setBasicMoveAnimation(basicMoves->run, "run", BasicMoveReference::Run);
  setBasicMoveAnimation(basicMoves->getHitNormally, "getHit", BasicMoveReference::GetHitNormally);
  setBasicMoveAnimation(basicMoves->victory, "victory", BasicMoveReference::Victory);
  setBasicMoveAnimation(basicMoves->failure, "failure", BasicMoveReference::Failure);
  setBasicMoveAnimation(basicMoves->hardStun, "hardstun", BasicMoveReference::HardStun);
  setBasicMoveAnimation(basicMoves->die, "die", BasicMoveReference::Die);
  // Shares the Walk reference, so while it plays currentBasicMove reads Walk, and a
  // basicMoveLimitation cannot tell the two apart.
  setBasicMoveAnimation(basicMoves->backMove, "backMove", BasicMoveReference::Walk);
}

void MoveSet::fillOneMove(MoveInfo& move, bool linkLevel) {
  if (linkLevel) return;
  // A move gets its clip either by name, where the first match in skeletonAnimationClips wins, or
  // from its own handle. Extra clips are passed on only in the second case. A move for which no
  // clip is found is left unregistered without an error.
  if (move.initWithName) {
    for (const Handle<AnimationClip>& clip : Character().skeletonAnimationClips) {
      if (clip && clip->ClipName() == move.animationClipName) {
        attachAnimation(clip, move.CachedName(), move.animationSpeed, move.wrapMode, {}, true);
        return;
      }
    }
    return;
  }
  if (move.animationClip) {
    attachAnimation(move.animationClip, move.CachedName(), move.animationSpeed, move.wrapMode, move.extraAnimationClips,
                    true);
  }
}

void MoveSet::setBasicMoveAnimation(BasicMoveInfo& basicMove, const std::string& animName,
                                    BasicMoveReference reference) {
  // Without a first clip the whole basic move is skipped, variants 2 to 6 included, and its name
  // and reference stay as they were. Otherwise both are written into the move's data, because
  // PlayBasicMove and playBasicMove read them from there.
  if (!basicMove.clip1) return;
  basicMove.reference = reference;
  basicMove.name = animName;
  attachAnimation(basicMove.clip1, AddBasicMoveNameMapping(animName, 1), basicMove.animationSpeed, basicMove.wrapMode,
                  {}, false);
  for (int n = 2; n <= 6; ++n) {
    const Handle<AnimationClip> clip = RefClip(basicMove, n);
    if (!clip) continue;
    // Idle variants play through once; only the first idle clip keeps the configured wrap mode.
    const WrapMode wrapMode = animName == "idle" ? WrapMode::Once : basicMove.wrapMode;
    attachAnimation(clip, AddBasicMoveNameMapping(animName, n), basicMove.animationSpeed, wrapMode, {}, false);
  }
}

void MoveSet::attachAnimation(Handle<AnimationClip> clip, const std::string& animName, float speed, WrapMode wrapMode,
                              std::vector<Handle<AnimationClip>> extraClips, bool isSpecial) {
  actor->AddClip(clip, animName, speed, wrapMode, std::move(extraClips), isSpecial);
}

std::string MoveSet::AddBasicMoveNameMapping(const std::string& name, int clipNum) {
  // The first clip keeps the bare name and the others get a suffix: "idle" with clipNum 3 gives
  // "idle_3", stored at index 2. clipNum must lie between 1 and 6, the range GetAnimationString
  // reads back.
  std::string clipName = clipNum == 1 ? name : fmt::format("{}_{}", name, clipNum);
  basicMoveNameMapping[name][clipNum - 1] = clipName;
  return clipName;
}

Handle<AnimationClip> MoveSet::RefClip(const BasicMoveInfo& basicMove, int clipNum) {
  switch (clipNum) {
    case 2: return basicMove.clip2;
    case 3: return basicMove.clip3;
    case 4: return basicMove.clip4;
    case 5: return basicMove.clip5;
    case 6: return basicMove.clip6;
    // Any other number yields the first clip, so a caller that must tell a bad number apart checks
    // the range itself.
    default: return basicMove.clip1;
  }
}

std::string MoveSet::GetAnimationString(const BasicMoveInfo& basicMove, int clipNum) const {
  const auto mapped = basicMoveNameMapping.find(basicMove.name);
  // Every miss falls back to the base name, which is also the name of the first clip.
  if (clipNum < 1 || clipNum > 6 || mapped == basicMoveNameMapping.end() || !RefClip(basicMove, clipNum)) {
    return basicMove.name;
  }
  const std::string& entry = mapped->second[clipNum - 1];
  return entry.empty() ? basicMove.name : entry;
}

bool MoveSet::IsBasicMovePlaying(const BasicMoveInfo& basicMove) {
  for (int n = 1; n <= 6; ++n) {
    if (RefClip(basicMove, n) && IsAnimationPlaying(GetAnimationString(basicMove, n))) return true;
  }
  return false;
}

bool MoveSet::IsAnimationPlaying(const std::string& name, float weight) { return actor->IsPlaying(name, weight); }

float MoveSet::GetAnimationLengh(const std::string& name) {
  const AnimationData* data = actor->GetAnimationData(name);
  // An unknown name throws instead of returning 0; AnimationExists can be asked first.
  if (!data || !data->clip) throw std::out_of_range(fmt::format("no clip \"{}\"", name));
  return data->clip->Length();
}

bool MoveSet::AnimationExists(const std::string& name) { return actor->GetAnimationData(name) != nullptr; }

void MoveSet::PlayAnimation(const std::string& name, float blendingTime, float normalizedTime) {
  actor->Play(name, blendingTime, normalizedTime);
}

void MoveSet::SetWalkRunAnimationSpeed(float v) {
  if (engine::Approximately(v, locomotion_speed_multiplier)) return;
  locomotion_speed_multiplier = v;
  // Affects only these locomotion moves; attack speed goes through SetMoveAnimationSpeed.
  for (const BasicMoveInfo* basicMove : {&basicMoves->idle, &basicMoves->run, &basicMoves->walk}) {
    actor->SetNormalizedSpeed(basicMove->name, v);
  }
}

void MoveSet::SetAnimationNormalizedSpeed(const std::string& name, float speed) {
  actor->SetNormalizedSpeed(name, speed);
}

void MoveSet::SetMoveAnimationSpeed(float v) {
  if (engine::Approximately(v, move_speed_multiplier)) return;
  move_speed_multiplier = v;
  actor->SetMoveAnimationSpeed(v);
}

void MoveSet::SetAnimationSpeed(float speed) {
  // Any speed below 1 sets the flag, not just 0. A later call with 1 or more leaves it set;
  // RestoreAnimationSpeed clears it.
  if (speed < 1) animationPaused = true;
  actor->SetSpeed(speed);
}

void MoveSet::SetAnimationSpeed(const std::string& name, float speed) { actor->SetSpeed(name, speed); }

void MoveSet::RestoreAnimationSpeed() {
  actor->RestoreSpeed();
  animationPaused = false;
}

float MoveSet::GetAnimationSpeed() const { return actor->GetSpeed(); }

float MoveSet::GetAnimationSpeed(const std::string& name) { return actor->GetSpeed(name); }

void MoveSet::SetAnimationPosition(const std::string&, float normalizedTime) {
  // The name is ignored: the position applies to whichever clip is current.
  actor->SetCurrentClipPosition(normalizedTime);
}

float MoveSet::GetCurrentClipPosition() const { return actor->GetCurrentClipPosition(); }

float MoveSet::GetAnimationTime(int animFrame, const MoveInfo* move) const {
  if (!move) return 0;
  const float t = static_cast<float>(animFrame) / static_cast<float>(FestraEngine::ConfigOrDefaults().fps);
  // A negative speed counts back from the end of the clip. At 60 fps, frame 30 is 0.5 s, so a 2 s
  // clip at speed -1 gives 1.5 s. The clip must exist in this case, while a positive speed does
  // not touch it.
  if (move->animationSpeed < 0) return move->animationClip->Length() + move->animationSpeed * t;
  return move->animationSpeed * t;
}

float MoveSet::GetAnimationNormalizedTime(int animFrame, const MoveInfo* move) const {
  if (!move) return 0;
  const float x = static_cast<float>(animFrame) / static_cast<float>(move->totalFrames);
  return move->animationSpeed < 0 ? x + 1 : x;
}

void MoveSet::PlayBasicMove(BasicMoveInfo& basicMove) { PlayBasicMove(basicMove, basicMove.name); }

void MoveSet::PlayBasicMove(BasicMoveInfo& basicMove, bool replay) { PlayBasicMove(basicMove, basicMove.name, replay); }

void MoveSet::PlayBasicMove(BasicMoveInfo& basicMove, const std::string& clipName, bool replay) {
  // A value above -1 was left by the previous basic move's blendingOut. It is used for one play,
  // forces a replay, and is then reset to -1.
  if (overrideNextBlendingValue > -1) {
    PlayBasicMove(basicMove, clipName, overrideNextBlendingValue, true);
    overrideNextBlendingValue = -1;
  } else {
    const float blending = basicMove.overrideBlendingIn ? basicMove.blendingIn : Character().blendingTime;
    PlayBasicMove(basicMove, clipName, blending, replay);
  }
  // Stored after playing, so it shapes the transition into the next basic move and not into this
  // one. With blendingOut 0.3, the next move blends in over 0.3 whatever its own blendingIn says.
  if (basicMove.overrideBlendingOut) overrideNextBlendingValue = basicMove.blendingOut;
}

void MoveSet::PlayBasicMove(BasicMoveInfo& basicMove, const std::string& clipName, float blendingTime, bool replay) {
  // A clip that is already playing is left to run, and currentBasicMove and the particle effect
  // stay untouched too.
  if (!replay && IsAnimationPlaying(clipName)) return;
  PlayAnimation(clipName, blendingTime);
  playBasicMove(basicMove);
}

void MoveSet::playBasicMove(BasicMoveInfo& basicMove) {
  if (!GetGameObject()->IsActiveInHierarchy()) return;
  zaku->currentBasicMove = basicMove.reference;
  if (!basicMove.particleEffect.prefab) return;
  // The callback can outlive this component, so it holds a handle that it tests before use and a
  // copy of the reference, not the BasicMoveInfo itself.
  const Handle<MoveSet> self = this;
  const BasicMoveReference reference = basicMove.reference;
  FestraEngine::CreateParticle(*zaku, nullptr, basicMove.particleEffect,
                               [self, reference] { return self && self->KeepsBasicMoveParticle(reference); });
}

bool MoveSet::KeepsBasicMoveParticle(BasicMoveReference reference) const {
  // The particle is kept only while the same basic move is current and no attack move has taken
  // over.
  return GetGameObject()->IsActiveInHierarchy() && zaku && zaku->currentBasicMove == reference && !zaku->currentMove;
}

Handle<MoveInfo> MoveSet::GetMove(Handle<MoveInfo> currentMove, SkillInput gesture) {
  // The first candidate that passes wins, so the order of attackMoves sets the priority.
  for (const Handle<MoveInfo>& move : moves) {
    if (!move) continue;
    if (const Handle<MoveInfo> instance = TestMoveExecution(move, currentMove, gesture, false)) return instance;
  }
  return nullptr;
}

// No buffer entry matches None, so Command moves drop out and only moves started by triggers can
// pass.
Handle<MoveInfo> MoveSet::GetAiMove(Handle<MoveInfo> currentMove) { return GetMove(currentMove, SkillInput::None); }

Handle<MoveInfo> MoveSet::GetNextMove(Handle<MoveInfo> currentMove) {
  for (const FrameLink& link : currentMove->frameLinks) {
    if (link.linkableMoves.empty() || !link.cancelable) continue;
    for (const Handle<MoveInfo>& linkable : link.linkableMoves) {
      // Only links that ignore inputs let a move follow by itself; conditions and frame windows
      // are still tested. currentMove must not be null.
      if (!link.ignoreInputs || !linkable) continue;
      if (const Handle<MoveInfo> instance = TestMoveExecution(linkable, currentMove, SkillInput::None, true)) {
        return instance;
      }
    }
  }
  return nullptr;
}

bool MoveSet::PassesConditions(const MoveInfo& targetMove, const MoveInfo* currentMove) {
  // Conditions are skipped only during a move that is not isLocoCancelable and has a cancelable
  // link to the target with ignorePlayerConditions set. That skip covers silence and the basic
  // attack timer as well.
  const bool checked =
      !currentMove || currentMove->isLocoCancelable || !searchMove(targetMove.entityID, currentMove->frameLinks, true);
  if (!checked) return true;
  const PlayerConditions& conditions = targetMove.selfConditions;
  if (!ValidateMoveStances(conditions, *zaku) || !ValidadeBasicMove(conditions, *zaku) ||
      !ValidateModifiers(conditions, *zaku) || !ValidateConditionExp(conditions, *zaku)) {
    return false;
  }
  return targetMove.IsBasicAttack ? ValidateBasicAttack(*zaku) : !zaku->isSilented();
}

Handle<MoveInfo> MoveSet::TestMoveExecution(Handle<MoveInfo> targetMove, Handle<MoveInfo> currentMove,
                                            SkillInput gesture, bool ignoreInput) {
  const ControlFeeder& feeder = *zaku->ControlFeeder();
  const bool pressed = feeder.GetCurrentInput(gesture);
  if (!ignoreInput && targetMove->inputType == InputType::Command && !pressed) return nullptr;
  // A move with predecessors can start only out of one of them, so never from idle, where
  // currentMove is null.
  if (!targetMove->previousMoves.empty() &&
      !(currentMove && searchMove(currentMove->entityID, targetMove->previousMoves))) {
    return nullptr;
  }
  if (!ignoreInput) {
    const std::string& id = targetMove->entityID.GUID_STR();
    switch (targetMove->inputType) {
      case InputType::AiTrigger:
        // With no trigger set, the empty optional differs from every id and the move is refused.
        if (feeder.CurrentAiTrigger() != id) return nullptr;
        break;
      case InputType::Trigger:
        if (std::ranges::find(feeder.CurrentFrameTiggers(), id) == feeder.CurrentFrameTiggers().end()) return nullptr;
        break;
      case InputType::Command:
        // The gesture tried must be the move's own, not just present in the buffer. If entry 0
        // holds D1 and D2 and D1 is being tried, a move triggered by D2 waits for its own turn.
        if (!SharesBit(gesture, targetMove->triggerGesture)) return nullptr;
        break;
    }
  }
  if (!PassesConditions(*targetMove, currentMove.Get())) return nullptr;
  // A stored move is returned as it is, without a second instance. This comes after the conditions
  // but before the frame window, so the current frame does not matter for it.
  if (zaku->storedMove && zaku->storedMove->entityID.Is(targetMove->entityID)) return zaku->storedMove;
  // While another move runs, the target needs one of four ways in: isSuperCutin on itself,
  // isLocoCancelable on the current move, a link whose window is open, or the AnyMove buffer type.
  if (!targetMove->isSuperCutin && currentMove && !currentMove->isLocoCancelable &&
      !searchMove(targetMove->entityID, currentMove->frameLinks, currentMove->currentFrame) &&
      FestraEngine::ConfigOrDefaults().executionBufferType != ExecutionBufferType::AnyMove) {
    return nullptr;
  }
  return InstantiateMove(targetMove);
}

Handle<MoveInfo> MoveSet::InstantiateMove(Handle<MoveInfo> targetMove) {
  const Handle<MoveInfo> instance = MoveInfo::InstantiateMove(targetMove, false);
  if (instance) instance->RegisterZion(FestraCoreEnv::Current());
  return instance;
}

bool MoveSet::searchMove(const EntityID& moveId, const std::vector<Handle<MoveInfo>>& moves) {
  return std::ranges::any_of(moves, [&](const Handle<MoveInfo>& move) { return move && move->entityID.Is(moveId); });
}

bool MoveSet::searchMove(const EntityID& moveId, const std::vector<FrameLink>& frameLinks, bool ignoreConditions) {
  return std::ranges::any_of(frameLinks, [&](const FrameLink& link) {
    // The bool overload ignores frames, while the int overload below tests them, so the type of
    // the third argument decides which rule applies.
    return link.cancelable && (!ignoreConditions || link.ignorePlayerConditions) &&
           searchMove(moveId, link.linkableMoves);
  });
}

bool MoveSet::searchMove(const EntityID& moveId, const std::vector<FrameLink>& frameLinks, int currentFrame) {
  const int buffer = FestraEngine::ConfigOrDefaults().executionBufferTime;
  return std::ranges::any_of(frameLinks, [&](const FrameLink& link) {
    const bool inWindow = link.activeFramesBegin <= currentFrame && currentFrame < link.activeFramesEnd;
    // The buffer opens the window early but does not extend its end. With frames 10 to 20 and a
    // buffer of 4, frames 6 to 19 pass.
    const bool inBuffer = link.activeFramesBegin - buffer <= currentFrame && currentFrame < link.activeFramesEnd;
    return (inWindow || inBuffer) && searchMove(moveId, link.linkableMoves);
  });
}

bool MoveSet::ValidateMoveStances(const PlayerConditions& conditions, Zaku& zaku) {
  if (conditions.possibleMoveStates.empty()) return true;
  const bool grounded = zaku.Physics()->IsGrounded();
  // One entry that accepts the whole situation is enough; permissions from different entries are
  // not combined. A resting actor in the air needs standBy and inAir on the same entry.
  for (const PossibleMoveStates& entry : conditions.possibleMoveStates) {
    if (zaku.currentSubState == SubStates::Resting && !entry.standBy) continue;
    if (zaku.currentSubState == SubStates::Moving && !entry.moving) continue;
    if (!grounded && !entry.inAir) continue;
    if (zaku.currentSubState == SubStates::Stunned && !entry.stunned) continue;
    if (!zaku.isHardStunned || entry.hardStunned) return true;
  }
  return false;
}

bool MoveSet::ValidadeBasicMove(const PlayerConditions& conditions, const Zaku& zaku) {
  return conditions.basicMoveLimitation.empty() ||
         std::ranges::find(conditions.basicMoveLimitation, zaku.currentBasicMove) !=
             conditions.basicMoveLimitation.end();
}

bool MoveSet::ValidateModifiers(const PlayerConditions& conditions, const Zaku& zaku) {
  // All required modifiers must be present; an empty list passes.
  return std::ranges::all_of(conditions.requireModifier,
                             [&](const RequireModifier& required) { return zaku.HasModifier(required); });
}

bool MoveSet::ValidateConditionExp(const PlayerConditions& conditions, const Zaku& zaku) {
  ZionContext zctx;
  zctx.caster = zaku.unit().get();
  zctx.self = zctx.caster;
  // The move is the one being performed, not the candidate, and is null when the actor is idle.
  zctx.move = zaku.currentMove ? zaku.currentMove->GetMoveZion().get() : nullptr;
  return Zion::EvalWithContext(zctx, conditions.exprCondition) > Fix64::Zero;
}

bool MoveSet::ValidateBasicAttack(const Zaku& zaku) { return zaku.basicAtkTimer <= 0; }

}  // namespace vorda
