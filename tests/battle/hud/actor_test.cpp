/*
 * Drives an actor that shares a game object with an animator and checks which clip, speed,
 * position and events come out of its plays. The fixture owns the clips and seeds the engine's
 * shared random generator, so a twin generator with the same seed can foretell each pick between a
 * clip's alternatives. Later tests go through a Lua environment, since scripts may subscribe to
 * the class's events, rewrite a pick, keep a clip's record or replace a method while the actor is
 * using it. Frames are stepped by hand, and an actor has no current clip until its first one.
 */
#include "battle/hud/actor.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "battle/engine/festra_engine.h"
#include "core/math/mersenne_twister.h"
#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"
#include "script/binding/lua_env.h"
#include "support/frames.h"

namespace vorda {
namespace {

engine::Owned<AnimationClip> Clip(std::string name, float length) {
  engine::Motion motion;
  motion.length = length;
  return engine::MakeOwned<AnimationClip>(std::move(name), std::move(motion));
}

class ActorTest : public testing::Test {
 protected:
  ActorTest() {
    const Handle<GameObject> object = GameObject::Create("actor");
    animator = object->AddComponent<engine::Animator>();
    actor = object->AddComponent<Actor>();
    actor->AddClip(idle, "idle", 1, WrapMode::Loop);
    actor->AddClip(attack, "attack", 2, WrapMode::Default, {attackB, attackC, attackD}, true);
    // Seeded before the first frame: if starting up took a number from the generator, the first
    // play would no longer match the first draw of the twin.
    FestraEngine::SeedMersenneTwister(7);
    test::StepFrames();
  }

  /// The draws that the next plays will see.
  static std::vector<uint32_t> Draws(int count, uint32_t range) {
    // The twin starts from the fixture's seed on every call, so the result counts from the
    // seeding: Draws(3, 4)[2] is the third number, whatever has been drawn since.
    MersenneTwister twin(7);
    std::vector<uint32_t> draws;
    for (int i = 0; i < count; ++i) draws.push_back(twin.NextUInt32(0, range));
    return draws;
  }

  engine::Owned<AnimationClip> idle = Clip("idle", 1);
  engine::Owned<AnimationClip> attack = Clip("attack", 0.5f);
  engine::Owned<AnimationClip> attackB = Clip("attack_b", 0.5f);
  engine::Owned<AnimationClip> attackC = Clip("attack_c", 0.5f);
  engine::Owned<AnimationClip> attackD = Clip("attack_d", 0.5f);
  Handle<engine::Animator> animator;
  Handle<Actor> actor;
};

TEST_F(ActorTest, StartsOnTheFirstClipWithoutADrawAndEachPlayDrawsOnce) {
  EXPECT_EQ(actor->GetCurrentClipName(), "Default");
  const std::vector<uint32_t> draws = Draws(2, 4);
  actor->Play("attack");
  AnimationData& played = *actor->GetAnimationData("attack");
  // The three alternatives have the picks 0 to 2, and a higher draw means the main clip, kept as
  // -1. A draw of 1 leaves clipNum at 1, a draw of 3 leaves it at -1.
  EXPECT_EQ(played.clipNum, draws[0] >= 3 ? -1 : static_cast<int>(draws[0]));
  EXPECT_EQ(actor->GetSpeed(), 2);
  // The clip was added with WrapMode::Default, which reads back as Once.
  EXPECT_EQ(played.wrapMode, WrapMode::Once);
  EXPECT_TRUE(actor->IsPlaying("attack", 0));
  EXPECT_FALSE(actor->IsPlaying("missing", 1));

  actor->Play("missing");
  actor->Play("idle");
  // The engine's next number is the twin's third only if two were used. The attack took the first,
  // so the unknown name and idle together took just one.
  EXPECT_EQ(FestraEngine::mersenneTwister.NextUInt32(0, 4), Draws(3, 4)[2]);
}

// The class's events are fields that every actor shares, which a script reaches by name.
TEST_F(ActorTest, EveryPlayRaisesTheClassWideBeginEventThatScriptsSubscribeTo) {
  LuaEnv lua;
  lua.DoString(
      "begun = {}\n"
      "function onBegin(played) begun[#begun + 1] = played.clipName end\n"
      "vorda.Actor.OnAnimationBegin:Add(onBegin)\n"
      "vorda.Actor.OnAnimationEnd:Add(function() begun[#begun + 1] = 'end' end)\n"
      "vorda.Actor.OnAnimationLoop:Add(function() begun[#begun + 1] = 'loop' end)",
      "test");
  EXPECT_FALSE(Actor::OnAnimationBegin.Empty());
  actor->Play("attack");
  actor->Play("missing");
  actor->Play("idle");
  test::StepFrames(3);
  const std::vector<Any> begun = lua.DoString("return table.concat(begun, ' ')", "test");
  EXPECT_EQ(begun.at(0).As<std::string>(), "attack idle") << "an unknown clip plays nothing, and nothing ends or loops";
  // The event belongs to the class and outlives this actor. Removal needs the very function that
  // was added, which is why the script gave it a global name.
  lua.DoString("vorda.Actor.OnAnimationBegin:Remove(onBegin)", "test");
  EXPECT_TRUE(Actor::OnAnimationBegin.Empty());
}

// A script that writes the pick of a play outside the alternatives leaves the actor on the main clip.
TEST_F(ActorTest, APickThatAScriptSetsOutsideTheAlternativesPlaysTheMainClip) {
  LuaEnv lua;
  // With picks 0 to 2 valid, 3 is the first one past the end; -7 is a negative other than the -1
  // that stands for the main clip.
  for (const char* pick : {"3", "4", "1000000000", "-7"}) {
    lua.DoString(fmt::format("function onBegin(played) played.clipNum = {} end\n"
                             "vorda.Actor.OnAnimationBegin:Add(onBegin)",
                             pick),
                 "test");
    // The handler runs inside this call, after the draw, so its value replaces the drawn pick
    // before the clip is chosen.
    actor->Play("attack");
    // Removed on every pass, because the next script binds the name onBegin to a new function and
    // the old one could no longer be named.
    lua.DoString("vorda.Actor.OnAnimationBegin:Remove(onBegin)", "test");
    actor->DoSomeUpdate(0.1f);
    actor->Play("idle");
    EXPECT_EQ(actor->GetAnimationData("attack")->currentClip(), Handle<AnimationClip>(attack)) << pick;
  }
}

TEST_F(ActorTest, ABlendOfMinusOneTakesThatOfTheClipPlaying) {
  // Idle starts without a blend, then attack is played with no blend given and takes idle's 0.4.
  // The animator is therefore between two states, with attack's already waiting as the next.
  actor->GetAnimationData("idle")->transitionDuration = 0.4f;
  actor->Play("idle", 0);
  actor->Play("attack");
  EXPECT_EQ(animator->NextState().name, "State2");
  EXPECT_EQ(animator->CurrentState().name, "State1");

  // A blend of 0 leaves no next state. Idle is 1 long, so its position and its time are the same
  // number here.
  actor->Play("idle", 0, 0.5f);
  EXPECT_EQ(animator->NextState().name, "");
  EXPECT_EQ(actor->GetCurrentClipPosition(), 0.5f);
  EXPECT_EQ(actor->GetCurrentClipTime(), 0.5f);
}

TEST_F(ActorTest, StepsWithTheGivenTimeAndClampsPositionsThatAreSet) {
  actor->Play("idle", 0);
  actor->DoSomeUpdate(1.5f);
  EXPECT_EQ(actor->GetCurrentClipPosition(), 1.5f);
  // Stepping may run past the end of a looping clip, as the 1.5 above shows, but a position that
  // is set is cut to 1. The flag also stops the clip, hence the speed of 0.
  actor->SetCurrentClipPosition(1.5f, true);
  EXPECT_EQ(actor->GetCurrentClipPosition(), 1);
  EXPECT_EQ(actor->GetCurrentClipTime(), 1);
  EXPECT_EQ(actor->GetSpeed(), 0);

  actor->SetMoveAnimationSpeed(0.5f);
  // Only clips added with a true last argument follow the move speed: attack goes from 2 to 2 *
  // 0.5 = 1, while idle keeps its own 1.
  EXPECT_EQ(actor->GetSpeed("attack"), 1);
  EXPECT_EQ(actor->GetSpeed("idle"), 1);
  actor->SetSpeed("attack", -1);
  actor->Play("attack", 0);
  // A negative speed does not survive the play: the clip runs at 1.
  EXPECT_EQ(actor->GetSpeed(), 1);
}

TEST_F(ActorTest, AStillClipKeepsItsTimesNumbersAndOneOfNoLengthIsOverOnceItPlays) {
  const engine::Owned<AnimationClip> still = Clip("still", 0);
  actor->AddClip(still, "still", 0, WrapMode::Loop);
  actor->Play("still", 0, 0.5f);
  actor->DoSomeUpdate(0.1f);
  const AnimationData& played = *actor->GetAnimationData("still");
  EXPECT_EQ(played.secondsPlayed, 0);
  // In floats 0 / 0 is NaN, and a NaN makes every ordering comparison false, so a check for the
  // clip's end would never come true.
  EXPECT_FALSE(std::isnan(played.normalizedTime));
  actor->SetSpeed(actor->GetAnimationData("still"), 2);
  EXPECT_EQ(played.normalizedSpeed, std::numeric_limits<float>::infinity()) << "twice a speed of none";

  // A clip of no length that plays is over at its first step, so a hard stun on it ends.
  const engine::Owned<AnimationClip> flash = Clip("flash", 0);
  actor->AddClip(flash, "flash", 1, WrapMode::Once);
  actor->Play("flash", 0, 0);
  actor->DoSomeUpdate(0.1f);
  EXPECT_GT(actor->GetAnimationData("flash")->normalizedTime, 0.99f);
}

TEST_F(ActorTest, BeforeItsFirstFrameAnActorAnswersAndPlaysWithoutACurrentClip) {
  const Handle<GameObject> object = GameObject::Create("fresh");
  object->AddComponent<engine::Animator>();
  const Handle<Actor> fresh = object->AddComponent<Actor>();
  fresh->AddClip(idle, "idle", 1, WrapMode::Loop);
  // No frame has been stepped since the component was added, so there is no current clip, and the
  // calls that follow must cope with that.
  EXPECT_EQ(fresh->GetCurrentClipName(), "");
  EXPECT_EQ(fresh->GetCurrentClipTime(), 0);
  fresh->SetCurrentClipPosition(0.5f);
  fresh->RestoreSpeed();
  fresh->Play("idle");
  EXPECT_TRUE(fresh->IsPlaying("idle", 1));
  test::StepFrames();
  // The first frame starts the actor on its default clip even though idle was played before it.
  EXPECT_EQ(fresh->GetCurrentClipName(), "Default");
}

// A clip's record lives in its actor's list: a script that kept one may not use it once the actor is gone.
TEST_F(ActorTest, AClipsRecordThatAScriptKeptFromTheListIsGoneWithItsActor) {
  LuaEnv lua;
  lua.Global().Set("actor", actor);
  lua.DoString("kept = actor.animations[2]; assert(kept.clipName == 'attack')", "test");
  Destroy(actor->GetGameObject());
  test::StepFrames();
  EXPECT_THAT([&] { lua.DoString("return kept.speed", "test"); },
              testing::ThrowsMessage<LuaError>(testing::HasSubstr("This AnimationData has been destroyed")));
}

// The actor is still going through its clips when a hot-fixed step empties the list.
TEST_F(ActorTest, AListOfClipsThatAHotFixEmptiesMidLoopIsGoneOnlyAtTheFramesEnd) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  // A second clip that follows the move speed, so that the loop still has a record to visit after
  // the first step has emptied the list.
  actor->AddClip(attackB, "special", 1, WrapMode::Default, {}, true);
  LuaEnv lua;
  lua.Global().Set("actor", actor);
  lua.DoString(R"(
    kept, steps = actor.animations[3], 0
    hotfix(vorda.Actor, "SetNormalizedSpeed", function(self)
      steps = steps + 1
      self.animations = {}
    end)
  )",
               "test");
  actor->SetMoveAnimationSpeed(2);
  // The replacement holds for the class, so it is taken off before any check can end the test and
  // leave it to other actors.
  lua.DoString(R"(hotfix(vorda.Actor, "SetNormalizedSpeed", nil))", "test");
  EXPECT_EQ(lua.Global().Get<int>("steps"), 2);
  // The loop reached both records, yet a lookup by name already sees the emptied list.
  EXPECT_EQ(actor->GetAnimationData("attack"), nullptr);
  EXPECT_THAT([&] { lua.DoString("return kept.speed", "test"); },
              testing::ThrowsMessage<LuaError>(testing::HasSubstr("This AnimationData has been destroyed")));
}

}  // namespace
}  // namespace vorda
