/*
 * Runs the whole update against a server on this machine and checks the files that it leaves. The
 * PatchUpdate fixture derives a second version from the packaged bundles, writes a patch of it and
 * serves that; a test then describes the update, starts the server, creates an updater and steps
 * frames until a condition holds. Faults are set on the server, or through a hook that runs before
 * a file changes, and a new updater on the same folder plays the next start of the game. The
 * Description tests read update descriptions without a server, and the last tests put a relay
 * between updater and server to try redirects.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "assets/ab_manifest_data.h"
#include "core/deployment/login_info.h"
#include "core/text/text.h"
#include "devserver/dev_server.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/native/native_bridge.h"
#include "engine/object/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "pack/patch.h"
#include "platform/native/desktop_native.h"
#include "platform/native/native_classes.h"
#include "startup/update/asset_bundle_exception_tips.h"
#include "startup/update/download_continue.h"
#include "startup/update/dwonload_ab_config.h"
#include "startup/update/pl_ini_file.h"
#include "startup/update/pl_update_assistant.h"
#include "startup/update/ver_update_info.h"
#include "support/isolation.h"
#include "support/warnings.h"

namespace vorda {
namespace {

using namespace std::chrono_literals;
using Phase = PlUpdateAssistant::UpdatePhase;

// Describe() fills in {count} and {timeOut}; {cdn} and {standby} stay in the file that the server
// is given. The new bundle of 300 KB is above both limits of 100, so it is fetched resumably, and
// the count alone decides between single bundles and packs.
constexpr char kDescription[] = R"([copyright]
PackVer=1.0.0
ABVer=2
UpdateUrl=https://store.invalid/vorda
CDNUrl={cdn}
StandbyCDNUrl={standby}
overtopCount={count}
overtopAbSize=100
TimeOut={timeOut}
ContinueFileSize=100
[review]
ReviewVer=0.0.1
ReviewABVer=2
ReviewUrl={cdn}
)";

std::string Saved(const std::string& name) { return DwonloadAbConfig::GetPersistentDataPath_FileStream() + "/" + name; }

// An empty name gives the bundle folder with a slash at its end, as WriteVersion passes it on.
std::string Packaged(const std::string& name) {
  return engine::Folders::Packaged() + "/" + engine::Folders::kBundleFolder + "/" + name;
}

/// The sample content as the package has it, and a second version on the stand-in in which two bundles have
/// changed and one is new.
class PatchUpdate : public testing::Test {
 public:
  PatchUpdate() {
    DesktopNative::Install();
    const engine::Data manifest = engine::Json::Parse(engine::File::ReadAllText(Packaged("abmanifest.txt")));
    // The first two bundles of the packaged manifest, so changed[0] is one that the package has in
    // an older form.
    for (int i : {0, 1}) changed.push_back(manifest["Infoes"].AsList().at(i)["ABName"].AsString());
    std::map<std::string, engine::Bytes> files;
    for (const std::string& name : changed) {
      files[name] = engine::File::ReadAllBytes(Packaged(name));
      // One more byte changes size and digests while the name stays the same.
      files[name].push_back('2');
    }
    // Large enough to be fetched resumably.
    files["patch/extra_bun"] = engine::Bytes(300 * 1024, 'x');
    // Comes last here and, being new, last in the manifest as well, so single bundles are planned
    // with it at index 2.
    changed.push_back("patch/extra_bun");
    WriteVersion(manifest, files);
    newBytes = files;
  }

  // Runs the quit handlers while the server and the other members still exist, since members are
  // destroyed after this body.
  ~PatchUpdate() override { engine::Frame::OnQuit()(); }

  // Takes the manifest by value and edits its own copy. Bundles and manifest are written to a
  // folder of their own first, because WritePatch compares that folder with the packaged one to
  // fill the server's.
  void WriteVersion(engine::Data manifest, const std::map<std::string, engine::Bytes>& files) {
    const std::string bundles = test::ScratchFolder() + "/v2";
    engine::Data::List& infos = manifest.Edit("Infoes").EditList();
    for (const auto& [name, bytes] : files) {
      // A bundle that the manifest lacks is appended with no dependencies. The iterator is then
      // taken from insert, as growing the list may move its elements.
      auto info = std::ranges::find(infos, engine::Data(name), [](const engine::Data& e) { return e["ABName"]; });
      if (info == infos.end())
        info = infos.insert(infos.end(), engine::Data::Map{{"ABName", name}, {"DepIndex", engine::Data::List{}}});
      info->Set("MD5", engine::Encoding::ToHex(engine::Crypto::Md5(bytes)));
      // The first 32 of the 40 hex digits of a SHA-1, which makes it differ from the MD5 while
      // having the same length.
      info->Set("Hash", engine::Encoding::ToHex(engine::Crypto::Sha1(bytes)).substr(0, 32));
      // The size is in KB, rounded up: 307200 bytes give 300, and a single byte more would give
      // 301.
      info->Set("Size", static_cast<int64_t>((bytes.size() + 1023) / 1024));
      engine::File::WriteAllBytes(bundles + "/" + name, bytes);
    }
    serverManifest = engine::Json::Write(manifest);
    engine::File::WriteAllText(bundles + "/abmanifest.txt", serverManifest);
    // Three bundles differ from the package: two altered and one new.
    EXPECT_EQ(pack::WritePatch({.baseBundles = Packaged(""), .newBundles = bundles, .serverFolder = ServerFolder()}),
              3);
  }

  std::string ServerFolder() const { return test::ScratchFolder() + "/server"; }

  /// The time-out is the game's own unless a test waits for a stalled transfer: with a second, an answer slowed by a
  /// full parallel run is taken for a failure.
  void Describe(int overtopCount, int timeOut = 30) {
    std::string text = kDescription;
    // 7 and 9 are the lengths of the two placeholders; change them along with the template.
    text.replace(text.find("{count}"), 7, std::to_string(overtopCount));
    text.replace(text.find("{timeOut}"), 9, std::to_string(timeOut));
    engine::File::WriteAllText(ServerFolder() + "/update.txt", text);
  }

  // Writes the address of the description, so a test that wants another one must call DescribeAt
  // afterwards. The port is known once the server runs. A second call replaces the server, and the
  // update then finds the new one through the new address.
  void StartServer() {
    server = std::make_unique<devserver::DevServer>(
        devserver::ServerOptions{.dataFolder = test::ScratchFolder() + "/accounts", .contentFolder = ServerFolder()});
    LoginInfo& login = LoginInfo::Instance();
    // Without this the updater reports success at once and fetches nothing.
    login.isHotUpdate = true;
    login.vemraConfig.src_version = "1";
    DescribeAt(fmt::format("http://127.0.0.1:{}/update.txt", server->HttpPort()));
  }

  /// Where the deployment's update service has its description.
  static void DescribeAt(const std::string& url) {
    LoginInfo::Instance().vemraConfig.isFormal = true;
    LoginInfo::Instance().vemraConfig.gameurl = url;
  }

  /// A start of the game: a new updater, which checks at once.
  Handle<PlUpdateAssistant> Start() {
    // The old updater goes at once, before the new one exists, so that two never work on the same
    // folder.
    if (updater) DestroyNow(updater->GetGameObject());
    updater = GameObject::Create("Updater")->AddComponent<PlUpdateAssistant>();
    return updater;
  }

  /// Steps frames, in real time for the network, until the condition holds. The deadline only catches a hang: a
  /// sanitized build among a full parallel run takes many times as long as a release build alone.
  void Await(const std::function<bool()>& condition, double secondsEach = 0.05) {
    // Running out of time ends this function but not the test that called it, so callers check the
    // phase again afterwards.
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "waited in vain";
      std::this_thread::sleep_for(1ms);
      // Game time runs ahead of real time: each step counts 0.05 s by default against a pause of
      // about a millisecond. Countdowns pass quickly, while transfers get the real pause.
      engine::Frame::Step(secondsEach);
    }
  }

  Handle<AssetBundleExceptionTips> Tips() const { return AssetBundleExceptionTips::Instance(); }

  /// Agrees to the download that the check asks for, and waits until the update ends.
  void Download() {
    // Success ends the wait too, so an update that finds nothing to fetch fails the check below at
    // once instead of waiting for the deadline.
    Await([this] { return Tips()->IsShown() || updater->m_phase == Phase::Success; });
    ASSERT_TRUE(Tips()->IsShown());
    Tips()->OnClickOK();
    Await([this] { return updater->m_phase != Phase::Loading && updater->m_phase != Phase::None; });
  }

  /// Goes on from wherever a start of the game stands to the end of the update, agreeing to any download. A question
  /// asked again, after a failure that the first answer retried, is told at once: nobody else would answer it.
  void Finish() {
    Await([this] { return Tips()->IsShown() || updater->m_phase == Phase::Success; });
    // No question means that the update has already succeeded, and the wait below returns
    // immediately.
    if (Tips()->IsShown()) Tips()->OnClickOK();
    Await([this] {
      return Tips()->IsShown() || updater->m_phase == Phase::Success || updater->m_phase == Phase::Failed;
    });
    ASSERT_TRUE(updater->m_phase == Phase::Success || updater->m_phase == Phase::Failed)
        << "asked again: " << Tips()->_txt_DecomposeDialog2->GetText();
  }

  /// A cut after the finished version and before the list of verified bundles was emptied leaves that list: it
  /// then holds records of this update's bundles alone.
  void ExpectNewContentWhole(bool listEmptied = true) {
    EXPECT_EQ(engine::File::ReadAllText(Saved("version.txt")), "2|2");
    const std::string list = engine::File::ReadAllText(Saved("filelist.txt"));
    if (listEmptied) EXPECT_EQ(list, "");
    for (const std::string& record : SplitAny(list, "|", SplitOptions::RemoveEmpty)) {
      // A record is "name,digest,hash", so the name is what stands before the first comma.
      EXPECT_THAT(changed, testing::Contains(record.substr(0, record.find(','))));
    }
    EXPECT_EQ(engine::File::ReadAllText(Saved("abmanifest.txt")), serverManifest);
    for (const auto& [name, bytes] : newBytes) EXPECT_EQ(engine::File::ReadAllBytes(Saved(name)), bytes) << name;
  }

  // Names of the bundles that differ: two from the package, then the new one. Tests rely on this
  // order.
  std::vector<std::string> changed;
  // The bytes that each of them must have on disk after the update.
  std::map<std::string, engine::Bytes> newBytes;
  // Kept as text, because the updater must save the manifest exactly as it was served.
  std::string serverManifest;
  std::unique_ptr<devserver::DevServer> server;
  Handle<PlUpdateAssistant> updater;
};

TEST_F(PatchUpdate, FetchesTheChangedBundlesOnceThenNothing) {
  Describe(10);
  StartServer();
  // Has to exist before the updater starts, since the start time is logged by its check.
  const test::WarningLog info(engine::LogLevel::Info);
  Start();
  updater->txtAbSize = GameObject::Create<engine::RectTransform>("Size")->AddComponent<engine::Text>();
  Download();
  ASSERT_EQ(updater->m_phase, Phase::Success);
  EXPECT_THAT(updater->txtAbSize->GetText(),
              testing::MatchesRegex("[0-9]+\\.[0-9]{2}M/[0-9]+\\.[0-9]{2}M  [0-9]+\\.[0-9] %"));
  EXPECT_TRUE(PlUpdateAssistant::IsUpdateABFinish());
  EXPECT_EQ(updater->downCount, 3);
  ExpectNewContentWhole();
  EXPECT_THAT(info.messages, testing::Contains(testing::MatchesRegex(
                                 "CheckUpdate StartTime:[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}")));

  // The same folder with a new updater: version and manifest on disk are the server's by now, so
  // the plan exists but is empty and no question appears.
  Start();
  Await([this] { return updater->m_phase == Phase::Success; });
  EXPECT_FALSE(Tips()->IsShown());
  EXPECT_TRUE(updater->m_verUpdateInfoList->m_info.empty());
}

TEST_F(PatchUpdate, APlanLargerThanTheFreeSpaceThatTheDeviceReportsAsksFirstAndStillFetches) {
  Describe(10);
  StartServer();
  // With 0 free, whatever the plan holds is too large. The answer must be in place before the
  // check asks for it.
  engine::NativeBridge::Install(NativeClasses::kQuarbelUtils, "GetFreeDiskSpace",
                                [](const engine::NativeBridge::Args&) -> engine::NativeBridge::Value { return 0; });
  Start();
  Await([this] { return Tips()->IsShown(); });
  EXPECT_EQ(Tips()->_txt_DecomposeDialog2->GetText(), Tips()->GetLangueByKey("FreeDiskSpace"));
  Tips()->OnClickOK();
  Await([this] { return updater->m_phase == Phase::Success || updater->m_phase == Phase::Failed; });
  EXPECT_EQ(updater->m_phase, Phase::Success);
  ExpectNewContentWhole();
}

TEST_F(PatchUpdate, FetchesZipPacksWhenTheBundlesAreMany) {
  // Three bundles are more than 1, and the new one alone passes the size limit, so packs are
  // planned.
  Describe(1);
  StartServer();
  Start();
  Await([this] { return Tips()->IsShown(); });
  std::vector<std::string> plan;
  for (const auto& entry : updater->m_verUpdateInfoList->m_info) plan.push_back(entry->abName);
  EXPECT_THAT(plan, testing::Each(testing::HasSubstr(".zip")));
  // The question is already open, so the first wait in Download() returns at once and its click
  // starts the fetching.
  Download();
  ASSERT_EQ(updater->m_phase, Phase::Success);
  ExpectNewContentWhole();
  // Each pack is deleted once it has been unpacked.
  EXPECT_THAT(engine::Directory::ListFiles(DwonloadAbConfig::GetPersistentDataPath_FileStream()),
              testing::Not(testing::Contains(testing::HasSubstr(".zip"))));
}

TEST_F(PatchUpdate, ACutDownloadResumesFromWhereItBrokeOff) {
  // A connection that ends without the whole file is told by the stall timer.
  constexpr int kTimeOut = 2;
  Describe(10, kTimeOut);
  server = nullptr;
  StartServer();
  // Past the comparison file, which is fetched first, so that a bundle is what breaks off.
  const int64_t cutAt = std::max<int64_t>(100 * 1024, engine::File::Size(Packaged("abmanifest.txt")) + 1024);
  server->faults.content.cutAfterBytes = cutAt;
  // One cut, so the retry further down gets the whole file.
  server->faults.content.cuts = 1;
  const double startedAt = engine::Time::RealNow();
  Start();
  test::ExpectError("请求下载服务器资源失败，Type:ResponseCodeError");
  Download();
  ASSERT_EQ(updater->m_phase, Phase::Failed);
  // At least the time-out has passed in real time, which shows that the stall timer ended the
  // transfer.
  EXPECT_GE(engine::Time::RealNow() - startedAt, kTimeOut);
  // The bundle cut is the first one large enough.
  const auto cut =
      std::ranges::find_if(changed, [&](const std::string& name) { return std::ssize(newBytes[name]) > cutAt; });
  ASSERT_NE(cut, changed.end());
  EXPECT_EQ(updater->reTryDownLoadFileName, *cut);
  // What arrived is kept beside the final name, to the byte; the resumed transfer goes on from
  // there.
  EXPECT_EQ(engine::File::Size(Saved(*cut + ".temp")), cutAt);
  // The update is still under way: the first number becomes 2 when it is finished.
  EXPECT_EQ(engine::File::ReadAllText(Saved("version.txt")), "1|2");
  // Nobody presses the button: it counts down and retries by itself.
  Await([this] { return updater->m_phase == Phase::Success; }, 0.5);
  ExpectNewContentWhole();
}

// Differs from the test before in what follows the cut: the player asks for a repair instead of a
// retry. The repair puts a question of its own, which the next click confirms.
TEST_F(PatchUpdate, ARepairAfterACutDownloadFetchesItsNewPlanFromTheFirstEntry) {
  Describe(10, 2);
  server = nullptr;
  StartServer();
  server->faults.content.cutAfterBytes =
      std::max<int64_t>(100 * 1024, engine::File::Size(Packaged("abmanifest.txt")) + 1024);
  server->faults.content.cuts = 1;
  Start();
  test::ExpectError("请求下载服务器资源失败，Type:ResponseCodeError");
  Download();
  ASSERT_EQ(updater->m_phase, Phase::Failed);
  // At index 0 an old resume point and a fresh start would look the same, and the test would show
  // nothing.
  ASSERT_GT(updater->downCurrentIndex, 0) << "the cut must come after the plan's first entry";
  updater->OnClickResourceRepair();
  Tips()->OnClickOK();
  // The bundle folder is gone and the plan is made anew: its download starts at its first entry, where the resume
  // point of the pass before would skip the entries ahead of it and leave the update unfinished.
  Download();
  EXPECT_EQ(updater->m_phase, Phase::Success);
  ExpectNewContentWhole();
}

TEST_F(PatchUpdate, AFileWithTheWrongDigestIsDeletedAndFetchedAgain) {
  Describe(10);
  StartServer();
  server->faults.content.corruptName = "extra_bun";
  // A single corrupted answer: the first copy fails its digest and the second one is good.
  server->faults.content.corruptions = 1;
  Start();
  test::ExpectError("MD5码不一致");
  test::ExpectError("AssetBundle文件更新失败，Type:AssetBundle");
  Download();
  ASSERT_EQ(updater->m_phase, Phase::Failed);
  // A file that fails its digest must not stay under its final name, where a later check could
  // take it for the bundle.
  EXPECT_FALSE(engine::File::Exists(Saved("patch/extra_bun")));
  // Taken out of the total once; the size of the entry in hand stays until the retry fetches it again.
  EXPECT_GT(updater->m_DownloadContinue->m_currentDownLoadSize, 0);
  // Read before the click, because the retry moves the index on. It is 2, the third and last entry
  // counted from 0: the two good bundles before it are not fetched again.
  const int resumeAt = updater->downCurrentIndex;
  Tips()->OnClickOK();
  Await([this] { return updater->m_phase == Phase::Success; });
  EXPECT_EQ(resumeAt, 2);
  ExpectNewContentWhole();
}

TEST_F(PatchUpdate, AFileLongerThanTheManifestGivesItIsRefusedAsItComes) {
  Describe(10);
  StartServer();
  server->faults.content.growName = "extra_bun";
  // 8 MB on top of a bundle of 300 KB.
  server->faults.content.growBytes = 8 << 20;
  Start();
  test::ExpectError("请求下载服务器资源失败，Type:ResponseCodeError");
  Download();
  ASSERT_EQ(updater->m_phase, Phase::Failed);
  const std::string temp = Saved("patch/extra_bun.temp");
  // The transfer is stopped near the size given in the manifest, here at 307200 + 2048 bytes at
  // most, and not after all of the answer has been stored.
  if (engine::File::Exists(temp)) EXPECT_LE(engine::File::Size(temp), std::ssize(newBytes["patch/extra_bun"]) + 2048);
  Tips()->OnClickOK();
  Await([this] { return updater->m_phase == Phase::Success; });
  ExpectNewContentWhole();
}

TEST_F(PatchUpdate, TheSixthFailingAnswerMovesToTheStandbyServer) {
  Describe(10);
  StartServer();
  Start();
  Await([this] { return Tips()->IsShown(); });
  // Set once the question is open. Description and manifest have been fetched by then, so the
  // failures fall on the bundles.
  server->faults.content.failures = 6;
  test::AllowError("请求下载服务器资源失败，Type:ResponseCodeError");
  test::AllowError("down load File  error");
  const test::WarningLog errors(engine::LogLevel::Error);
  Tips()->OnClickOK();
  for (int failure = 1; failure <= 6; ++failure) {
    Await([this] { return updater->m_phase == Phase::Failed; });
    // Looked at before each click: up to and including the sixth failure the address is still the
    // main one. The click after the sixth moves it.
    EXPECT_EQ(updater->m_cdnUrlPrefix.find("/standby/"), std::string::npos) << failure;
    Tips()->OnClickOK();
  }
  // The failure is set, and told, before the answer that caused it is logged.
  const auto plainFailure = std::ranges::find_if(
      errors.messages, [](const std::string& line) { return line.starts_with("down load File  error"); });
  ASSERT_NE(plainFailure, errors.messages.end());
  // Makes sure that there is a message before this one for std::prev to reach.
  ASSERT_NE(plainFailure, errors.messages.begin());
  EXPECT_THAT(*std::prev(plainFailure), testing::StartsWith("请求下载服务器资源失败"));
  Await([this] { return updater->m_phase == Phase::Success; });
  // The address is put together from the standby server, the version 2 and "Saved".
  EXPECT_NE(updater->m_cdnUrlPrefix.find("/standby/2/Saved"), std::string::npos);
  ExpectNewContentWhole();
}

/// A power cut: the change that it meets fails, and so does every later one.
struct PowerCut : std::runtime_error {
  PowerCut() : std::runtime_error("power cut") {}
};

// Cuts the update before its first change, then before its second, and so on, and lets a new start
// finish it each time. This is done once with single bundles and once with packs, since those
// write different files.
TEST_F(PatchUpdate, AnUpdateStoppedAfterAnyOfItsChangesIsWholeAfterTheNextStart) {
  for (const std::string& error :
       {"power cut", "WriteTextFileSync failed", "AssetBundle文件更新失败，Type:AssetBundle",
        "资源对比文件下载失败，Type:UpdateResource", "请求下载服务器资源失败，Type:ResponseCodeError"}) {
    test::AllowError(error);
  }
  const std::string folder = DwonloadAbConfig::GetPersistentDataPath_FileStream();
  for (const int overtopCount : {10, 1}) {
    Describe(overtopCount);
    StartServer();
    // Has no upper limit: the loop ends with the first pass that makes fewer changes than cutAt,
    // which then runs through uncut.
    for (int cutAt = 1;; ++cutAt) {
      SCOPED_TRACE(fmt::format("packs {}, cut before change {}", overtopCount == 1, cutAt));
      // Each pass begins as a fresh installation. The hook is not set at this point, so the
      // deletion is not counted.
      engine::Directory::Delete(folder);
      int changes = 0;
      bool cut = false;
      bool listLeft = false;
      // Runs before a file is changed, so throwing here leaves the old content in place. Paths
      // outside the update's folder pass.
      engine::File::detail::SetBeforeChange([&](const std::string& path) {
        if (!path.starts_with(folder)) return;
        // With cutAt 3 the first two changes go through and the third sets cut. From then on every
        // change in the folder throws, as nothing can be written after the power is gone.
        if (++changes >= cutAt && !cut) {
          cut = true;
          // The version already says finished and the list was about to be emptied: the one place
          // where records may be left over, which the final check is told of.
          listLeft = path.ends_with("filelist.txt") && engine::File::ReadAllText(Saved("version.txt")) == "2|2";
        }
        if (cut) throw PowerCut();
      });
      Start();
      Await([&] { return cut || Tips()->IsShown() || updater->m_phase == Phase::Success; });
      if (!cut && Tips()->IsShown()) Tips()->OnClickOK();
      Await([&] { return cut || updater->m_phase == Phase::Success; });
      // Removed before the restart, which has to write again, and before the locals that it refers
      // to go out of scope.
      engine::File::detail::SetBeforeChange(nullptr);
      if (!cut) break;

      // The process ends where it stood, and the game starts again.
      DownlaodFile::Instance()->StopDownload("");
      // A question left open would be taken by Finish() for one that the new start asks.
      Tips()->Hide();
      Start();
      Finish();
      ASSERT_EQ(updater->m_phase, Phase::Success);
      ExpectNewContentWhole(!listLeft);
      // Stops at the first change that fails, so the trace names that one and the later passes add
      // no noise.
      if (testing::Test::HasFailure()) return;
    }
  }
}

TEST_F(PatchUpdate, AnUnreachableServerAsksToRetry) {
  Describe(10);
  StartServer();
  // After StartServer(), which has just written the working address.
  DescribeAt("http://127.0.0.1:1/update.txt");
  test::ExpectError("download http://127.0.0.1:1/update.txt");
  test::ExpectError(" failed. /n");
  test::ExpectError("资源对比文件下载失败，Type:UpdateResource");
  Start();
  Await([this] { return updater->m_phase == Phase::Failed; });
  EXPECT_TRUE(Tips()->IsShown());
  // The retry asks the deployment for the address again, as each check does.
  DescribeAt(fmt::format("http://127.0.0.1:{}/update.txt", server->HttpPort()));
  // Retries the check itself and not a download, so Finish() still has the question about the
  // download to answer.
  Tips()->OnClickOK();
  Finish();
  EXPECT_EQ(updater->m_phase, Phase::Success);
}

TEST_F(PatchUpdate, ADescriptionWithoutAResourceVersionIsAFailure) {
  // Written by hand instead of through Describe(), to leave ABVer out. Nothing is recorded on disk
  // for such a description.
  engine::File::WriteAllText(ServerFolder() + "/update.txt", "[copyright]\nPackVer=1.0.0\n[review]\nReviewVer=0.0.1");
  StartServer();
  test::ExpectError("资源对比文件下载失败，Type:UpdateResource");
  Start();
  Await([this] { return updater->m_phase == Phase::Failed; });
  EXPECT_FALSE(engine::File::Exists(Saved("version.txt")));
}

// Two quiet ends that differ in their phase: an empty file ends in Failed, while text that lacks a
// section leaves the phase at None. Neither opens a question.
TEST_F(PatchUpdate, AnEmptyDescriptionOrOneWithoutItsSectionsEndsTheCheckQuietly) {
  StartServer();
  engine::File::WriteAllText(ServerFolder() + "/update.txt", "");
  Start();
  Await([this] { return updater->m_phase == Phase::Failed; });
  EXPECT_FALSE(Tips()->IsShown());

  // The first text has no section at all, and the second lacks [review].
  for (const char* text : {"; only a comment\n\n", "[copyright]\nPackVer=1.0.0\nABVer=2"}) {
    engine::File::WriteAllText(ServerFolder() + "/update.txt", text);
    Start();
    // Long enough for the description to come and be read.
    const auto until = std::chrono::steady_clock::now() + 1s;
    // None is also the phase before anything has happened, so there is no change to wait for and a
    // fixed time has to pass.
    Await([until] { return std::chrono::steady_clock::now() > until; });
    EXPECT_EQ(updater->m_phase, Phase::None) << text;
    EXPECT_FALSE(Tips()->IsShown()) << text;
  }
  EXPECT_FALSE(engine::File::Exists(Saved("version.txt")));
}

TEST_F(PatchUpdate, RepairingADamagedBundleFetchesThatBundleAlone) {
  Describe(10);
  StartServer();
  Start();
  Download();
  ASSERT_EQ(updater->m_phase, Phase::Success);
  // Version and manifest still say that all is up to date, so a plain start would have no reason
  // to fetch this bundle.
  engine::File::WriteAllText(Saved(changed[0]), "damaged");

  // The game met it after the start: the repair takes it back to a new start.
  AssetBundleExceptionTips::RepairAndBackLogin(changed[0]);
  // The question from the game that has ended must not satisfy the wait below in place of the new
  // start.
  Tips()->Hide();
  Start();
  Await([this] { return Tips()->IsShown() || updater->m_phase == Phase::Success; });
  std::vector<std::string> plan;
  for (const auto& entry : updater->m_verUpdateInfoList->m_info) plan.push_back(entry->abName);
  // One entry: the other two bundles are left as they are.
  ASSERT_EQ(plan.size(), 1);
  EXPECT_EQ(plan[0], changed[0]);
  Finish();
  ASSERT_EQ(updater->m_phase, Phase::Success);
  ExpectNewContentWhole();
}

TEST_F(PatchUpdate, ADamagedManifestIsSetAsideAndWhatThePackageLacksIsFetchedAgain) {
  Describe(10);
  StartServer();
  Start();
  Download();
  ASSERT_EQ(updater->m_phase, Phase::Success);
  const std::string manifest = engine::File::ReadAllText(Saved("abmanifest.txt"));
  // Half of the text is no longer valid JSON.
  engine::File::WriteAllText(Saved("abmanifest.txt"), manifest.substr(0, manifest.size() / 2));

  test::ExpectError("m_oldManifest is null, ");
  Start();
  Await([this] { return Tips()->IsShown() || updater->m_phase == Phase::Success; });
  // The bundles on disk are whole, but the list of verified ones was emptied when the update
  // finished. Compared with the package, all three therefore count as changed and are planned
  // again.
  EXPECT_EQ(updater->m_verUpdateInfoList->m_info.size(), changed.size());
  Finish();
  ASSERT_EQ(updater->m_phase, Phase::Success);
  ExpectNewContentWhole();
}

TEST_F(PatchUpdate, ARecordOfVerifiedBundlesThatCannotBeWrittenIsLoggedAndTheUpdateGoesOn) {
  Describe(10);
  StartServer();
  Start();
  Await([this] { return Tips()->IsShown(); });
  // A folder under the file's name makes each write to it fail. It is made after the check, so the
  // failures come while bundles are being recorded. For the same reason the files are compared one
  // by one below: ExpectNewContentWhole() would read the list.
  engine::Directory::Create(Saved("filelist.txt"));
  test::ExpectError("WriteTextFileSync failed");
  Download();
  ASSERT_EQ(updater->m_phase, Phase::Success);
  EXPECT_EQ(engine::File::ReadAllText(Saved("version.txt")), "2|2");
  EXPECT_EQ(engine::File::ReadAllText(Saved("abmanifest.txt")), serverManifest);
}

// The order matters to an update that is cut short. Were the finished version written before the
// manifest, a stop between the two would leave the new version beside the old manifest.
TEST_F(PatchUpdate, RecordsEachVerifiedEntryThenTheWholeUpdateManifestFirst) {
  Describe(10);
  StartServer();
  Start();
  Await([this] { return Tips()->IsShown(); });
  const std::string folder = DwonloadAbConfig::GetPersistentDataPath_FileStream() + "/";
  std::vector<std::string> records;
  // Set when the question is open, so what the check itself writes does not count. Whole paths are
  // compared, so bundles and their partial files do not count either.
  engine::File::detail::SetBeforeChange([&](const std::string& path) {
    for (const char* name : {"version.txt", "filelist.txt", "abmanifest.txt"}) {
      if (path == folder + name) records.push_back(name);
    }
  });
  Download();
  engine::File::detail::SetBeforeChange(nullptr);
  ASSERT_EQ(updater->m_phase, Phase::Success);
  std::vector<std::string> expected;
  // Two writes for each of the three entries and three at the end make nine in all.
  for (int entry = 0; entry < updater->downCount; ++entry)
    expected.insert(expected.end(), {"version.txt", "filelist.txt"});
  expected.insert(expected.end(), {"abmanifest.txt", "version.txt", "filelist.txt"});
  EXPECT_EQ(records, expected);
}

TEST_F(PatchUpdate, ThePlanStopsCountingAndTheUpdateIsRecordedAsItsLastEntryIsVerifiedBeforeTheFinalCheck) {
  Describe(10);
  StartServer();
  Start();
  Await([this] { return Tips()->IsShown(); });
  Tips()->OnClickOK();
  // Catches the moment between the last entry and the final check: the index has reached the
  // count, but the phase is still Loading.
  Await([this] { return updater->m_verUpdateInfoList && updater->downCurrentIndex == updater->downCount; });
  ASSERT_EQ(updater->m_phase, Phase::Loading);
  EXPECT_EQ(updater->m_verUpdateInfoList->downloadedCount, 0);
  EXPECT_EQ(updater->m_verUpdateInfoList->finishVersion, 2);
  EXPECT_EQ(engine::File::ReadAllText(Saved("version.txt")), "2|2");
  EXPECT_EQ(engine::File::ReadAllText(Saved("filelist.txt")), "");
  // Compared inside EXPECT_TRUE so that a failure prints the short note and not two whole
  // manifests.
  EXPECT_TRUE(engine::File::ReadAllText(Saved("abmanifest.txt")) == serverManifest) << "the old manifest";
  Await([this] { return updater->m_phase == Phase::Success; });
}

TEST_F(PatchUpdate, ABundleMissingAtTheFinalCheckStartsTheUpdateAgainWithNoBundleOnRecord) {
  Describe(10);
  StartServer();
  Start();
  Await([this] { return Tips()->IsShown(); });
  Tips()->OnClickOK();
  Await([this] { return updater->m_verUpdateInfoList && updater->downCurrentIndex == updater->downCount; });
  ASSERT_EQ(updater->m_phase, Phase::Loading);
  // Removed in the gap before the final check, when the update is already on record as finished.
  engine::File::Delete(Saved(changed[0]));

  test::ExpectError("资源未完整下载");
  Await([this] { return Tips()->IsShown() || updater->m_phase == Phase::Success; });
  // The finished version falls back to 0, which makes the updater plan again. The manifest stays
  // the new one.
  EXPECT_EQ(engine::File::ReadAllText(Saved("version.txt")), "0|2");
  EXPECT_EQ(engine::File::ReadAllText(Saved("filelist.txt")), "");
  EXPECT_TRUE(engine::File::ReadAllText(Saved("abmanifest.txt")) == serverManifest) << "the old manifest";
  // All three bundles are planned, though two are intact: with the list emptied, nothing on record
  // speaks for them.
  EXPECT_EQ(updater->m_verUpdateInfoList->m_info.size(), changed.size());
  Finish();
  ASSERT_EQ(updater->m_phase, Phase::Success);
  ExpectNewContentWhole();
}

TEST_F(PatchUpdate, ABundleLostAfterTheFinishedUpdatesRecordIsFetchedAtTheNextStartWhereverTheGameStopped) {
  // The two stops leave different records. Before the check the version still says finished
  // although a bundle is missing; after it the version has been taken back. Either way the next
  // start must fetch what is lacking.
  for (const bool checked : {false, true}) {
    SCOPED_TRACE(checked ? "stopped after the failed check" : "stopped before the check");
    // The pass before left a finished update here, with which the second pass would have nothing
    // to fetch.
    engine::Directory::Delete(DwonloadAbConfig::GetPersistentDataPath_FileStream());
    Describe(10);
    StartServer();
    Start();
    Await([this] { return Tips()->IsShown(); });
    Tips()->OnClickOK();
    Await([this] { return updater->m_verUpdateInfoList && updater->downCurrentIndex == updater->downCount; });
    ASSERT_EQ(updater->m_phase, Phase::Loading);
    engine::File::Delete(Saved(changed[0]));
    if (checked) {
      test::ExpectError("资源未完整下载");
      Await([this] { return Tips()->IsShown(); });
    }

    // The process ends where it stood, and the game starts again.
    DownlaodFile::Instance()->StopDownload("");
    Tips()->Hide();
    Start();
    Finish();
    ASSERT_EQ(updater->m_phase, Phase::Success);
    ExpectNewContentWhole();
  }
}

TEST_F(PatchUpdate, AVersionThatCannotBeWrittenStopsOnlyTheFinishedUpdatesRecord) {
  Describe(10);
  StartServer();
  Start();
  Await([this] { return Tips()->IsShown(); });
  engine::File::Delete(Saved("version.txt"));
  // A folder in the file's place makes every write of the version fail from here on.
  engine::Directory::Create(Saved("version.txt"));
  test::AllowError("WriteTextFileSync failed");
  Download();
  ASSERT_EQ(updater->m_phase, Phase::Failed);
  // All entries were fetched in spite of the failed writes in between; what fails is the record at
  // the end, and the player is told of a local fault.
  EXPECT_EQ(updater->downCurrentIndex, updater->downCount);
  EXPECT_EQ(Tips()->_txt_DecomposeDialog2->GetText(), Tips()->GetLangueByKey("updateLocalFault"));

  // With no version on record the check resets the folder from the package, and the update starts again.
  engine::Directory::Delete(Saved("version.txt"));
  // Answers the question about the failure, which starts the check anew; Finish() then deals with
  // the one about the download.
  Tips()->OnClickOK();
  Finish();
  ASSERT_EQ(updater->m_phase, Phase::Success);
  ExpectNewContentWhole();
}

}  // namespace
}  // namespace vorda

namespace vorda {
namespace {

// Feeds sections straight to an updater, with no server behind it. The installed version is 1.0.9,
// against which PackVer and ReviewVer are judged.
class Description : public testing::Test {
 public:
  Description() {
    DesktopNative::Install();
    LoginInfo::Instance().serverConfig.AppVersion = "1.0.9";
  }

  // Adds the test's lines to a fixed version 3 and address. The review section is read after the
  // other one, and not at all when that one has demanded a new package.
  bool Read(const std::string& copyright, const std::string& review) {
    const PlIniFile ini("[copyright]\nABVer=3\nCDNUrl=https://cdn\n" + copyright + "\n[review]\n" + review,
                        "update.txt");
    return updater->ParseCopyRight(ini.GetSection("copyright")) && updater->ReView(ini.GetSection("review"));
  }

  // Created before the constructor's body runs, so native classes and app version are set after
  // the updater exists and before it reads a description.
  Handle<PlUpdateAssistant> updater = GameObject::Create("Updater")->AddComponent<PlUpdateAssistant>();
};

TEST_F(Description, DestroyingAnUpdaterLeavesNoUpdaterOnRecord) {
  const Handle<PlUpdateAssistant> later = GameObject::Create("Later")->AddComponent<PlUpdateAssistant>();
  ASSERT_EQ(PlUpdateAssistant::Instance(), later);
  // The later updater had taken over as the instance. Destroying the earlier one still clears the
  // record, although the later one lives on.
  DestroyNow(updater->GetGameObject());
  EXPECT_FALSE(PlUpdateAssistant::Instance());
}

TEST_F(Description, ANewerPackageIsDemandedUnlessItsVersionIsExempt) {
  EXPECT_TRUE(Read("PackVer=1.0.9", "ReviewVer=1.0.0"));
  EXPECT_FALSE(AssetBundleExceptionTips::Instance()->IsShown());
  // Built from the address, ABVer and "Saved". The time-out below is the built-in one, as this
  // description gives none.
  EXPECT_EQ(updater->m_cdnUrlPrefix, "https://cdn/3/Saved");
  EXPECT_EQ(updater->m_TimeOut, 30);
  // 1.0.10 is newer than the installed 1.0.9, but 1.0.9 is on the list, whose versions are divided
  // by "&". Without the list the same description is refused.
  EXPECT_TRUE(Read("PackVer=1.0.10\nSkipUpdatePackVerList=1.0.8&1.0.9", "ReviewVer=1.0.0"));
  EXPECT_FALSE(Read("PackVer=1.0.10", "ReviewVer=1.0.0"));
  EXPECT_TRUE(AssetBundleExceptionTips::Instance()->IsShown());
}

TEST_F(Description, ANewPackageThatTheDeviceCannotOpenIsNamedToThePlayerBeforeTheGameQuits) {
  // The refusal has opened a question. The first click tries to open the page and, as that fails,
  // shows its address instead; the second one quits.
  ASSERT_FALSE(Read("PackVer=1.0.10\nUpdateUrl=https://store.invalid/vorda", "ReviewVer=1.0.0"));
  const Handle<AssetBundleExceptionTips> tips = AssetBundleExceptionTips::Instance();
  // These tests run without a desktop, so nothing opens the page.
  tips->OnClickOK();
  EXPECT_FALSE(engine::Frame::IsQuitRequested()) << "not before she is told";
  ASSERT_TRUE(tips->IsShown());
  EXPECT_THAT(tips->_txt_DecomposeDialog2->GetText(), testing::HasSubstr("https://store.invalid/vorda"));
  tips->OnClickOK();
  EXPECT_TRUE(engine::Frame::IsQuitRequested());
}

TEST_F(Description, ANewPackageWithoutAnAddressSendsThePlayerToHerStoreBeforeTheGameQuits) {
  ASSERT_FALSE(Read("PackVer=1.0.10", "ReviewVer=1.0.0"));
  const Handle<AssetBundleExceptionTips> tips = AssetBundleExceptionTips::Instance();
  tips->OnClickOK();
  EXPECT_FALSE(engine::Frame::IsQuitRequested()) << "not before she is told";
  ASSERT_TRUE(tips->IsShown());
  EXPECT_EQ(tips->_txt_DecomposeDialog2->GetText(), tips->GetLangueByKey("newBundleNoAddress"));
  // Rules out a key without a text, for which the comparison above would hold between two empty
  // strings.
  EXPECT_NE(tips->GetLangueByKey("newBundleNoAddress"), "");
  tips->OnClickOK();
  EXPECT_TRUE(engine::Frame::IsQuitRequested());
}

TEST_F(Description, TheBuildUnderReviewTakesTheReviewContent) {
  ASSERT_TRUE(Read("PackVer=1.0.9\nIsFunctionOpenByReview=1",
                   "ReviewVer=1.0.9\nReviewABVer=7\nReviewUrl=https://review\nIsFunctionOpenByReview=0"));
  EXPECT_TRUE(PlUpdateAssistant::IsReView());
  EXPECT_FALSE(PlUpdateAssistant::IsFunctionOpenByReview());
  EXPECT_EQ(PlUpdateAssistant::ABVer(), 7);
  EXPECT_EQ(updater->m_cdnUrlPrefix, "https://review/7/Saved");
}

TEST_F(Description, WithoutHotUpdateNothingIsFetched) {
  LoginInfo::Instance().isHotUpdate = false;
  // One frame is enough, as the updater has nothing to wait for.
  engine::Frame::Step(0.02);
  EXPECT_EQ(updater->m_phase, PlUpdateAssistant::UpdatePhase::Success);
}

}  // namespace
}  // namespace vorda

namespace vorda {
namespace {

TEST_F(PatchUpdate, FetchesOverPlainHttpOnlyFromThisMachine) {
  Describe(10);
  StartServer();
  // Before an "@" stands a user's name and password, whatever it looks like; the host comes after it.
  for (const char* url :
       {"http://127.0.0.1@content.invalid/update.txt", "http://127.0.0.1:80@content.invalid/update.txt",
        "http://[::1]:80@content.invalid/update.txt", "http://localhost:1@content.invalid/"}) {
    DescribeAt(url);
    test::ExpectError("资源对比文件下载失败，Type:UpdateResource");
    // A new updater starts without a phase, so the wait cannot be met by the failure of the
    // address before.
    Start();
    Await([this] { return updater->m_phase == Phase::Failed; });
  }
}

}  // namespace
}  // namespace vorda

namespace vorda {
namespace {

/// Stands between the updater and the stand-in, and answers the request for one file with a redirect to plain HTTP
/// at another address, which serves it too. That address is this machine's as well, so that the file can be fetched
/// there, but nothing tells the updater so.
class Redirector {
 public:
  // The second address is bound first, because redirects name its port. Both ports are known
  // before any thread begins to serve.
  Redirector(int serverPort, const std::string& redirected) {
    elsewherePort = Relay(elsewhere, "127.0.0.2", serverPort);
    port = Relay(front, "127.0.0.1", serverPort, redirected);
    for (httplib::Server* relay : {&front, &elsewhere}) serving.emplace_back([relay] { relay->listen_after_bind(); });
  }
  // Stopping makes listen_after_bind return, so the threads can be joined. That has to happen
  // before the servers they use are destroyed.
  ~Redirector() {
    for (httplib::Server* relay : {&front, &elsewhere}) relay->stop();
    for (std::thread& thread : serving) thread.join();
  }

  int port = 0;

 private:
  int Relay(httplib::Server& relay, const std::string& host, int serverPort, const std::string& redirected = "") {
    // Holds this and not copies of the ports, which are read when a request comes and have been
    // set by then.
    relay.Get(".*", [=, this](const httplib::Request& request, httplib::Response& response) {
      // Every path ends with an empty text, so without the first test the second address, which is
      // given no file, would redirect everything to itself.
      if (!redirected.empty() && request.path.ends_with(redirected)) {
        return response.set_redirect(fmt::format("http://127.0.0.2:{}{}", elsewherePort, request.path));
      }
      httplib::Headers headers;
      // Passed on so that a resumed download gets just the part it asks for; Content-Range goes
      // back the same way.
      if (request.has_header("Range")) headers.emplace("Range", request.get_header_value("Range"));
      const httplib::Result answer = httplib::Client("127.0.0.1", serverPort).Get(request.path, headers);
      // 502 tells the updater of a failure when the server behind does not answer.
      response.status = answer ? answer->status : 502;
      if (!answer) return;
      // The description names the stand-in's content addresses, which lead here too.
      response.set_content(
          ReplaceAll(answer->body, fmt::format("127.0.0.1:{}", serverPort), fmt::format("127.0.0.1:{}", port)),
          answer->get_header_value("Content-Type"));
      if (answer->has_header("Content-Range")) {
        response.set_header("Content-Range", answer->get_header_value("Content-Range"));
      }
    });
    return relay.bind_to_any_port(host);
  }

  httplib::Server front;
  httplib::Server elsewhere;
  int elsewherePort = 0;
  std::vector<std::thread> serving;
};

/// Which of the update's files is redirected.
enum class Redirected { Description, Manifest, WholeBundle, ResumedBundle };

// One update for each value of Redirected, with everything else as in the plain fixture.
class RedirectedUpdate : public PatchUpdate, public testing::WithParamInterface<Redirected> {};

TEST_P(RedirectedUpdate, FollowsNoRedirectToPlainHttpElsewhere) {
  // With a limit of 10 the three bundles are fetched singly and under their own names, so that the
  // relay can pick one of them out.
  Describe(10);
  StartServer();
  // The bundle fetched whole is small; the one fetched resumably passes the description's limit.
  const std::map<Redirected, std::pair<std::string, std::vector<std::string>>> cases = {
      {Redirected::Description, {"/update.txt", {"Unsupported protocol", "资源对比文件下载失败，Type:UpdateResource"}}},
      {Redirected::Manifest, {"/abmanifest.txt", {"资源对比文件下载失败，Type:UpdateResource"}}},
      {Redirected::WholeBundle,
       {"/" + changed[0], {"down load File  error", "AssetBundle文件更新失败，Type:AssetBundle"}}},
      {Redirected::ResumedBundle, {"/patch/extra_bun", {"Type:ResponseCodeError abName:patch/extra_bun"}}}};
  const auto& [file, logs] = cases.at(GetParam());
  Redirector redirector(server->HttpPort(), file);
  // Replaces the server's own address, so that every request of the update passes through the
  // relay.
  DescribeAt(fmt::format("http://127.0.0.1:{}/update.txt", redirector.port));
  for (const std::string& log : logs) test::ExpectError(log);
  Start();
  Await([this] { return Tips()->IsShown(); });
  // With description or manifest redirected, the question already reports the failure, and a click
  // would retry it. With a bundle redirected, it asks for the download, which has to begin before
  // the redirect is met.
  if (updater->m_phase != Phase::Failed) Tips()->OnClickOK();
  // Success is awaited too, so an updater that follows the redirect fails the check below instead
  // of running into the deadline.
  Await([this] { return updater->m_phase == Phase::Success || updater->m_phase == Phase::Failed; });
  EXPECT_EQ(updater->m_phase, Phase::Failed);
}

TEST_F(PatchUpdate, FollowsRedirectsToPlainHttpWhereTheSettingsLetTheUpdateTravelSo) {
  Describe(10);
  StartServer();
  // The same redirect of the description that fails above is followed with this setting. The relay
  // rewrites the addresses in the description to its own front, so the remaining files come
  // through there.
  LoginInfo::Instance().allowPlainHttpUpdate = true;
  Redirector redirector(server->HttpPort(), "/update.txt");
  DescribeAt(fmt::format("http://127.0.0.1:{}/update.txt", redirector.port));
  Start();
  Finish();
  EXPECT_EQ(updater->m_phase, Phase::Success);
  ExpectNewContentWhole();
}

// A new value of Redirected needs an entry here and one in the test's table, whose at() throws for
// a value it lacks.
INSTANTIATE_TEST_SUITE_P(PatchUpdate, RedirectedUpdate,
                         testing::Values(Redirected::Description, Redirected::Manifest, Redirected::WholeBundle,
                                         Redirected::ResumedBundle));

}  // namespace
}  // namespace vorda
