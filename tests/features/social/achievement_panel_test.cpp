#include "features/social/achievement_panel.h"

#include "design/tasks/achievement_config.h"
#include "engine/ui/canvas/image.h"
#include "player/player_resources.h"
#include "player/tasks/achievement.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/player.h"

namespace vorda {
namespace {

// The group that unfolds as the screen opens shows its open arrow beside its finish mark once all of it is claimed.
TEST(AchievementTree, AFinishedGroupUnfoldedAtTheStartShowsItsOpenArrow) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  ASSERT_FALSE(store->allAchievementGroupList.empty());
  for (const auto& group : store->allAchievementGroupList) {
    for (const auto& member : group->allMemberList) {
      for (const auto& achievement : member->allAchievement) {
        store->RefreshAchievement({.AchiID = achievement->config->id,
                                   .Status = static_cast<int>(Game::AchievementState::AchievementState_Finish)});
      }
    }
  }
  const Handle<AchievementPanel> panel = ui->OpenWindow<AchievementPanel>();
  test::StepFrames();
  ASSERT_TRUE(panel);
  const Handle<AchievementPanel::AchieveGroupView> group = panel->listGroup->selectView;
  ASSERT_TRUE(group);
  ASSERT_TRUE(group->Data()->IsAllFinish());
  EXPECT_TRUE(group->imgFinish->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(group->imgUnfold->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(group->imgFold->GetGameObject()->IsActiveSelf());
}

// The icon is the atlas sprite of the row's path, as it stands: a row without one shows no picture, not a blank one,
// and the empty path is reported.
TEST(AchievementCell, AnIconIsTheAtlasSpriteOfItsPath) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  for (const auto& group : store->allAchievementGroupList) {
    for (const auto& member : group->allMemberList) {
      for (const auto& achievement : member->allAchievement)
        store->RefreshAchievement({.AchiID = achievement->config->id});
    }
  }
  const Handle<AchievementPanel> panel = ui->OpenWindow<AchievementPanel>();
  test::StepFrames();
  ASSERT_TRUE(panel);
  const Handle<AchievementPanel::AchievementView> cell = panel->gridAchievement->GetItem(0);
  ASSERT_TRUE(cell && cell->HasData());
  EXPECT_TRUE(cell->imgIcon->GetSprite()) << "the sample row's icon";

  AchievementConfig* row = AchievementConfig::_()->GetData(cell->Data()->config->id);
  row->imgIcon.clear();
  test::ExpectError("asset path []");
  std::vector<std::shared_ptr<Achievement>> shown;
  for (int i = 0; i < panel->gridAchievement->dataList.Count(); ++i)
    shown.push_back(*panel->gridAchievement->dataList.At(i));
  panel->SetAchievement(shown);
  test::StepFrames();
  EXPECT_FALSE(panel->gridAchievement->GetItem(0)->imgIcon->GetSprite());
}

}  // namespace
}  // namespace vorda
