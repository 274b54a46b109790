#include "assets/ab_manifest_data.h"
#include "assets/asset_bundle_path_resolver.h"
#include "core/deployment/login_info.h"
#include "core/text/format.h"
#include "core/text/text.h"
#include "core/time/date_time.h"
#include "engine/io/device.h"
#include "engine/io/file.h"
#include "engine/io/http_request.h"
#include "engine/object/log.h"
#include "engine/object/time.h"
#include "engine/ui/text/text.h"
#include "platform/native/quarbel_native_utils.h"
#include "startup/update/asset_bundle_exception_tips.h"
#include "startup/update/detail/update_request.h"
#include "startup/update/download_continue.h"
#include "startup/update/download_handler.h"
#include "startup/update/dwonload_ab_config.h"
#include "startup/update/pl_ini_file.h"
#include "startup/update/pl_update_assistant.h"
#include "startup/update/ver_update_info.h"

namespace vorda {
namespace {

using FileState = stVerUpdateInfo::FileState;

constexpr float kBytesPerMebibyte = 1048576;
/// The update's records in the bundle folder, its version, its manifest and the list of bundles already verified, take
/// well under a megabyte for the sample's content. A far longer one is no record of the update's: it is taken as an
/// empty, damaged one, and not read.
constexpr int64_t kMostRecordBytes = int64_t{16} << 20;

std::string BundleFolder() { return DwonloadAbConfig::GetPersistentDataPath_FileStream(); }
std::string InBundleFolder(const std::string& name) { return BundleFolder() + "/" + name; }

std::string ManifestName() { return AssetBundlePathResolver::BundleManifestName; }

std::set<std::string> ListOf(const std::string& text, std::string_view separator) {
  const std::vector<std::string> pieces = SplitAny(text, separator);
  return {pieces.begin(), pieces.end()};
}

bool IsFlagSet(const std::string& text) { return ExtentionBase::ToInt(text) != 0; }

/// The bundle folder's manifest; nothing, logged, when it is empty or cannot be read.
std::unique_ptr<ABManifestData> ReadLocalManifest(const std::string& text) {
  if (text.empty()) {
    Log::Error("bundleold is null");
    return nullptr;
  }
  try {
    return std::make_unique<ABManifestData>(text);
  } catch (const engine::ParseError& error) {
    Log::Error("m_oldManifest is null, {}", error.what());
    return nullptr;
  }
}

}  // namespace

struct PlUpdateAssistant::Fetched {
  std::optional<std::string> body;
};

Routine PlUpdateAssistant::CheckUpdate(bool isIntact) {
  try {
    co_await CheckUpdateSteps(isIntact);
  } catch (const engine::IoError&) {
    // A file of this device that cannot be written fails the check, which the player may try again.
    SetPhase(UpdatePhase::Failed, ErrorDownType::LocalFiles);
  }
}

Routine PlUpdateAssistant::CheckUpdateSteps(bool isIntact) {
  Log::Info("CheckUpdate StartTime:{}", DateTime::Now().ToString());
  ClearDownLoad();
  if (txtTips) {
    txtTips->GetGameObject()->SetActive(true);
    txtTips->SetText(Text("checkUpdateAB"));
  }
  const auto description = std::make_shared<Fetched>();
  co_await FetchList(DwonloadAbConfig::UrlWithRandomSeed(m_versionUrl), "update.txt",
                     "download {0} failed. /n{1} responseCode:{2}", description);
  if (m_phase == UpdatePhase::Failed) co_return;
  if (description->body->empty()) co_return SetPhase(UpdatePhase::Failed, ErrorDownType::None);
  SetPhase(UpdatePhase::None);
  const PlIniFile ini(*description->body, "update.txt");
  try {
    if (!ParseCopyRight(ini.GetSection("copyright")) || !ReView(ini.GetSection("review"))) co_return;
  } catch (const engine::ParseError&) {
    // A version there that is no version would otherwise end the check where it stands, with the start screen left
    // waiting for ever; it fails as an unreadable description does, and the player may try again.
    co_return SetPhase(UpdatePhase::Failed, ErrorDownType::UpdateResource);
  }

  SetAsideDamagedManifest();
  co_await GetAssetbundleVer();
  co_await CheckLocalApkVersion();
  if (m_phase == UpdatePhase::Failed) co_return;

  isNormalAssetBundle = true;
  if (!IsEmptyApk() && !m_SkipUpdate && m_iLocalApkVer < m_ABVer) {
    co_await CheckUpdateServerManifest();
    if (m_phase == UpdatePhase::Failed) co_return;
    isNormalAssetBundle = AssetBundleExceptionTips::Instance()->CompareApkVsServer(
        m_inApkManifest.get(), m_newManifest.get(), StreamingManiFestJson);
  }
  m_totalUpdate = m_ABVer - m_assetbundleVersion;
  if (!IsEmptyApk() && m_SkipUpdate) co_return SetPhase(UpdatePhase::Success);
  if (m_totalUpdate <= 0) co_return Conclude();

  co_await CheckUpdateServerManifest();
  if (m_phase == UpdatePhase::Failed) co_return;
  co_await CheckUpdateLocaManifest();
  if (m_phase == UpdatePhase::Failed) co_return;
  co_await GetPackFiles();
  if (m_phase == UpdatePhase::Failed) co_return;
  co_await CheckUpdateGetSizeTxt();
  if (m_phase == UpdatePhase::Failed) co_return;
  if (m_dlingAbVer == m_ABVer) co_await GetFileList();

  CreateDiffFileList();
  if (!ParseVerUpdateInfo()) co_return SetPhase(UpdatePhase::Failed, ErrorDownType::None);
  if (m_verUpdateInfoList->m_info.empty()) co_return Conclude();
  AskToDownload(isIntact);
}

void PlUpdateAssistant::Conclude() {
  if (isNormalAssetBundle) {
    // An update that was cut after its last file has every file in place: it only lacks its closing records.
    if (m_totalUpdate > 0 && !RecordFinishedUpdate()) return SetPhase(UpdatePhase::Failed, ErrorDownType::LocalFiles);
    SetPhase(UpdatePhase::Success);
  } else {
    AssetBundleExceptionTips::BackLogin();
  }
}

void PlUpdateAssistant::AskToDownload(bool isIntact) {
  // Counted afresh: the cut download of an earlier check, since finished, says nothing of what is left.
  tempAbSize = 0;
  if (const auto path = DwonloadAbConfig::PathInside(BundleFolder(), m_verUpdateInfoList->m_info.front()->abName)) {
    const std::string temp = *path + ".temp";
    if (engine::File::Exists(temp)) tempAbSize = std::floor(engine::File::Size(temp) / kBytesPerMebibyte);
  }
  const float remain = m_verUpdateInfoList->GetRemainSizeNew();
  const std::string remainText = Format("{0:N2}", remain);
  downCount = static_cast<int>(m_verUpdateInfoList->m_info.size());
  const Action<> start = Bind(this, &PlUpdateAssistant::StartDownLoadAndUpdate);
  if (remain > static_cast<float>(QuarbelNativeUtils::Instanse()->GetFreeDiskSpace())) {
    return ShowDialog(Text("FreeDiskSpace"), start);
  }
  ShowDialog(Format(Text(isIntact ? "CheckAbIsIntact" : "isDownAB"), downCount, remainText), start);
}

Routine PlUpdateAssistant::FetchList(std::string url, std::string name, std::string failureLog,
                                     std::shared_ptr<Fetched> result) {
  // What the update reads decides what it fetches and keeps: it comes only over a verified connection.
  if (!IsTrusted(url)) {
    co_return SetPhase(UpdatePhase::Failed, ErrorDownType::UpdateResource);
  }
  const auto request = detail::UpdateRequest(url);
  request->SetTimeout(static_cast<float>(m_TimeOut));
  request->Send();
  co_await request->Finished();
  if (request->IsNetworkError()) {
    Log::Error("{}", Format(failureLog, url, request->Error(), request->ResponseCode()));
    co_return SetPhase(UpdatePhase::Failed, ErrorDownType::UpdateResource);
  }
  if (!HttpResponseCode::IsResponseCompareSuccessflly(request->ResponseCode())) {
    Log::Error("{}", Format(failureLog, url, request->Error(), request->ResponseCode()));
    co_return SetPhase(UpdatePhase::Failed, ErrorDownType::ResponseCodeError, false, name);
  }
  result->body = request->Text();
}

Routine PlUpdateAssistant::LoadLocal(std::string path, std::shared_ptr<std::optional<std::string>> text) {
  if (engine::File::Exists(path) && engine::File::Size(path) > kMostRecordBytes) {
    // Read as the damaged record that it is, and mended as one, rather than held whole.
    *text = "";
    co_return;
  }
  const auto request = engine::HttpRequest::ReadLocal(path);
  request->Send();
  co_await request->Finished();
  if (request->Succeeded()) *text = request->Text();
}

bool PlUpdateAssistant::ParseCopyRight(const CIniSection* iniSec) {
  if (iniSec == nullptr) return false;
  const std::optional<int> abVer = TryParse<int>(iniSec->GetValue("ABVer"));
  if (!abVer || *abVer < 0) {
    // Taken as 0 it would wipe the downloaded bundles and report success.
    SetPhase(UpdatePhase::Failed, ErrorDownType::UpdateResource);
    return false;
  }
  m_iPackVer = iniSec->GetValue("PackVer");
  m_ABVer = *abVer;
  m_strDownUrl = iniSec->GetValue("UpdateUrl");
  m_cdnUrlPrefix = iniSec->GetValue("CDNUrl");
  m_standbyCDNUrlPrefix = iniSec->GetValue("StandbyCDNUrl");
  m_overtopCount = ExtentionBase::ToInt(iniSec->GetValue("overtopCount"));
  m_overtopAbSize = ExtentionBase::ToInt(iniSec->GetValue("overtopAbSize"));
  // Without a time-out every resumable download would count as stalled at once.
  m_TimeOut = ExtentionBase::ToInt(iniSec->GetValue("TimeOut"));
  if (m_TimeOut <= 0) m_TimeOut = 30;
  m_ContinueFileSize = ExtentionBase::ToInt(iniSec->GetValue("ContinueFileSize"));
  if (const std::string retries = iniSec->GetValue("reTryDownLoadMaxCount"); !retries.empty()) {
    m_reTryDownLoadMaxCount = ExtentionBase::ToInt(retries);
  }
  if (const std::string skip = iniSec->GetValue("SkipUpdate"); !skip.empty()) m_SkipUpdate = IsFlagSet(skip);
  m_DeviceIdListlistAry = ListOf(iniSec->GetValue("DeviceIdList"), ",");
  m_DeviceModelList = ListOf(iniSec->GetValue("DeviceModelList"), "&");
  m_SkipUpdatePackVerList = ListOf(iniSec->GetValue("SkipUpdatePackVerList"), "&");
  m_cdnUrlPrefix = Format("{0}/{1}/{2}", m_cdnUrlPrefix, m_ABVer, AssetBundlePathResolver::BundleSaveDirName);

  const PackageVersion packVer(PackVer());
  const std::string& appVersion = LoginInfo::Instance().serverConfig.AppVersion;
  m_localAppVer = std::make_unique<PackageVersion>(appVersion);
  if (!(packVer > *m_localAppVer) || m_SkipUpdate) return true;
  if (m_SkipUpdatePackVerList.contains(appVersion)) return true;
  ShowDialog(Text("findNewBundle"), &PlUpdateAssistant::NewBundle);
  return false;
}

bool PlUpdateAssistant::ReView(const CIniSection* iniSec) {
  if (iniSec == nullptr) return false;
  m_ReviewVer = iniSec->GetValue("ReviewVer");
  m_ReviewPackVer = iniSec->GetValue("ReviewPackVer");
  m_ReviewABVer = ExtentionBase::ToInt(iniSec->GetValue("ReviewABVer"));
  const bool reviewSkipUpdate = IsFlagSet(iniSec->GetValue("ReviewSkipUpdate"));
  if (const std::string open = iniSec->GetValue("IsFunctionOpenByReview"); !open.empty()) {
    _IsFunctionOpenByReview = IsFlagSet(open);
  }
  const bool listed = m_DeviceIdListlistAry.contains(engine::Device::UniqueIdentifier());
  m_severReviewVer = std::make_unique<PackageVersion>(m_ReviewVer);
  if (listed || *m_severReviewVer == *m_localAppVer) {
    m_ABVer = m_ReviewABVer;
    _IsReView = !listed;
    m_cdnUrlPrefix =
        Format("{0}/{1}/{2}", iniSec->GetValue("ReviewUrl"), m_ReviewABVer, AssetBundlePathResolver::BundleSaveDirName);
    m_SkipUpdate = reviewSkipUpdate;
  }
  if (m_ReviewPackVer.empty() || !listed) return true;
  if (PackageVersion(m_ReviewPackVer) > *m_localAppVer && !m_SkipUpdate) {
    ShowDialog(Text("findNewBundle"), &PlUpdateAssistant::NewBundle);
    return false;
  }
  return true;
}

Routine PlUpdateAssistant::GetAssetbundleVer() {
  m_assetbundleVersion = 0;
  const auto text = std::make_shared<std::optional<std::string>>();
  co_await LoadLocal(InBundleFolder(DwonloadAbConfig::VERSION_TXT), text);
  if (!*text) {
    isFirstDownLoad = true;
  } else if (const std::vector<std::string> parts = SplitAny(**text, "|"); parts.size() >= 2) {
    m_assetbundleVersion = std::max(0, DwonloadAbConfig::ParseInt(parts[0]));
    m_dlingAbVer = DwonloadAbConfig::ParseInt(parts[1]);
  }
  if (txtVersion)
    txtVersion->SetText(Format(Text("buildVersion"), LoginInfo::Instance().Version(), m_assetbundleVersion));
}

Routine PlUpdateAssistant::CheckLocalApkVersion() {
  co_await GetStreamingManifest();
  // A packaged manifest that cannot be read is neither copied into the bundle folder nor hidden by the reset's phase.
  if (m_phase == UpdatePhase::Failed) co_return;
  if (m_iLocalApkVer >= m_ABVer || (isFirstDownLoad && StreamingManiFestJson) ||
      (m_iLocalApkVer >= m_assetbundleVersion && m_iLocalApkVer >= m_dlingAbVer)) {
    co_await CopyManifestToLocal();
  }
}

Routine PlUpdateAssistant::GetStreamingManifest() {
  const auto text = std::make_shared<std::optional<std::string>>();
  co_await LoadLocal(AssetBundlePathResolver().GetStreamingAssets(ManifestName()), text);
  StreamingManiFestJson = *text;
  _IsEmptyApk = !StreamingManiFestJson;
  if (!StreamingManiFestJson) co_return Log::Warning("down load CopyManifestToLocal");
  try {
    m_inApkManifest = std::make_unique<ABManifestData>(*StreamingManiFestJson);
  } catch (const engine::ParseError& error) {
    Log::Error("bundleNew is null, {}", error.what());
    SetPhase(UpdatePhase::Failed, ErrorDownType::UpdateResource);
  }
}

Routine PlUpdateAssistant::CopyManifestToLocal() {
  SetPhase(UpdatePhase::None);
  if (!StreamingManiFestJson) co_return Log::Warning("down load CopyManifestToLocal");
  const std::string folder = BundleFolder();
  try {
    engine::Directory::Delete(folder);
    engine::Directory::Create(folder);
  } catch (const engine::IoError&) {
    co_return SetPhase(UpdatePhase::Failed, ErrorDownType::LocalFiles);
  }
  if (isNormalAssetBundle) m_assetbundleVersion = m_iLocalApkVer;
  m_dlingAbVer = m_iLocalApkVer;
  isFirstDownLoad = false;
  if (!WriteVersionFile(m_iLocalApkVer, m_iLocalApkVer) || !CopyManifest(*StreamingManiFestJson)) {
    SetPhase(UpdatePhase::Failed, ErrorDownType::LocalFiles);
  }
}

bool PlUpdateAssistant::CopyManifest(const std::string& maniFestString) {
  return AssetBundleExceptionTips::WriteTextFileSync(InBundleFolder(ManifestName()), maniFestString);
}

Routine PlUpdateAssistant::CheckUpdateServerManifest() {
  if (txtTips) txtTips->SetText(Text("checkUpdateAB") + ".");
  SetPhase(UpdatePhase::None);
  if (m_newManifest) co_return;
  const std::string url = m_cdnUrlPrefix + "/" + ManifestName();
  if (!IsTrusted(url)) {
    co_return SetPhase(UpdatePhase::Failed, ErrorDownType::UpdateResource);
  }
  const std::string target = InBundleFolder("serverManifest/" + ManifestName());
  auto entry = std::make_shared<stVerUpdateInfo>(-1);
  entry->abName = ManifestName();
  entry->fileType = stVerUpdateInfo::FileType::ABManiFest;
  SetPhase(UpdatePhase::Loading);
  engine::Directory::Create(InBundleFolder("serverManifest"));
  // An earlier, cut copy of the manifest says nothing about this one.
  engine::File::Delete(target + ".temp");
  m_DownloadContinue->StartDownload(url, target, entry);
  co_await engine::Until([entry] { return entry->fileState != FileState::Loading; });
  if (entry->fileState != FileState::Success) {
    m_DownloadContinue->StopDownload(url);
    if (m_DownloadContinue->m_handler) m_DownloadContinue->m_handler->OnDispose();
    const bool local = entry->fileState == FileState::LocalFileError;
    co_return SetPhase(UpdatePhase::Failed, local ? ErrorDownType::LocalFiles : ErrorDownType::UpdateResource, false,
                       ManifestName());
  }
  const auto text = std::make_shared<std::optional<std::string>>();
  co_await LoadLocal(target, text);
  if (!*text) co_return SetPhase(UpdatePhase::Failed, ErrorDownType::UpdateResource);
  m_newManifestJson = **text;
  if (m_newManifestJson.empty()) {
    Log::Error("bundleold is null");
    co_return SetPhase(UpdatePhase::Failed, ErrorDownType::UpdateResource);
  }
  try {
    m_newManifest = std::make_unique<ABManifestData>(m_newManifestJson);
  } catch (const engine::ParseError& error) {
    Log::Error("wwwNewMainifest is null, {}", error.what());
    SetPhase(UpdatePhase::Failed, ErrorDownType::UpdateResource);
  }
}

Routine PlUpdateAssistant::CheckUpdateLocaManifest() {
  SetPhase(UpdatePhase::None);
  if (m_oldManifest) co_return;
  const auto text = std::make_shared<std::optional<std::string>>();
  co_await LoadLocal(InBundleFolder(ManifestName()), text);
  if (!*text) co_return;
  // A damaged copy fails no check: every retry would read the same file and fail the same way, and the update would
  // never get past this step. Without it the plan covers every bundle, and fetches those that are not already here and
  // verified.
  m_oldManifest = ReadLocalManifest(**text);
  if (!m_oldManifest) AssetBundleExceptionTips::SetManifestAside();
}

void PlUpdateAssistant::SetAsideDamagedManifest() {
  const std::string manifest = InBundleFolder(ManifestName());
  if (!engine::File::Exists(manifest) && !engine::Directory::Exists(manifest)) return;
  try {
    if (const int64_t size = engine::File::Size(manifest); size > kMostRecordBytes) {
      throw engine::ParseError(
          fmt::format("it is {} bytes long, more than the {} that it may be", size, kMostRecordBytes));
    }
    if (ReadLocalManifest(engine::File::ReadAllText(manifest))) return;
  } catch (const std::exception& error) {
    Log::Error("m_oldManifest is null, {}", error.what());
  }
  AssetBundleExceptionTips::SetManifestAside();
  // Without their record the downloaded bundles count for nothing: the folder is reset from the package, and the
  // update fetches again what the package lacks.
  WriteVersionFile(0, 0);
}

Routine PlUpdateAssistant::GetPackFiles() {
  if (txtTips) txtTips->SetText(Text("checkUpdateAB") + "..");
  const auto list = std::make_shared<Fetched>();
  co_await FetchList(m_cdnUrlPrefix + "/" + DwonloadAbConfig::ASSETS_ZIP + "/" + DwonloadAbConfig::PACK_TXT, "Pack",
                     "down load Pack  error{0} responseCode:{2}", list);
  if (!list->body) co_return;
  for (const std::string& record : SplitAny(*list->body, "$")) AddPackFiles(record);
}

Routine PlUpdateAssistant::CheckUpdateGetSizeTxt() {
  if (txtTips) txtTips->SetText(Text("checkUpdateAB") + "...");
  const auto list = std::make_shared<Fetched>();
  co_await FetchList(m_cdnUrlPrefix + "/" + DwonloadAbConfig::ASSETS_ZIP + "/" + DwonloadAbConfig::ZIP_SIZE_TXT, "Size",
                     "down load GetSizeFiles error:{0} responseCode:{2}", list);
  if (!list->body) co_return;
  if (!ZipAndABUpdateInfo(PlIniFile(*list->body, DwonloadAbConfig::ZIP_SIZE_TXT))) {
    Log::Error(kSizeListError);
    SetPhase(UpdatePhase::Failed, ErrorDownType::UpdateResource);
  }
}

Routine PlUpdateAssistant::GetFileList() {
  const auto text = std::make_shared<std::optional<std::string>>();
  co_await LoadLocal(InBundleFolder(DwonloadAbConfig::FileList_TXT), text);
  if (*text) ReadFileList(**text);
}

}  // namespace vorda
