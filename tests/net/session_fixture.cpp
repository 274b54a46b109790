/*
 * Alternates client frames with server polls, so that the real session and its server advance
 * together. RunUntil is the one loop that does this, and the login and waiting helpers go through
 * it. The server's message callback fills the list that tests read, while the host gathers what
 * would be shown. The host is installed before the constructor asks for the session, and each
 * server start writes the session's serverInfo anew.
 */
#include "net/session_fixture.h"

#include "core/deployment/session_settings.h"
#include "engine/io/pending_io.h"
#include "engine/object/time.h"
#include "net/transport/ports.h"
#include "net/transport/request_codes.h"
#include "support/bundles.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace vorda {

std::string RecordingHost::Localize(const std::string& key) { return texts.contains(key) ? texts[key] : key; }

void RecordingHost::ShowNetworkDialog(const std::string& text, Action<> onClose) {
  shown.push_back("dialog " + text);
  // Kept and not run, so that a test decides when the player closes the dialog.
  closeDialog = onClose;
}

std::unique_ptr<IScriptProtocols> RecordingHost::CreateScriptProtocols() {
  return std::unique_ptr<IScriptProtocols>(newScripts());
}

SessionTest::SessionTest() : dataFolder(test::ScratchFolder()) {
  test::StartBundles();
  SessionHost::Install(host);
  session = PlayerNetWork::Instance();
  session->UserData().username = "ada";
  StartServer();
}

void SessionTest::StartServer() { StartServer(0, 0); }

void SessionTest::RestartServer() {
  // Both ports are read before the reset destroys the server that knows them.
  const int httpPort = server->HttpPort();
  const int gamePort = server->GamePort();
  server.reset();
  StartServer(httpPort, gamePort);
}

void SessionTest::StartServer(int httpPort, int gamePort) {
  const SessionSettings& settings = SessionSettings::Instance();
  server = std::make_unique<devserver::DevServer>(
      devserver::ServerOptions{.httpPort = httpPort,
                               .gamePort = gamePort,
                               .dataFolder = dataFolder,
                               .initialKey = engine::ToBytes(settings.initialKey),
                               .iv = settings.iv});
  server->onMessage.Add([this](const Command& message) {
    if (message.Opcode() == ServerGWCmdsCodes::HEART_BEAT) return;
    messages.push_back({message.SeqID(), message.Opcode(), message.Pack()});
  });
  session->UserData().serverInfo =
      ServerInfo{.ip = devserver::kLoopbackAddress, .port = std::to_string(server->HttpPort())};
}

bool SessionTest::RunUntil(const Func<bool()>& done, double maxSeconds) {
  const double deadline = Time::RealNow() + maxSeconds;
  // The condition is tested first, so one that already holds costs no frame.
  while (!done() && Time::RealNow() < deadline) {
    while (engine::PendingIo::Exists()) test::StepFrames(1, 0);
    test::StepFrames();
    server->Poll();
  }
  // Asked once more, so a condition that came true in the last frame counts even at the deadline.
  return done();
}

void SessionTest::RunFor(double seconds) {
  (void)RunUntil([] { return false; }, seconds);
}

void SessionTest::StartLogin() {
  // As a sign-in service would give it; a test that names its own token keeps it.
  LoginUserData& user = session->UserData();
  if (user.AccessToken.empty()) user.AccessToken = server->IssueToken(user.username);
  session->LoginByUserData(
      false, [this] { outcome += "success "; }, [this](int16_t code) { outcome += "refused " + std::to_string(code); },
      [this] { outcome += "unreachable "; });
}

void SessionTest::LogIn() {
  StartLogin();
  ASSERT_TRUE(RunUntil([this] { return host->hasLogin && !host->busyView; }));
  // Gives whatever still follows the login time to arrive before the list is emptied; otherwise it
  // could turn up among a test's own messages.
  RunFor(0.1);
  messages.clear();
}

void SessionTest::ExpectLoss() {
  test::ExpectError("PlayerNetWork.onDisconnect, cannot connect to server");
  // Which of these shows depends on whether the system reports an orderly end or a reset.
  test::AllowError("Sock.Receive ==== 0");
  test::AllowError("engine::SocketError");
}

std::vector<SessionTest::Message> SessionTest::MessagesOf(int16_t opcode) const {
  std::vector<Message> found = messages;
  std::erase_if(found, [&](const Message& message) { return message.opcode != opcode; });
  return found;
}

}  // namespace vorda
