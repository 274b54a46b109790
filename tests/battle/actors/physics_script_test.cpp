/*
 * Steps an actor's physics by hand, with fixed time steps and a character config made for the
 * test. ApplyForces works out the speeds from friction, gravity and the move's own forces, and
 * DoUpdatePhysicalState then moves the actor by them. Ground contact decides which friction
 * applies and whether the actor can stop. The last test is apart from this and checks the rule by
 * which an automatic player decides to act.
 */
#include "battle/actors/physics_script.h"

#include <gmock/gmock.h>

#include "battle/actors/glados.h"
#include "battle/actors/zaku.h"
#include "battle/content/character_config.h"
#include "battle/content/global_config.h"
#include "battle/content/move_info.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "script/binding/lua_env.h"

namespace vorda {
namespace {

class PhysicsScriptTest : public testing::Test {
 protected:
  PhysicsScriptTest() {
    actor = GameObject::Create("actor");
    zaku = actor->AddComponent<Zaku>();
    zaku->thisInfo = character;
    physics = actor->AddComponent<PhysicsScript>();
    // The weight is taken from the character config, so thisInfo has to be set before this call,
    // and a test that changes the weight must call it again.
    physics->ResetWeight();
  }

  float Height() const { return actor->GetTransform()->Position().y; }
  // Also puts x back to 0, which the distance checked after a step relies on.
  void SetHeight(float y) { actor->GetTransform()->SetPosition({0, y, 0}); }

  engine::Owned<CharacterConfig> character = engine::MakeOwned<CharacterConfig>();
  Handle<GameObject> actor;
  Handle<Zaku> zaku;
  Handle<PhysicsScript> physics;
};

// The square of the threshold is the numeric helpers', so that a hot-fix of theirs reaches the running test too.
TEST_F(PhysicsScriptTest, RunsPastTheSquareOfItsThresholdThatTheNumericHelpersGive) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  character->physics.runningThrehold = 2;
  // The squared length 9 is compared with 2 * 2 = 4, so she runs; with the helper replaced, 9
  // falls short of 100.
  physics->moveForce = {3, 0, 0};
  EXPECT_TRUE(physics->IsRunning());
  LuaEnv lua;
  lua.DoString(R"(hotfix(vorda.Numerics, "SquareFloat", function(v) return 100 end))", "test");
  const bool running = physics->IsRunning();
  lua.DoString(R"(hotfix(vorda.Numerics, "SquareFloat", nil))", "test");
  EXPECT_FALSE(running);
  EXPECT_TRUE(physics->IsRunning());
}

TEST_F(PhysicsScriptTest, AKnockBackSlowsByFrictionAndStops) {
  physics->horizontalSpeed = {10, 0, 0};
  // Friction takes 4 in each step of 0.1 s. The third would take 2 down to -2, but the speed stops
  // at 0 and does not turn back.
  for (float expected : {6.0f, 2.0f, 0.0f, 0.0f}) {
    physics->ApplyForces(nullptr, 0.1f);
    EXPECT_FLOAT_EQ(physics->horizontalSpeed.x, expected);
  }
  // Frozen, it still slides.
  physics->horizontalSpeed = {10, 0, 0};
  physics->SetFreezeMagnibute(0);
  physics->ApplyForces(nullptr, 0.1f);
  EXPECT_FLOAT_EQ(physics->Speed.x, 6);
}

TEST_F(PhysicsScriptTest, LandsBelowOneHundredthAndFallsAbove) {
  SetHeight(0.009f);
  physics->verticalSpeed = -3;
  // The query itself does the landing: it sets the height and the falling speed to 0, so calling
  // it changes the actor.
  EXPECT_TRUE(physics->IsGrounded());
  EXPECT_EQ(physics->verticalSpeed, 0);
  EXPECT_EQ(Height(), 0);

  // Exactly at the limit the actor is still in the air, as only heights below it count as ground.
  SetHeight(0.01f);
  physics->horizontalSpeed = {10, 0, 0};
  physics->ApplyForces(nullptr, 0.1f);
  EXPECT_FLOAT_EQ(physics->horizontalSpeed.x, 8);  // air friction is half
  EXPECT_FLOAT_EQ(physics->verticalSpeed, -1);
  physics->DoUpdatePhysicalState(0.1f);
  EXPECT_FLOAT_EQ(actor->GetTransform()->Position().x, 0.8f);
}

TEST_F(PhysicsScriptTest, PushesAddUpOrReplaceWhatTheyExceed) {
  character->physics.weight = 4;
  physics->ResetWeight();
  // Each call sets the speed and does not add to it: the 2 from the first energy is gone after the
  // second, which is negative and gives 0.
  for (auto [energy, expected] : {std::pair{8.0f, 2.0f}, {-8.0f, 0.0f}, {0.0f, 0.0f}}) {
    physics->setVerticalData(energy);
    EXPECT_FLOAT_EQ(physics->verticalSpeed, expected) << energy;
  }

  character->physics.cumulativeForce = false;
  physics->horizontalSpeed = {4, 0, 0};
  physics->verticalSpeed = 2;
  // Each axis is judged alone: 3 does not exceed 4 and is dropped, while 5 exceeds 2 and replaces
  // it.
  physics->AddForce({3, 5, 0});
  EXPECT_EQ(physics->horizontalSpeed, Vector3(4, 0, 0));
  EXPECT_EQ(physics->verticalSpeed, 5);

  zaku->modifierState = static_cast<int>(ModifierState::Rooted);
  // Both parts exceed the present speeds, so only the rooted state can keep them out.
  physics->AddForce({30, 50, 0});
  EXPECT_EQ(physics->verticalSpeed, 5);
}

TEST_F(PhysicsScriptTest, MoveForcesFaceTheActorAndFollowTheirCurve) {
  AppliedForce straight;
  straight.force = {2, 3, 0};
  physics->AddSelfForce(straight, -1, 1, 0, 30);
  EXPECT_EQ(straight.actualForce, Vector3(-2, -3, 0));

  AppliedForce curved;
  curved.force = {4, 0, 0};
  curved.useAppliedCurve = true;
  curved.appliedCurve = AnimationCurve::Linear(0, 0, 1, 1);
  curved.resetPreviousHorizontal = true;
  physics->AddSelfForce(curved, 1, 1, 10, 30);
  const auto move = engine::MakeOwned<MoveInfo>();
  // The curved force runs from frame 10 to 30, so frame 20 is halfway: the curve gives 0.5, and 4
  // * 0.5 = 2.
  move->currentFrame = 20;
  physics->ApplyForces(move.get(), 0.1f);
  // The straight force keeps only its vertical part.
  EXPECT_FLOAT_EQ(physics->selfAppliedForce.x, 2);
  EXPECT_FLOAT_EQ(physics->selfAppliedForce.y, -3);

  // These flags drop the vertical part, the -3 of the straight force, and keep the horizontal one.
  physics->moveForceFlag(false, true);
  physics->ApplyForces(move.get(), 0.1f);
  EXPECT_FLOAT_EQ(physics->selfAppliedForce.x, 2);
  EXPECT_FLOAT_EQ(physics->selfAppliedForce.y, 0);

  // A force cast at the last frame holds the end of its curve.
  EXPECT_EQ(Pulse(30, 30, AnimationCurve::Linear(0, 0, 1, 1), {1, 0, 0}).GetPulse(30), Vector3(1, 0, 0));
}

TEST_F(PhysicsScriptTest, StoppingNeedsTheGround) {
  zaku->currentSubState = SubStates::Stunned;
  physics->moveForce = {1, 0, 0};
  SetHeight(2);
  physics->StopMoving();
  // At height 2 the call does nothing, and the force that moves the actor stays.
  EXPECT_EQ(physics->moveForce, Vector3(1, 0, 0));
  SetHeight(0);
  zaku->currentSubState = SubStates::Moving;
  physics->StopMoving();
  EXPECT_EQ(zaku->currentSubState, SubStates::Resting);
  EXPECT_FALSE(physics->IsControledMoving());
}

TEST(Glados, PlaysWhenCloseWithEnoughBlocksOrWhenTheBarIsFull) {
  const AutoCombatOptions defaults;
  struct Case {
    float gap;
    int blocks;
    bool plays;
  };
  // By default a gap of up to 5 with 4 blocks is enough, and 8 blocks are enough at whatever
  // distance. Three blocks are too few even at no distance.
  for (const Case& c : {Case{5.0f, 4, true}, Case{5.1f, 4, false}, Case{1e30f, 8, true}, Case{0, 3, false}}) {
    EXPECT_EQ(Glados::ShouldPlay(c.gap, c.blocks, defaults), c.plays) << c.gap << " " << c.blocks;
  }
}

}  // namespace
}  // namespace vorda
