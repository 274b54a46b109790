// Projectile flights, and the pool that launches and recycles them.
#include <gmock/gmock.h>

#include "battle/actors/zaku.h"
#include "battle/content/move_info.h"
#include "battle/content/particle_info.h"
#include "battle/content/projectile_data.h"
#include "battle/engine/festra_engine.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/projectiles/linear_projectile_script.h"
#include "battle/projectiles/projectile_manager.h"
#include "battle/projectiles/tracking_projectile_script.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "platform/sound/sound_manager.h"
#include "script/binding/lua_env.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/content.h"
#include "support/frames.h"

namespace vorda {
namespace {

// Gives each test a manager of its own and a shooter at (0, 1, 0) with mirror 1, so an offset of
// (-6, 0, 0) puts a shot at (-6, 1, 0). The move is a member so that it lives as long as the
// flights that were given it.
class ProjectilesTest : public testing::Test {
 protected:
  // The order matters: the bundles are started before Zion::Init() reads its tables, and those
  // must be loaded before a Unit can be made for the shooter.
  void SetUp() override {
    test::StartBundles();
    Zion::Init();
    manager.Initialize();
    const Handle<GameObject> object = GameObject::Create("shooter");
    object->GetTransform()->SetPosition({0, 1, 0});
    owner = object->AddComponent<Zaku>();
    owner->mirror = 1;
    owner->LoadUnit(Unit(1001, 1, 0), 1, false);
  }

  ProjectileManager manager;
  Handle<Zaku> owner;
  engine::Owned<MoveInfo> move = engine::MakeOwned<MoveInfo>();
};

TEST_F(ProjectilesTest, AnArcRisesToItsApexAndFallsOntoItsTarget) {
  const auto data = engine::MakeOwned<LinearProjectileData>();
  ProjectileMotionControl& motion = data->motion;
  motion.enableMotionSource = true;
  motion.source.targetType = MoveActionTargetType::Captain;  // finds nobody, so the defaults apply
  motion.hasDefaultSource = true;
  motion.target.targetType = MoveActionTargetType::Captain;
  motion.hasDefaultTarget = true;
  motion.defaultTargetOffset = {6, 0, 0};
  motion.overrideGravity = true;
  motion.gravity = 10;
  data->NeedHit = false;
  ASSERT_TRUE(manager.CreateLinearProjectile(owner, data, move, nullptr));
  // The first object is in flight, so the pool has to make another. It goes straight back, to be
  // there when the first one returns.
  const Handle<LinearProjectileScript> arc = manager.GetLinearProjectileScript();  // a second object
  EXPECT_EQ(arc->GetGameObject()->Name(), "LinearProjectile_2");
  manager.RecycleLinearProjectileScript(arc);

  // 60 steps of 1/30 s allow 2 s, and the flight takes 2 * sqrt(4/5), about 1.79 s. The limit
  // keeps a shot that never lands from hanging the test.
  for (int step = 0; step < 60 && manager.FlyingCount() > 0; ++step) manager.DoSomeUpdate(1.0f / 30);
  EXPECT_EQ(manager.FlyingCount(), 0);
  // Rise and fall each take sqrt(4/5) s, so the launch is 6 / (2 sqrt(4/5)) across and 10 sqrt(4/5) up.
  const Handle<LinearProjectileScript> again = manager.GetLinearProjectileScript();
  // Object 2 went back before the flight and object 1 at its end, so getting 1 shows that the pool
  // hands out the one returned last.
  EXPECT_EQ(again->GetGameObject()->Name(), "LinearProjectile_1");  // the finished one, reused
  // Loading the config without launching lets the starting velocity be read before any step
  // changes it.
  again->LoadConfig(owner, data, move);
  // A rise of 4 under gravity 10 takes sqrt(2 * 4 / 10) = 0.894 s. That gives 6 / 1.789 = 3.354
  // across and 10 * 0.894 = 8.944 up.
  EXPECT_NEAR(again->Velocity().x, 3.354f, 0.001f);
  EXPECT_NEAR(again->Velocity().y, 8.944f, 0.001f);

  data->motion.target.targetType = MoveActionTargetType::Captain;
  // The captain finds nobody, and now there is no default to fall back on, so the launch is
  // refused.
  data->motion.hasDefaultTarget = false;
  EXPECT_FALSE(manager.CreateLinearProjectile(owner, data, move, nullptr));
}

// A finished projectile goes back through the manager's own recycling, which a hot-fix may replace.
TEST_F(ProjectilesTest, AFinishedProjectileIsRecycledThroughTheManagersRecycling) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "a script takes the recycling over through a hot-fix, which this processor cannot take";
#endif
  const auto data = engine::MakeOwned<LinearProjectileData>();
  data->NeedHit = false;
  data->motion.motionType = MotionType::Duration;
  data->motion.source.targetType = MoveActionTargetType::Captain;
  data->motion.hasDefaultSource = true;
  // A duration of zero ends the flight in its first step, so the single DoSomeUpdate() below is
  // enough to reach the recycling.
  data->motion.duration = 0;
  ASSERT_TRUE(manager.CreateLinearProjectile(owner, data, move, nullptr));
  // The handle is taken while the shot is still listed as flying, since the counting function
  // below does not put it back in the pool.
  const Handle<LinearProjectileScript> shot = manager.FlyingLinears().front();
  LuaEnv lua;
  const char* counting = R"(
    recycled = 0
    hotfix(vorda.ProjectileManager, "RecycleLinearProjectileScript", function(self, linear) recycled = recycled + 1 end)
  )";
  lua.DoString(counting, "test");
  manager.DoSomeUpdate(1.0f / 30);
  const int recycled = lua.Global().Get<int>("recycled");
  // The replacement is taken out before `lua`, which owns the function, goes away, and before the
  // manual recycling below, which has to reach the real method.
  lua.DoString(R"(hotfix(vorda.ProjectileManager, "RecycleLinearProjectileScript", nil))", "test");
  EXPECT_EQ(recycled, 1);
  // The replacement only counted, yet nothing is flying: the manager drops a finished shot from
  // its list by itself.
  EXPECT_EQ(manager.FlyingCount(), 0);
  // Does by hand what the counting function left undone, so the object returns to the pool.
  manager.RecycleLinearProjectileScript(shot);
}

TEST_F(ProjectilesTest, AHomingShotMovesItsSpeedEachStepWhateverTheFramesTimeAndTurnsAtItsRate) {
  const auto data = engine::MakeOwned<TrackingProjectileData>();
  TrackingMotion& motion = data->motion;
  motion.hasDefaultSource = true;
  motion.source.targetType = MoveActionTargetType::Captain;
  motion.defaultSourceAttach = AttachType::Origin;
  // Added to the shooter's (0, 1, 0) this starts the shot at (-6, 1, 0), with its target straight
  // to the right and its first direction straight up.
  motion.defaultSourceOffset = {-6, 0, 0};
  motion.target.targetType = MoveActionTargetType::Caster;  // itself, at the origin of its object
  motion.targetAttach = AttachType::Origin;
  motion.initDirection = {0, 1, 0};
  // Degrees per second: the step of 0.5 s below may turn the shot by 45 and no more, although the
  // target lies about 91 degrees away from straight up.
  motion.MaxAngularVelocity = 90;
  motion.speed = "0.1";
  // The data is made in code, so the hook that follows a load is called by hand, once speed has
  // its text.
  motion.OnAfterLoad();
  ASSERT_TRUE(manager.CreateTrackingProjectile(owner, data, move, nullptr));
  const Handle<TrackingProjectileScript> shot = manager.GetTrakcingProjectileScript();
  manager.RecycleTrackingProjectileScript(shot);

  // Taking a script from the pool and giving it back does not count as a flight; only the launched
  // shot is listed.
  ASSERT_THAT(manager.FlyingTrackings(), testing::SizeIs(1));
  const Handle<GameObject> flying = manager.FlyingTrackings()[0]->GetGameObject();
  manager.DoSomeUpdate(0);  // paused: it stays
  EXPECT_EQ(flying->GetTransform()->Position(), Vector3(-6, 1, 0));
  manager.DoSomeUpdate(0.5f);  // 0.1 up, then a turn of 45 degrees
  EXPECT_NEAR(flying->GetTransform()->Position().y, 1.1f, 0.0001f);
  const Vector3 turned = flying->GetComponent<TrackingProjectileScript>()->Direction();
  // Equal x and y mean 45 degrees, halfway from up to right.
  EXPECT_NEAR(turned.x, turned.y, 0.0001f);
  for (const float frame : {1.0f / 60, 1.0f / 30}) {
    const Vector3 before = flying->GetTransform()->Position();
    manager.DoSomeUpdate(frame);
    // The second frame lasts twice as long as the first, yet both move the shot by 0.1. A speed
    // per second would have doubled the distance.
    EXPECT_NEAR(glm::distance(before, flying->GetTransform()->Position()), 0.1f, 0.0001f) << frame;
  }
  // The shot has not reached its target, so it is the end of the battle that removes it.
  manager.EndBattle();
  EXPECT_EQ(manager.FlyingCount(), 0);
}

TEST_F(ProjectilesTest, AStraightShotTurnsItsTrailAlongTheWayItHasFlownWhenAsked) {
  const auto trail = engine::Template::Load("trail", test::Yaml("{name: trail}"));
  const auto data = engine::MakeOwned<LinearProjectileData>();
  data->EffectParticle = trail;
  data->NeedHit = false;
  ProjectileMotionControl& motion = data->motion;
  motion.motionType = MotionType::Duration;
  motion.source.targetType = MoveActionTargetType::Captain;
  motion.hasDefaultSource = true;
  motion.duration = 10;
  motion.initDirection = {1, 1, 0};
  // With this off, the trail is not turned at launch; the turn can then come only from the
  // movement.
  motion.rotateToDirection = false;
  motion.autoRotateToMoveDirection = true;
  ASSERT_TRUE(manager.CreateLinearProjectile(owner, data, move, nullptr));
  const Handle<GameObject> flying = manager.FlyingLinears().at(0)->GetGameObject();
  const Handle<GameObject> effect = flying->FindChild("trail");
  ASSERT_TRUE(effect);
  // Turning the x axis by the rotation shows where the trail points. Its y is still 0, since
  // nothing has been flown yet.
  EXPECT_NEAR((effect->GetTransform()->Rotation() * Vector3(1, 0, 0)).y, 0, 0.0001f);
  manager.DoSomeUpdate(0.1f);
  const Vector3 right = effect->GetTransform()->Rotation() * Vector3(1, 0, 0);
  EXPECT_NEAR(right.x, right.y, 0.0001f);
  // Equal x and y would also hold for a trail pointing backwards, at (-1, -1), so the sign is
  // checked too.
  EXPECT_GT(right.x, 0);
}

TEST_F(ProjectilesTest, EachKindPlaysItsOwnRecordsParticleForCallersAndScripts) {
  const auto data = engine::MakeOwned<LinearProjectileData>();
  data->NeedHit = false;
  data->motion.motionType = MotionType::Duration;
  data->motion.source.targetType = MoveActionTargetType::Captain;
  data->motion.hasDefaultSource = true;
  data->motion.duration = 10;
  ASSERT_TRUE(manager.CreateLinearProjectile(owner, data, move, nullptr));
  // Set after the launch on purpose: KickParticle() must read the record when it is called and not
  // something kept from the launch.
  data->OnEndParticle = engine::Template::Load("burst", test::Yaml("{name: burst}"));
  // The quaternion takes w first, so (1, 0, 0, 0) is no rotation.
  const Handle<GameObject> played = manager.FlyingLinears().front()->KickParticle(
      ProjectileParticleType::OnEnd, {2, 0, 0}, Quaternion(1, 0, 0, 0), false);
  ASSERT_TRUE(played);
  EXPECT_EQ(played->GetTransform()->Position(), Vector3(2, 0, 0));
  EXPECT_TRUE(played->IsActiveSelf());

  const std::vector<Any> bound = VordaLua::DoString(
      "return vorda.LinearProjectileScript.KickParticle ~= nil, vorda.TrackingProjectileScript.KickParticle ~= nil, "
      "vorda.ProjectileScript._particleLoop ~= nil");
  ASSERT_EQ(bound.size(), 3u);
  for (const Any& member : bound) EXPECT_EQ(member.As<bool>(), true);
}

TEST_F(ProjectilesTest, AParticleSoundsTheCuesOfAnEffectGroupOnItselfButNotOfOneOnAChild) {
  // The sources sit on the sound manager's object and not on the particle, so a cue is searched
  // for there by its name.
  const auto sounded = [](std::string_view cue) {
    const auto sources = SoundManager::Instance()->GetGameObject()->GetComponents<engine::AudioSource>();
    return std::ranges::any_of(sources, [&](const auto& source) { return source->CueName() == cue; });
  };
  const auto data = engine::MakeOwned<LinearProjectileData>();
  data->NeedHit = false;
  ProjectileMotionControl& motion = data->motion;
  motion.motionType = MotionType::Duration;
  motion.source.targetType = MoveActionTargetType::Captain;
  motion.hasDefaultSource = true;
  // Longer than the 1.5 s stepped below, so the flight's own end does not cut the cue short.
  motion.duration = 10;
  const auto onChild = engine::Template::Load("flash", test::Yaml(R"({name: flash, children: [
      {name: glow, components: {EffectGroup: {sfxs: [{Sheet: Battle, Name: defeat, Delay: 1}]}}}]})"));
  const auto onItself = engine::Template::Load(
      "spark",
      test::Yaml(R"({name: spark, components: {EffectGroup: {sfxs: [{Sheet: Battle, Name: defeat, Delay: 1}]}}})"));
  // The silent case comes first. The sources are shared, so a defeat that had already sounded
  // could be taken for this particle's.
  data->EffectParticle = onChild;
  ASSERT_TRUE(manager.CreateLinearProjectile(owner, data, move, nullptr));
  test::StepSeconds(1.5);
  EXPECT_FALSE(sounded("defeat"));

  data->EffectParticle = onItself;
  ASSERT_TRUE(manager.CreateLinearProjectile(owner, data, move, nullptr));
  // The cue waits 1 s, so 1.5 s of frames give it time to start.
  test::StepSeconds(1.5);
  EXPECT_TRUE(sounded("defeat"));
}

TEST_F(ProjectilesTest, ABattleParticleSoundsTheCuesOfAnEffectGroupOnItselfButNotOfOneOnAChild) {
  const auto sounded = [](std::string_view cue) {
    const auto sources = SoundManager::Instance()->GetGameObject()->GetComponents<engine::AudioSource>();
    return std::ranges::any_of(sources, [&](const auto& source) { return source->CueName() == cue; });
  };
  const auto play = [&](const char* name, const char* yaml) {
    const auto prefab = engine::Template::Load(name, test::Yaml(yaml));
    ParticleInfo particle;
    // The hook runs before the prefab is assigned, so whatever it does to the record cannot touch
    // the prefab set here.
    particle.OnAfterLoad();
    particle.prefab = prefab;
    // `particle` is local to the lambda and stays alive through the frames stepped below, past the
    // cue's delay of 1 s.
    FestraEngine::CreateParticle(*owner, nullptr, particle);
    test::StepSeconds(1.5);
  };
  // Again the silent case goes first, because both calls look at the same shared sources.
  play("flash", R"({name: flash, children: [
      {name: glow, components: {EffectGroup: {sfxs: [{Sheet: Battle, Name: defeat, Delay: 1}]}}}]})");
  EXPECT_FALSE(sounded("defeat"));

  play("spark", R"({name: spark, components: {EffectGroup: {sfxs: [{Sheet: Battle, Name: defeat, Delay: 1}]}}})");
  EXPECT_TRUE(sounded("defeat"));
}

}  // namespace
}  // namespace vorda
