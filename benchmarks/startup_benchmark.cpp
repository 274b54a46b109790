#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/launch.h"
#include "core/deployment/login_info.h"
#include "core/deployment/platform_settings.h"
#include "core/deployment/session_settings.h"
#include "design/game_design.h"
#include "devserver/dev_server.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/pending_io.h"
#include "engine/io/preferences.h"
#include "engine/object/global.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/image.h"
#include "startup/login/login_panel.h"
#include "startup/notice/notice_panel.h"
#include "startup/opening/op_video_panel.h"
#include "startup/update/asset_bundle_exception_tips.h"
#include "story/prologue/head_story_manager.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr double kFrameSeconds = 1.0 / 30;
constexpr int kFrameLimit = 3000;

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Where the wall-clock time of a start went, in seconds from the launch.
struct StartParts {
  /// The splash scene gave way to the start-up scene.
  double splashEnd = -1;
  /// The login panel read its first table, and its last; the frames between, and what they take at the target frame
  /// rate, since it reads one table a frame.
  double tablesBegin = -1, tablesEnd = -1;
  int tableFrames = 0;
  double tablesPaced = 0;
  /// The sign-in could be touched.
  double usable = -1;
  /// Of all that time, the game's own work: the window's opening, the launch and every frame, not the waits between.
  double code = 0;
};

/// The client and the stand-in as ./run starts them, with the update on, on one profile.
class Start {
 public:
  explicit Start(const std::string& folder) : folder(folder) {
    engine::Folders::UseProfile(folder + "/profile");
    engine::Folders::PrepareProfile();
    // A device that has played the opening story, as the starts after its first are.
    engine::Preferences::SetInt(HeadStoryManager::LocalSaveIDKey, HeadStoryManager::LastStoryID);
    const PlatformSettings& platform = PlatformSettings::Instance();
    server = std::make_unique<devserver::DevServer>(devserver::ServerOptions{
        .dataFolder = folder + "/server",
        .initialKey = engine::ToBytes(SessionSettings::Instance().initialKey),
        .iv = SessionSettings::Instance().iv,
        .telemetry = {.signKey = LoginInfo::Instance().SignKey(),
                      .signatureOffset = platform.signatureOffset,
                      .signatureLength = platform.signatureLength},
        .accountSignKey = platform.accountSignKey,
        .contentFolder = std::filesystem::path(engine::Folders::Package()).parent_path() / "versions"});
    const std::string deployment = folder + "/server.json";
    engine::File::WriteAllText(deployment, server->DeploymentJson());
    LoginInfo::UseServerConfig(deployment);
  }

  void Launch() { LaunchGame(); }

  ~Start() {
    engine::Frame::OnQuit()();
    server.reset();
    engine::ResetGlobals();
  }

  /// Opens the window and launches, then runs frames as the window does, on the wall clock and at the target frame
  /// rate, until the sign-in can be touched, and notes where the time went. The stand-in, a process of its own under
  /// ./run, answers while the game waits for its next frame.
  bool UntilUsableOnTheWallClock(StartParts& parts) {
    const Clock::time_point launched = Clock::now();
    if (!engine::Window::Open({.title = "Vorda"})) return false;
    LaunchGame();
    Clock::time_point lastFrame = Clock::now();
    parts.code = Seconds(lastFrame - launched).count();
    const auto since = [&](Clock::time_point when) { return Seconds(when - launched).count(); };
    for (int frame = 0; frame < kFrameLimit; ++frame) {
      const double slot = 1.0 / engine::Screen::TargetFrameRate();
      const Clock::time_point due = lastFrame + std::chrono::duration_cast<Clock::duration>(Seconds(slot));
      while (Clock::now() < due) server->Poll(std::chrono::milliseconds(1));
      const Clock::time_point now = Clock::now();
      engine::Frame::Step(Seconds(now - std::exchange(lastFrame, now)).count());
      parts.code += Seconds(Clock::now() - now).count();
      NoteParts(parts, since(now), slot);
      if (IsUsable()) {
        parts.usable = since(Clock::now());
        return true;
      }
    }
    return false;
  }

  /// Runs frames, with the clock held while I/O is in flight, until the sign-in can be touched. What a first start
  /// asks of the player is answered at once.
  bool UntilUsable(bool answersFirstStart) {
    for (int frame = 0; frame < kFrameLimit; ++frame) {
      while (engine::PendingIo::Exists()) {
        server->Poll(std::chrono::milliseconds(1));
        engine::Frame::Step(0);
      }
      engine::Frame::Step(kFrameSeconds);
      server->Poll();
      if (answersFirstStart) AnswerFirstStart();
      if (IsUsable()) return true;
    }
    return false;
  }

 private:
  static void AnswerFirstStart() {
    if (AssetBundleExceptionTips::HasInstance() && AssetBundleExceptionTips::Instance()->IsShown()) {
      AssetBundleExceptionTips::Instance()->OnClickOK();
    }
    const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
    if (!ui) return;
    if (const Handle<OPVideoPanel> movie = ui->GetPanel<OPVideoPanel>()) movie->OnBtnSkipClick();
    if (const Handle<NoticePanel> notice = ui->GetPanel<NoticePanel>()) notice->onClose();
  }

  static void NoteParts(StartParts& parts, double at, double slot) {
    if (parts.splashEnd < 0 && !engine::Scenes::Find("Splash")) parts.splashEnd = at;
    if (parts.tablesBegin < 0 && GameDesign::IsLoaded()) parts.tablesBegin = at;
    if (parts.tablesBegin < 0 || parts.tablesEnd >= 0) return;
    ++parts.tableFrames;
    parts.tablesPaced += slot;
    const Handle<LoginPanel> login = CBGameUIManager::Instance()->GetPanel<LoginPanel>();
    if (login && login->imgBar->FillAmount() >= 1) parts.tablesEnd = at;
  }

  static bool IsUsable() {
    const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
    const Handle<LoginPanel> login = ui ? ui->GetPanel<LoginPanel>() : nullptr;
    return login && login->JapanLoginPanel->IsActiveInHierarchy() && !ui->GetPanel<NoticePanel>();
  }

  std::string folder;
  std::unique_ptr<devserver::DevServer> server;
};

/// From the process's start to a login panel that takes a touch: splash, update check, table load, notice and
/// sign-in, on a profile that has been through its first start. The splash's own waits are frames of virtual time
/// and cost only their frames. The aim is 0.5 s of the main thread's time.
void StartToLoginPanel(benchmark::State& state) {
  std::string folder = std::filesystem::temp_directory_path() / "vorda-bench-XXXXXX";
  if (!mkdtemp(folder.data())) return state.SkipWithError("no temporary folder");
  {
    Start first(folder);
    first.Launch();
    if (!first.UntilUsable(true)) return state.SkipWithError("the first start never reached the login");
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto start = std::make_unique<Start>(folder);
    state.ResumeTiming();
    start->Launch();
    if (!start->UntilUsable(false)) state.SkipWithError("the login never became usable");
    state.PauseTiming();
    start.reset();
    state.ResumeTiming();
  }
  engine::Directory::Delete(folder);
}
BENCHMARK(StartToLoginPanel)->Iterations(5)->Unit(benchmark::kMillisecond);

/// The same start as a player waits for it: frames paced on the wall clock as the window paces them and drawn into a
/// window, a virtual one where there is no display. The counters part what the start's own pacing takes, the splash's
/// fades and the tables read one a frame, from the code's own time in its frames.
void StartToLoginPanelOnTheWallClock(benchmark::State& state) {
  std::string folder = std::filesystem::temp_directory_path() / "vorda-bench-XXXXXX";
  if (!mkdtemp(folder.data())) return state.SkipWithError("no temporary folder");
  {
    Start first(folder);
    first.Launch();
    if (!first.UntilUsable(true)) return state.SkipWithError("the first start never reached the login");
  }
  for (auto _ : state) {
    Start start(folder);
    StartParts parts;
    if (!start.UntilUsableOnTheWallClock(parts)) return state.SkipWithError("the login never became usable");
    state.counters["wall_s"] = parts.usable;
    state.counters["splash_s"] = parts.splashEnd;
    state.counters["tables_s"] = parts.tablesEnd - parts.tablesBegin;
    state.counters["table_frames"] = parts.tableFrames;
    state.counters["tables_paced_s"] = parts.tablesPaced;
    // The splash's time is its fades', whatever its frames cost; the rest is the code's.
    state.counters["added_s"] = parts.usable - parts.splashEnd - parts.tablesPaced;
    state.counters["code_s"] = parts.code;
  }
  engine::Directory::Delete(folder);
}
BENCHMARK(StartToLoginPanelOnTheWallClock)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorda
