/*
 * Tests the parts of the start-up update one by one: the dialog, the comparison of manifests, the
 * plan of files to fetch, the file sink behind a resumable download, and the static fields that
 * scripts reach by name. A bundle counts as downloaded when its file stands in the download cache,
 * so the manifest tests change their answers by writing files there. The sink tests drive a
 * handler by hand in the order of a transfer: status, then length or part start, then data, then
 * completion. The dialog keeps actions from one showing to the next, so the order of showings
 * within a test matters.
 */
#include <gmock/gmock.h>
#include <tsl/ordered_map.h>

#include "assets/ab_manifest_data.h"
#include "assets/asset_bundle_path_resolver.h"
#include "engine/io/file.h"
#include "engine/io/http_request.h"
#include "engine/object/reflection.h"
#include "engine/object/type.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/text.h"
#include "platform/native/desktop_native.h"
#include "script/vorda_lua.h"
#include "startup/update/asset_bundle_exception_tips.h"
#include "startup/update/download_continue.h"
#include "startup/update/download_handler.h"
#include "startup/update/ini_section.h"
#include "startup/update/pl_update_assistant.h"
#include "startup/update/ver_update_info.h"
#include "support/bundles.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/pictures.h"
#include "support/warnings.h"

namespace vorda {
namespace {

using testing::ElementsAre;

std::string Downloaded(const std::string& name) { return AssetBundlePathResolver().GetCachedAssets(name); }

// The text is no real bundle. The manifests used with it give no Size, so the presence of the file
// is what decides.
void PutDownloaded(const std::string& name) { engine::File::WriteAllText(Downloaded(name), "bundle"); }

TEST(UpdateDialog, EachShowingReplacesTheCancelActionAndOnlyAGivenOkAction) {
  test::StartBundles();
  const Handle<AssetBundleExceptionTips> tips = AssetBundleExceptionTips::Instance();
  ASSERT_TRUE(tips);
  EXPECT_FALSE(tips->IsShown());
  EXPECT_EQ(tips->GetLangueByKey("confim"), "OK");
  EXPECT_EQ(tips->GetLangueByKey("nothing"), "");
  EXPECT_EQ(tips->txtCancel->GetText(), "Cancel");

  std::vector<std::string> ran;
  tips->SetAssetBundleTips(
      "Delete everything?", "OK", [&ran] { ran.push_back("delete"); }, [&ran] { ran.push_back("keep"); });
  EXPECT_TRUE(tips->IsShown());
  EXPECT_EQ(tips->_txt_DecomposeDialog2->GetText(), "Delete everything?");
  tips->OnClickCancel();
  // Cancel ran its action, which only notes itself, and the dialog stays up: closing on Cancel is
  // left to the action, as a later one here does with Hide.
  EXPECT_TRUE(tips->IsShown());
  test::StepFrames();
  // The dialog's own white sheet is drawn over whatever the screen shows.
  EXPECT_TRUE(test::Shows(test::Picture("update_dialog"), {667, 375}, {255, 255, 255, 255}, 40));
  // A showing without an OK action keeps the cancelled one's, which its OK runs, once.
  tips->SetAssetBundleTips("Broken files", "OK", {}, {});
  // The first showing's OK was never pressed, so its action is still held and runs now: keep came
  // from Cancel, delete comes from here. OK closes the dialog by itself.
  tips->OnClickOK();
  EXPECT_THAT(ran, ElementsAre("keep", "delete"));
  EXPECT_FALSE(tips->IsShown());
  tips->SetAssetBundleTips("Broken files", "OK", {}, {});
  // The held action was used up by the first OK, so ran stays at two entries; otherwise a second
  // OK would delete again.
  tips->OnClickOK();
  EXPECT_THAT(ran, ElementsAre("keep", "delete"));
  // The note that nothing is kept goes on by an OK of its own.
  tips->SetAssetBundleTips(
      "Delete everything?", "OK", [&ran] { ran.push_back("delete"); }, [tips] { tips->Hide(); });
  tips->OnClickCancel();
  // Cancel has hidden the dialog but left the delete action held. The note must put its own OK
  // action in place, or the next OK would add a third entry to ran.
  AssetBundleExceptionTips::TellFilesNotKept(nullptr);
  EXPECT_TRUE(tips->IsShown());
  tips->OnClickOK();
  EXPECT_THAT(ran, ElementsAre("keep", "delete"));

  tips->SetAssetBundleTips("Quit?", "OK", {}, {});
  // The empty Cancel action replaces the Hide of the showing before, and a Cancel without an
  // action asks the program to quit.
  tips->OnClickCancel();
  EXPECT_TRUE(engine::Frame::IsQuitRequested());
}

TEST(UpdateDialog, BackLoginBeforeTheBundlesMarksTheDownloadsAndStartsAgain) {
  DesktopNative::Install();  // The start-up scene asks for the permissions.
  GameObject::Create("Level");
  // All four objects are persistent, so a plain change of scene would leave them standing. Kept is
  // gone after BackLogin, which shows that being persistent is not enough to survive it.
  for (const char* name : {"criAtom", "NotificationHost", "QBVemraService", "Kept"}) {
    GameObject::Create(name)->MakePersistent();
  }
  AssetBundleExceptionTips::BackLogin();
  test::StepFrames(2);
  EXPECT_EQ(engine::File::ReadAllText(AssetBundleExceptionTips::VersionFilePath()), "0|1");
  EXPECT_FALSE(engine::Scenes::FindObject("Level"));
  EXPECT_FALSE(engine::Scenes::FindObject("Kept"));
  for (const char* kept : {"criAtom", "NotificationHost", "QBVemraService"}) {
    EXPECT_TRUE(engine::Scenes::FindObject(kept)) << kept;
  }
}

TEST(UpdateDialog, AFailedWriteIsReportedToTheCallerAlone) {
  // blocker is a file, so no folder of that name can be made and the write beneath it has to fail.
  engine::File::WriteAllText(Downloaded("blocker"), "a file");
  EXPECT_FALSE(AssetBundleExceptionTips::WriteTextFileSync(Downloaded("blocker/version.txt"), "0|1"));
}

// Against kNew, same_bun differs in nothing, md5only_bun in MD5 alone, and both_bun in MD5 and
// Hash, while added_bun is missing here. Results are expected in the order of kNew.
constexpr char kOld[] = R"({"Infoes": [
  {"ABName": "same_bun", "MD5": "m1", "Hash": "h1"},
  {"ABName": "md5only_bun", "MD5": "m2", "Hash": "h2"},
  {"ABName": "both_bun", "MD5": "m3", "Hash": "h3"}]})";
constexpr char kNew[] = R"({"Infoes": [
  {"ABName": "added_bun", "MD5": "m0", "Hash": "h0"},
  {"ABName": "same_bun", "MD5": "m1", "Hash": "h1"},
  {"ABName": "md5only_bun", "MD5": "changed", "Hash": "h2"},
  {"ABName": "both_bun", "MD5": "changed", "Hash": "changed"}]})";

TEST(BundleDifference, ListsNewBundlesAndThoseChangedInDigestAndHash) {
  const ABManifestData oldManifest(kOld), newManifest(kNew);
  const std::optional<std::string> streaming = "{}";
  // md5only_bun goes from m2 to changed but keeps h2, so it is not listed: a new MD5 with the same
  // Hash does not count as a change.
  EXPECT_THAT(AssetBundleExceptionTips::CreateDiff(&oldManifest, &newManifest, streaming).value(),
              ElementsAre("added_bun", "both_bun"));
  EXPECT_THAT(AssetBundleExceptionTips::CreateDiff(nullptr, &newManifest, streaming).value(),
              ElementsAre("added_bun", "same_bun", "md5only_bun", "both_bun"));
  // Without a new manifest there is no list at all, which a caller must tell apart from an empty
  // list, where nothing differs.
  EXPECT_FALSE(AssetBundleExceptionTips::CreateDiff(&oldManifest, nullptr, streaming));

  // Without the packaged manifest's text, a bundle that is not downloaded must be fetched too.
  PutDownloaded("same_bun");
  // same_bun is unchanged and on disk, so it drops out. md5only_bun counts as unchanged too, but
  // has no file in the cache and so joins the two that differ.
  EXPECT_THAT(AssetBundleExceptionTips::CreateDiff(&oldManifest, &newManifest, std::nullopt).value(),
              ElementsAre("added_bun", "md5only_bun", "both_bun"));
}

TEST(BundleDifference, ThePackageIsCoveredOnceEveryMissingBundleIsDownloaded) {
  test::StartBundles();
  const Handle<AssetBundleExceptionTips> tips = AssetBundleExceptionTips::Instance();
  const ABManifestData manifest(kNew);
  // The same manifest stands on both sides, so no entry differs and the answer rests on which
  // files are in the cache: at first, none of the four.
  EXPECT_FALSE(tips->CompareApkVsServer(&manifest, &manifest, std::nullopt));
  EXPECT_EQ(tips->m_apkAndServerDiffHash.size(), 4u);
  for (const char* name : {"added_bun", "same_bun", "md5only_bun"}) PutDownloaded(name);
  EXPECT_FALSE(tips->CompareApkVsServer(&manifest, &manifest, std::nullopt));
  // The list is made anew by each call: after four missing bundles it holds just the one still
  // missing, not five entries.
  EXPECT_THAT(tips->m_apkAndServerdiffList, ElementsAre("both_bun"));
  PutDownloaded("both_bun");
  EXPECT_TRUE(tips->CompareApkVsServer(&manifest, &manifest, std::nullopt));
  // Even with all four bundles on disk, a null server manifest does not count as covered.
  EXPECT_FALSE(tips->CompareApkVsServer(&manifest, nullptr, std::nullopt));
}

TEST(BundleDifference, ADownloadedBundleFarLongerThanTheManifestSaysIsFetchedAgain) {
  test::StartBundles();
  const Handle<AssetBundleExceptionTips> tips = AssetBundleExceptionTips::Instance();
  const ABManifestData manifest(R"({"Infoes": [
    {"ABName": "kept_bun", "MD5": "m1", "Hash": "h1", "Size": 2},
    {"ABName": "grown_bun", "MD5": "m2", "Hash": "h2", "Size": 2}]})");
  // Both entries have a Size of 2. A file of 2000 bytes passes and one of 65536 does not, so the
  // check leaves some slack and does not ask for an exact length.
  engine::File::WriteAllText(Downloaded("kept_bun"), std::string(2000, 'k'));
  engine::File::WriteAllText(Downloaded("grown_bun"), std::string(64 * 1024, 'g'));
  EXPECT_FALSE(tips->CompareApkVsServer(&manifest, &manifest, std::nullopt));
  EXPECT_THAT(tips->m_apkAndServerdiffList, ElementsAre("grown_bun"));
}

TEST(UpdatePlan, CountsEachFileOnceAndNeverLeavesLessThanAHundredth) {
  stVerUpdateInfoList plan;
  for (int index : {0, 1, 2}) {
    auto info = std::make_shared<stVerUpdateInfo>(index);
    // The sizes are 512, 1024 and 1536, which make 3072. Each entry has two MD5 values, yet its
    // size is added once.
    info->abSize = 512 * (index + 1);
    info->md5 = {"a", "b"};
    plan.AddInfo(info);
  }
  plan.CalcTotalSize();
  EXPECT_EQ(plan.GetTotalSize(), 3072);
  // Indices 0 and 1 come twice but give 512 + 1024 = 1536; counted at each call they would give
  // 3072.
  for (float index : {0.f, 0.f, 1.f, 1.f}) plan.GetDownloadedSize(index);
  EXPECT_EQ(plan.downloadedSize, 1536);
  // 3072 / 1024 = 3 is the whole plan: the remainder is not lowered by downloadedSize, though that
  // already stands at 1536.
  EXPECT_FLOAT_EQ(plan.GetRemainSizeNew(), 3) << "no updater has fetched any";

  EXPECT_EQ(plan.GetVerInfo(1)->GetMD5(1), "b");
  // Only the indices 0 and 1 exist. One past the end and a negative one give no value instead of a
  // read outside the list.
  EXPECT_FALSE(plan.GetVerInfo(1)->GetMD5(2));
  EXPECT_FALSE(plan.GetVerInfo(1)->GetMD5(-1));
  EXPECT_FALSE(plan.GetVerInfo(7));
  plan.Clear();
  EXPECT_TRUE(plan.m_info.empty());
  EXPECT_FLOAT_EQ(plan.GetRemainSizeNew(), 0.01f);
  EXPECT_EQ(plan.GetTotalSize(), 0);
  // Clear empties the entries and the total but not this count, so it cannot be taken for zero
  // afterwards.
  EXPECT_EQ(plan.downloadedSize, 1536);
}

class Sink : public testing::Test {
 public:
  std::string Target() const { return test::ScratchFolder() + "/Saved/ui/hud_bun"; }
  engine::Bytes Bytes(size_t count, uint8_t value) const { return engine::Bytes(count, value); }
};

TEST_F(Sink, ResumesFromWhatAnEarlierAttemptLeft) {
  engine::File::WriteAllBytes(Target() + ".temp", Bytes(1000, 1));
  // Backslashes are turned into slashes before the path is split, so the folder and the name come
  // out the same whichever separator is used.
  _DownloadHandler sink(test::ScratchFolder() + "\\Saved\\ui/hud_bun");
  EXPECT_EQ(sink.FileName(), "hud_bun");
  EXPECT_EQ(sink.FileNameTemp(), "hud_bun.temp");
  EXPECT_EQ(sink.DirectoryPath(), test::ScratchFolder() + "/Saved/ui");
  EXPECT_EQ(sink.DownedLength(), 1000);

  std::vector<float> progress;
  std::vector<std::string> completed;
  sink.RegisteProgressBack([&progress](float done, float) { progress.push_back(done); });
  sink.RegisteCompleteBack([&completed](const std::string& path) { completed.push_back(path); });
  sink.ReceiveStatus(206);
  // A 206 announces only what is still to come, so the full length is 1000 on disk + 4000 = 5000.
  // The status comes first, since it decides whether the partial file counts.
  sink.ReceiveContentLength(4000);
  EXPECT_EQ(sink.ContentLength(), 5000);
  EXPECT_TRUE(sink.ReceiveData(Bytes(4000, 2)));
  EXPECT_FALSE(sink.ReceiveData({}));
  sink.CompleteContent();
  // The one chunk brings the file to 5000 of 5000, hence a single 1. The empty chunk is refused
  // and reports no progress.
  EXPECT_THAT(progress, ElementsAre(1.f));
  EXPECT_THAT(completed, ElementsAre(Target()));
  EXPECT_EQ(engine::File::Size(Target()), 5000);
  EXPECT_FALSE(engine::File::Exists(Target() + ".temp"));
}

TEST_F(Sink, StartsAfreshWhenTheServerSendsTheWholeFile) {
  engine::File::WriteAllBytes(Target() + ".temp", Bytes(1000, 1));
  _DownloadHandler sink(Target());
  // A 200 means that the body is the whole file, so the 1000 old bytes are dropped; with the body
  // appended to them the file would be 4000 bytes long.
  sink.ReceiveStatus(200);
  sink.ReceiveContentLength(3000);
  EXPECT_EQ(sink.ContentLength(), 3000);
  EXPECT_TRUE(sink.ReceiveData(Bytes(3000, 2)));
  sink.CompleteContent();
  EXPECT_EQ(engine::File::ReadAllBytes(Target()), Bytes(3000, 2));
}

TEST_F(Sink, APartThatDoesNotFollowThePartialFileIsNeverWritten) {
  engine::File::WriteAllBytes(Target() + ".temp", Bytes(1000, 1));
  {
    // The block ends this handler before the partial file is read back and a second handler takes
    // it up.
    _DownloadHandler misplaced(Target());
    misplaced.ReceiveStatus(206);
    // The partial file ends at 1000, so a part that follows it has to start there. One that starts
    // at 500 would spoil the file if it were appended, so its data is refused.
    misplaced.ReceivePartStart(500);
    EXPECT_FALSE(misplaced.ReceiveData(Bytes(100, 2)));
  }
  EXPECT_EQ(engine::File::ReadAllBytes(Target() + ".temp"), Bytes(1000, 1));

  // A part from the first byte is the whole file again.
  _DownloadHandler fromStart(Target());
  fromStart.ReceiveStatus(206);
  fromStart.ReceivePartStart(0);
  EXPECT_TRUE(fromStart.ReceiveData(Bytes(3000, 2)));
  fromStart.CompleteContent();
  EXPECT_EQ(engine::File::ReadAllBytes(Target()), Bytes(3000, 2));
}

TEST_F(Sink, ACompletionWithoutTheFileStillNamesItsPlace) {
  const test::WarningLog log(engine::LogLevel::Info);
  _DownloadHandler sink(Target());
  std::vector<std::string> completed;
  sink.RegisteCompleteBack([&completed](const std::string& path) { completed.push_back(path); });
  // With the partial file deleted, completion has nothing to put in place. The callback still gets
  // the target path, so being called does not prove that the file exists.
  sink.OnDispose();
  engine::File::Delete(Target() + ".temp");
  sink.CompleteContent();
  EXPECT_THAT(completed, ElementsAre(Target()));
  EXPECT_FALSE(engine::File::Exists(Target()));
  EXPECT_THAT(log.messages, ElementsAre("生成文件失败=>下载的文件不存在！"));
}

// The lengths of the error pages that the content server used to send are told, and written like any other part.
TEST_F(Sink, TellsOfAPartAsLongAsAnErrorPage) {
  test::AllowError("远程服务未响应或出现错误时");
  const test::WarningLog log(engine::LogLevel::Error);
  _DownloadHandler sink(Target());
  // All three parts are accepted and counted, 461 bytes in all, but only 68 and 326 are logged. 67
  // shows that 68 is matched exactly and is not an upper limit.
  for (const size_t length : {68, 67, 326}) EXPECT_TRUE(sink.ReceiveData(Bytes(length, 1)));
  EXPECT_EQ(sink.DownedLength(), 68 + 67 + 326);
  EXPECT_THAT(log.messages, ElementsAre("远程服务未响应或出现错误时:68", "远程服务未响应或出现错误时:326"));
}

// Only the data of bundles counts and shows that the transfer lives: a manifest must come whole within the time-out.
TEST(ResumableDownload, OnlyABundlesDataCountsAndKeepsItsTransferAlive) {
  using FileType = stVerUpdateInfo::FileType;
  const Handle<DownloadContinue> download = GameObject::Create("Updater")->AddComponent<DownloadContinue>();
  download->m_info = std::make_shared<stVerUpdateInfo>(0);
  const struct {
    FileType type;
    float stalledFor;
    float counted;
  } cases[] = {{FileType::AssetBundle, 0, 2}, {FileType::ABManiFest, 5, 0}, {FileType::Txt, 5, 0}};
  for (const auto& [type, stalledFor, counted] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    download->m_info->fileType = type;
    download->disconnectTime = 5;
    download->totalDownLoadSize = 0;
    // 2048 bytes count as 2, in units of 1024, and only for the bundle, whose stalled time also
    // drops from 5 to 0.
    download->Progress1(0.5f, 2048);
    EXPECT_EQ(download->disconnectTime, stalledFor);
    EXPECT_EQ(download->totalDownLoadSize, counted);
  }
}

TEST(ResumableDownload, TheKeeperOfRequestsIsAStaticFieldThatScriptsFindByName) {
  const engine::Class::Member* field = engine::ClassOf<DownlaodFile>().FindField("instance");
  ASSERT_TRUE(field);
  ASSERT_TRUE(field->field->staticAddress);
  const Handle<DownlaodFile> keeper = DownlaodFile::Instance();
  EXPECT_EQ(*static_cast<const Handle<DownlaodFile>*>(field->field->staticAddress), keeper);
}

// Scripts find each running request by its address, as the request itself.
TEST(ResumableDownload, TheKeeperHoldsTheRequestsByTheirAddresses) {
  using Requests = tsl::ordered_map<std::string, std::shared_ptr<engine::HttpRequest>>;
  const engine::Class::Member* field = engine::ClassOf<DownlaodFile>().FindField("listRequest");
  ASSERT_TRUE(field);
  // Types are compared by the address of their descriptor, so another container or another kind of
  // pointer fails here even if it holds the same requests.
  EXPECT_EQ(field->field->type, &engine::detail::kType<Requests>);
}

// A request that a script puts among the keeper's has no file handler: it is stopped, scanned and let go at quit all
// the same, as a request whose handler is none.
TEST(ResumableDownload, ARequestAScriptAddsWithoutAHandlerIsStoppedAndLetGo) {
  VordaLua::DoString(R"(
    local keeper = vorda.DownlaodFile.Instance()
    keeper.listRequest = {["http://127.0.0.1:1/a"] = vorda.HttpRequest.Get("http://127.0.0.1:1/a"),
                          ["http://127.0.0.1:1/b"] = vorda.HttpRequest.Get("http://127.0.0.1:1/b")}
  )");
  const Handle<DownlaodFile> keeper = DownlaodFile::Instance();
  std::shared_ptr<engine::HttpRequest> request;
  // A request for this address is already kept, so no second one starts: the call returns false
  // and hands the kept one back through its third argument.
  EXPECT_FALSE(keeper->StartDownload("http://127.0.0.1:1/a", Downloaded("a"), request, 100));
  EXPECT_EQ(request, keeper->listRequest.at("http://127.0.0.1:1/a"));
  keeper->StopDownload("http://127.0.0.1:1/a");
  EXPECT_FALSE(keeper->listRequest.contains("http://127.0.0.1:1/a"));
  // The second request was never stopped, so it is still there for the quit handlers to clear.
  engine::Frame::OnQuit()();
  EXPECT_TRUE(keeper->listRequest.empty());
}

// What outlives the start-up scene is kept in static fields of the updater's class, which scripts find by name.
TEST(UpdaterState, TheClassWideFactsAndFlagsAreStaticFieldsThatScriptsFindByName) {
  const engine::Class& updater = engine::ClassOf<PlUpdateAssistant>();
  // The pointer argument only carries the type T and is never read. The cast is not checked
  // against the field's own type, so the caller must name the right one. A missing field is
  // reported and gives null, so the names after it are still looked up.
  const auto read = [&updater]<typename T>(const char* name, const T*) -> const T* {
    const engine::Class::Member* field = updater.FindField(name);
    EXPECT_TRUE(field && field->field->staticAddress) << name;
    return field && field->field->staticAddress ? static_cast<const T*>(field->field->staticAddress) : nullptr;
  };
  const bool* flag = nullptr;
  for (const char* name :
       {"isNormalAssetBundle", "_IsEmptyApk", "_IsUpdateABFinish", "_IsReView", "_IsFunctionOpenByReview"}) {
    read(name, flag);
  }
  const int* abVer = read("m_ABVer", static_cast<const int*>(nullptr));
  const std::string* downUrl = read("m_strDownUrl", static_cast<const std::string*>(nullptr));
  const std::string* packVer = read("m_iPackVer", static_cast<const std::string*>(nullptr));
  read("m_DeviceModelList", static_cast<const std::set<std::string>*>(nullptr));
  read("_PlUpdateAssistant", static_cast<const Handle<PlUpdateAssistant>*>(nullptr));
  ASSERT_TRUE(abVer && downUrl && packVer);
  EXPECT_EQ(*abVer, PlUpdateAssistant::ABVer());
  EXPECT_EQ(*abVer, 1) << "before any description is read";
  EXPECT_EQ(*downUrl, "0");
  // Compares addresses, not texts: PackVer must return the static field itself, so that a value
  // set through the field is the one that callers of PackVer read.
  EXPECT_EQ(packVer, &PlUpdateAssistant::PackVer());
}

TEST(IniSection, KeepsTheFirstValueOfAKey) {
  CIniSection section("Version");
  EXPECT_TRUE(section.IsEmpty());
  section.AddPair("ABVer", "2");
  section.AddPair("ABVer", "3");
  // The second pair for ABVer is ignored, so 2 stays. An unknown key gives an empty text instead
  // of a failure.
  EXPECT_EQ(section.GetValue("ABVer"), "2");
  EXPECT_EQ(section.GetValue("PackVer"), "");
  EXPECT_FALSE(section.IsEmpty());
}

}  // namespace
}  // namespace vorda
