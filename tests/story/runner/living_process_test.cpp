// The figures of a story that the home base's chibis act out.
#include "story/runner/living_process.h"

#include <gmock/gmock.h>

#include "design/home/sd_configs.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/scene/transform.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/sd_stage_agent.h"
#include "script/binding/lua_env.h"
#include "support/courtyard.h"

namespace vorda {
namespace {

class LivingFigures : public testing::Test {
 protected:
  LivingFigures() {
    EXPECT_TRUE(test::EnterCourtyard());
    runner = GameObject::Create("LivingProcess_1")->AddComponent<LivingProcess>();
  }

  Handle<LivingProcess> runner;
};

// The runner makes the figure and sets its tree up to walk for the story; placing and posing it is the story's step.
TEST_F(LivingFigures, AFigureIsMadeOnItsLayerWithItsTreeAndLeftToTheStoryToPlace) {
  const SDConfig& row = *SDConfig::LoadSD("yuna");
  const Vector3 asked{3, -2, 0};
  Handle<SDStageAgent> commands;
  ASSERT_TRUE(runner->AddSDAgent("yuna", commands, asked, 2.5f, "anything"));
  ASSERT_TRUE(commands);
  const Handle<GameObject> figure = commands->GetGameObject();
  EXPECT_EQ(figure->Layer(), 15);
  EXPECT_NE(figure->GetTransform()->Position(), asked) << "the story places it";
  EXPECT_FALSE(figure->GetComponent<SpineAnimationMono>()) << "the story poses it";

  const Handle<engine::BehaviourTree> tree = figure->GetComponent<SDAgent>()->GetMainBT();
  ASSERT_TRUE(tree);
  EXPECT_FLOAT_EQ(tree->GetVariable("speed").Get<float>(), 2.5f);
  EXPECT_FLOAT_EQ(tree->GetVariable("distance").Get<float>(), 0.05f);
  EXPECT_EQ(tree->GetVariable("idlename").Get<std::string>(), row.spineanimation)
      << "the row's idle, not the one asked";
  EXPECT_EQ(tree->GetVariable("walkname").Get<std::string>(), row.walk);
  ASSERT_TRUE(figure->GetComponent<SDStageAgent>());
  EXPECT_EQ(figure->GetComponent<SDStageAgent>()->defaultWalkName, row.walk);

  Handle<SDStageAgent> nobody;
  EXPECT_FALSE(runner->AddSDAgent("nobody", nobody, asked, 1, ""));
  EXPECT_FALSE(nobody);
}

// The registry files the figures' story commands, as scripts find them by name.
TEST_F(LivingFigures, TheRegistryHandsOutEachFiguresStoryCommands) {
  Handle<SDStageAgent> figure;
  ASSERT_TRUE(runner->AddSDAgent("yuna", figure, Vector3(0), 1, ""));
  runner->AddPlayer("yuna", figure);
  LuaEnv lua;
  lua.Global().Set("runner", runner);
  lua.DoString(R"(
    local figure = runner:GetPlayer("yuna")
    assert(figure.defaultWalkName == vorda.SDConfig.LoadSD("yuna").walk, "her commands")
    assert(runner:GetAllPlayer()[1] == figure)
  )",
               "test");
}

}  // namespace
}  // namespace vorda
