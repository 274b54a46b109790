#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devserver/dev_server.h"
#include "engine/object/log.h"

namespace test {

/// Lifts whatever a damage to the profile left locked in that folder, so that it can be deleted.
void ReleaseLocks(const std::string& folder);

/// The processor time that the calling thread has used.
double ThreadCpuMilliseconds();

/// What one of the game's frames cost the main thread: its processor time, and the pages that it touched for the first
/// time, each a fault that the kernel answers.
struct FrameCost {
  double milliseconds = 0;
  long pageFaults = 0;
};

/// The real client and a stand-in server in one process, on a fresh profile and a virtual clock, watched for anything
/// that a player should never meet.
class PlaySession : public engine::Object {
 public:
  /// Pictures are saved in `shotsFolder`; without one, none is drawn.
  explicit PlaySession(std::string shotsFolder);
  ~PlaySession() override;

  static PlaySession& Current();

  void Step();
  /// The processor time that the game's frames have taken since the session began, without the stand-in's or the
  /// runner's own.
  double GameMilliseconds() const { return gameMilliseconds; }
  /// The most processor time that one of the game's frames has taken since the last call, and starts anew.
  double TakeWorstFrameMilliseconds() { return std::exchange(worstFrameMilliseconds, 0); }
  /// While on, the screen is drawn at the end of each of the game's frames, as a window draws it.
  void DrawFrames(bool on);
  /// Told of the cost of each of the game's frames once it is over.
  std::function<void(const FrameCost& cost)> onGameFrame;
  /// A new device has never played the opening story. Every other session starts on a device that has.
  void Restart(bool asNewDevice = false);
  /// Quits, does that to the device's files while the game is down, and starts again.
  void RestartAfter(const std::function<void()>& whileDown);
  /// Whether the stand-in offers the second content version, from the next start on.
  void ServeUpdate(bool serve) { servesUpdate = serve; }
  vorda::devserver::DevServer& Server() { return *server; }
  /// What meets the game when the stand-in starts again after it died.
  enum class AfterCrash {
    /// Nothing: the game's reconnect is taken.
    Nothing,
    /// The game's first login is refused as unknown, as by a server that lost its sessions in the crash.
    RefusedLogin,
    /// Another device signs in to her account and is answered before the game comes back.
    AnotherDevice,
  };
  /// While on, the stand-in stops as a killed one would once it has kept each request that changes the account, before
  /// it answers, and starts again at once on the same data and ports, with `afterCrash` waiting for the game.
  void CrashAfterKeeping(bool on, AfterCrash afterCrash = AfterCrash::Nothing);
  /// How many times it has stopped so.
  int Crashes() const { return crashes; }
  /// The stand-in's accounts, as it keeps them.
  vorda::devserver::AccountStore Accounts() const;

  void Announce(std::string errorText, bool isRequired);
  /// Raises an error when an announced one has not come.
  void Finish() const;

  /// Every message logged since the session began, across restarts.
  const std::vector<std::string>& Logged() const { return logged; }
  /// The session keys that the stand-ins have agreed with the game since the session began.
  std::vector<engine::Bytes> SessionKeys() const;
  /// The folder of the game's persistent and cache files.
  std::string ProfileFolder() const;
  /// Where the stand-in keeps its accounts.
  std::string ServerFolder() const;
  /// A folder of the session's own, outside the profile and the stand-in's, that the session deletes at its end.
  std::string SpareFolder() const;

  void Shot(const std::string& name) const;
  static void SavePicture(const std::string& file);

 private:
  struct AnnouncedError {
    std::string text;
    bool isStillOwed;
  };

  void Start(bool asNewDevice = false);
  void StartServer(int httpPort = 0, int gamePort = 0);
  /// Starts the stand-in again where it has stopped.
  void Revive();
  /// Has what the journey asked for wait for the game at the stand-in that started again.
  void MeetTheGameAfterACrash();
  void StepGame(double seconds);
  void WaitForIo();
  void Stop();
  void OnLog(engine::LogLevel level, std::string_view message);
  void OnAssetMissing(std::string_view path);
  void Report(std::string_view problem);
  void CheckLabels();

  std::string folder;
  std::string shotsFolder;
  std::chrono::system_clock::time_point wallClock;
  double gameMilliseconds = 0;
  double worstFrameMilliseconds = 0;
  bool drawsFrames = false;
  std::unique_ptr<vorda::devserver::DevServer> server;
  bool servesUpdate = false;
  bool crashesAfterKeeping = false;
  AfterCrash afterCrash = AfterCrash::Nothing;
  int crashes = 0;

  std::vector<AnnouncedError> announcedErrors;
  /// The texts that were looked up in the locale and not found; a label that shows one that looks like a key is
  /// untranslated.
  std::set<std::string, std::less<>> missingKeys;
  std::vector<std::string> problems;
  std::vector<std::string> logged;
  /// Those of the stand-ins that have been stopped.
  std::vector<engine::Bytes> earlierKeys;
};

}  // namespace test
