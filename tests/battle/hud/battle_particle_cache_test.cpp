#include "battle/hud/battle_particle_cache.h"

#include <gmock/gmock.h>

#include "engine/scene/game_object.h"
#include "support/frames.h"

namespace vorda {
namespace {

class BattleParticleCacheTest : public testing::Test {
 protected:
  BattleParticleCacheTest() {
    cache = GameObject::Create("Particles")->AddComponent<BattleParticleCache>();
    cache->Initialize();
  }
  Handle<BattleParticleCache> cache;
};

TEST_F(BattleParticleCacheTest, IdleObjectsStackByTheNameTheyFirstHad) {
  EXPECT_FALSE(cache->GetParticle("spark"));
  EXPECT_TRUE(cache->GetStackParticles("spark").empty());

  const Handle<GameObject> spark = GameObject::Create("spark");
  cache->RecycleParticle(spark, false);
  EXPECT_FALSE(spark->IsActiveSelf());
  EXPECT_EQ(cache->GetParticle("spark"), spark);
  spark->SetName("renamed");
  cache->RecycleParticle(spark, true);
  EXPECT_EQ(cache->GetParticle("spark"), spark);
  cache->RecycleParticle("", spark, true);
  EXPECT_FALSE(cache->GetParticle(""));
}

TEST_F(BattleParticleCacheTest, TheEndDestroysEveryObjectOnce) {
  const Handle<GameObject> spark = GameObject::Create("spark");
  const Handle<GameObject> idle = GameObject::Create("smoke");
  for (int i = 0; i < 3; ++i) cache->CacheLivingParticles(spark);
  cache->RecycleParticle(spark, false);
  cache->RecycleParticle(idle, false);
  EXPECT_EQ(cache->LivingCount(), 3);
  cache->EndBattle();
  test::StepFrames();
  EXPECT_FALSE(spark);
  EXPECT_FALSE(idle);
  EXPECT_EQ(cache->LivingCount(), 0);
}

}  // namespace
}  // namespace vorda

#include "battle/hud/effect_components.h"

namespace vorda {
namespace {

TEST(HeroColorController, FadesAlongAHalfCosineAndStopFadeEndsItOnItsLastAlpha) {
  const Handle<HeroColorController> tint = GameObject::Create("figure")->AddComponent<HeroColorController>();
  tint->FadeOut(1, 0);
  EXPECT_EQ(tint->color.a, 1);
  test::StepSeconds(0.5);
  EXPECT_NEAR(tint->color.a, 0.5f, 0.03f);
  tint->StopFade();
  EXPECT_NEAR(tint->color.a, 0, 0.0001f);
  EXPECT_TRUE(tint->IsFadeOver());
  test::StepSeconds(0.2);
  EXPECT_NEAR(tint->color.a, 0, 0.0001f);
}

}  // namespace
}  // namespace vorda
