/*
 * Turns an option into a list of actors for an action. It finds a centre from the interaction,
 * then either tests that centre alone or gathers the caster's foes and friends around it. The
 * gathered actors pass through the condition, are sorted and are cut to the count, in that order.
 * Distances travel from the gathering to the sorting in a field on the actors themselves.
 */
#include "battle/units/choose_option.h"

#include <cmath>

#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/numeric/festra_context.h"
#include "battle/numeric/hp.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/units/move_action.h"
#include "battle/units/move_event.h"
#include "battle/units/targetable.h"
#include "engine/scene/transform.h"

namespace vorda {

namespace {

Fix64 HpShare(const Zaku& zaku) {
  const HP& hp = zaku.unit()->hp;
  return hp.CurrentHP() / hp.Max();
}

// Returns -1, 0 or 1; the descending orders negate it.
template <class Key>
int Ascending(Key a, Key b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
}  // namespace

void ChooseOption::OnAfterDeserialize() {
  try {
    exprCondition = ExpressionValue(condition);
  } catch (const std::exception&) {
    // Without this reset a fresh option would keep its initial constant 1 and accept everyone.
    exprCondition = ExpressionValue();
  }
}

ChooseOption ChooseOption::Clone() const { return *this; }

Handle<Zaku> ChooseOption::Centre(Zaku& self, const FestraContext& objs) const {
  switch (targetType) {
    case MoveActionTargetType::Caster: return objs.Caster();
    case MoveActionTargetType::HitReceiver: return objs.Receiver();
    case MoveActionTargetType::Self: return &self;
    case MoveActionTargetType::Captain: return FestraEngine::GetMyCaptain(self);
  }
  // A target type outside the cases has no centre, and so yields no targets.
  return nullptr;
}

bool ChooseOption::Accepts(Zaku& self, const FestraContext& objs, const Zaku& candidate) const {
  ZionContext zctx = ActionContext(self, objs);
  // The candidate is the one part of the context that differs between tests, so a condition can
  // compare it with the caster or the acting unit.
  zctx.target = candidate.unit().get();
  return Zion::EvalWithContext(zctx, exprCondition) > Fix64::Zero;
}

ParamsBuffer<Handle<Zaku>> ChooseOption::GetTargets(Zaku& self, const FestraContext& objs) const {
  ParamsBuffer<Handle<Zaku>> targets;
  const Handle<Zaku> centre = Centre(self, objs);
  if (!targetIsRange) {
    // Range, factions, count, order and includeSelf play no part here, but the condition still
    // does.
    if (centre && Accepts(self, objs, *centre)) targets.Add(centre);
    return targets;
  }
  const Handle<Zaku> caster = objs.Caster();
  // The camp is the caster's even when the centre is another actor, so friend and foe are seen
  // from the caster's side.
  if (centre && caster && caster->targetable) {
    const float cx = centre->GetTransform()->Position().x;
    for (const Handle<Zaku>& candidate : Candidates(caster->targetable->CampSetting())) {
      const float d = std::abs(candidate->GetTransform()->Position().x - cx);
      // The limit is excluded: with a range of 5, an actor 4.9 away stays and one at 5 does not. A
      // range of 0 takes nobody, not even the centre.
      if (!(d < range)) continue;
      targets.Add(candidate);
      // Scratch value on the actor, overwritten by the next choice that finds it in range; Order
      // must read it before then.
      candidate->distanceComparer = d;
    }
  }
  // Walks backwards, so a removal does not shift entries that are still to be tested.
  for (int i = targets.Length() - 1; i >= 0; --i) {
    const Handle<Zaku> candidate = targets[i];
    // The self that includeSelf leaves out is the centre, which need not be the acting actor.
    if ((!includeSelf && candidate == centre) || !Accepts(self, objs, *candidate)) targets.RemoveAt(i);
  }
  Order(targets);
  // Cutting after sorting keeps the best: distances 3, 1 and 2 with a count of 2 leave 1 and 2
  // under Nearest.
  targets.TrimTail(std::min(count, ParamsBuffer<Handle<Zaku>>::SIZE_LIMIT));
  return targets;
}

std::vector<Handle<Zaku>> ChooseOption::Candidates(CampEnum camp) const {
  std::vector<Handle<Zaku>> candidates;
  for (const Handle<Targetable>& targetable :
       FestraEngine::GetTargets(camp, targetFaction).value_or(std::vector<Handle<Targetable>>{})) {
    if (const Handle<Zaku> zaku = targetable ? targetable->GetZaku() : nullptr) candidates.push_back(zaku);
  }
  return candidates;
}

void ChooseOption::Order(ParamsBuffer<Handle<Zaku>>& targets) const {
  using Z = const Handle<Zaku>&;
  switch (order) {
    case ChooseOrder::Nearest:
      targets.Sort([](Z a, Z b) { return Ascending(a->distanceComparer, b->distanceComparer); });
      break;
    case ChooseOrder::Farmost:
      targets.Sort([](Z a, Z b) { return -Ascending(a->distanceComparer, b->distanceComparer); });
      break;
    case ChooseOrder::LowestHp:
      targets.Sort([](Z a, Z b) { return Ascending(a->unit()->hp.CurrentHP(), b->unit()->hp.CurrentHP()); });
      break;
    case ChooseOrder::HighestHp:
      targets.Sort([](Z a, Z b) { return -Ascending(a->unit()->hp.CurrentHP(), b->unit()->hp.CurrentHP()); });
      break;
    case ChooseOrder::LowestHpPercent:
      targets.Sort([](Z a, Z b) { return Ascending(HpShare(*a), HpShare(*b)); });
      break;
    case ChooseOrder::HighestHpPercent:
      targets.Sort([](Z a, Z b) { return -Ascending(HpShare(*a), HpShare(*b)); });
      break;
    // Shuffled before the cut, so a smaller count becomes a random pick.
    case ChooseOrder::Random: targets.Shuffle(); break;
  }
}

}  // namespace vorda
