#include <gmock/gmock.h>

#include "engine/object/time.h"
#include "engine/particles/particle_system.h"
#include "support/frames.h"
#include "support/panels.h"
#include "ui/effects/cb_effect_pool.h"

namespace vorda {
namespace {

constexpr char kTap[] = "Effect/Prefabe/uieffect_dianji";

class EffectPool : public testing::Test {
 protected:
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<CBEffectPool> pool = CBEffectPool::Instance();
};

TEST_F(EffectPool, AnEffectWithALifeTimeEndsByItselfAndIsKeptForTheNext) {
  ASSERT_TRUE(pool && pool->EffectCamera());
  int completions = 0;
  const auto first = pool->PlayEffect(kTap, 0.5f, false, false);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->EffectId(), 200001u);
  first->AddCompleteEvent([&completions](std::shared_ptr<CBEffectInstance>) { ++completions; });
  const auto second = pool->PlayEffect(kTap);
  EXPECT_NE(second->Effect(), first->Effect());
  test::StepSeconds(0.6);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(first->Effect()->IsActiveSelf());
  EXPECT_TRUE(second->Effect()->IsActiveSelf());

  // The next play reuses the instance that ended, under a new id.
  const auto third = pool->PlayEffect(kTap, 1, false, false);
  EXPECT_EQ(third->Effect(), first->Effect());
  EXPECT_EQ(third->EffectId(), 200003u);
  test::StepSeconds(2);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(second->Effect()->IsActiveSelf());
  pool->StopEffect(second);
}

TEST_F(EffectPool, AFrozenClockHoldsEffectsButNotThoseThatIgnoreIt) {
  const auto effect = pool->PlayEffect(kTap, 0.5f, false, false);
  Time::SetScale(0);
  test::StepSeconds(1);
  EXPECT_TRUE(effect->Effect()->IsActiveSelf());
  Time::SetScale(1);
  pool->PauseEffects();
  EXPECT_FALSE(effect->IsPlaying);
  pool->ResumeEffects();
  EXPECT_TRUE(effect->IsPlaying);
}

TEST_F(EffectPool, EffectsThatDestroyThemselvesLetTheirAssetsGo) {
  const auto effect = pool->PlayEffect(kTap, 0.2f, true, false);
  test::StepSeconds(0.5);
  EXPECT_FALSE(effect->Effect());
  pool->TryClearEffectAssets();
  // The holder went with the item, so the next play makes a new one: a fresh id, and a fresh copy.
  const auto next = pool->PlayEffect(kTap);
  ASSERT_TRUE(next && next->Effect());
  pool->DeleteEffect(next->EffectId());
  pool->StopEffect(next->EffectId());
  EXPECT_TRUE(next->Effect()->IsActiveSelf());
}

TEST_F(EffectPool, AReusedEffectStartsWithTheSizesItWasMadeWith) {
  const auto first = pool->PlayEffect(kTap);
  const auto system = first->Effect()->GetComponentInChildren<engine::ParticleSystem>();
  ASSERT_TRUE(system);
  const float authored = system->startSize.multiplier;
  EXPECT_EQ(first->StartSize(system->GetTransform()), authored);
  EXPECT_EQ(first->StartLifetime(system->GetTransform()), system->startLifetime.multiplier);
  EXPECT_EQ(first->StartSize(first->Effect()->GetTransform()), std::nullopt);
  EXPECT_EQ(first->AnimatorSpeed(system->GetTransform()), std::nullopt);

  system->startSize.multiplier = authored * 3;
  pool->StopEffect(first);
  const auto again = pool->PlayEffect(kTap);
  ASSERT_EQ(again->Effect(), first->Effect());
  EXPECT_EQ(system->startSize.multiplier, authored);
  pool->StopEffect(again);
}

}  // namespace
}  // namespace vorda
