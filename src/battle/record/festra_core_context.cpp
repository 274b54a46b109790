/*
 * Hands out ids to the numeric records of a battle and finds the records again by those ids. The
 * records share one number sequence whatever their kind, and the typed getters all go through the
 * same lookup before they narrow the result. Units have a second map of bare pointers beside the
 * owning one.
 */
#include "battle/record/festra_core_context.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "battle/numeric/hit_damage.h"
#include "battle/numeric/modifier_zion.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "core/formula/expression_parser.h"
#include "core/math/mersenne_twister.h"

namespace vorda {

FestraCoreContext::FestraCoreContext(int randomSeed)
    : BattleMersenneTwister(std::make_shared<MersenneTwister>(randomSeed)), seed(randomSeed) {
  Zion::CurrentParser().LoadSeed(BattleMersenneTwister);
}

int FestraCoreContext::RegisterZionUnit(std::shared_ptr<ZionUnit> zu) {
  // The counter rises before the insertion, so the returned number is the key just used.
  allZionUnits.insert_or_assign(++ZionUnitSeq, std::move(zu));
  return ZionUnitSeq;
}

void FestraCoreContext::RegisterUnit(Unit& u) {
  // An id that is taken leaves the first unit in place and throws. The map does not own the unit,
  // so something else must keep it alive.
  if (!units.try_emplace(u.InstanceId(), &u).second) {
    throw std::logic_error(fmt::format("a unit is registered already under the id {}", u.InstanceId()));
  }
}

ZionUnit* FestraCoreContext::GetZionUnit(int seq) const {
  const auto found = allZionUnits.find(seq);
  return found != allZionUnits.end() ? found->second.get() : nullptr;
}

// A dynamic_cast of null gives null, so an unknown id needs no check of its own.
Unit* FestraCoreContext::GetUnit(int seq) const { return dynamic_cast<Unit*>(GetZionUnit(seq)); }

ModifierZion* FestraCoreContext::GetMod(int seq) const { return dynamic_cast<ModifierZion*>(GetZionUnit(seq)); }

MoveZion* FestraCoreContext::GetMove(int seq) const { return dynamic_cast<MoveZion*>(GetZionUnit(seq)); }

HitDamage* FestraCoreContext::GetHit(int seq) const { return dynamic_cast<HitDamage*>(GetZionUnit(seq)); }

}  // namespace vorda
