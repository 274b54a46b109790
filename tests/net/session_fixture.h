#pragma once

#include <gmock/gmock.h>

#include "devserver/dev_server.h"
#include "net/records/snapshot_records.h"
#include "net/session/player_net_work.h"
#include "net/session/session_host.h"

namespace vorda {

/// Notes what the session would show, in place of the screens and the player store.
struct RecordingHost : SessionHost {
  std::string Localize(const std::string& key) override;
  void ShowToast(const std::string& text) override { shown.push_back("toast " + text); }
  void ShowFloatingTip(const std::string& text) override { shown.push_back("tip " + text); }
  void ShowNetworkDialog(const std::string& text, Action<> onClose) override;
  Handle<engine::Object> OpenBusyView() override { return &busyView.emplace(); }
  void BlockAtOnce() override { isBlockedAtOnce = true; }
  void CloseBusyView() override {
    busyView.reset();
    isBlockedAtOnce = false;
  }
  bool IsGuideShowing() override { return guideShowing; }
  bool IsInBattle() override { return inBattle; }
  std::unique_ptr<IScriptProtocols> CreateScriptProtocols() override;
  void LoadPlayer(const Game::PlayerWrap& snapshot) override { player = snapshot; }
  void SetHasLogin(bool value) override { hasLogin = value; }
  void ReturnToLogin() override { shown.push_back("login screen"); }

  std::map<std::string, std::string> texts;
  bool guideShowing = false;
  bool inBattle = false;
  Func<IScriptProtocols*()> newScripts;

  std::vector<std::string> shown;
  Action<> closeDialog;
  std::optional<engine::Object> busyView;
  bool isBlockedAtOnce = false;
  Game::PlayerWrap player;
  bool hasLogin = false;
};

/// The real session against a stand-in server of its own, on the tests' clock.
class SessionTest : public testing::Test {
 protected:
  /// One message as the server read it.
  struct Message {
    int16_t seqID;
    int16_t opcode;
    Packet payload;
  };

  SessionTest();

  /// Starts the server, or starts it again on the same data.
  void StartServer();
  /// Starts it again on the same data and at the same address, once the old one has gone, as after a crash.
  void RestartServer();
  /// Steps frames, holding the clock while I/O is in flight. False when `done` does not come true in time.
  [[nodiscard]] bool RunUntil(const Func<bool()>& done, double maxSeconds = 10);
  void RunFor(double seconds);

  /// Its callbacks append to `outcome`.
  void StartLogin();
  /// Runs until everything that follows a login is over, then forgets the messages so far.
  void LogIn();
  /// Allows the errors that the loss of a connection logs.
  static void ExpectLoss();

  std::vector<Message> MessagesOf(int16_t opcode) const;

 private:
  void StartServer(int httpPort, int gamePort);

 protected:
  std::string dataFolder;
  std::unique_ptr<devserver::DevServer> server;
  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
  Handle<PlayerNetWork> session;
  /// All but the heartbeats.
  std::vector<Message> messages;
  std::string outcome;
};

}  // namespace vorda
