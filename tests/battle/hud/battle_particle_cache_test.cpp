/*
 * Checks how battle effect objects are kept, reused and animated. The cache tests drive a bare
 * BattleParticleCache: objects go in through RecycleParticle, come back through GetParticle, and
 * those marked as living are counted until EndBattle. The fade and scroll tests build one object,
 * step frames or seconds, and read its alpha or texture offset. The hook test at the end needs the
 * loaded test battle and a script, and unloads that scene itself because it has no fixture to do
 * so.
 */
#include "battle/hud/battle_particle_cache.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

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
  // The new name must not move the object to another stack: recycled again as "renamed", it still
  // comes back under "spark".
  spark->SetName("renamed");
  cache->RecycleParticle(spark, true);
  EXPECT_EQ(cache->GetParticle("spark"), spark);
  cache->RecycleParticle("", spark, true);
  EXPECT_FALSE(cache->GetParticle(""));
}

TEST_F(BattleParticleCacheTest, TheEndDestroysEveryObjectOnce) {
  const Handle<GameObject> spark = GameObject::Create("spark");
  const Handle<GameObject> idle = GameObject::Create("smoke");
  // Marking does not merge duplicates, so one object stands in the living list three times, and
  // recycling it below puts it in an idle stack without lowering the count. EndBattle thus meets
  // the same object several times and must cope with that.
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
#include "engine/object/time.h"

namespace vorda {
namespace {

TEST(HeroColorController, FadesAlongAHalfCosineAndStopFadeShowsItsLastAlphaUntilTheNextStep) {
  const Handle<HeroColorController> tint = GameObject::Create("figure")->AddComponent<HeroColorController>();
  test::StepFrames();
  // The fade takes its first step at once, with the frame's time.
  tint->FadeOut(1, 0);
  // For a fade of one second the alpha is (cos(pi * t) + 1) / 2: 1 at the start, 0.5 after half a
  // second, 0 at the end.
  EXPECT_NEAR(tint->color.a, (std::cos(std::numbers::pi_v<float> * engine::Time::Delta()) + 1) / 2, 1e-5f);
  EXPECT_LT(tint->color.a, 1);
  test::StepSeconds(0.5);
  // Around the middle the curve falls by about 1.57 a second, so the tolerance covers a frame or
  // two of drift.
  EXPECT_NEAR(tint->color.a, 0.5f, 0.06f);
  // StopFade writes the final alpha but does not end the fade, so IsFadeOver stays false and the
  // next step writes the curve's value back.
  tint->StopFade();
  EXPECT_NEAR(tint->color.a, 0, 0.0001f);
  EXPECT_FALSE(tint->IsFadeOver());
  test::StepFrames();
  EXPECT_GT(tint->color.a, 0.3f) << "the fade goes on from where it was";
  test::StepSeconds(1);
  EXPECT_NEAR(tint->color.a, 0, 0.01f);
  EXPECT_TRUE(tint->IsFadeOver());
}

}  // namespace
}  // namespace vorda

#include "engine/object/reflection.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"

namespace vorda {
namespace {

TEST(ParticleUVAnimator, ScrollsOverAParticlesLifeAndStartsAgainOnlyWhenTheSystemLoops) {
  for (const bool loop : {false, true}) {
    const Handle<GameObject> object = GameObject::Create("glow");
    object->SetActive(false);  // the template's fields are set before it wakes
    const Handle<engine::ParticleSystem> particles = object->AddComponent<engine::ParticleSystem>();
    // With frames of 0.02 s, the fifth scroll at 0.08 s still lies inside this duration and the
    // sixth at 0.10 s lies past it.
    particles->duration = 0.09f;
    particles->startLifetime = {.multiplier = 0.2f};
    particles->loop = loop;
    const Handle<ParticleUVAnimator> scroll = object->AddComponent<ParticleUVAnimator>();
    const engine::Owned<engine::Material> material = engine::MakeOwned<engine::Material>();
    material->SetVector(ParticleUVAnimator::kTextureOffset, {2, 3, 0, 0});
    scroll->material = material;
    scroll->tilingCurveY = AnimationCurve::Linear(0, 0, 1, 2);
    object->SetActive(true);
    ASSERT_NE(particles->SharedMaterial(), Handle<engine::Material>(material));  // a copy of its own
    // The property keeps tiling in x and y and offset in z and w. The material is fetched anew at
    // each call, so the lambda reads what the last frame wrote.
    const auto offset = [&] {
      const Vector4 st = particles->SharedMaterial()->GetVector(ParticleUVAnimator::kTextureOffset);
      return Vector2(st.z, st.w);
    };

    test::StepFrames(5);  // the last scroll at 0.08 s: two fifths of the particle's life
    EXPECT_NEAR(offset().x, 0.4f, 1e-5f) << loop;
    // The Y curve rises from 0 to 2 over the life, so two fifths of it give 0.8, while X, left at
    // its default curve, gives 0.4.
    EXPECT_NEAR(offset().y, 0.8f, 1e-5f) << loop;
    const Vector4 st = particles->SharedMaterial()->GetVector(ParticleUVAnimator::kTextureOffset);
    EXPECT_EQ(Vector2(st.x, st.y), Vector2(2, 3)) << "the tiling is the material's";
    test::StepFrames();  // past the duration
    // A looping system is back at the start of its curve here. One that does not loop holds its
    // last offset instead of going on to 0.5, which 0.10 s of a 0.2 s life would give.
    EXPECT_NEAR(offset().x, loop ? 0 : 0.4f, 1e-5f) << loop;
    EXPECT_NEAR(offset().y, loop ? 0 : 0.8f, 1e-5f) << loop;
  }
}

TEST(ParticleUVAnimator, GivesItsObjectsParticleSystemAlsoWhenItHasNoMaterialToScroll) {
  const Handle<GameObject> object = GameObject::Create("glow");
  const Handle<engine::ParticleSystem> particles = object->AddComponent<engine::ParticleSystem>();
  const Handle<ParticleUVAnimator> scroll = object->AddComponent<ParticleUVAnimator>();
  EXPECT_EQ(scroll->GetParticleSystem(), particles);
}

TEST(ParticleUVAnimator, KeepsTheRendererThatDrawsItsParticlesAsAFieldScriptsRead) {
  EXPECT_NE(engine::ClassOf<ParticleUVAnimator>().FindField("render"), nullptr);
}

}  // namespace
}  // namespace vorda

#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "core/scene/util_scene.h"
#include "engine/scene/template.h"
#include "script/vorda_lua.h"
#include "support/content.h"
#include "support/panels.h"
#include "support/test_battle.h"

namespace vorda {
namespace {

// The hook has no behaviour of its own: a script that takes it over sees each effect object that the battle makes.
TEST(ParticleMarkCanRecycle, SeesEachEffectObjectThatTheBattleMakesAndNoneThatItReuses) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "a script takes the hook over through a hot-fix, which this processor cannot take";
#endif
  test::StartUi();
  ASSERT_TRUE(test::LoadTestBattle());
  const auto effect = test::LoadAsset<engine::Template>("Map/lantern_road_strip");
  // The script function collects the name of each object it is called with in the global table
  // "made", which the second script reads back.
  VordaLua::DoString(
      "made = {}; hotfix(vorda.ParticleMarkCanRecycle, 'CheckCanRecyle', "
      "function(go) made[#made + 1] = go:Name() end)");
  const Handle<GameObject> first = FestraEngine::GetCachedParticle("glow", effect, Vector3(0), Quaternion(1, 0, 0, 0));
  // Recycling between the two requests is what lets the second one reuse the first object, so
  // "glow" is expected once in the list.
  FestraEngine::RecycleParticle(first, false);
  FestraEngine::GetCachedParticle("glow", effect, Vector3(0), Quaternion(1, 0, 0, 0));
  FestraEngine::PrewarmParticle(*FestraEngine::heroList[0], "spark", effect);
  // The first prewarmed "spark" is still idle, so the second call has nothing to make and adds no
  // name.
  FestraEngine::PrewarmParticle(*FestraEngine::heroList[0], "spark", effect);
  // Passing nil takes the hook off before the list is read, so it does not stay in place for later
  // tests.
  const auto seen = VordaLua::DoString(
      "hotfix(vorda.ParticleMarkCanRecycle, 'CheckCanRecyle', nil); "
      "return table.concat(made, ',')");
  EXPECT_EQ(seen.at(0).As<std::string>(), "glow,spark");
  UtilScene::LoadScene("Empty", SceneMode::Single, false);
}

}  // namespace
}  // namespace vorda
