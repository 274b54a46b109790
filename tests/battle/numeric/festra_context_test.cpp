/*
 * Checks which contents a FestraContext reports as flags: the projectile position from the start,
 * and others once they are set.
 */
#include "battle/numeric/festra_context.h"

#include <gtest/gtest.h>

#include "battle/numeric/local_zion_unit.h"
#include "battle/numeric/zion_context.h"

namespace vorda {
namespace {

TEST(FestraContext, SuppliesWhatItHoldsAndAlwaysAProjectilePosition) {
  FestraContext context;
  EXPECT_EQ(context.GetDesc(), LorkeContextDesc::Projectile);
  EXPECT_TRUE(context.AssertValid(LorkeContextDesc::None));
  EXPECT_FALSE(context.AssertValid(LorkeContextDesc::Caster));

  // A record without an actor is only a record.
  context.SetCasterUnit(std::make_shared<LocalZionUnit>());
  // 544 is 512 + 32, so two flags are set: the projectile's and the caster unit's. Without an
  // actor the Caster flag stays off.
  EXPECT_EQ(static_cast<int>(context.GetDesc()), 544);
  EXPECT_TRUE(context.AssertValid(LorkeContextDesc::CasterUnit));
  EXPECT_FALSE(context.AssertValid(LorkeContextDesc::Caster));
  EXPECT_FALSE(context.Caster());
}

TEST(FestraContext, TakingANumericContextKeepsThePositionAndTheRecords) {
  FestraContext context;
  context.projectilePosition = {1, 2, 0};
  context.SetHitDamage(std::make_shared<LocalZionUnit>());
  // The empty numeric context brings nothing, and what it lacks must not wipe the position or the
  // record of the hit.
  context.FromZionContext(ZionContext::Empty);
  EXPECT_EQ(context.projectilePosition, Vector3(1, 2, 0));
  EXPECT_EQ(context.GetDesc(), LorkeContextDesc::Projectile | LorkeContextDesc::HitDamage);
}

}  // namespace
}  // namespace vorda
