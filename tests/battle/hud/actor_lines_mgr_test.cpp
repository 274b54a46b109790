// The speech boxes with the sample lines: 1 and 2 the stone oni's (cool-downs 30 s and 15 s), 3 Akari's; 3 s apart
// at least in one box.
#include "battle/hud/actor_lines_mgr.h"

#include <gmock/gmock.h>

#include <utility>

#include "design/battle/unit_configs.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text.h"
#include "support/frames.h"
#include "support/panels.h"

namespace vorda {
namespace {

using State = ActorLinesBase::PlayBackState;

class ActorLinesTest : public testing::Test {
 protected:
  ActorLinesTest() {
    test::StartUi();
    lines = ActorLinesMgr::Instance();
  }

  std::string LineText(const Handle<ActorLinesBase>& box) const {
    return box->GetTransform()->Find("txtLine")->GetComponent<engine::Text>()->GetText();
  }

  Handle<ActorLinesMgr> lines;
};

TEST_F(ActorLinesTest, ALineFliesInWaitsItsTimeAndLeaves) {
  ASSERT_TRUE(lines);
  lines->Recite(3, true);
  EXPECT_EQ(lines->_Friends->State(), State::Entering);
  EXPECT_EQ(LineText(lines->_Friends), ToI18n("battle_line_warning"));
  EXPECT_EQ(lines->_Enemies->State(), State::Idle);
  test::StepSeconds(0.4);
  EXPECT_EQ(lines->_Friends->State(), State::Showing);
  test::StepSeconds(2.3);
  EXPECT_EQ(lines->_Friends->State(), State::Showing);
  test::StepSeconds(0.3);
  EXPECT_EQ(lines->_Friends->State(), State::Lefting);
  test::StepSeconds(0.4);
  EXPECT_EQ(lines->_Friends->State(), State::Idle);
}

TEST_F(ActorLinesTest, EachLineHasItsCoolDownAndEachBoxAGlobalOne) {
  lines->Recite(1, false);
  lines->Recite(3, true);
  EXPECT_EQ(lines->_Enemies->State(), State::Entering);
  EXPECT_EQ(lines->_Friends->State(), State::Entering);
  test::StepSeconds(5);

  // Idle again, and past the global cool-down, but line 1's own lasts 30 s.
  ASSERT_EQ(lines->_Enemies->State(), State::Idle);
  lines->Recite(1, false);
  EXPECT_EQ(lines->_Enemies->State(), State::Idle);
  lines->Recite(2, false);
  EXPECT_EQ(lines->_Enemies->State(), State::Entering);

  // A refusal by its own cool-down leaves that cool-down as it was.
  test::StepSeconds(26);
  lines->Recite(0, false);
  EXPECT_EQ(lines->_Enemies->State(), State::Idle);
  lines->Recite(1, false);
  EXPECT_EQ(lines->_Enemies->State(), State::Entering);
}

TEST_F(ActorLinesTest, ALineWithoutAShowingTimeLeavesAsSoonAsItHasFlownIn) {
  ActorLinesConfig* row = ActorLinesConfig::Instance()->GetData(3);
  ASSERT_TRUE(row);
  const float authored = std::exchange(row->Time, 0.0f);
  lines->Recite(3, true);
  test::StepSeconds(1.2);
  row->Time = authored;
  EXPECT_EQ(lines->_Friends->State(), State::Idle) << "flown in, then faded out, with no wait between";
}

// The fly-in plays at whatever pace the box's animation has; only the wait and the fade-out set one.
TEST_F(ActorLinesTest, ALineFliesInAtThePaceTheBoxsAnimationHas) {
  const Handle<engine::Animator> animation = lines->_Friends->GetComponent<engine::Animator>();
  animation->speed = 0.5f;
  lines->Recite(3, true);
  EXPECT_EQ(lines->_Friends->State(), State::Entering);
  EXPECT_EQ(animation->speed, 0.5f);
}

}  // namespace
}  // namespace vorda
