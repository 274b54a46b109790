#include "features/stage/activity_stage_panel.h"

#include <gmock/gmock.h>

#include "design/activities/operation_config.h"
#include "design/stages/chapter_config.h"
#include "engine/ui/text/text.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"

namespace vorda {
namespace {

// The festival, of kind 101, offers the stages of its part 7.
constexpr int kFestival = 1;

class ActivityStages : public testing::Test {
 protected:
  void SetUp() override { store->operationList = Game::OperationList{.Operations = {kFestival, 7}}; }

  /// The time-left texts of a panel opened with the festival closing that far from now.
  std::pair<std::string, std::string> TimeLeft(TimeSpan left) {
    OperationConfig::_()->GetData(kFestival)->DateCloseTime = store->Now() + left;
    const Handle<ActivityStagePanel> panel = ui->Open<ActivityStagePanel>();
    test::StepFrames();
    std::pair shown{panel->activityTime->GetText(), panel->activityTime1->GetText()};
    ui->CloseWindow<ActivityStagePanel>();
    test::StepFrames();
    return shown;
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(ActivityStages, TheFestivalsChapterIsListed) {
  const Handle<ActivityStagePanel> panel = ui->Open<ActivityStagePanel>();
  test::StepFrames();
  ASSERT_EQ(panel->chapterList.size(), 1u);
  EXPECT_EQ(panel->chapterList.front()->id, 70001);
}

TEST_F(ActivityStages, EachActivationOfTheViewRefreshesTheStamina) {
  const Handle<ActivityStagePanel> panel = ui->Open<ActivityStagePanel>();
  test::StepFrames();
  const std::string stamina = panel->txtTicket->GetText();
  ASSERT_FALSE(stamina.empty());
  panel->txtTicket->SetText("");
  panel->CallActive();
  EXPECT_EQ(panel->txtTicket->GetText(), stamina);
}

TEST_F(ActivityStages, TheTimeLeftIsInDaysOrHoursAndGoesBelowNothingAfterTheClose) {
  using Shown = std::pair<std::string, std::string>;
  EXPECT_EQ(TimeLeft(TimeSpan::FromHours(27)), (Shown{"1", " d"}));
  EXPECT_EQ(TimeLeft(TimeSpan::FromHours(23)), (Shown{"23", " h"}));
  // After the close the time gone by shows, in days, or in hours within the first day.
  EXPECT_EQ(TimeLeft(TimeSpan::FromHours(-30)), (Shown{"-1", " d"}));
  EXPECT_EQ(TimeLeft(TimeSpan::FromHours(-3)), (Shown{"-3", " h"}));
}

}  // namespace
}  // namespace vorda
