// How the stand-in answers a request that the client sends again after a lost connection: from what it kept, once.
#include "devserver/server/kept_answers.h"

#include <gmock/gmock.h>

#include <set>

#include "battle/numeric/zion.h"
#include "devserver/account.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "devserver/server/account_store.h"
#include "net/records/constants.h"
#include "net/records/login_records.h"
#include "net/requests/battle_protocols.h"
#include "net/requests/shop_protocols.h"
#include "net/session_fixture.h"
#include "peers/other_device.h"
#include "player/arena/pvp_model.h"
#include "player/arena/pvp_player_resources.h"
#include "support/isolation.h"

namespace vorda::devserver {
namespace {

using Game::GOODS_ID::GOODS_ID_VOUCHERYUE;

/// A single draw of the sample's gacha, paid with one ticket.
constexpr int kOneDraw = 1;
constexpr int kTickets = 50;

class KeptAnswers : public SessionTest {
 protected:
  KeptAnswers() {
    // The client's handlers of a new card read them.
    Zion::Init();
    LogIn();
    guid = host->player.GUID;
    session->Disconnect();
    Account account = Stored();
    SetItemCount(account.player, GOODS_ID_VOUCHERYUE, kTickets);
    AccountStore(dataFolder).Save(account);
    LogIn();
    cardsAtFirst = Stored().player.Cards.size();
  }

  Account Stored() const { return AccountStore(dataFolder).Load(guid).value(); }

  /// Draws once; the answer's cards are noted as they come.
  void Draw() {
    LotteryProtocol::SendRPC(
        kOneDraw, false, false,
        [this](int, const Game::LotteryDataList& drawn) {
          ++answers;
          for (const Game::LotteryData& card : drawn.LotteryDatas) answeredCards.insert(card.ItemUID);
        },
        nullptr);
  }

  /// Draws with the server stopped once it has kept the draw, and starts it again on the same data.
  void DrawUntilACrash() {
    server->faults.stopAfterKeeping = true;
    Draw();
    ASSERT_TRUE(RunUntil([this] { return server->IsStopped(); }));
    RestartServer();
  }

  /// As above, then waits for the client to have its answer.
  void DrawThroughACrash() {
    const int answered = answers;
    DrawUntilACrash();
    ASSERT_TRUE(RunUntil([&] { return answers > answered && !host->busyView; }, 20));
  }

  int Tickets() const { return CountOf(Stored().player, GOODS_ID_VOUCHERYUE); }
  std::size_t CardsGained() const { return Stored().player.Cards.size() - cardsAtFirst; }

  std::string guid;
  std::size_t cardsAtFirst = 0;
  int answers = 0;
  std::set<int32_t> answeredCards;
};

TEST_F(KeptAnswers, ADrawKeptWhenTheServerDiedIsAnsweredAfterTheRestartAndNotDrawnAgain) {
  ExpectLoss();
  constexpr int kDraws = 20;
  for (int i = 0; i < kDraws; ++i) DrawThroughACrash();

  RunFor(0.1);
  EXPECT_EQ(answers, kDraws);
  EXPECT_EQ(kTickets - Tickets(), kDraws);
  EXPECT_EQ(CardsGained(), static_cast<std::size_t>(kDraws));
  // The cards that it answered with are those that it kept.
  EXPECT_EQ(answeredCards.size(), static_cast<std::size_t>(kDraws));
  for (const int32_t uid : answeredCards) {
    EXPECT_TRUE(std::ranges::any_of(Stored().player.Cards, [&](const auto& card) { return card.CardUID == uid; }));
  }
  EXPECT_THAT(Stored().keptAnswers, testing::IsEmpty());
}

TEST_F(KeptAnswers, TheSameRequestMadeAgainIsDoneAgain) {
  Draw();
  ASSERT_TRUE(RunUntil([this] { return answers == 1 && !host->busyView; }));
  Draw();
  ASSERT_TRUE(RunUntil([this] { return answers == 2 && !host->busyView; }));
  EXPECT_EQ(kTickets - Tickets(), 2);

  // The client had the answer, and said so, before the connection went; it draws again on the next.
  RunFor(0.1);
  ExpectLoss();
  server->DropConnections();
  ASSERT_TRUE(RunUntil([this] { return !host->hasLogin; }));
  ASSERT_TRUE(RunUntil([this] { return host->hasLogin && !host->busyView; }, 20));
  Draw();
  ASSERT_TRUE(RunUntil([this] { return answers == 3 && !host->busyView; }));
  EXPECT_EQ(kTickets - Tickets(), 3);
  EXPECT_EQ(CardsGained(), 3u);
}

TEST_F(KeptAnswers, ADrawWhoseAcknowledgementWasLostIsNotTakenForTheNextDraw) {
  // The client has its answer, but the connection goes before its word that it has reached the server.
  bool dropAtAck = true;
  server->onMessage.Add([&](const Command& message) {
    if (message.Opcode() == ServerCSCmdsCodes::MSG_ACK && std::exchange(dropAtAck, false)) server->DropConnections();
  });
  ExpectLoss();
  Draw();
  ASSERT_TRUE(RunUntil([this] { return answers == 1 && !host->hasLogin; }));
  ASSERT_TRUE(RunUntil([this] { return host->hasLogin && !host->busyView; }, 20));

  Draw();
  ASSERT_TRUE(RunUntil([this] { return answers == 2 && !host->busyView; }));
  RunFor(0.1);
  EXPECT_EQ(kTickets - Tickets(), 2);
  EXPECT_EQ(CardsGained(), 2u);
  EXPECT_EQ(answeredCards.size(), 2u);
  EXPECT_THAT(Stored().keptAnswers, testing::IsEmpty());
}

TEST_F(KeptAnswers, ADrawMadeTheMomentTheClientIsBackIsDrawnThoughTheLastOnesAcknowledgementWasLost) {
  bool dropAtAck = true;
  server->onMessage.Add([&](const Command& message) {
    if (message.Opcode() == ServerCSCmdsCodes::MSG_ACK && std::exchange(dropAtAck, false)) server->DropConnections();
  });
  ExpectLoss();
  Draw();
  ASSERT_TRUE(RunUntil([this] { return answers == 1 && !host->hasLogin; }));
  // Before anything that follows the login has been answered.
  ASSERT_TRUE(RunUntil([this] { return host->hasLogin; }, 20));
  Draw();

  ASSERT_TRUE(RunUntil([this] { return answers == 2 && !host->busyView; }));
  RunFor(0.1);
  EXPECT_EQ(kTickets - Tickets(), 2);
  EXPECT_EQ(CardsGained(), 2u);
  EXPECT_EQ(answeredCards.size(), 2u);
}

TEST_F(KeptAnswers, AfterAReconnectTheClientConfirmsOnlyWhatItIsAnsweredOnTheNewConnection) {
  Draw();
  ASSERT_TRUE(RunUntil([this] { return answers == 1 && !host->busyView; }));
  messages.clear();
  ExpectLoss();
  server->DropConnections();
  ASSERT_TRUE(RunUntil([this] { return !host->hasLogin; }));
  ASSERT_TRUE(RunUntil([this] { return host->hasLogin && !host->busyView; }, 20));
  RunFor(0.5);
  std::set<int32_t> asked;
  for (const Message& message : messages) asked.insert(message.seqID);
  const std::vector<Message> confirmations = MessagesOf(ServerCSCmdsCodes::MSG_ACK);
  ASSERT_THAT(confirmations, testing::Not(testing::IsEmpty()));
  for (Message confirmation : confirmations) {
    const int32_t number = confirmation.payload.GetInt();
    EXPECT_TRUE(asked.contains(number)) << number << " was not asked on this connection";
  }
}

TEST_F(KeptAnswers, ADrawKeptWhenTheServerDiedIsAnsweredThroughARefusedReconnectAndANormalLogin) {
  ExpectLoss();
  test::ExpectError("ClientCmds.LoginFailed, errorCode=7");
  DrawUntilACrash();
  // A server that lost its sessions in the crash does not know the reconnecting client; the client logs in anew.
  std::vector<bool> logins;
  server->onMessage.Add([&](const Command& message) {
    if (message.Opcode() != ServerGWCmdsCodes::LOGIN_PLATFORM) return;
    Packet payload = message.Pack();
    logins.push_back(Decode<Game::LoginTokenDataReq>(payload).Reconnect);
    if (logins.size() == 1) {
      server->faults.refuseLogin = LoginErrCode::LOGIN_ERR_NO_USER;
    } else {
      server->faults.refuseLogin.reset();
    }
  });
  ASSERT_TRUE(RunUntil([this] { return answers == 1 && !host->busyView; }, 20));
  RunFor(0.1);
  EXPECT_THAT(logins, testing::ElementsAre(true, false));
  EXPECT_EQ(kTickets - Tickets(), 1);
  EXPECT_EQ(CardsGained(), 1u);
  EXPECT_THAT(Stored().keptAnswers, testing::IsEmpty());
}

TEST_F(KeptAnswers, ADrawKeptWhenTheServerDiedIsAnsweredThoughAnotherDeviceSignedInMeanwhile) {
  ExpectLoss();
  DrawUntilACrash();
  {
    test::OtherDevice other(*server, session->UserData());
    other.AskAndConfirm();
  }
  ASSERT_TRUE(RunUntil([this] { return answers == 1 && !host->busyView; }, 20));
  RunFor(0.1);
  EXPECT_EQ(kTickets - Tickets(), 1);
  EXPECT_EQ(CardsGained(), 1u);
  EXPECT_THAT(Stored().keptAnswers, testing::IsEmpty());
}

TEST_F(KeptAnswers, TheArenaOfferThatFollowsARefreshKeptWhenTheServerDiedComesAfterItsAnswerAgain) {
  ExpectLoss();
  // As the arena screen does: once the refresh is granted, it waits for the next offer.
  bool offered = false;
  server->faults.stopAfterKeeping = true;
  PVPRefreshProtocol::SendRPC([&] { GetPVPTargetProtocol::SendRPC([&] { offered = true; }, false); });
  ASSERT_TRUE(RunUntil([this] { return server->IsStopped(); }));
  RestartServer();
  ASSERT_TRUE(RunUntil([&] { return offered; }, 20)) << "the offer came before the answer that it follows";
  ASSERT_THAT(Stored().arenaOffer, testing::Not(testing::IsEmpty()));
  EXPECT_EQ(PVPModel::GetPVPTargetIDs(0)->PlayerId(), Stored().arenaOffer.front().UID);
}

void LevelUp(Context& context) { ++context.Player().Level; }

TEST_F(KeptAnswers, NothingIsKeptOfWhatTheClientSendsOnceUnanswered) {
  server->SetHandler({ServerCSCmdsCodes::STAT_LOG, LevelUp});
  session->SendRPC(ServerCSCmdsCodes::STAT_LOG, {}, false);
  ASSERT_TRUE(RunUntil([this] { return Stored().player.Level > host->player.Level; }, 2));
  EXPECT_THAT(Stored().keptAnswers, testing::IsEmpty());
}

TEST_F(KeptAnswers, AClientThatLogsInAfreshSendsNothingAgainAndItsNextDrawIsDrawn) {
  server->faults.stopAfterKeeping = true;
  ExpectLoss();
  Draw();
  ASSERT_TRUE(RunUntil([this] { return server->IsStopped() && !host->hasLogin; }));
  EXPECT_THAT(Stored().keptAnswers, testing::SizeIs(1));
  session->Disconnect();
  RestartServer();
  LogIn();
  // The answers of the login that the client confirmed show that it sends nothing again.
  EXPECT_THAT(Stored().keptAnswers, testing::IsEmpty());
  EXPECT_EQ(kTickets - Tickets(), 1);
  Draw();
  ASSERT_TRUE(RunUntil([this] { return answers == 1 && !host->busyView; }));
  EXPECT_EQ(kTickets - Tickets(), 2);
}

TEST(KeptAnswersOfClients, TheClientThatLogsInAndTheSevenWithTheLatestAnswersKeepTheirs) {
  Account account;
  constexpr int64_t kLoggingIn = 1;
  for (int64_t client = 1; client <= 10; ++client) Keep(account, {.code = 11004, .client = client});
  Keep(account, {.code = 11005, .client = 3});
  ForgetGoneClients(account, kLoggingIn);
  std::set<int64_t> kept;
  for (const KeptAnswer& answer : account.keptAnswers) kept.insert(answer.client);
  EXPECT_THAT(kept, testing::ElementsAre(1, 3, 5, 6, 7, 8, 9, 10));
  EXPECT_EQ(account.keptAnswers.size(), 9u);
}

}  // namespace
}  // namespace vorda::devserver
