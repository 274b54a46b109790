/*
 * Steers one actor by thinking once in several updates and leaving the result as requests. Each
 * think presses or withdraws the trigger moves according to contact with living foes. For an actor
 * that is not a hero it also collects the skills that are ready, draws one by weight and presses
 * it once its loading time has passed. The think ends in a walking decision, which is turned into
 * a move order or a stop. A chosen skill and its loading timer persist between thinks, while the
 * candidate list is rebuilt in each.
 */
#include "battle/units/arado.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "battle/actors/control_feeder.h"
#include "battle/actors/hit_box_script.h"
#include "battle/actors/move_set.h"
#include "battle/actors/zaku.h"
#include "battle/content/character_config.h"
#include "battle/content/global_config.h"
#include "battle/engine/festra_engine.h"
#include "battle/numeric/festra_context.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/units/targetable.h"
#include "engine/scene/transform.h"

namespace vorda {

namespace {
// Folds a missing target, a target without an actor and a dead actor into null, so callers need a
// single test.
Handle<Zaku> LivingActor(const Handle<Targetable>& target) {
  const Handle<Zaku> actor = target ? target->GetZaku() : nullptr;
  return actor && !actor->isDead ? actor : nullptr;
}
}  // namespace

void Arado::OnCreate() { zaku = GetComponent<Zaku>(); }

void Arado::DoSomeUpdate(float targetDeltaTime) {
  accTime += targetDeltaTime;
  // A think sets the timer to thinkFrameCount, so with 6 the next five calls return here and the
  // sixth thinks. The timer starts at 0, so the first call thinks at once.
  if (--thinkingTimer > 0) return;
  // Cooldowns and loading advance by the time of all updates since the last think, not just by
  // this one.
  const int decision = TestTriggerAndSkills(accTime);
  if (decision == -1) {
    StartMove(FestraEngine::ConfigOrDefaults().retreatSpeed, -1);
  } else if (decision == 0) {
    StopMove();
  } else {
    StartMove(1.0f, 1);
  }
  thinkingTimer = thinkFrameCount;
  accTime = 0;
}

int Arado::TestTriggerAndSkills(float dt) {
  // An actor without a targetable gets no foes: its trigger moves are then withdrawn and no skill
  // becomes a candidate.
  const std::vector<Handle<Targetable>> foes = zaku->targetable
                                                   ? FestraEngine::GetPotentialTargets(zaku->targetable->CampSetting())
                                                         .value_or(std::vector<Handle<Targetable>>{})
                                                   : std::vector<Handle<Targetable>>{};
  chosenCache.clear();
  bool basicAttackInReach = false;
  ControlFeeder& feeder = *zaku->ControlFeeder();
  const Handle<MoveSet> moveSet = zaku->MoveSet();
  const std::vector<Handle<MoveInfo>> moves = moveSet ? moveSet->moves : std::vector<Handle<MoveInfo>>{};
  for (const Handle<MoveInfo>& move : moves) {
    if (!move) continue;
    if (move->inputType == InputType::Trigger) {
      const bool touches = TestMoveTrigger(foes, *move);
      if (touches && move->IsBasicAttack) basicAttackInReach = true;
      if (touches) {
        feeder.SetCurrentFrameTrigger(move->entityID.GUID_STR());
      } else {
        feeder.UnsetCurrentFrameTrigger(move->entityID.GUID_STR());
      }
    } else if (move->inputType == InputType::AiTrigger && !zaku->isHero) {
      // Ticking comes before the tests below, so cooldowns keep running while another skill is
      // loading or no foe is in reach.
      move->moveAi.Tick(dt);
      if (chosenMove || !TestMoveTrigger(foes, *move) || !move->moveAi.IsCoolDown()) continue;
      ZionContext zctx;
      zctx.caster = zaku->unit().get();
      zctx.self = zctx.caster;
      if (Zion::EvalWithContext(zctx, move->moveAi.exprCondition) > Fix64::Zero) chosenCache.push_back(move);
    }
  }
  // Runs after the loop, because the draw needs the weights of all candidates.
  if (!zaku->isHero) ChooseSkill(dt);
  int decision = 1;
  // Retreat outranks stopping: a ranged actor with a foe too near backs off even when its basic
  // attack would reach.
  if (NeedRetreat()) {
    decision = -1;
  } else if (NeedStop() || basicAttackInReach) {
    decision = 0;
  }
  if (FestraEngine::CheckReachBoundary(*zaku, static_cast<float>(decision))) decision = 0;
  return decision;
}

void Arado::ChooseSkill(float dt) {
  // A skill chosen further down is not charged for this think; its loading starts to count at the
  // next one.
  if (chosenMove && loadingTimer > 0) loadingTimer -= dt;
  if (!chosenMove) {
    float sum = 0;
    for (const Handle<MoveInfo>& move : chosenCache) sum += move->moveAi.weight;
    if (sum > 0) {
      const float draw = FestraEngine::RandomRange(0.0f, sum);
      // The first candidate owns the top of the range, the last the bottom.
      for (const Handle<MoveInfo>& move : chosenCache) {
        // With weights 3 and 1 the sum is 4. The first step lowers it to 1, so draws from 1 up
        // take the first skill, three in four; lower draws fall to the second, where the sum is 0.
        sum -= move->moveAi.weight;
        if (draw >= sum) {
          chosenMove = move;
          loadingTimer = move->moveAi.loadingTime;
          break;
        }
      }
    }
  }
  // A loading time of 0 passes this test in the same think that chose the skill.
  if (chosenMove && loadingTimer <= 0) {
    loadingTimer = 0;
    zaku->ControlFeeder()->SetAiTrigger(chosenMove->entityID.GUID_STR());
    FestraContext ctx;
    ctx.SetCaster(zaku);
    chosenMove->moveAi.CD(ctx);
    // Frees the choice, so that the next think collects candidates again.
    chosenMove = nullptr;
  }
}

bool Arado::TestMoveTrigger(const std::vector<Handle<Targetable>>& targets, const MoveInfo& move) const {
  for (const Handle<Targetable>& target : targets) {
    const Handle<Zaku> foe = LivingActor(target);
    if (!foe || !foe->GetHitBoxScript()) continue;
    for (const HitBox& box : foe->GetHitBoxScript()->HitBoxes()) {
      const Vector3 contact =
          HitBoxScript::TestSingleRect(box, foe->mirror, move.triggerBox, zaku->mirror, zaku->GetTransform());
      // The squared length tells a contact from the zero vector without a square root.
      if (glm::dot(contact, contact) > 0) return true;
    }
  }
  return false;
}

bool Arado::FoeWithin(float distance) const {
  if (!zaku->targetable) return false;
  const float x = zaku->GetTransform()->Position().x;
  for (const Handle<Targetable>& target :
       FestraEngine::GetPotentialTargets(zaku->targetable->CampSetting()).value_or(std::vector<Handle<Targetable>>{})) {
    const Handle<Zaku> foe = LivingActor(target);
    // Measures along x alone, to the foe's edge and not its centre. The comparison is strict, so a
    // distance of 0 finds nobody.
    if (foe && foe->GetHitBoxScript() && std::abs(x - foe->GetHitBoxScript()->GetXEdge()) < distance) return true;
  }
  return false;
}

bool Arado::NeedRetreat() const { return zaku->thisInfo->isRange && FoeWithin(zaku->thisInfo->range); }

bool Arado::NeedStop() const { return zaku->thisInfo->isStopRange && FoeWithin(zaku->thisInfo->stopRange); }

void Arado::StartMove(float speed, int forward) {
  const Vector3 right = zaku->GetTransform()->Rotation() * Vector3(1, 0, 0);
  // The mirror turns forward into a side: with a mirror of -1, a retreat of -1 gives 1 and moves
  // along the actor's right axis.
  zaku->Move(right * static_cast<float>(forward * zaku->mirror), speed);
}

void Arado::StopMove() { zaku->StopMoving(); }

}  // namespace vorda
