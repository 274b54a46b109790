#include <gmock/gmock.h>

#include "design/stages/chapter_config.h"
#include "design/stages/stage_config.h"
#include "features/stage/play_story_panel.h"
#include "features/stage/play_trigger_panel.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/pictures.h"
#include "support/player.h"

namespace vorda {
namespace {

TEST(TriggerStages, CountDownInWholeMinutesAndStopAtNothing) {
  const std::pair<int64_t, const char*> cases[] = {{3600, "60"}, {6000, "100"}, {59, "00"}, {0, "00"}, {-5, "00"}};
  for (const auto& [left, shown] : cases) {
    EXPECT_EQ(PlayTriggerPanel::TriggerStageView::LeftText(left), shown) << left << " s left";
  }
}

class PlayStages : public testing::Test {
 protected:
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(PlayStages, TheTriggerListHoldsOnlyTheTriggerChaptersHeldStages) {
  store->AddTriggerStage(8001, 100);
  store->AddTriggerStage(101, 100);
  const std::vector<PlayTriggerPanel::TriggerStageConfig> held = PlayTriggerPanel::GetTriggerStages();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held.front().stageConfig->id, 8001);
  EXPECT_EQ(held.front().startTime, 100);
}

TEST_F(PlayStages, TheStoryListOpensOnTheLastOpenChapterAndUnfoldsItsLatestStage) {
  PlayStoryPanel::chapterList() = {ChapterConfig::_()->GetData(10002), ChapterConfig::_()->GetData(10001)};
  const Handle<PlayStoryPanel> panel = ui->Open<PlayStoryPanel>();
  test::StepFrames(3);
  // The open chapters in order: the second is the last open one, and its first stage the last open stage.
  EXPECT_EQ(PlayStoryPanel::chapterList().front()->id, 10001);
  EXPECT_EQ(panel->gridChapter->selectedIndex, 1);
  const auto cards = panel->gridStage->GetItemList();
  ASSERT_FALSE(cards.empty());
  EXPECT_TRUE(cards.front()->isUnFolder);
  test::Picture("story_stages");
}

}  // namespace
}  // namespace vorda
