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
