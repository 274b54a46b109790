#include "journeys/runner/detail/play_session.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <regex>
#include <stdexcept>

#include "app/launch.h"
#include "assets/content_gaps.h"
#include "core/deployment/login_info.h"
#include "core/deployment/platform_settings.h"
#include "core/deployment/session_settings.h"
#include "core/math/mersenne_twister.h"
#include "core/util/collections.h"
#include "core/util/constants.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/pending_io.h"
#include "engine/io/preferences.h"
#include "engine/object/global.h"
#include "engine/object/random.h"
#include "engine/object/time.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/text.h"
#include "net/session/player_net_work.h"
#include "peers/other_device.h"
#include "startup/opening/op_video_panel.h"
#include "story/prologue/head_story_manager.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using engine::Bind;

constexpr double kFrameSeconds = 1.0 / 30;
// Given to three generators at every start, so that each run of the game draws the same numbers.
constexpr std::uint32_t kSeed = 1;
/// A Wednesday morning.
constexpr auto kStartTime = std::chrono::sys_days(2026y / 6 / 10) + 10h;
// Measured on the machine's steady clock, not on the game's virtual one.
constexpr auto kIoPatience = 30s;
/// Reading every label is the slowest of the checks, and a label that matters stays for longer than this.
constexpr int kFramesPerLabelCheck = 4;

// Set for as long as a session lives. Current() dereferences it unchecked, so it may be called
// only within that time.
PlaySession* current = nullptr;

std::string MakeTemporaryFolder() {
  std::string folder = std::filesystem::temp_directory_path() / "vorda-journey-XXXXXX";
  // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and `folder`
  // then holds the real name.
  if (!mkdtemp(folder.data())) throw engine::IoError("cannot create " + folder);
  return folder;
}

/// Names and finished texts get looked up too, and rightly come back as they are.
bool LooksLikeKey(std::string_view text) {
  // The whole text must be word characters and hyphens, and hold an underscore, a small letter
  // before a capital, or a hyphen before three small letters. So "shop_title" and "shopTitle"
  // match, while "Alice" and "Shop title" do not.
  static const std::regex kKey(R"([\w-]*(_|[a-z][A-Z]|\w-[a-z]{3})[\w-]*)");
  return std::regex_match(text.begin(), text.end(), kKey);
}

/// What the build packed for the stand-in's update server.
std::string ContentVersions() { return std::filesystem::path(engine::Folders::Package()).parent_path() / "versions"; }

long ThreadPageFaults() {
  // The kernel counts from the thread's start, so a caller subtracts two readings to get the cost
  // of one piece of work.
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

}  // namespace

double ThreadCpuMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  // Joins both parts in milliseconds: 2 s and 500,000,000 ns give 2000 + 500 = 2500.
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

// Measures every frame, including those of no length from WaitForIo. Drawing counts towards the
// frame, but the time of the `onGameFrame` callback does not, because `spent` is taken before it
// is called.
void PlaySession::StepGame(double seconds) {
  const long faultsBefore = ThreadPageFaults();
  const double before = ThreadCpuMilliseconds();
  engine::Frame::Step(seconds);
  if (drawsFrames) engine::Graphics::DrawScreen();
  const double spent = ThreadCpuMilliseconds() - before;
  gameMilliseconds += spent;
  worstFrameMilliseconds = std::max(worstFrameMilliseconds, spent);
  if (onGameFrame) onGameFrame({.milliseconds = spent, .pageFaults = ThreadPageFaults() - faultsBefore});
}

/// Frames that take no time, so that a slow machine cannot make a time-out fire.
void PlaySession::WaitForIo() {
  const auto deadline = std::chrono::steady_clock::now() + kIoPatience;
  while (engine::PendingIo::Exists()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("I/O is still in flight");
    // The server lives in this process, so a request in flight gets its answer only if the server
    // is polled inside this loop.
    server->Poll(1ms);
    StepGame(0);
  }
}

PlaySession::PlaySession(std::string shotsFolder)
    : folder(MakeTemporaryFolder()), shotsFolder(std::move(shotsFolder)), wallClock(kStartTime) {
  // Set before Start, so that whatever runs during the launch can already reach the session.
  current = this;
  // Local times come out alike on every machine; tzset makes the C library read the changed
  // variable.
  setenv("TZ", "UTC", /*replace=*/1);
  tzset();
  // Subscribed once for the whole session, unlike the listeners in Start, so the log runs on
  // across restarts.
  engine::Log::Listeners().Add(Bind(this, &PlaySession::OnLog));
  engine::Folders::UseProfile(ProfileFolder());
  Start();
}

PlaySession::~PlaySession() {
  // The game quits before its files go, and the locks are lifted before the deletion that they
  // would block.
  Stop();
  ReleaseLocks(folder);
  engine::Directory::Delete(folder);
  current = nullptr;
}

PlaySession& PlaySession::Current() { return *current; }

std::string PlaySession::ServerFolder() const { return folder + "/server"; }

std::string PlaySession::ProfileFolder() const { return folder + "/profile"; }

std::vector<engine::Bytes> PlaySession::SessionKeys() const {
  std::vector<engine::Bytes> keys = earlierKeys;
  // Between Stop and Start there is no server, and only the keys of earlier ones are returned.
  if (server) keys.insert(keys.end(), server->SessionKeys().begin(), server->SessionKeys().end());
  return keys;
}

vorda::devserver::AccountStore PlaySession::Accounts() const { return vorda::devserver::AccountStore(ServerFolder()); }

void PlaySession::Step() {
  // Comes first, so that the frame below finds its I/O finished however slow the disk or the
  // server was.
  WaitForIo();
  StepGame(kFrameSeconds);
  server->Poll();
  // Follows the poll, so a server that stopped while answering is back before the next frame.
  Revive();
  if (engine::Time::FrameCount() % kFramesPerLabelCheck == 0) CheckLabels();
  // The list is emptied as it is thrown, so the same problems do not fail the next step too.
  // Problems met during a start wait here until the first Step after it.
  if (!problems.empty()) throw std::runtime_error(fmt::to_string(fmt::join(std::exchange(problems, {}), "\n")));
}

void PlaySession::Restart(bool asNewDevice) {
  // The device stays the same: its window keeps the size that the journey gave it.
  const int width = engine::Screen::Width();
  const int height = engine::Screen::Height();
  Stop();
  // The size was read before Stop reset the engine, and is put back before Start so that the
  // launch already sees it.
  engine::Screen::Resize(width, height);
  Start(asNewDevice);
}

void PlaySession::RestartAfter(const std::function<void()>& whileDown) {
  const int width = engine::Screen::Width();
  const int height = engine::Screen::Height();
  Stop();
  // Runs with the server gone and the globals reset, so the callback must work on files alone and
  // not call Server().
  whileDown();
  engine::Screen::Resize(width, height);
  Start();
}

std::string PlaySession::SpareFolder() const { return folder + "/spare"; }

void PlaySession::Announce(std::string errorText, bool isRequired) {
  announcedErrors.push_back({std::move(errorText), isRequired});
}

void PlaySession::Finish() const {
  for (const AnnouncedError& error : announcedErrors) {
    // An error that was merely allowed is never owed, so only required ones can fail here.
    if (error.isStillOwed) throw std::runtime_error("This error was expected and never came: " + error.text);
  }
}

void PlaySession::Shot(const std::string& name) const {
  if (!shotsFolder.empty()) SavePicture(fmt::format("{}/{}.png", shotsFolder, name));
}

void PlaySession::DrawFrames(bool on) {
  // The device is needed only for switching on, and a failure leaves `drawsFrames` as it was.
  if (on && !engine::Graphics::OpenDevice()) throw std::runtime_error("No graphics device to draw the frames with");
  drawsFrames = on;
}

void PlaySession::SavePicture(const std::string& file) {
  engine::Directory::Create(std::filesystem::path(file).parent_path());
  engine::File::WriteAllBytes(file, engine::Graphics::CaptureScreen().EncodePng());
}

void PlaySession::Start(bool asNewDevice) {
  engine::Folders::PrepareProfile();
  // Before any account is known, the opening's movie and the place in its story are kept for the whole device.
  if (asNewDevice) {
    engine::Preferences::DeleteKey(vorda::OPVideoPanel::OPWatchKey);
    engine::Preferences::DeleteKey(vorda::HeadStoryManager::LocalSaveIDKey);
    engine::Preferences::DeleteKey(vorda::HeadStoryManager::UnUploadIDKey);
  } else if (!engine::Preferences::HasKey(vorda::HeadStoryManager::LocalSaveIDKey)) {
    // Written only where no place is stored, so that progress a journey made in the story survives
    // a restart.
    engine::Preferences::SetInt(vorda::HeadStoryManager::LocalSaveIDKey, vorda::HeadStoryManager::LastStoryID);
  }
  if (!shotsFolder.empty()) engine::Graphics::OpenDevice();
  engine::Random::Seed(kSeed);
  vorda::ExtentionBase::Random = vorda::MersenneTwister(kSeed);
  vorda::UtilGame::random = vorda::MersenneTwister(kSeed);
  // The start time on the first run, and afterwards the time that Stop noted, so the game's clock
  // continues over a restart.
  engine::Time::SetWallClock(wallClock);

  auto& gaps = engine::Global<vorda::ContentGaps>();
  // Added at every start, because Stop resets the globals and these subscriptions go with them.
  gaps.onAssetMissing.Add(Bind(this, &PlaySession::OnAssetMissing));
  gaps.onControlMissing.Add(
      Bind(this, [this](std::string_view field) { Report(fmt::format("No object for {}", field)); }));
  // Only noted here: which of them are keys is told between the frames, so that the game's frames do not pay for it.
  gaps.onTextMissing.Add(Bind(this, [this](std::string_view key) { missingKeys.emplace(key); }));

  StartServer();
  // As ./run does it.
  const std::string deployment = ServerFolder() + "/server.json";
  // The JSON comes from the running server, so StartServer must come first, and the launch must
  // wait until the login settings point at this file.
  engine::File::WriteAllText(deployment, server->DeploymentJson());
  vorda::LoginInfo::UseServerConfig(deployment);
  vorda::LaunchGame();
}

// The default ports of 0 leave the choice open, while Revive passes the old ones so that the
// running game finds the server where it was.
void PlaySession::StartServer(int httpPort, int gamePort) {
  const vorda::SessionSettings& settings = vorda::SessionSettings::Instance();
  const vorda::PlatformSettings& platform = vorda::PlatformSettings::Instance();
  server = std::make_unique<vorda::devserver::DevServer>(
      vorda::devserver::ServerOptions{.httpPort = httpPort,
                                      .gamePort = gamePort,
                                      .dataFolder = ServerFolder(),
                                      .initialKey = engine::ToBytes(settings.initialKey),
                                      .iv = settings.iv,
                                      .telemetry = {.signKey = vorda::LoginInfo::Instance().SignKey(),
                                                    .signatureOffset = platform.signatureOffset,
                                                    .signatureLength = platform.signatureLength},
                                      .accountSignKey = platform.accountSignKey,
                                      .contentFolder = servesUpdate ? ContentVersions() : ""});
  // Faults belong to one server object, so a new one has to be told again.
  server->faults.stopAfterKeeping = crashesAfterKeeping;
}

void PlaySession::CrashAfterKeeping(bool on, AfterCrash then) {
  crashesAfterKeeping = on;
  afterCrash = then;
  server->faults.stopAfterKeeping = on;
}

void PlaySession::Revive() {
  // Everything worth keeping is read from the stopped server before it is destroyed, and it is
  // destroyed before its successor takes over the ports. Faults other than the refusals and the
  // crash setting start afresh.
  if (!server->IsStopped()) return;
  ++crashes;
  const int httpPort = server->HttpPort();
  const int gamePort = server->GamePort();
  // The refusals that the journey asked for hold, as a server's own rules would.
  auto refusedRequests = std::move(server->faults.refuseRequests);
  const auto refusedLogin = server->faults.refuseLogin;
  const int loginRefusalsLeft = server->faults.loginRefusalsLeft;
  // SessionKeys already includes the earlier ones, so this assignment extends the list without
  // doubling it.
  earlierKeys = SessionKeys();
  server.reset();
  StartServer(httpPort, gamePort);
  server->faults.refuseRequests = std::move(refusedRequests);
  server->faults.refuseLogin = refusedLogin;
  server->faults.loginRefusalsLeft = loginRefusalsLeft;
  // Comes after the refusals are restored, since it must see whether the journey has set one of
  // its own.
  MeetTheGameAfterACrash();
}

void PlaySession::MeetTheGameAfterACrash() {
  switch (afterCrash) {
    case AfterCrash::Nothing: return;
    case AfterCrash::RefusedLogin:
      // A refusal that the journey asked for comes first.
      if (server->faults.refuseLogin) return;
      server->faults.refuseLogin = vorda::LoginErrCode::LOGIN_ERR_NO_USER;
      // One login is refused, and the next may pass.
      server->faults.loginRefusalsLeft = 1;
      return;
    case AfterCrash::AnotherDevice: {
      OtherDevice other(*server, vorda::PlayerNetWork::Instance()->UserData());
      // Finishes before the game plays another frame, which is what puts the other device first.
      other.AskAndConfirm();
      return;
    }
  }
}

void PlaySession::Stop() {
  // Read before ResetGlobals, and handed back to the engine by the next Start.
  wallClock = engine::Time::WallClock();
  // The game quits while the server and the globals still exist, as its quit handlers may use
  // both.
  engine::Guarded("Quit", engine::Frame::OnQuit());
  earlierKeys = SessionKeys();
  server.reset();
  engine::ResetGlobals();
}

void PlaySession::OnLog(engine::LogLevel level, std::string_view message) {
  logged.emplace_back(message);
  if (level == engine::LogLevel::Error) Report(message);
}

void PlaySession::OnAssetMissing(std::string_view path) {
  // Asking for a script is how the game learns that a screen has none.
  if (!path.starts_with("script/")) Report(fmt::format("Missing asset {}", path));
}

void PlaySession::Report(std::string_view problem) {
  bool isAnnounced = false;
  for (AnnouncedError& error : announcedErrors) {
    // An announcement matches any problem that contains its text. The loop goes on after a match,
    // so one problem can settle several, and a settled one still covers later repeats.
    if (problem.find(error.text) == std::string_view::npos) continue;
    error.isStillOwed = false;
    isAnnounced = true;
  }
  if (!isAnnounced) problems.emplace_back(problem);
}

void PlaySession::CheckLabels() {
  for (const engine::Handle<engine::Text> label : engine::Scenes::FindComponents<engine::Text>()) {
    const std::string& text = label->GetText();
    if (label->IsActiveAndEnabled() &&
        (text.starts_with("_txt_") || (missingKeys.contains(text) && LooksLikeKey(text)))) {
      Report(fmt::format("Untranslated key {} on {}", text, label->GetGameObject()->Path()));
    }
  }
}

}  // namespace test
