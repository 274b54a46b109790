// Every count of the stand-in that starts again each day starts again as the game day turns, at 05:00 on the
// server's local clock, and none a minute before; a player in the game is told of those that the client holds.
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>

#include "design/global_design_config.h"
#include "devserver/handler.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/social_records.h"
#include "net/records/task_records.h"
#include "net/records/wanted_records.h"

namespace vorda::devserver {
namespace {

using ServerCSCmdsCodes::CHECKIN_RECEIVE;
using ServerCSCmdsCodes::FRIEND_GIFT_RECEIVE;
using ServerCSCmdsCodes::GET_CARD_COMMENTS;
using ServerCSCmdsCodes::MUFU_REFRESH;
using ServerCSCmdsCodes::OPERATION_SIGN;
using ServerCSCmdsCodes::POST_CARD_COMMENT;
using ServerCSCmdsCodes::REQ_LONG_SIGNIN;
using testing::Contains;
using testing::Not;

constexpr int32_t kLanterns = 8;
constexpr int32_t kSeries = 101;
/// In a zone nine hours east of UTC, Wednesday noon UTC is 21:00, and the game day turns eight hours later, at 05:00
/// on Thursday, while UTC's day turns four hours after that.
constexpr int64_t kToTheTurn = 8 * 60 * 60;

const Game::OpSignData& Lanterns(Context& context) {
  return *std::ranges::find(context.account.signIns, kLanterns, &Game::OpSignData::OpID);
}

int64_t FirstFriend(Context& context) { return context.account.friends.Friends.front().PlayerBaseInfo.UID; }

const Game::CardCommentList& Board(Context& context) {
  HandleRequest(context, GET_CARD_COMMENTS, kSeries);
  return *std::ranges::find(context.account.commentBoards, kSeries, &Game::CardCommentList::CardID);
}

/// A count that starts again each day: what uses up the day's share of it, whether a new share has come, and the push
/// that tells a player in the game of it at the turn, 0 for one that she learns of at her next login.
struct DailyCount {
  const char* name;
  void (*use)(Context&);
  bool (*renewed)(Context&);
  int16_t toldInGame = 0;
};

void PrintTo(const DailyCount& count, std::ostream* out) { *out << count.name; }

const DailyCount kDailyCounts[] = {
    {"DailyCheckIn", [](Context& context) { HandleRequest(context, REQ_LONG_SIGNIN, int32_t{0}); },
     [](Context& context) { return context.Player().LongSigninData.SigninStatus; }},
    {"ActivitySignIn", [](Context& context) { HandleRequest(context, OPERATION_SIGN, kLanterns); },
     [](Context& context) { return Lanterns(context).SignFlag; }},
    {"ActivitySignInDays", [](Context&) {}, [](Context& context) { return Lanterns(context).MaxSignDay == 2; }},
    {"WeeklyCheckIn", [](Context& context) { HandleRequest(context, CHECKIN_RECEIVE, int32_t{1}); },
     [](Context& context) { return context.account.weekly.CanCheckin; }},
    // She takes the day's last gift, and the friend sends another.
    {"FriendGifts",
     [](Context& context) {
       HandleRequest(context, FRIEND_GIFT_RECEIVE, FirstFriend(context));
       context.account.friendGiftsReceived = GlobalDesignConfig::FriendGiftReceiveLimit;
       context.account.friends.Friends.front().GiftReceive = true;
     },
     [](Context& context) { return RefusalOf(context, FRIEND_GIFT_RECEIVE, FirstFriend(context)) == ErrCode::SUCCESS; },
     ClientCmdsCodes::FRIEND_GIFT_CNT_NTF},
    {"CommentPosts",
     [](Context& context) {
       Board(context);
       HandleRequest(context, POST_CARD_COMMENT, Game::PostCardCommentReq{.CardID = kSeries, .Comment = "Hello"});
     },
     [](Context& context) { return Board(context).TodayCount == 3; }},
    // The outing's refreshes are counted as she makes them, the wanted board's as she has them left.
    {"OutingRefreshes",
     [](Context& context) { context.Player().OllaDailyRefreshCnt = context.Player().Limits.MaxOllaRefreshCnt; },
     [](Context& context) { return context.Player().OllaDailyRefreshCnt == 0; },
     ClientCmdsCodes::PLAYER_BRIEF_DATA_NTF},
    {"WantedRefreshes",
     [](Context& context) {
       HandleRequest(context, MUFU_REFRESH, Game::MufuRefreshData{.MufuDiffLevel = 1});
       context.Player().MufuStateData.MufuRefreshNum = 0;
     },
     [](Context& context) { return context.Player().MufuStateData.MufuRefreshNum > 0; },
     ClientCmdsCodes::PLAYER_BRIEF_DATA_NTF},
    // The wanted board's notices are drawn anew, a done one with the rest.
    {"WantedNotices", [](Context& context) { context.Player().Mufus.front().MufuStatus = true; },
     [](Context& context) { return !context.Player().Mufus.front().MufuStatus; }, ClientCmdsCodes::MUFU_STAGES_NTF},
    {"DailyTasks",
     [](Context& context) {
       context.Player().DailyTasks.front().Status = static_cast<int32_t>(Game::DailyTaskState::DailyTaskState_Finish);
     },
     [](Context& context) {
       return context.Player().DailyTasks.front().Status ==
              static_cast<int32_t>(Game::DailyTaskState::DailyTaskState_Active);
     },
     ClientCmdsCodes::DAILYTASK_DATA_NTF},
};

std::vector<DailyCount> ToldInGame() {
  std::vector<DailyCount> told;
  std::ranges::copy_if(kDailyCounts, std::back_inserter(told),
                       [](const DailyCount& count) { return count.toldInGame != 0; });
  return told;
}

class StandInGameDay : public StandInTest, public testing::WithParamInterface<DailyCount> {
 protected:
  test::TimeZone east{"JST-9"};

  static void At(int64_t seconds) {
    engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(kWednesdayNoon + seconds));
  }
};

TEST_P(StandInGameDay, StartsAgainWhenTheGameDayTurnsAndNotBefore) {
  const DailyCount& count = GetParam();
  LogIn("newcomer");
  count.use(context);
  EXPECT_FALSE(count.renewed(context)) << "used up today";

  At(kToTheTurn - 60);
  ComeBack();
  EXPECT_FALSE(count.renewed(context)) << "a minute before the turn";

  At(kToTheTurn);
  ComeBack();
  EXPECT_TRUE(count.renewed(context)) << "at the turn";
}

std::string NameOf(const testing::TestParamInfo<DailyCount>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(EachCount, StandInGameDay, testing::ValuesIn(kDailyCounts), NameOf);

class StandInGameDayInGame : public StandInGameDay {};

TEST_P(StandInGameDayInGame, TellsAPlayerInTheGameAtTheTurnAndOnlyThen) {
  const DailyCount& count = GetParam();
  LogIn("newcomer");
  count.use(context);
  // The hours until the turn that the wanted board tells come with the heartbeats before it, each in its own hour.
  At(kToTheTurn - 120);
  Beat();

  At(kToTheTurn - 60);
  Beat();
  EXPECT_THAT(PushCodes(), Not(Contains(count.toldInGame))) << "a minute before the turn";

  At(kToTheTurn);
  Beat();
  EXPECT_THAT(PushCodes(), Contains(count.toldInGame)) << "at the turn";
  Beat();
  EXPECT_THAT(PushCodes(), Not(Contains(count.toldInGame))) << "the same day again";
  EXPECT_TRUE(count.renewed(context));
}

INSTANTIATE_TEST_SUITE_P(EachCountTold, StandInGameDayInGame, testing::ValuesIn(ToldInGame()), NameOf);

}  // namespace
}  // namespace vorda::devserver
