// How the stand-in answers the mailbox's requests.
#include <gmock/gmock.h>

#include <limits>

#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/constants.h"
#include "net/transport/command.h"
#include "support/bundles.h"

namespace vorda::devserver {
namespace {

using namespace Game::GOODS_ID;
using testing::ElementsAre;

// The tests name a mail by its MailID but check it by its place in the list, so MailID 1, 2 and 3
// must stay at index 0, 1 and 2.
class StandInMail : public StandInTest {
 protected:
  StandInMail() {
    context.account.mails = {
        {.MailID = 1, .Attachment = {{.ItemID = GOODS_ID_GOLD, .ItemCnt = 100}}},
        {.MailID = 2, .Attachment = {{.ItemID = GOODS_ID_STAMINA, .ItemCnt = 60}}},
        {.MailID = 3},
    };
  }
};

TEST_F(StandInMail, TakesOneMailOnceAndTellsTheMailBeforeItsItems) {
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::MAIL_GETITEM, int64_t{1}), ErrCode::SUCCESS);
  EXPECT_TRUE(context.account.mails[0].AttachmentFlag);
  const std::vector<int16_t> codes = PushCodes();
  // Going two back from the end of a shorter list would be undefined, so the test stops here
  // first.
  ASSERT_GE(codes.size(), 2u);
  EXPECT_THAT(std::vector(codes.end() - 2, codes.end()),
              ElementsAre(ClientCmdsCodes::MAIL_NTF, ClientCmdsCodes::GET_MAIL_ITEM_RESULT));

  // Each refusal has its own cause: mail 1 is already taken, mail 3 carries nothing, and no mail
  // has id 9.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::MAIL_GETITEM, int64_t{1}), ErrCode::ERR_MAIL_ALREADY_GOT_ITEM);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::MAIL_GETITEM, int64_t{3}), ErrCode::ERR_MAIL_NO_ITEM);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::MAIL_GETITEM, int64_t{9}), ErrCode::ERR_MAIL_INVALID);
}

TEST_F(StandInMail, TakesStaminaWithTheRestOnlyWhenAsked) {
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::MAIL_GETALL, false), ErrCode::SUCCESS);
  EXPECT_TRUE(context.account.mails[0].AttachmentFlag);
  EXPECT_FALSE(context.account.mails[1].AttachmentFlag);

  // Only the stamina is left now, so asking without it finds nothing to take, while asking with it
  // succeeds.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::MAIL_GETALL, false), ErrCode::ERR_MAIL_NO_ATTACHMENT);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::MAIL_GETALL, true), ErrCode::SUCCESS);
  EXPECT_TRUE(context.account.mails[1].AttachmentFlag);
}

TEST_F(StandInMail, GoldTakenIntoAFullPurseLeavesItFullRatherThanWrapRound) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // The purse starts at 2147483637, and the mail's 100 gold would bring it to 2147483737, past
  // what an int holds. The take still succeeds and the count stops at 2147483647.
  SetItemCount(context.Player(), GOODS_ID_GOLD, kMost - 10);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::MAIL_GETITEM, int64_t{1}), ErrCode::SUCCESS);
  EXPECT_EQ(CountOf(context.Player(), GOODS_ID_GOLD), kMost);
}

TEST_F(StandInMail, ReadingMarksTheMailRead) {
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::MAIL_READ, int64_t{3}), ErrCode::SUCCESS);
  EXPECT_TRUE(context.account.mails[2].ReadFlag);
  // The whole list is compared, so reading pushes this one message and no other.
  EXPECT_THAT(PushCodes(), ElementsAre(ClientCmdsCodes::MAIL_NTF));
}

}  // namespace
}  // namespace vorda::devserver
