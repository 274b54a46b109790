// The rules of the social screens that stand apart from their controls: the check-in's rewards, how long ago a friend
// left, and the entries of the head chooser.
#include <gmock/gmock.h>

#include "design/framework/locale/to_i18n.h"
#include "design/profile/icon_configs.h"
#include "features/profile/change_head_panel.h"
#include "features/social/daily_checkin_panel.h"
#include "features/social/friend_panel.h"
#include "player/store_fixture.h"
#include "support/frames.h"

namespace vorda {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

std::vector<std::pair<int, int>> Items(const ItemList& items) {
  std::vector<std::pair<int, int>> pairs;
  for (const auto& item : items) pairs.emplace_back(item->ItemID, item->Count);
  return pairs;
}

class CheckInRewards : public StoreTest {};

TEST_F(CheckInRewards, TheSpecialGiftJoinsOnlyOnAMilestoneDay) {
  const Game::LongSigninData ordinary{.NextDays = 7,
                                      .TotalDays = 3,
                                      .ItemID = {2},
                                      .ItemCount = {2000},
                                      .SpecialItemID = {1},
                                      .SpecialItemCount = {100}};
  EXPECT_THAT(Items(DailyCheckinPanel::Rewards(ordinary)), ElementsAre(std::pair(2, 2000)));
  Game::LongSigninData milestone = ordinary;
  milestone.TotalDays = 7;
  EXPECT_THAT(Items(DailyCheckinPanel::Rewards(milestone)), ElementsAre(std::pair(2, 2000), std::pair(1, 100)));
  // An answer without gifts gives nothing, rather than reading past its lists.
  EXPECT_THAT(Items(DailyCheckinPanel::Rewards({.NextDays = 1, .TotalDays = 1})), IsEmpty());
}

class FriendsAway : public StoreTest {};

TEST_F(FriendsAway, AreOnlineOrGoneForMinutesHoursOrAtMostAWeek) {
  const int64_t now = store->UpdateServerTime();
  EXPECT_EQ(FriendView::Parse(0), ToI18n("Online"));
  const std::tuple<int64_t, const char*, const char*> cases[] = {
      {30, "1", "Minutes"},              // under a minute reads as one
      {5 * 60 * 60 + 59, "5", "Hours"},  // whole hours
      {2 * 24 * 60 * 60, "2", "Day"},    // whole days
      {10 * 24 * 60 * 60, "7", "Day"},   // a week at most
      {-60 * 60, "1", "Minutes"},        // a clock ahead of the server's is no negative time
  };
  for (const auto& [ago, count, unit] : cases) {
    const std::string text = FriendView::Parse(now - ago);
    EXPECT_THAT(text, StartsWith(count)) << ago;
    EXPECT_THAT(text, HasSubstr(ToI18n(unit))) << ago;
    EXPECT_THAT(text, testing::EndsWith(ToI18n("OffLine"))) << ago;
  }

  // The time away is told from the last heartbeat's server time, which does not move between heartbeats.
  store->SetSeverTime(1'800'000'000);
  test::StepFrames(1, 150);
  EXPECT_THAT(FriendView::Parse(1'800'000'000 - 30), StartsWith("1" + ToI18n("Minutes")));
}

class HeadChooser : public StoreTest {};

TEST_F(HeadChooser, ListsEveryHeadAndTheFramesThatMayBeWorn) {
  store->UnlockIcon = {0, 1};
  store->UnlockBorder = {0};
  const auto heads = ChangeHeadPanel::Entries(ChangeHeadPanel::kHeads);
  ASSERT_EQ(heads.size(), IconConfig::_()->Rows().size()) << "every head, locked ones too";
  EXPECT_TRUE(heads[0].unlock && heads[1].unlock);
  EXPECT_FALSE(heads[2].unlock);
  const auto frames = ChangeHeadPanel::Entries(ChangeHeadPanel::kBorders);
  for (const auto& frame : frames) {
    EXPECT_TRUE(frame.unlock || frame.border->IsCanUse) << frame.id;
    EXPECT_EQ(frame.unlock, frame.id == 0) << frame.id;
  }
}

}  // namespace
}  // namespace vorda
