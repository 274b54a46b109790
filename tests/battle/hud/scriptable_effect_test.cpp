// Effects with scripts, spawned by the test scene's battle as a move would spawn them.
#include "battle/hud/scriptable_effect.h"

#include <gmock/gmock.h>

#include "battle/actors/physics_script.h"
#include "battle/actors/zaku.h"
#include "battle/content/hit_options.h"
#include "battle/content/particle_info.h"
#include "battle/engine/festra_engine.h"
#include "core/events/world_event.h"
#include "core/scene/util_scene.h"
#include "design/heroes/painting_config.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/clock/clock.h"
#include "engine/object/reflection.h"
#include "engine/object/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/effects/screen_shock_waves.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "player/card.h"
#include "support/bundles.h"
#include "support/content.h"
#include "support/frames.h"
#include "support/test_battle.h"

namespace vorda {
namespace {

class ScriptableEffectTest : public testing::Test {
 protected:
  void SetUp() override {
    test::StartBundles();
    engine = test::LoadTestBattle();
    ASSERT_TRUE(engine);
    // Shakes and shock waves are read from the camera, so the controller is added to the battle's
    // camera here, and the tests look for both effects through this handle.
    camera = engine::Scenes::FindComponent<engine::Camera>()->GetGameObject()->AddComponent<CameraController2D>();
    WorldEvent::RegisterEvent(EventConfig::BATTLE_CUTIN_SHOW, [this](const CBEvent&) { ++shows; });
    WorldEvent::RegisterEvent(EventConfig::BATTLE_CUTIN_HIDE, [this](const CBEvent&) { ++hides; });
  }
  void TearDown() override { UtilScene::LoadScene("Empty", SceneMode::Single, false); }

  /// A particle of a move whose template is that text.
  ParticleInfo Particle(std::string_view yaml, float duration) {
    // The fixture owns the template and the returned record only points at it. Keeping it in the
    // list makes it last for the whole test, through later spawns from the same record.
    templates.push_back(engine::Template::Load("effect", test::Yaml(yaml)));
    ParticleInfo info;
    info.prefab = templates.back();
    info.duration = duration;
    info.stick = false;
    return info;
  }

  // The scale of the root clock shows whether the battle runs: 0 while a cutin holds it, 1
  // otherwise.
  static float RootScale() { return engine::Clock::Named("root")->LocalTimeScale(); }

  Handle<FestraEngine> engine;
  Handle<CameraController2D> camera;
  std::vector<engine::Owned<engine::Template>> templates;
  int shows = 0;
  int hides = 0;
};

// The Timeline names a clock other than root, so the cutin's own time goes on while the root clock
// stands at 0.
constexpr char kCutin[] = R"(
name: cutin
components:
  Timeline: {globalClockKey: indie}
  CutinEffect: {}
)";

TEST_F(ScriptableEffectTest, ACutinStopsTheBattleForItsTimeAndHidesAtTheEndOfItsOwn) {
  ParticleInfo cutin = Particle(kCutin, 1.5f);
  Zaku& akari = *FestraEngine::heroList[0];
  // The stop takes effect within this call: the show event, the clock and the block flag are
  // checked before any frame is stepped.
  FestraEngine::CreateParticle(akari, nullptr, cutin);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(RootScale(), 0);
  EXPECT_FALSE(engine->blockApplyEnabled);

  // Two times are at work. By 1.3 s the battle already runs again, while the cutin, with a
  // duration of 1.5 s, has not yet hidden. The next step reaches 1.6 s and passes its end.
  test::StepSeconds(1.3);
  EXPECT_EQ(RootScale(), 1);
  EXPECT_TRUE(engine->blockApplyEnabled);
  EXPECT_EQ(hides, 0);
  test::StepSeconds(0.3);
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(shows, 1);
}

TEST(CutinEffectParam, CarriesItsParticlesRecordUnderTheNameScriptsKnow) {
  // The record is looked up by its full nested name, as a string, so renaming the class, its scope
  // or the field breaks this test even where the C++ code still compiles.
  const engine::Class& param = engine::GetClass("vorda::FestraEngine::CutinEffectParam");
  const auto* info = param.FindField("Info");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->field->type, &engine::TypeOf<ParticleInfo>());
}

TEST_F(ScriptableEffectTest, AFoesCutinEndsBeforeItShows) {
  ParticleInfo cutin = Particle(kCutin, 1.5f);
  FestraEngine::CreateParticle(*FestraEngine::aiList[0], nullptr, cutin);
  EXPECT_EQ(shows, 0);
  EXPECT_EQ(RootScale(), 1);
  // The rejected cutin is not lost: its object goes straight to the idle cache under the prefab's
  // name, inactive and ready for another spawn.
  const Handle<GameObject> idle = FestraEngine::GetCachedParticle(cutin.PrefabName());
  ASSERT_TRUE(idle);
  EXPECT_FALSE(idle->IsActiveSelf());
}

// Both layouts carry the heroine; a wide test screen shows the wide one.
constexpr char kCutinWithHeroine[] = R"(
name: cutin_heroine
components:
  CutinEffect: {m_highRootObj: high, m_highSpineHero: high/hero, m_wideRootObj: wide, m_wideSpineHero: wide/hero}
children:
  - {name: high, children: [{name: hero, components: {SkeletonAnimation: {}}}]}
  - {name: wide, children: [{name: hero, components: {SkeletonAnimation: {}}}]}
)";

TEST_F(ScriptableEffectTest, ACutinsHeroinePlaysHerIdleAndLoopsItOnlyAsHerLayoutSays) {
  templates.push_back(engine::Template::Load("cutin_heroine", test::Yaml(kCutinWithHeroine)));
  // The cutin is instantiated by hand and not spawned through a particle, which gives the test a
  // direct handle to its component and to the layout fields that the template fills by child path.
  const Handle<CutinEffect> cutin = engine::Instantiate(templates.back()->Root())->GetComponent<CutinEffect>();
  ASSERT_TRUE(cutin);
  Zaku& akari = *FestraEngine::heroList[0];
  FestraEngine::CreateScriptableEffect(akari, *cutin, {}, Vector3(0), Quaternion(1, 0, 0, 0));
  const Handle<engine::SkeletonAnimation> hero = cutin->m_wideSpineHero;
  // The template gives the skeleton no data, so an asset found here was set by the call above from
  // the heroine's painting.
  EXPECT_TRUE(hero->skeletonDataAsset);
  EXPECT_EQ(hero->animationName, CutinEffect::kAnimation);
  EXPECT_FALSE(hero->loop);
}

TEST_F(ScriptableEffectTest, AReusedCutinShowsNoneOfTheLastHeroineWhenTheNextHasNoPainting) {
  templates.push_back(engine::Template::Load("cutin_heroine", test::Yaml(kCutinWithHeroine)));
  const Handle<CutinEffect> cutin = engine::Instantiate(templates.back()->Root())->GetComponent<CutinEffect>();
  ASSERT_TRUE(cutin);
  Zaku& akari = *FestraEngine::heroList[0];
  FestraEngine::CreateScriptableEffect(akari, *cutin, {}, Vector3(0), Quaternion(1, 0, 0, 0));
  const Handle<engine::SkeletonAnimation> hero = cutin->m_wideSpineHero;
  ASSERT_TRUE(hero->skeletonDataAsset);

  // The configuration row is shared and handed out as const. The test changes it in place, so the
  // old path must be put back, which happens right after the one call that reads it and before the
  // expectation.
  auto& painting =
      *const_cast<PaintingConfig*>(PaintingConfig::_()->GetData(akari.card->PaintingID(), SceneType::Battle));
  const std::string kept = std::exchange(painting.spineRes, "spine/no_such_painting");
  // The same cutin is set up a second time, as a reused one would be. With no painting to load,
  // the asset from the first call must be cleared, or the former heroine would still show.
  FestraEngine::CreateScriptableEffect(akari, *cutin, {}, Vector3(0), Quaternion(1, 0, 0, 0));
  painting.spineRes = kept;
  EXPECT_FALSE(hero->skeletonDataAsset);
}

constexpr char kMask[] = R"(
name: mask
components:
  SpriteRenderer: {}
  MaskFadeout: {}
  vorda::Festra::Effect::Mask: {}
)";

TEST_F(ScriptableEffectTest, AMaskRaisesItsOwnerAboveItUntilItIsRecycled) {
  templates.push_back(engine::Template::Load("mask", test::Yaml(kMask)));
  const Handle<GameObject> copy = engine::Instantiate(templates.back()->Root());
  const Handle<Festra::Effect::Mask> mask = copy->GetComponent<Festra::Effect::Mask>();
  ASSERT_TRUE(mask);
  Zaku& akari = *FestraEngine::heroList[0];
  // The order is noted first because the mask must restore this very value and not some fixed
  // default.
  const int before = akari.CurrentOrderInLayer();
  FestraEngine::CreateScriptableEffect(akari, *mask, {}, Vector3(0), Quaternion(1, 0, 0, 0));
  EXPECT_EQ(akari.CurrentOrderInLayer(), Festra::Effect::Mask::kRaisedOrder);
  // The fade is started by the effect's creation. Nothing in this test calls Play itself.
  EXPECT_TRUE(copy->GetComponent<MaskFadeout>()->IsPlaying());
  // CheckRecycle does more than answer: returning true, it also gives the owner her former order
  // back, so calling it has a lasting effect.
  EXPECT_TRUE(mask->CheckRecycle());
  EXPECT_EQ(akari.CurrentOrderInLayer(), before);
}

TEST_F(ScriptableEffectTest, AShockWaveStartsAtEverySpawnFromTheCacheButNotWhenPrewarmed) {
  ParticleInfo wave = Particle("{name: wave, components: {ShockWaveEffect: {radius: 2, speed: 0.4}}}", 0.1f);
  Zaku& akari = *FestraEngine::heroList[0];
  FestraEngine::PrewarmParticle(akari, wave);
  // The wave component may be absent from the camera, which counts as no waves. After the
  // prewarming this must still give 0, since an object made in advance has not been shown.
  const auto waves = [&] {
    const auto found = camera->GetComponent<engine::ScreenShockWaves>();
    return found ? found->WaveCount() : 0;
  };
  EXPECT_EQ(waves(), 0);
  FestraEngine::CreateParticle(akari, nullptr, wave);
  // At 0.2 s the first effect is past its duration of 0.1 s and back in the cache, so the second
  // spawn reuses it. Both waves are still counted, so a wave outlives the object that started it.
  test::StepSeconds(0.2);
  FestraEngine::CreateParticle(akari, nullptr, wave);
  EXPECT_EQ(waves(), 2);
}

TEST_F(ScriptableEffectTest, ALighterShakeNeverInterruptsAHeavierOneAndAnEqualOneReplacesIt) {
  HitShakeOptions heavy;
  heavy.Weight = 5;
  heavy.Duration = 0.5f;
  HitShakeOptions light = heavy;
  light.Weight = 2;
  FestraEngine::PlayShake(heavy);
  EXPECT_EQ(FestraEngine::weight, 5);
  // The weight in force belongs to the shake that is running, so a refused lighter shake must
  // leave it at 5.
  FestraEngine::PlayShake(light);
  EXPECT_EQ(FestraEngine::weight, 5);
  test::StepSeconds(0.3);
  // The equal shake starts at 0.3 s and runs to 0.8 s. At 0.6 s the first would already be over,
  // so a camera still shaking proves the replacement, and by 0.9 s it is still again.
  FestraEngine::PlayShake(heavy);
  test::StepSeconds(0.3);
  EXPECT_TRUE(camera->IsShaking());
  test::StepSeconds(0.3);
  EXPECT_FALSE(camera->IsShaking());
  // With no shake running the weight is back at -1, below the weights used here, so that it blocks
  // neither of them.
  EXPECT_EQ(FestraEngine::weight, -1);
}

TEST_F(ScriptableEffectTest, FollowingGhostsCopyTheFiguresPoseFadeAndOutliveTheirEffect) {
  const Handle<GameObject> trail = GameObject::Create("trail");
  const Handle<GhostFollow> ghosts = trail->AddComponent<GhostFollow>();
  // These two switches are off so that a figure standing still leaves ghosts too and her stopping
  // does not end the trail.
  ghosts->AutoStopAfterMove = false;
  ghosts->OnlyMoveCreatGhost = false;
  ghosts->Delay = 0;
  Zaku& akari = *FestraEngine::heroList[0];
  ASSERT_TRUE(FestraEngine::CreateScriptableEffect(akari, *ghosts, {}, Vector3(0), Quaternion(1, 0, 0, 0)));
  test::StepSeconds(0.2);
  EXPECT_GE(ghosts->GhostCount(), 1);
  // A ghost is an object of its own in the scene, found by its name and not through the trail.
  const Handle<GameObject> ghost = engine::Scenes::FindObject("GhostFollow");
  ASSERT_TRUE(ghost);
  EXPECT_FALSE(ghost->GetComponent<engine::MeshRenderer>()->mesh.Empty());

  // False means that the effect may not be recycled yet. The trail stays for its fading ghosts and
  // then goes away by itself, which the handles show by turning false.
  EXPECT_FALSE(ghosts->CheckRecycle());
  test::StepFrames(1);
  EXPECT_TRUE(trail) << "ghosts still fade";
  test::StepSeconds(0.6);
  EXPECT_FALSE(trail);
  EXPECT_FALSE(ghost);
}

TEST_F(ScriptableEffectTest, AGhosterLeavesACopyPerFigureForEachStretchMovedAndNoneStandingStill) {
  Zaku& akari = *FestraEngine::heroList[0];
  // The effect lasts as long as the move it was made in, so the test waits for a move to begin
  // before creating it.
  ASSERT_TRUE(test::StepUntil([&] { return static_cast<bool>(akari.currentMove); }, 10));
  const Action<> resume = FestraEngine::PauseTheGame();
  PhysicsScript& physics = *akari.Physics();
  // The forces are written anew before every moving step, so that the distance counted comes from
  // this one value and not from what the physics left.
  const auto holdForce = [&](Vector3 force) {
    physics.moveForce = force;
    physics.horizontalSpeed = Vector3(0);
    physics.selfAppliedForce = Vector3(0);
  };
  const Handle<Ghoster> trail = GameObject::Create("trail")->AddComponent<Ghoster>();
  // One fixed step at a force of 1 uses up this spacing exactly. The counter must pass 0, not
  // merely reach it, before a copy is made.
  trail->spacing = 0.02f;
  // A life of one second far exceeds the few steps taken, so no copy expires before the count.
  trail->lifeSpan = 1;
  FestraEngine::CreateScriptableEffect(akari, *trail, {}, Vector3(0), Quaternion(1, 0, 0, 0));
  holdForce(Vector3(0));
  for (int i = 0; i < 4; ++i) test::StepFrames(1, engine::Time::kFixedDelta);
  EXPECT_EQ(trail->GhostsAlive(), 0);

  // At a force of 1 the counter drops by a step's length: it reaches 0 after one step, and passes it after two.
  const int figures =
      static_cast<int>(akari.GetGameObject()->GetComponentsInChildren<engine::SkeletonRenderer>().size());
  // Without this check a fighter with no figures would pass the last expectation with 0 equal to
  // 0.
  ASSERT_GE(figures, 1);
  for (int i = 0; i < 4; ++i) {
    holdForce({1, 0, 0});
    test::StepFrames(1, engine::Time::kFixedDelta);
  }
  // The counter goes from 0.02 to 0 and then below it, so the second and the fourth step each
  // leave one copy of every figure.
  EXPECT_EQ(trail->GhostsAlive(), 2 * figures);
  resume();
}

TEST_F(ScriptableEffectTest, AGhostsParticleCopyPlaysEvenWhereItsTemplateWaitsToBeTold) {
  Zaku& akari = *FestraEngine::heroList[0];
  ASSERT_TRUE(test::StepUntil([&] { return static_cast<bool>(akari.currentMove); }, 10));
  const Action<> resume = FestraEngine::PauseTheGame();
  // The template does not play on waking, so a living system below shows that the ghoster started
  // the copy itself.
  templates.push_back(engine::Template::Load("spark", test::Yaml(R"(
name: spark
components:
  ParticleSystem: {playOnEnable: false}
)")));
  const Handle<Ghoster> trail = GameObject::Create("trail")->AddComponent<Ghoster>();
  trail->optionalParticle = templates.back();
  FestraEngine::CreateScriptableEffect(akari, *trail, {}, Vector3(0), Quaternion(1, 0, 0, 0));
  // Two steps are enough for one copy at the default spacing. The force is set again before each,
  // as a step may change it.
  for (int i = 0; i < 2; ++i) {
    akari.Physics()->moveForce = {1, 0, 0};
    test::StepFrames(1, engine::Time::kFixedDelta);
  }
  const Handle<GameObject> spark = engine::Scenes::FindObject("spark");
  ASSERT_TRUE(spark);
  EXPECT_TRUE(spark->GetComponent<engine::ParticleSystem>()->IsAlive());
  resume();
}

TEST_F(ScriptableEffectTest, AGhosterOfAFighterWithoutAMoveLastsWhileSheMakesNone) {
  Zaku& akari = *FestraEngine::heroList[0];
  // All three sources of a move are cut: the pilot who would choose one, the move in progress and
  // the one stored to follow. If one were left, a new move could begin and end the trail.
  akari.pilot = nullptr;  // no move of her own choosing
  akari.killCurrentMove();
  akari.storedMove = nullptr;
  const Handle<Ghoster> trail = GameObject::Create("trail")->AddComponent<Ghoster>();
  FestraEngine::CreateScriptableEffect(akari, *trail, {}, Vector3(0), Quaternion(1, 0, 0, 0));
  for (int i = 0; i < 4; ++i) test::StepFrames(1, engine::Time::kFixedDelta);
  EXPECT_TRUE(trail) << "she still makes the move it was made for: none";
}

TEST(MaskFadeout, HoldsItsAlphaForTheDelayThenFadesToNothing) {
  const Handle<GameObject> mask = GameObject::Create("mask");
  const Handle<engine::SpriteRenderer> sprite = mask->AddComponent<engine::SpriteRenderer>();
  const Handle<MaskFadeout> fade = mask->AddComponent<MaskFadeout>();
  fade->Play();
  // Still within the delay at 0.55 s, the sprite keeps its starting alpha of 200 / 255, about
  // 0.78.
  test::StepSeconds(0.55);
  EXPECT_FLOAT_EQ(sprite->color.a, 200.0f / 255);
  test::StepSeconds(0.3);
  // At 0.85 s the fade is about half done, near 0.39, and the tolerance allows for the frames not
  // falling exactly on that moment.
  EXPECT_NEAR(sprite->color.a, 200.0f / 255 * 0.5f, 0.05f);
  test::StepSeconds(0.3);
  EXPECT_EQ(sprite->color.a, 0);
  // By 1.15 s the alpha is exactly 0 and the component reports by itself that it has finished.
  EXPECT_FALSE(fade->IsPlaying());
}

TEST(ScriptableEffectMembers, AShakerRemembersItsOwnerAsAFieldScriptsRead) {
  // Scripts find the field by this string, so the name is part of what they rely on and must
  // survive a renaming in C++.
  EXPECT_NE(engine::ClassOf<PerlinShakerEffect>().FindField("owner"), nullptr);
}

}  // namespace
}  // namespace vorda
