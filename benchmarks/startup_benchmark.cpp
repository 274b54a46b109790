#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/launch.h"
#include "core/deployment/login_info.h"
#include "core/deployment/platform_settings.h"
#include "core/deployment/session_settings.h"
#include "devserver/dev_server.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/pending_io.h"
#include "engine/io/preferences.h"
#include "engine/object/global.h"
#include "engine/scene/frame.h"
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

}  // namespace
}  // namespace vorda
