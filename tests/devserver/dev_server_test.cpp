#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/deployment/session_settings.h"
#include "devserver/handler.h"
#include "engine/io/file.h"
#include "net/hex.h"
#include "net/requests/card_protocols.h"
#include "net/requests/friend_protocols.h"
#include "net/session_fixture.h"
#include "net/transport/frame_stream.h"
#include "support/isolation.h"
#include "support/warnings.h"

namespace vorda::devserver {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StandIn : public SessionTest {
 protected:
  // The old connection is dropped first, so the player data read afterwards comes from a new
  // login.
  void LogInAgain() {
    session->Disconnect();
    LogIn();
  }
};

/// As a program that asks for a port without sharing it would, which a port held by anybody refuses.
bool AnotherSocketCanTake(int port) {
  const int other = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  // True means that the bind succeeded, so nobody held the port. The socket is closed again in
  // either case, to leave the port as it was found.
  const bool taken = bind(other, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(other);
  return taken;
}

// Changes and pushes the level before it checks it, so a refused call has already touched the
// player. Level 7 passes, while 100 fails at the last line, and the test can see whether both the
// change and the push are dropped.
void SetLevel(Context& context, int32_t level) {
  context.Player().Level = level;
  context.Push(ClientCmdsCodes::LOGIN_SUCCESS, context.Player());
  Require(level < 100, ErrCode::ERR_CARD_LEVEL_MAX);
}

TEST_F(StandIn, KeepsWhatSucceededAcrossARestartAndNothingOfWhatWasRefused) {
  server->SetHandler({ServerCSCmdsCodes::CARD_STAR_UPGRADE, SetLevel});
  LogIn();
  const int64_t uid = host->player.UID;
  int levelWhenAcknowledged = 0;
  // The callback copies the level at the moment of the answer. Reading 7 there proves that the
  // pushed player arrived before the acknowledgement.
  StarUpProtocol::SendRPC([&] { levelWhenAcknowledged = host->player.Level; }, 7);
  RunFor(1);
  EXPECT_EQ(levelWhenAcknowledged, 7);
  StarUpProtocol::SendRPC(nullptr, 100);
  RunFor(1);
  EXPECT_THAT(host->shown, ElementsAre("toast ERR_CARD_LEVEL_MAX"));
  EXPECT_EQ(host->player.Level, 7);

  StartServer();
  // Emptied so that the uid and level compared below can only come from the restarted server's
  // stored account.
  host->player = {};
  LogInAgain();
  EXPECT_EQ(host->player.UID, uid);
  EXPECT_EQ(host->player.Level, 7);

  // A name with path parts must still become a separate account, kept as a second file inside the
  // accounts folder.
  session->UserData().username = "../../eve";
  session->UserData().AccessToken = server->IssueToken("../../eve");
  LogInAgain();
  EXPECT_NE(host->player.UID, uid);
  EXPECT_EQ(engine::Directory::ListFiles(dataFolder + "/accounts").size(), 2u);
}

TEST_F(StandIn, ADamagedAccountIsNotReplaced) {
  LogIn();
  session->Disconnect();
  const std::string file = dataFolder + "/" + engine::Directory::ListFiles(dataFolder).at(0);
  engine::File::WriteAllText(file, "damaged");
  // Both errors are announced before the login that causes them.
  test::ExpectError("cannot open the account");
  test::ExpectError("LoginFailed, errorCode=1");
  StartLogin();
  RunFor(1);
  // The failed login must leave the file as it was, and not write a fresh account over it.
  EXPECT_EQ(engine::File::ReadAllText(file), "damaged");
}

TEST_F(StandIn, AnUnknownRequestIsAnError) {
  struct Unknown : KXProtocol {
    int16_t GetProType() const override { return 12345; }
  };
  // The client side has to know the type too, so it is registered before the request is sent.
  KXProtocol::RegistProtocol(std::make_unique<Unknown>());
  LogIn();
  session->SendRPC(12345, {}, true);
  RunFor(1);
  EXPECT_THAT(host->shown, ElementsAre("toast ERR_UNKNOWN"));
}

TEST_F(StandIn, ABadClientLosesItsOwnConnectionAndNoOther) {
  LogIn();
  // A stream of its own with the session's initial key, used to frame a friend list request on a
  // connection that never logged in.
  FrameStream outOfTurn(engine::ToBytes(SessionSettings::Instance().initialKey), SessionSettings::Instance().iv, 0);
  outOfTurn.Write(*PackUtil::CreatePacket(1, ServerCSCmdsCodes::FRIEND_LIST));
  const engine::Bytes inputs[] = {test::Hex("ffffff7f"),
                                  test::Hex("08000000 0000000000000000"),
                                  {outOfTurn.Outgoing().begin(), outOfTurn.Outgoing().end()}};
  for (const engine::Bytes& input : inputs) {
    engine::TcpSocket intruder(kLoopbackAddress, server->GamePort());
    while (!intruder.PollConnected()) continue;
    intruder.Send(input);
    ASSERT_TRUE(RunUntil([&] { return intruder.CanRead(); }));
    uint8_t byte = 0;
    // Readable with zero bytes received is how TCP reports that the peer closed the connection, so
    // the server hung up without an answer.
    EXPECT_EQ(intruder.Receive({&byte, 1}), 0u);
  }

  // The session that logged in before the three bad connections must still be served.
  FriendListProtocol::SendRPC([this](const Game::FriendListData&) { outcome = "served"; });
  RunFor(1);
  EXPECT_EQ(outcome, "served");
  EXPECT_THAT(host->shown, IsEmpty());
}

TEST_F(StandIn, AnHttpRequestOnTheGamePortIsToldForWhatItIs) {
  // Created before the request, so that it catches the warnings the request causes.
  const test::WarningLog warnings;
  engine::TcpSocket browser(kLoopbackAddress, server->GamePort());
  while (!browser.PollConnected()) continue;
  browser.Send(engine::ToBytes("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  ASSERT_TRUE(RunUntil([&] { return browser.CanRead(); }));
  ASSERT_THAT(warnings.messages, testing::Contains(testing::HasSubstr("an HTTP request came to the game's port")));
  EXPECT_THAT(warnings.messages, testing::Not(testing::Contains(testing::HasSubstr("too huge package"))));
}

// While its game port is off the server keeps it: a client that dials it again and again meets a refusal, never
// another server of this machine that was given the port as a free one.
TEST_F(StandIn, AGamePortThatIsOffRefusesAndStaysTheServers) {
  // Noted while the port is open, to check later that listening again brings back the same number.
  const int port = server->GamePort();
  server->SetListening(false);
  EXPECT_FALSE(AnotherSocketCanTake(port));
  engine::TcpSocket refused(kLoopbackAddress, port);
  // The loop ends quietly if the connection is accepted, which fails the check. Only a refused
  // dial throws.
  EXPECT_THROW(while (!refused.PollConnected()) continue, engine::SocketError);

  server->SetListening(true);
  EXPECT_EQ(server->GamePort(), port);
  // A full login shows that the reopened port serves clients again, beyond merely having its old
  // number.
  LogIn();
}

}  // namespace
}  // namespace vorda::devserver
