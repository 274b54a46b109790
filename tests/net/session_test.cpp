/*
 * Drives the session through logins, requests, losses and refusals, and checks what the server
 * read, which events were raised and what the host was asked to show. A typical test logs in,
 * which empties the message list, then sets a server fault or cuts the connection, and runs the
 * clock to just before or after a limit. The order of setting a fault, sending and running frames
 * therefore matters. The three aliases of Session only group the test names, while the derived
 * fixtures prepare an oversized friend list or a refused re-login.
 */
#include "core/deployment/login_info.h"
#include "core/deployment/session_settings.h"
#include "core/events/world_event.h"
#include "devserver/handler.h"
#include "devserver/server/account_store.h"
#include "engine/io/pending_io.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "engine/object/time.h"
#include "net/ports.h"
#include "net/records/login_records.h"
#include "net/requests/card_protocols.h"
#include "net/requests/friend_protocols.h"
#include "net/requests/login_protocol.h"
#include "net/requests/progress_protocols.h"
#include "net/session_fixture.h"
#include "net/transport/ports.h"
#include "net/transport/simple_rpc.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/warnings.h"

namespace vorda {
namespace {

using namespace ServerCSCmdsCodes;
using ServerGWCmdsCodes::LOGIN_PLATFORM;
using ServerGWCmdsCodes::SESSION_KEY_REQ;
using testing::ElementsAre;
using testing::IsEmpty;

void Accept(devserver::Context&) {}

class Session : public SessionTest {
 protected:
  Session() {
    for (const int16_t code : {CARD_STAR_UPGRADE, USE_ITEM, UPLOAD_STORYID}) server->SetHandler({code, Accept});
    for (const char* name : {"network_disconnect", "network_reconnect_success"}) {
      WorldEvent::RegisterEvent(name, [this, name](auto&&) { events.push_back(name); });
    }
  }

  /// The codes that the server has read, without the client's acknowledgements.
  std::vector<int16_t> Requests() const {
    std::vector<int16_t> codes;
    for (const Message& message : messages) {
      if (message.opcode != MSG_ACK) codes.push_back(message.opcode);
    }
    return codes;
  }

  std::vector<Game::LoginTokenDataReq> Logins() const {
    std::vector<Game::LoginTokenDataReq> logins;
    // Decodes from the copies that MessagesOf returns, so the payloads in `messages` keep their
    // read positions.
    for (Message& login : MessagesOf(LOGIN_PLATFORM)) logins.push_back(Decode<Game::LoginTokenDataReq>(login.payload));
    return logins;
  }

  // Listening ends before the connections drop, so the client's new attempts fail until a test
  // turns listening on again. With DropConnections alone, as in some tests, the client can connect
  // again at once.
  void LoseServer() {
    ExpectLoss();
    server->SetListening(false);
    server->DropConnections();
  }

  bool RunUntilReconnected() {
    // Looks at the last event alone: a success followed by a new loss does not count, but an old
    // success with no loss after it ends the wait at once.
    return RunUntil([this] { return !events.empty() && events.back() == "network_reconnect_success"; });
  }

  std::vector<std::string> events;
};

using Login = Session;
using Requesting = Session;
using Reconnect = Session;

TEST_F(Login, GoesFromTheGatewayToTheSnapshot) {
  const std::string token = server->IssueToken("ada");
  session->UserData().AccessToken = token;
  session->UserData().SetWakeupPlatform(PlatformEnum::Talvo);
  server->faults.bytesSentPerPoll = 7;
  StartLogin();
  // Seven bytes a poll: the snapshot takes many frames.
  ASSERT_TRUE(RunUntil([this] { return host->hasLogin && !host->busyView; }, 30));

  EXPECT_EQ(outcome, "success ");
  EXPECT_THAT(Requests(),
              ElementsAre(SESSION_KEY_REQ, LOGIN_PLATFORM, FRIEND_INVITED_LIST, FRIEND_LIST, FRIEND_PLATFORM_LIST));
  const Game::LoginTokenDataReq login = Logins().at(0);
  EXPECT_EQ(login.Token, token);
  EXPECT_TRUE(login.StartPriv);
  EXPECT_FALSE(login.Reconnect);
  // Scripts read the login's platforms and flag under their own names.
  VordaLua::Globals().Set("net", session);
  const std::vector<Any> user = VordaLua::DoString(
      "local user = net._LoginUserData\n"
      "return user._wakePlatform == vorda.PlatformEnum.Talvo, user.isrec, user._areaId, user._platform ~= nil");
  ASSERT_EQ(user.size(), 4u);
  EXPECT_EQ(user[0].As<bool>(), true);
  EXPECT_EQ(user[1].As<bool>(), false);
  EXPECT_EQ(user[2].As<std::string>(), "");
  EXPECT_EQ(user[3].As<bool>(), true);
  for (const char* property : {"Platform", "SetPlatform", "AreaId", "SetAreaId"}) {
    EXPECT_FALSE(engine::ClassOf<LoginUserData>().FindMethods(property).methods.empty()) << property;
  }
  const std::vector<Any> sets =
      VordaLua::DoString("return net.noNeedAckOpCodeList ~= nil, net.canReSendOpCodeList ~= nil");
  EXPECT_TRUE(*sets.at(0).As<bool>() && *sets.at(1).As<bool>()) << "the two sets of codes are the session's own";
  EXPECT_EQ(host->player.GUID, "ada@quarbel");  // The sample edition signs in with its own accounts.

  RunFor(100);  // The heartbeat keeps it alive.
  EXPECT_THAT(events, IsEmpty());
  EXPECT_THAT(host->shown, IsEmpty());
}

// Connecting alone sends nothing: what the connection is for is the caller's.
TEST_F(Login, AConnectionRunsItsCallbackOnceItIsUp) {
  int connected = 0;
  session->Connect([&] { ++connected; });
  ASSERT_TRUE(RunUntil([&] { return connected > 0; }));
  RunFor(1);
  EXPECT_EQ(connected, 1);
  EXPECT_THAT(Requests(), IsEmpty());
  EXPECT_FALSE(host->hasLogin);
}

// None of the three callbacks runs in these three seconds, so a caller that waits for an outcome
// gets none.
TEST_F(Login, ALoginTypeOfNoLoginConnectsAndSendsNothing) {
  session->UserData().logintype = static_cast<LoginType>(2);
  StartLogin();
  RunFor(3);
  EXPECT_THAT(Requests(), IsEmpty());
  EXPECT_THAT(host->shown, IsEmpty());
  EXPECT_EQ(outcome, "");
  EXPECT_FALSE(host->hasLogin);
}

TEST_F(Login, ADeviceIsItsOwnAccount) {
  session->UserData().logintype = LoginType::Device;
  session->UserData().SetAccountPID("device");
  // A token that is already set keeps StartLogin from asking the server for one; the empty Token
  // below shows that a device login leaves it out.
  session->UserData().AccessToken = "not for devices";
  StartLogin();
  ASSERT_TRUE(RunUntil([this] { return host->hasLogin; }));
  const Game::LoginTokenDataReq login = Logins().at(0);
  EXPECT_THAT(login.DeviceID, testing::Not(IsEmpty()));
  EXPECT_EQ(login.Account, login.DeviceID);
  EXPECT_EQ(login.Token, "");
  EXPECT_EQ(login.Network, "WIFI");  // The stand-in is on the loopback interface.
}

TEST_F(Login, TheUserNameCannotChangeTheGatewayQuery) {
  LoginInfo::Instance().serverConfig.GatewayURL = "http://{0}:{1}/?u={2}&p={3}";
  LoginInfo::Instance().isFormalAccount = true;
  LoginUserData user;
  user.serverInfo = ServerInfo{.ip = "10.0.0.1", .port = "80"};
  // The characters & = space and # become %26 %3D %20 %23. The name thus stays one value of u, and
  // neither adds a second p nor starts a fragment.
  user.username = "a&p=zr #";
  EXPECT_EQ(user.GetGatewayURL(), "http://10.0.0.1:80/?u=a%26p%3Dzr%20%23&p=quarbel");
}

TEST_F(Login, ABadGatewayAnswerFailsOnceWithoutConnecting) {
  for (std::atomic<bool>* fault : {&server->faults.gatewayDown, &server->faults.gatewayGarbled}) {
    *fault = true;
    StartLogin();
    RunFor(5);
    *fault = false;
    // The exchange empties the record for the second fault. A callback that ran twice would read
    // "unreachable unreachable ".
    EXPECT_EQ(std::exchange(outcome, ""), "unreachable ");
    EXPECT_THAT(std::exchange(host->shown, {}), ElementsAre("tip NetFailedTips"));
  }
  EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Login, ADeadGamePortIsTriedAFewTimesAndThenReported) {
  LoseServer();
  StartLogin();
  RunFor(20);
  // Three events stand against one outcome and one tip: attempts are announced as they fail, while
  // the caller hears only of the end.
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(outcome, "unreachable ");
  EXPECT_THAT(host->shown, ElementsAre("tip NetFailedTips"));
}

TEST_F(Login, ARetryKeepsTheCallbacks) {
  LoseServer();
  StartLogin();
  // The first event marks a failed attempt. The server comes back only then, so the success below
  // reaches a callback that was given before the failure.
  ASSERT_TRUE(RunUntil([this] { return !events.empty(); }));
  server->SetListening(true);
  RunFor(3);
  EXPECT_EQ(outcome, "success ");
}

// A refusal that comes before the key leaves the prepared record, which the key's arrival sends.
TEST_F(Login, AnEarlyRefusalLeavesTheRecordToGoOutWithTheKey) {
  LogIn();
  int16_t refusal = 0;
  LoginProtocol::SendDeviceLoginRPC(
      "device", "1", nullptr, [&](int16_t code) { refusal = code; }, true);
  LoginProtocol::FailedCallback(7);
  EXPECT_EQ(refusal, 7);
  ExpectLoss();                   // the stand-in server takes no second login on a connection
  LoginProtocol::SendLoginRPC();  // as the key's push does
  RunFor(1);
  // LogIn emptied the messages, so a login found here can only be the held record.
  EXPECT_FALSE(Logins().empty());
}

// Scripts see what a login holds between its preparation and its end.
TEST_F(Login, ScriptsSeeTheHeldRecordAndTheCallbacks) {
  LogIn();
  LoginProtocol::SendDeviceLoginRPC(
      "device", "7.5", [] {}, nullptr, true);
  // No frame runs after the preparation, so the script sees the record as it was left, before
  // anything could end the login.
  const std::vector<Any> held = VordaLua::DoString(
      "local login = vorda.LoginProtocol\n"
      "return login._tokenLoginReq.Version, login._successCallback ~= nil, login._loginType");
  ASSERT_EQ(held.size(), 3u);
  EXPECT_EQ(held[0].As<std::string>(), "7.5");
  EXPECT_EQ(held[1].As<bool>(), true);
  EXPECT_EQ(held[2].As<int>(), LOGIN_PLATFORM);
}

// The login's callbacks are the caller's, and scripts set them by name: a return to start-up lets go of them.
TEST_F(Login, AResetForgetsTheCallbacksThatAScriptSet) {
  VordaLua::DoString(
      "vorda.LoginProtocol._successCallback = function() end\n"
      "vorda.LoginProtocol._failedCallback = function(code) end");
  // Asserted first, because empty callbacks after the reset prove nothing unless the script had
  // set them.
  ASSERT_TRUE(LoginProtocol::_successCallback && LoginProtocol::_failedCallback);
  engine::ResetGlobals();
  EXPECT_FALSE(LoginProtocol::_successCallback);
  EXPECT_FALSE(LoginProtocol::_failedCallback);
}

// The held record goes out under the code that the login type names, which a script may change; an unknown one sends
// nothing.
TEST_F(Login, TheRecordGoesOutUnderItsLoginType) {
  LogIn();
  // LogIn has just emptied the messages, so this count is 0 and has to stay there: preparing the
  // record does not send it, and neither does sending under another code.
  const size_t sent = Logins().size();
  LoginProtocol::SendDeviceLoginRPC("device", "1", nullptr, nullptr, true);
  EXPECT_EQ(LoginProtocol::_loginType, LOGIN_PLATFORM);
  RunFor(1);
  const size_t keys = MessagesOf(SESSION_KEY_REQ).size();
  LoginProtocol::_loginType = SESSION_KEY_REQ;
  LoginProtocol::SendLoginRPC();
  // The member is static, so the change is taken back by hand.
  LoginProtocol::_loginType = LOGIN_PLATFORM;
  RunFor(1);
  EXPECT_EQ(Logins().size(), sent);
  EXPECT_EQ(MessagesOf(SESSION_KEY_REQ).size(), keys);
}

TEST_F(Login, ARefusalReachesTheFailureCallback) {
  test::ExpectError("[ERROR] ClientCmds.LoginFailed, errorCode=5, errMsg=");
  server->faults.refuseLogin = LoginErrCode::LOGIN_ERR_BAN;
  StartLogin();
  RunFor(1);
  // LOGIN_ERR_BAN is 5 here: the same number stands in the logged error and reaches the failure
  // callback.
  EXPECT_EQ(outcome, "refused 5");
  EXPECT_FALSE(host->hasLogin);
}

TEST_F(Requesting, BlocksTheScreenUntilAcknowledgedAndThenConfirms) {
  LogIn();
  int completions = 0;
  // The first request takes the lock of its code. The second comes before any frame could bring an
  // answer, so it is turned away and its callback is dropped.
  StarUpProtocol::SendRPC([&] { ++completions; }, 42);
  StarUpProtocol::SendRPC([] { ADD_FAILURE() << "refused by the lock"; }, 43);
  EXPECT_TRUE(host->busyView);
  RunFor(1);

  EXPECT_FALSE(host->busyView);
  EXPECT_EQ(completions, 1);
  // The two are the request and the client's acknowledgement of the answer, whose payload repeats
  // the request's number.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].payload.GetInt(), 42);
  EXPECT_EQ(messages[1].opcode, MSG_ACK);
  EXPECT_EQ(messages[1].payload.GetInt(), messages[0].seqID);
}

TEST_F(Requesting, APushCompletesItsRequestWhoseCallbackMaySendAgain) {
  LogIn();
  int lists = 0;
  FriendListProtocol::SendRPC([&](const Game::FriendListData&) { ++lists; });
  // The inner request has the same code as the outer one, so it can go out only if the lock is
  // released before the callback runs.
  StarUpProtocol::SendRPC([&] { StarUpProtocol::SendRPC([&] { outcome = "twice"; }, 2); }, 1);
  RunFor(1);
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(outcome, "twice");
}

TEST(SessionHost, WithoutScreensShowsNothingAndWritesNoLine) {
  const test::WarningLog log(engine::LogLevel::Info);
  SessionHost host;
  host.ShowToast("toast");
  host.ShowFloatingTip("tip");
  host.ShowNetworkDialog("dialog", {});
  EXPECT_THAT(log.messages, IsEmpty());
}

TEST_F(Requesting, FailuresAreToastedByName) {
  LogIn();
  host->texts["ERR_STAMINA_NOT_ENOUGH"] = "Too tired";
  // 11 finds the text set above, 118 is toasted as its bare number, and 128 shows nothing. 65664
  // is 65536 + 128, so its low 16 bits are 128 and it stays silent too.
  const std::pair<int32_t, std::vector<std::string>> cases[] = {
      {11, {"toast Too tired"}},
      {118, {"toast 118"}},
      {128, {}},
      {65664, {}},
  };
  for (const auto& [result, shown] : cases) {
    server->faults.refuseRequests[CARD_STAR_UPGRADE] = result;
    StarUpProtocol::SendRPC([] { ADD_FAILURE() << "a failure ran the callback"; }, 1);
    // Longer than the three seconds that a send lock lasts, so the next round can send the same
    // code again.
    RunFor(4);
    EXPECT_EQ(std::exchange(host->shown, {}), shown) << result;
    EXPECT_FALSE(host->busyView);
  }
  // Failed results are acknowledged as well, one for each case.
  EXPECT_EQ(MessagesOf(MSG_ACK).size(), std::size(cases));

  // The code is in the low 16 bits alone: these say success.
  server->faults.refuseRequests[CARD_STAR_UPGRADE] = 65536;
  // 65536 is 0x10000: the low 16 bits are 0 although the whole number is not.
  bool starred = false;
  StarUpProtocol::SendRPC([&] { starred = true; }, 1);
  RunFor(4);
  EXPECT_TRUE(starred);
  EXPECT_THAT(host->shown, IsEmpty());

  // A text that reads "nil" counts as no text, and the toast falls back to the name of the code.
  host->texts["ERR_UNKNOWN"] = "nil";
  Packet none;
  Command cmd(1, 1000, none);
  KXProtocol().Process(cmd, ErrCode::ERR_UNKNOWN);
  EXPECT_THAT(host->shown, ElementsAre("toast ERR_UNKNOWN"));
}

TEST_F(Requesting, AServerThatTricklesItsAnswersMeetsALimitAndThenTheDialog) {
  LogIn();
  server->faults.bytesPerSecond = 1;
  StarUpProtocol::SendRPC([] { ADD_FAILURE() << "answered after all"; }, 1);
  // The limit lies between 19.5 and 20.5 seconds after the sending. Until then the screen stays
  // blocked; at the limit the dialog takes the place of the busy view, and closing it leads to the
  // login screen.
  RunFor(19.5);
  EXPECT_THAT(host->shown, IsEmpty());
  EXPECT_TRUE(host->busyView);
  RunFor(1);
  EXPECT_THAT(host->shown, ElementsAre("dialog NoAnswerTips"));
  EXPECT_FALSE(host->busyView);
  host->closeDialog();
  EXPECT_THAT(host->shown, ElementsAre("dialog NoAnswerTips", "login screen"));
}

TEST_F(Requesting, ARequestInTheBackgroundWaitsForItsAnswerAsLongAsItTakes) {
  LogIn();
  server->faults.silent = true;
  StoryProtocol::SendRPC(1, Game::StoryClass{});
  // Well past the limit of about 20 seconds that a blocking request meets. This one only stays in
  // the list of unacknowledged codes.
  RunFor(25);
  EXPECT_THAT(host->shown, IsEmpty());
  EXPECT_FALSE(host->busyView);
  EXPECT_TRUE(PlayerNetWork::Instance()->IsOpCodeUnAcked(UPLOAD_STORYID));
}

TEST_F(Login, AServerThatTricklesTheLoginIsReportedUnreachable) {
  server->faults.bytesPerSecond = 1;
  StartLogin();
  // The login meets a limit in the same range, between 19.5 and 20.5 seconds, but ends in the
  // unreachable callback and a tip instead of a dialog.
  RunFor(19.5);
  EXPECT_EQ(outcome, "");
  RunFor(1);
  EXPECT_EQ(outcome, "unreachable ");
  EXPECT_THAT(host->shown, ElementsAre("tip NetFailedTips"));
  server->faults.bytesPerSecond = 0;
  LogIn();
  EXPECT_TRUE(host->hasLogin) << "a later login goes through";
}

TEST_F(Requesting, OnlyProgressReportsOverlapAndStatisticsAreNotAwaited) {
  LogIn();
  EXPECT_GT(session->SendRPC(STAT_LOG, Game::StatLogData{}, true), 0);
  EXPECT_FALSE(host->busyView);
  for (const int16_t code : {USE_ITEM, UPLOAD_STORYID}) {
    // A number above 0 means that the message was sent. The second USE_ITEM is refused while the
    // first is unanswered, whereas a second UPLOAD_STORYID goes out beside the first.
    EXPECT_GT(session->SendRPC(code, 1, false), 0);
    EXPECT_EQ(session->SendRPC(code, 2, false) > 0, code == UPLOAD_STORYID);
  }
  RunFor(1);
  EXPECT_THAT(Requests(), ElementsAre(STAT_LOG, USE_ITEM, UPLOAD_STORYID, UPLOAD_STORYID));
  // Four requests but three acknowledgements: one for USE_ITEM and two for UPLOAD_STORYID, with
  // none for the statistics.
  EXPECT_EQ(MessagesOf(MSG_ACK).size(), 3u);
}

TEST_F(Requesting, TheSendLockLapsesAfterThreeSeconds) {
  EXPECT_TRUE(KXProtocol::TrySend(CARD_STAR_UPGRADE));
  // TrySend has already taken the lock, so registering a protocol for the same code fails too.
  EXPECT_FALSE(KXProtocol::RegistProtocol(std::make_unique<StarUpProtocol>()));
  // One frame of exactly 3 seconds reaches the limit without passing it, so the lock still holds.
  // The ordinary frame after it goes past.
  test::StepFrames(1, 3);
  EXPECT_FALSE(KXProtocol::TrySend(CARD_STAR_UPGRADE));
  test::StepFrames();
  EXPECT_TRUE(KXProtocol::TrySend(CARD_STAR_UPGRADE));
  // This code is not held back by the lock: two sends in the same frame both pass.
  EXPECT_TRUE(KXProtocol::TrySend(GET_OPTOP) && KXProtocol::TrySend(GET_OPTOP));
}

TEST_F(Requesting, ScriptsTakeWhatTheyClaim) {
  struct Scripts : IScriptProtocols {
    explicit Scripts(std::string& heard) : heard(heard) {}
    bool CheckReplaceProtocol(int16_t opcode) const override { return opcode == ClientCmdsCodes::FRIEND_LIST_NTF; }
    void HandleProtocol(int16_t, Packet& pkt) override { heard += "push at " + std::to_string(pkt.Position()) + " "; }
    bool ContainInLuaRPC(int16_t opcode) const override { return opcode == CARD_STAR_UPGRADE; }
    void HandleRPC(int16_t, int ret) override { heard += "result " + std::to_string(ret); }
    std::string& heard;
  };
  std::string heard;
  // Set before the login, because the friend list that follows the login is the push that the
  // scripts are expected to hear.
  host->newScripts = [&] { return new Scripts(heard); };
  LogIn();

  server->faults.refuseRequests[CARD_STAR_UPGRADE] = 65536;
  Packet body;
  // The first 4 bytes are not part of what the server reads as payload: below, it finds the 77 at
  // once. A script's packet without them would lose its first value.
  body.PutInt(0);
  body.PutLong(77);
  session->SendRPCByLua(CARD_STAR_UPGRADE, body, true);
  RunFor(1);
  EXPECT_EQ(messages.at(0).payload.GetLong(), 77);
  // Scripts get a push with the read position at 4, and a result as the whole number, 65536,
  // although its low 16 bits alone say success.
  EXPECT_EQ(heard, "push at 4 result 65536");
  EXPECT_THAT(host->shown, IsEmpty());
}

// Scripts that claim a code's results hear nothing of a withheld one, and the code's own class is not asked either.
TEST_F(Requesting, AWithheldResultThatScriptsClaimReachesNobody) {
  struct Scripts : IScriptProtocols {
    bool CheckReplaceProtocol(int16_t) const override { return false; }
    void HandleProtocol(int16_t, Packet&) override {}
    bool ContainInLuaRPC(int16_t opcode) const override { return opcode == FRIEND_GIFT_SEND; }
    void HandleRPC(int16_t, int) override { ++heard; }
    int heard = 0;
  };
  // The host wraps this pointer in a unique_ptr when the session asks for its scripts, so the test
  // only looks through it and does not delete it.
  auto* scripts = new Scripts;
  host->newScripts = [&] { return scripts; };
  LogIn();

  server->faults.refuseRequests[FRIEND_GIFT_SEND] = static_cast<int>(ErrCode::ERR_FORBID);
  host->busyView.emplace();  // as the class leaves it when it blocks the screen on sending
  Packet body;
  body.PutInt(0);
  body.PutLong(77);
  session->SendRPCByLua(FRIEND_GIFT_SEND, body, false);
  RunFor(1);
  // The request did reach the server, so the silence checked below concerns its result.
  EXPECT_EQ(Requests().back(), FRIEND_GIFT_SEND);
  EXPECT_EQ(scripts->heard, 0);
  EXPECT_TRUE(host->busyView);
}

TEST_F(Requesting, ACallbackMayDestroyTheSession) {
  LogIn();
  StarUpProtocol::SendRPC(
      [this] {
        session->CleanDataBeforeDestroy();
        PlayerNetWork::Destroy();
      },
      1);
  // A second request is under way when the callback of the first destroys the session, so the
  // remaining frames run with its answer outstanding.
  session->SendRPC(USE_ITEM, 1, true);
  RunFor(1);
  // The handle turns false once its object is gone, and the destruction raises no
  // network_disconnect.
  EXPECT_FALSE(session);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(Reconnect, RepeatsWhatWasUnansweredOrMadeSinceInOrder) {
  LogIn();
  server->faults.stall = true;
  // The stalled server does not read this one, so the single USE_ITEM in the list below is the
  // repeat.
  const int16_t firstNumber = session->SendRPC(USE_ITEM, 5, true);
  RunFor(0.1);
  LoseServer();
  RunFor(1);
  EXPECT_FALSE(host->hasLogin);
  StarUpProtocol::SendRPC([this] { outcome = "starred"; }, 6);

  server->SetListening(true);
  RunFor(0.2);  // Connected again, but the key is not agreed yet.
  // The -1 says only that nothing went out now. The request is kept, and it follows the two
  // earlier ones after the login.
  EXPECT_EQ(session->SendRPC(UPLOAD_STORYID, 7, false), -1);
  server->faults.stall = false;
  ASSERT_TRUE(RunUntilReconnected());
  EXPECT_FALSE(KXProtocol::GetProtocol(CARD_STAR_UPGRADE)->IsLock());
  RunFor(1);

  EXPECT_THAT(Requests(), ElementsAre(SESSION_KEY_REQ, LOGIN_PLATFORM, USE_ITEM, CARD_STAR_UPGRADE, UPLOAD_STORYID,
                                      FRIEND_INVITED_LIST, FRIEND_LIST, FRIEND_PLATFORM_LIST));
  EXPECT_TRUE(Logins().at(0).Reconnect);
  // The repeat goes out under a new, higher number instead of its first one.
  EXPECT_GT(MessagesOf(USE_ITEM).at(0).seqID, firstNumber);
  EXPECT_EQ(MessagesOf(USE_ITEM).at(0).payload.GetInt(), 5);
  EXPECT_EQ(outcome, "starred");
  EXPECT_THAT(events, ElementsAre("network_disconnect", "network_reconnect_success"));
  EXPECT_THAT(host->shown, IsEmpty());
  EXPECT_TRUE(host->hasLogin);
  EXPECT_FALSE(host->busyView);
}

// What a script wrote goes out as it wrote it, and again as the whole of its packet.
TEST_F(Reconnect, RepeatsAScriptsRequestAsItsWholePacket) {
  const engine::Class* pending = engine::FindClass("vorda::PlayerNetWork::RequestData");
  ASSERT_TRUE(pending);
  EXPECT_TRUE(pending->FindField("isFromLua")) << "scripts tell their own pending requests by it";
  LogIn();
  LoseServer();
  RunFor(1);
  Packet body;
  body.PutInt(0);
  body.PutBytes(engine::Bytes(296, 7));
  session->SendRPCByLua(USE_ITEM, body, true);
  server->SetListening(true);
  ASSERT_TRUE(RunUntilReconnected());
  RunFor(1);
  std::vector<Message> used = MessagesOf(USE_ITEM);
  ASSERT_EQ(used.size(), 1u);
  Packet& sent = used.at(0).payload;
  // The expected size comes from the packet's whole capacity less the 4 leading bytes, and not
  // from a count of the 4 + 296 = 300 bytes that were written.
  EXPECT_EQ(sent.Remaining(), body.Capability() - 4);
  EXPECT_EQ(sent.GetByte(), 7);
}

TEST_F(Reconnect, TakesItsWholeTimeForARequestThatWasOnItsWayAtTheLoss) {
  LogIn();
  server->faults.stall = true;
  session->SendRPC(USE_ITEM, 5, true);
  RunFor(0.1);
  LoseServer();
  RunFor(25);
  EXPECT_THAT(host->shown, IsEmpty()) << "the request's answer time ran on while the connection was down";
  server->faults.stall = false;
  server->SetListening(true);
  ASSERT_TRUE(RunUntilReconnected());
  RunFor(1);
  EXPECT_EQ(MessagesOf(USE_ITEM).size(), 1u);
  EXPECT_THAT(host->shown, ElementsAre("tip ReconnectSuccTips"));
}

TEST_F(Reconnect, ASlowOneIsAnnounced) {
  LogIn();
  LoseServer();
  // After 16 seconds the recovery is announced with a tip, whereas the loss of little more than a
  // second in RepeatsWhatWasUnansweredOrMadeSinceInOrder passes without a word.
  RunFor(16);
  server->SetListening(true);
  ASSERT_TRUE(RunUntilReconnected());
  EXPECT_THAT(host->shown, ElementsAre("tip ReconnectSuccTips"));
}

TEST_F(Reconnect, GivesUpAfter45SecondsOfGameTime) {
  LogIn();
  LoseServer();
  Time::SetScale(5);
  // RunFor counts real seconds. At five times the speed, 44 / 5 = 8.8 of them are 44 seconds of
  // game time, and the 0.4 added below make 46, just past the limit of 45.
  RunFor(44.0 / 5);
  EXPECT_THAT(host->shown, IsEmpty());
  EXPECT_TRUE(host->busyView);
  RunFor(2.0 / 5);
  EXPECT_THAT(host->shown, ElementsAre("dialog DisconnectTips"));
  EXPECT_FALSE(host->busyView);

  server->SetListening(true);
  // Having given up, the session sends nothing more, though the server listens again: neither this
  // request nor the one after the dialog closes reaches it.
  session->SendRPC(STAT_LOG, Game::StatLogData{}, false);
  RunFor(2);
  host->closeDialog();
  session->SendRPC(STAT_LOG, Game::StatLogData{}, false);
  RunFor(2);
  EXPECT_THAT(host->shown, ElementsAre("dialog DisconnectTips", "login screen"));
  EXPECT_THAT(messages, IsEmpty());
}

// Scripts see how far a reconnect has gone, and how long it may go on.
TEST_F(Reconnect, ScriptsSeeItsState) {
  LogIn();
  LoseServer();
  RunFor(16);
  VordaLua::Globals().Set("net", session);
  const std::vector<Any> state = VordaLua::DoString(
      "return net._bReconnect, net._bWaitReturnToLogin, net._reconnectCount, net._maxReconnectCount, "
      "net._reconnectTimeInterval");
  ASSERT_EQ(state.size(), 5u);
  EXPECT_EQ(state[0].As<bool>(), true);
  EXPECT_EQ(state[1].As<bool>(), false);
  // 16 seconds hold three whole intervals of 5, hence 3. The most is 8, so the ninth step goes
  // beyond it, and 9 x 5 gives the limit of 45 seconds.
  EXPECT_EQ(state[2].As<int>(), 3);
  EXPECT_EQ(state[3].As<int>(), 8);
  EXPECT_EQ(state[4].As<float>(), 5.0f);
}

TEST_F(Reconnect, CountsAFrameAsTheEngineDoesAndAtMostOneStepOfIt) {
  LogIn();
  LoseServer();
  ASSERT_TRUE(RunUntil([this] { return host->busyView.has_value(); }));
  // Gives the number of frames stepped until something is shown, or `most` if nothing is. Pending
  // I/O is finished in frames of no length, which are not counted.
  const auto frames = [this](double seconds, int most) {
    int count = 0;
    for (; count < most && host->shown.empty(); ++count) {
      while (engine::PendingIo::Exists()) test::StepFrames(1, 0);
      test::StepFrames(1, seconds);
    }
    return count;
  };
  // A frame that stalls for a minute is a third of a second of game time.
  EXPECT_EQ(frames(60, 1), 1);
  EXPECT_THAT(host->shown, IsEmpty());
  // At 30 times the speed that third is 10 s: each frame counts one step of 5 s, and the ninth ends the reconnect.
  Time::SetScale(30);
  EXPECT_EQ(frames(1, 20), 9);
  EXPECT_THAT(host->shown, ElementsAre("dialog DisconnectTips"));
}

TEST_F(Reconnect, GivesUpOnAServerThatAcceptsButNeverAnswers) {
  LogIn();
  ExpectLoss();
  server->faults.stall = true;
  server->DropConnections();
  // The server still listens, so connecting works but no key or login follows. Accepted
  // connections do not start the 45 seconds again, or no dialog would show within 50.
  RunFor(50);
  EXPECT_THAT(host->shown, ElementsAre("dialog DisconnectTips"));
  EXPECT_FALSE(host->busyView);
}

/// A friend list of 20,000 players, which the session asks for after each login, is a frame above the receive limit.
struct CrowdedFriends : Reconnect {
  // The errors are expected from the start because the crowd is already there for the first login,
  // unless a test takes it away.
  CrowdedFriends() {
    ExpectLoss();
    test::ExpectError("too huge package on receive");
    server->faults.crowdedFriends = 20000;
  }

  bool RunUntilShown() {
    return RunUntil([this] { return !host->shown.empty(); }, 120);
  }
};

TEST_F(CrowdedFriends, AfterEachReloginAreGivenUpOnAtTheThirdLoss) {
  server->faults.crowdedFriends = 0;
  LogIn();
  // Put back only after a normal login, so that the next request for the friend list is what
  // breaks the connection.
  server->faults.crowdedFriends = 20000;
  FriendListProtocol::SendRPC(nullptr);
  ASSERT_TRUE(RunUntilShown());
  EXPECT_THAT(host->shown, ElementsAre("dialog DisconnectTips"));
  // The reconnects themselves succeed, but each new login asks for the same list and loses the
  // connection again. Counting such losses ends a round that would otherwise go on without end.
  EXPECT_THAT(events, ElementsAre("network_disconnect", "network_reconnect_success", "network_disconnect",
                                  "network_reconnect_success", "network_disconnect"));
  EXPECT_FALSE(host->busyView);
  host->closeDialog();
  EXPECT_THAT(host->shown, ElementsAre("dialog DisconnectTips", "login screen"));
}

TEST_F(CrowdedFriends, AfterTheFirstLoginEndItWithTheWordThatTheConnectionWasLost) {
  StartLogin();
  ASSERT_TRUE(RunUntilShown());
  // The login was complete before the friend list broke the connection, so its callback has
  // reported success and the loss is told by the dialog alone.
  EXPECT_EQ(outcome, "success ");
  EXPECT_THAT(host->shown, ElementsAre("dialog DisconnectTips"));
}

TEST_F(CrowdedFriends, ALoginAnswerAboveTheLimitIsGivenUpOnWithTheWordThatTheConnectionWasLostNotThatItWasNotReached) {
  server->faults.crowdedFriends = 0;
  LogIn();
  const std::string guid = host->player.GUID;
  session->Disconnect();
  // Some 1.4 MB of items in the login's answer.
  devserver::AccountStore store(dataFolder);
  devserver::Account account = store.Load(guid).value();
  for (int i = 0; i < 200000; ++i) account.player.Items.push_back({.ItemID = 900000 + i, .Count = 1});
  store.Save(account);
  // Emptied so that RunUntilShown waits for what the new login brings.
  host->shown.clear();
  StartLogin();
  ASSERT_TRUE(RunUntilShown());
  // No success stands between the losses, unlike with the crowded friend list: here the login's
  // own answer breaks the connection, so no login completes.
  EXPECT_THAT(events, ElementsAre("network_disconnect", "network_disconnect", "network_disconnect"));
  EXPECT_THAT(host->shown, ElementsAre("dialog DisconnectTips"));
  EXPECT_FALSE(host->busyView);
  host->closeDialog();
  EXPECT_THAT(host->shown, ElementsAre("dialog DisconnectTips", "login screen"));
}

TEST_F(Reconnect, NotDuringTheTutorial) {
  LogIn();
  host->guideShowing = true;
  ExpectLoss();
  // The server goes on listening, so a reconnect would be possible. The dialog within a second and
  // the empty message list show that none is tried.
  server->DropConnections();
  RunFor(1);
  EXPECT_THAT(host->shown, ElementsAre("dialog DisconnectTips"));
  EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Reconnect, NotAfterAKickOff) {
  ExpectLoss();
  const std::pair<int, std::string> cases[] = {{1, "REPET"}, {2, "BAN"}, {3, "CRASH"}, {4, "INHERIT"}};
  for (const auto& [reason, key] : cases) {
    LogIn();
    server->Kick(static_cast<LogoutErrCode>(reason));
    RunFor(1);
    host->closeDialog();
    // The host has no texts for these keys, so Localize gives back the key itself, and toast and
    // dialog both show it.
    EXPECT_THAT(std::exchange(host->shown, {}),
                ElementsAre("toast LOGOUTERRCODE_" + key, "dialog LOGOUTERRCODE_" + key, "login screen"));
    EXPECT_THAT(messages, IsEmpty());
  }

  LogIn();  // The reason is used up: the next loss is an ordinary one.
  server->DropConnections();
  EXPECT_TRUE(RunUntilReconnected());
}

/// The server refuses the first re-login with LOGIN_ERR_NO_USER.
class ForgottenSession : public Session {
 protected:
  void Forget() {
    LogIn();
    ExpectLoss();
    test::ExpectError("ClientCmds.LoginFailed, errorCode=7");
    server->faults.refuseLogin = LoginErrCode::LOGIN_ERR_NO_USER;
    server->DropConnections();
    // Stops as soon as the server has read the first re-login, so the test can still choose how
    // the next login is answered.
    ASSERT_TRUE(RunUntil([this] { return !Logins().empty(); }));
  }
};

TEST_F(ForgottenSession, IsReplacedByANormalLogin) {
  Forget();
  server->faults.refuseLogin.reset();
  ASSERT_TRUE(RunUntilReconnected());
  // Entry 0 is the refused re-login, and entry 1 the login that replaces it.
  EXPECT_FALSE(Logins().at(1).Reconnect);
}

// The home base is taken up again while the session still counts its login as a normal one.
TEST_F(ForgottenSession, IsStillANormalLoginWhileTheHomeBaseIsTakenUpAgain) {
  Forget();
  server->faults.refuseLogin.reset();
  VordaLua::Globals().Set("net", session);
  std::vector<std::optional<bool>> normal;
  engine::Global<NetPorts>().reconnectHome = [&] {
    normal.push_back(VordaLua::DoString("return net.m_normalLoginAfterReconnect").at(0).As<bool>());
  };
  ASSERT_TRUE(RunUntilReconnected());
  // A single entry shows that the hook ran once, and its value that the flag was still set then;
  // the flag is cleared only afterwards.
  EXPECT_THAT(normal, ElementsAre(true));
  EXPECT_EQ(VordaLua::DoString("return net.m_normalLoginAfterReconnect").at(0).As<bool>(), false);
}

TEST_F(ForgottenSession, IsReplacedByANormalLoginThoughTheTutorialHasComeOnScreen) {
  // The server itself stops refusing after one login, so this test needs no reset of the fault.
  server->faults.loginRefusalsLeft = 1;
  Forget();
  // The guide appears only after the reconnect has begun and does not stop it, whereas a guide
  // that is showing at the time of the loss prevents it.
  host->guideShowing = true;
  ASSERT_TRUE(RunUntilReconnected());
  EXPECT_FALSE(Logins().at(1).Reconnect);
  EXPECT_THAT(host->shown, IsEmpty());
}

TEST_F(ForgottenSession, EndsABattle) {
  // Set before Forget, because the refusal is handled soon after the re-login and would otherwise
  // be followed by a normal login.
  host->inBattle = true;
  Forget();
  RunFor(1);
  EXPECT_THAT(host->shown, ElementsAre("dialog LOGIN_ERR_NO_USER"));
  EXPECT_EQ(Logins().size(), 1u);
}

TEST_F(ForgottenSession, EndsWhenTheNormalLoginIsRefusedToo) {
  Forget();
  RunFor(1);
  EXPECT_THAT(host->shown, ElementsAre("dialog LOGIN_ERR_NO_USER"));
  // The refusal stays in force, so the normal login fails as well. Two logins and one dialog:
  // there is no third try.
  EXPECT_EQ(Logins().size(), 2u);
}

TEST_F(ForgottenSession, EndsWhenTheServerThenGoesAway) {
  Forget();
  server->SetListening(false);
  // One second past the 45 of a reconnect. It ends with the words for a lost connection and not
  // with those of the earlier refusal.
  RunFor(46);
  EXPECT_THAT(host->shown, ElementsAre("dialog DisconnectTips"));
}

}  // namespace
}  // namespace vorda
