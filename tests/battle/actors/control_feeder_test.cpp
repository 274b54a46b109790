/*
 * Plays gestures and triggers into feeders by hand and reads back what they hold. Gestures gather
 * as the current frame's input until DoFixedUpdate turns them into one queue entry, which
 * ConfirmInputValue takes off the front. Triggers are kept apart from that queue. The hub tests
 * step feeders through a shared hub, once while a script drops the hub in mid-step.
 */
#include "battle/actors/control_feeder.h"

#include <gmock/gmock.h>

#include "battle/content/global_config.h"
#include "battle/engine/festra_engine.h"
#include "engine/object/object.h"
#include "engine/scene/game_object.h"
#include "script/binding/lua_env.h"

namespace vorda {
namespace {

using testing::ElementsAre;

Handle<ControlFeeder> MakeFeeder() { return GameObject::Create("actor")->AddComponent<ControlFeeder>(); }

// The gestures all go in before the one update, so they count as made in the same frame.
void Step(ControlFeeder& feeder, std::initializer_list<SkillInput> gestures) {
  for (SkillInput gesture : gestures) feeder.SetCurrentFrameInput(gesture);
  feeder.DoFixedUpdate();
}

TEST(ControlFeeder, TheBufferHoldsAtLeastThreeEntries) {
  const auto config = engine::MakeOwned<GlobalConfig>();
  FestraEngine::SetConfig(config);
  EXPECT_EQ(MakeFeeder()->BufferSize(), 3);
  config->inputBufferSize = 5;
  EXPECT_EQ(MakeFeeder()->BufferSize(), 5);
}

TEST(ControlFeeder, OneStepIsOneEntryAndTheSpecialJumpsTheQueue) {
  ControlFeeder& feeder = *MakeFeeder();
  Step(feeder, {SkillInput::D1, SkillInput::D2});
  EXPECT_TRUE(feeder.GetCurrentInput(SkillInput::D2));
  EXPECT_FALSE(feeder.GetCurrentInput(SkillInput::D3));
  // A step without a gesture must queue nothing, or an extra entry would show in the list below.
  feeder.DoFixedUpdate();
  Step(feeder, {SkillInput::D2});
  Step(feeder, {SkillInput::SP});
  // Gestures combine as bits: D1 and D2 in one step make 1 | 2 = 3. SP came last yet stands before
  // both older entries.
  EXPECT_THAT(feeder.InputBuffer(), ElementsAre(SkillInput::SP, SkillInput{3}, SkillInput::D2));

  // Full: a plain gesture is dropped, a special replaces the oldest entry.
  Step(feeder, {SkillInput::D3});
  // SP with D1 makes 8 | 1 = 9, which still counts as a special and takes the front slot, so the
  // count stays 3.
  Step(feeder, {SkillInput::SP, SkillInput::D1});
  EXPECT_THAT(feeder.InputBuffer(), ElementsAre(SkillInput{9}, SkillInput{3}, SkillInput::D2));
  EXPECT_EQ(feeder.Queued(), 3);

  feeder.ConfirmInputValue();
  EXPECT_THAT(feeder.InputBuffer(), ElementsAre(SkillInput{3}, SkillInput::D2));
  // Clear forgets the frame's input, the 9 that held D1, but leaves the two queued entries.
  feeder.Clear();
  EXPECT_FALSE(feeder.GetCurrentInput(SkillInput::D1));
  EXPECT_EQ(feeder.Queued(), 2);
  feeder.ConfirmInputValue();
  feeder.ConfirmInputValue();
  // Two entries were left, so this third call meets an empty queue and must change nothing.
  feeder.ConfirmInputValue();
  EXPECT_EQ(feeder.Queued(), 0);
}

TEST(ControlFeeder, TriggersKeepOneEntryAndTheFirstAiTriggerStays) {
  ControlFeeder& feeder = *MakeFeeder();
  feeder.SetCurrentFrameTrigger("a");
  feeder.SetCurrentFrameTrigger("a");
  feeder.SetCurrentFrameTrigger("b");
  // One unset is enough although "a" was set twice, since the second set added no entry.
  feeder.UnsetCurrentFrameTrigger("a");
  feeder.UnsetCurrentFrameTrigger("c");
  EXPECT_THAT(feeder.CurrentFrameTiggers(), ElementsAre("b"));
  feeder.SetAiTrigger("first");
  feeder.SetAiTrigger("second");
  EXPECT_EQ(feeder.CurrentAiTrigger(), "first");
  feeder.confirmAiTrigger();
  feeder.SetAiTrigger("second");
  EXPECT_EQ(feeder.CurrentAiTrigger(), "second");
}

TEST(TouchControlHub, FlushesEveryFeederAndIsSpentByClear) {
  TouchControlHub hub;
  const Handle<ControlFeeder> kept = MakeFeeder();
  const Handle<ControlFeeder> removed = MakeFeeder();
  hub.AddTouchControl(kept);
  hub.AddTouchControl(removed);
  hub.RemoveTouchControl(removed);
  kept->SetCurrentFrameInput(SkillInput::D1);
  removed->SetCurrentFrameInput(SkillInput::D1);
  hub.DoFixedUpdate();
  EXPECT_EQ(kept->Queued(), 1);
  EXPECT_EQ(removed->Queued(), 0);
  hub.Clear();
  hub.Clear();
  EXPECT_FALSE(kept->GetCurrentInput(SkillInput::D1));
}

// The hub that the engine holds is let go by the first feeder's step, and still has the second's to run.
TEST(TouchControlHub, AHubThatAHotFixLetsGoMidStepFinishesTheStep) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  FestraEngine::ControlHud = std::make_unique<TouchControlHub>();
  const Handle<ControlFeeder> first = MakeFeeder();
  const Handle<ControlFeeder> second = MakeFeeder();
  FestraEngine::ControlHud->AddTouchControl(first);
  FestraEngine::ControlHud->AddTouchControl(second);
  LuaEnv lua;
  lua.DoString(R"(
    steps = 0
    hotfix(vorda.ControlFeeder, "DoFixedUpdate", function()
      steps = steps + 1
      vorda.FestraEngine.ControlHud = nil
    end)
  )",
               "test");
  FestraEngine::ControlHud->DoFixedUpdate();
  // The replacement applies to the class, not to one feeder, so it is taken off again before other
  // tests step theirs.
  lua.DoString(R"(hotfix(vorda.ControlFeeder, "DoFixedUpdate", nil))", "test");
  EXPECT_EQ(lua.Global().Get<int>("steps"), 2);
  EXPECT_FALSE(FestraEngine::ControlHud);
  engine::FreeRetiredObjects();
}

}  // namespace
}  // namespace vorda
