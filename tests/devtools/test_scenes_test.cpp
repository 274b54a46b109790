/*
 * Checks two helpers of the test scenes: the parsing of a source and target typed as text, and a
 * toggle that picks the hub's group name.
 */
#include "devtools/test_scenes.h"

#include "devtools/lost_temple_mono.h"
#include "home/hub/hon_jin_god.h"
#include "support/frames.h"

namespace vorda {
namespace {

TEST(LostTempleMono, AsksOnlyForWholeNumbers) {
  EXPECT_EQ(LostTempleMono::ReadQuery("1101", "201"), (std::pair{1101, 201}));
  // A query needs both numbers: empty text, trailing letters, fractions, leading spaces and a
  // value beyond the range of int each refuse the whole pair.
  for (const auto& [source, target] : std::vector<std::pair<std::string, std::string>>{
           {"", "201"}, {"11a", "201"}, {"1101", "2.5"}, {"1101", " 201"}, {"99999999999", "1"}}) {
    EXPECT_EQ(LostTempleMono::ReadQuery(source, target), std::nullopt) << source << " to " << target;
  }
}

TEST(HonJinPanelTest, TheGroupSwitchNamesTheHubsGroup) {
  const Handle<GameObject> object = GameObject::Create("Test");
  const Handle<engine::Toggle> toggle = GameObject::Create("Group")->AddComponent<engine::Toggle>();
  toggle->SetIsOn(true);
  const Handle<HonJinPanelTest> test = object->AddComponent<HonJinPanelTest>();
  test->_GroupToggle = toggle;
  test::StepFrames();
  // The toggle was switched on before the component existed, so "A" cannot come from a change
  // event. The later switch to "B" takes effect without another frame.
  EXPECT_EQ(HonJinGod::Instance()->_GroupName, "A");
  toggle->SetIsOn(false);
  EXPECT_EQ(HonJinGod::Instance()->_GroupName, "B");
}

}  // namespace
}  // namespace vorda
