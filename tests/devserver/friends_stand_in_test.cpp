// How the stand-in answers the friends' requests, with its own town of players.
#include <gmock/gmock.h>

#include "devserver/handler.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/social_records.h"

namespace vorda::devserver {
namespace {

using testing::ElementsAre;

// Sends the requests of a newcomer about her friends and checks the answer codes, the pushes and
// the list kept in the account. She starts with Hazel and Bramble as friends and an application
// from Sorrel, while Juniper is in the town but not on her list. RefusalOf sends a request and
// returns its code, SUCCESS included, so each line acts on what the lines before it left. ComeBack
// logs her in again, which shows what was kept and what a login tells.
constexpr int64_t kHazel = 900001, kBramble = 900002, kJuniper = 900003, kSorrel = 900005;

class StandInFriends : public StandInTest {
 protected:
  StandInFriends() { LogIn("newcomer"); }

  // The ids come from the stored list in its own order, so the ElementsAre checks also fix that
  // order: a new friend goes to the end.
  std::vector<int64_t> Friends() const {
    std::vector<int64_t> uids;
    for (const Game::FriendData& entry : context.account.friends.Friends) uids.push_back(entry.PlayerBaseInfo.UID);
    return uids;
  }
};

TEST_F(StandInFriends, RemovesEveryFriendOfABatchInOneRequest) {
  EXPECT_THAT(Friends(), ElementsAre(kHazel, kBramble));
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::FRIEND_REMOVE_ALL, Game::FriendUIDList{{kHazel, kBramble}}), ErrCode::SUCCESS);
  EXPECT_THAT(Friends(), ElementsAre());
  // The client is told of each friend by a push of its own, even though the request was one batch.
  EXPECT_THAT(PushCodes(), ElementsAre(ClientCmdsCodes::FRIEND_REMOVE_NTF, ClientCmdsCodes::FRIEND_REMOVE_NTF));
  // A batch naming a stranger changes nothing at all.
  LogIn("rookie");
  // Another account is used because the newcomer's list is empty by now, and a refusal there would
  // say nothing of a mixed batch.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::FRIEND_REMOVE_ALL, Game::FriendUIDList{{kHazel, kJuniper}}),
            ErrCode::ERR_INPUT_INVALID);
}

TEST_F(StandInFriends, AcceptingAnApplicationMakesAFriendOnce) {
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::FRIEND_INVITE_ACCEPT, kSorrel), ErrCode::SUCCESS);
  EXPECT_THAT(Friends(), ElementsAre(kHazel, kBramble, kSorrel));
  EXPECT_THAT(PushCodes(), ElementsAre(ClientCmdsCodes::FRIEND_INVITED_REMOVE_NTF, ClientCmdsCodes::FRIEND_ADD_NTF));
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::FRIEND_INVITE_ACCEPT, kSorrel), ErrCode::ERR_INPUT_INVALID);
}

TEST_F(StandInFriends, GiftsGoOnceAndComeInUpToTheDailyLimit) {
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::FRIEND_GIFT_RECEIVE, kHazel), ErrCode::SUCCESS);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::FRIEND_GIFT_RECEIVE, kHazel), ErrCode::ERR_INPUT_INVALID);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::FRIEND_GIFT_SEND, kBramble), ErrCode::SUCCESS);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::FRIEND_GIFT_SEND, kBramble), ErrCode::ERR_INPUT_INVALID);
  // Sending to all passes over a friend who already had today's gift: of the two friends, Bramble
  // had hers above, which leaves one.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::FRIEND_GIFT_SEND_ALL), ErrCode::SUCCESS);
  const auto [sentTo] = Pushed<int32_t>(ClientCmdsCodes::FRIEND_SENDALL_RESULT_NTF);
  EXPECT_EQ(sentTo, 1) << "only Hazel was left to send to";
  // Hazel's gift is already taken and no other waits, so asking for all is refused instead of
  // succeeding with none.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::FRIEND_GIFT_RECEIVE_ALL), ErrCode::ERR_INPUT_INVALID);
}

TEST_F(StandInFriends, EachLoginTellsTheDaysCountOfGiftsReceived) {
  ComeBack();
  EXPECT_EQ(std::get<0>(Pushed<int32_t>(ClientCmdsCodes::FRIEND_GIFT_CNT_NTF)), 0) << "none yet";
  Handle(ServerCSCmdsCodes::FRIEND_GIFT_RECEIVE, kHazel);
  ComeBack();
  EXPECT_EQ(std::get<0>(Pushed<int32_t>(ClientCmdsCodes::FRIEND_GIFT_CNT_NTF)), 1);
}

TEST_F(StandInFriends, ARefusalOfApplicationsHoldsAtTheNextLogin) {
  Handle(ServerCSCmdsCodes::FRIEND_INVITED_NOT_ALLOWED, true);
  ComeBack();
  EXPECT_TRUE(context.Player().FriendInvitedNotAllowed);
  // The setting is turned both ways, so a flag that could only ever be switched on would fail.
  Handle(ServerCSCmdsCodes::FRIEND_INVITED_NOT_ALLOWED, false);
  ComeBack();
  EXPECT_FALSE(context.Player().FriendInvitedNotAllowed);
}

TEST_F(StandInFriends, FindsAPlayerByIdAndAnswersNobodyWithAnEmptyRecord) {
  Handle(ServerCSCmdsCodes::FIND_PLAYER, std::to_string(kJuniper));
  const auto [found] = Pushed<Game::PlayerBaseInfoData>(ClientCmdsCodes::FIND_PLAYER_NTF);
  EXPECT_EQ(found.UserName, "Juniper");
  // No player has this id, yet the answer still comes as a push, with UID 0 meaning nobody.
  Handle(ServerCSCmdsCodes::FIND_PLAYER, std::string("12"));
  const auto [nobody] = Pushed<Game::PlayerBaseInfoData>(ClientCmdsCodes::FIND_PLAYER_NTF);
  EXPECT_EQ(nobody.UID, 0);
}

}  // namespace
}  // namespace vorda::devserver
