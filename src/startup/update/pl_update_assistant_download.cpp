/*
 * Runs the download pass of an update and shows its progress. DownLoadAndUpdate walks the planned
 * entries from downCurrentIndex on, and an entry counts as done only after it has been fetched,
 * matched against its MD5 sum, unpacked if it is a pack, and recorded. Failures do not travel as
 * return values: a step sets the phase to Failed and ends the coroutine, and the caller reads the
 * phase. OnFrame works beside the pass, drawing speed and progress while the phase is Loading and
 * counting down to an automatic retry while it is Failed. Sizes are in kilobytes until
 * ShowProgress turns them into megabytes.
 */
#include "assets/asset_bundle_path_resolver.h"
#include "core/text/format.h"
#include "engine/io/file.h"
#include "engine/io/http_request.h"
#include "engine/object/log.h"
#include "engine/object/time.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "startup/update/asset_bundle_exception_tips.h"
#include "startup/update/detail/update_request.h"
#include "startup/update/download_continue.h"
#include "startup/update/download_handler.h"
#include "startup/update/dwonload_ab_config.h"
#include "startup/update/pl_ini_file.h"
#include "startup/update/pl_update_assistant.h"
#include "startup/update/pl_zip_pack.h"
#include "startup/update/ver_update_info.h"

namespace vorda {
namespace {

using FileState = stVerUpdateInfo::FileState;

// 1/1024, so a running total of 1536 kilobytes shows as 1.5 megabytes.
constexpr float kMegabytesPerKilobyte = 0.0009765625f;

std::string BundleFolder() { return DwonloadAbConfig::GetPersistentDataPath_FileStream(); }

// Matches ".zip" anywhere in the name, not just at its end; WriteFileListSync uses the same test,
// and the two must agree on what a pack is.
bool IsPack(const std::string& abName) { return abName.find(".zip") != std::string::npos; }

}  // namespace

void PlUpdateAssistant::StartDownLoadAndUpdate() { StartRoutine(DoStartDownLoadAndUpdate()); }

// Outermost catch of the pass: an IoError that the loop does not handle itself, such as one from
// creating a folder or deleting a file, becomes a Failed phase here, which is what
// AutomaticConnect needs to offer a retry.
Routine PlUpdateAssistant::DoStartDownLoadAndUpdate() {
  try {
    co_await DownLoadAndRecord();
  } catch (const engine::IoError&) {
    SetPhase(UpdatePhase::Failed, ErrorDownType::LocalFiles);
  }
}

Routine PlUpdateAssistant::DownLoadAndRecord() {
  // A restarted pass keeps the phase it was left in until its first entry sets Loading; the loop
  // looks at that phase before it touches downloadedCount.
  if (m_phase == UpdatePhase::None) SetPhase(UpdatePhase::Loading);
  co_await DownLoadAndUpdate();
  // DownLoadAndUpdate returns normally after a failure too, so the phase is the only sign that the
  // records were not closed.
  if (m_phase == UpdatePhase::Failed) co_return;
  co_await engine::Seconds(0.1f);
  if (!CheckAssetBundleIntact()) {
    Log::Error("资源未完整下载");
    // The next pass must start from the first entry again, and the finished half of the version
    // file goes back to 0, so the folder is not on record as complete while bundles are missing.
    downCurrentIndex = 0;
    WriteVersionFile(0, m_dlingAbVer);
    if (txtStartGame) txtStartGame->GetGameObject()->SetActive(false);
    if (txtTips) txtTips->GetGameObject()->SetActive(true);
    co_return Retry(true);
  }
  SetPhase(UpdatePhase::Success);
  _IsUpdateABFinish = true;
}

Routine PlUpdateAssistant::DownLoadAndUpdate() {
  if (txtAbSize) txtAbSize->GetGameObject()->SetActive(true);
  const std::string dir = BundleFolder() + "/";
  // Starts at downCurrentIndex, not 0: if entry 3 failed, the next pass takes up entry 3 and
  // leaves 0 to 2 alone.
  for (int i = downCurrentIndex; i < std::ssize(m_verUpdateInfoList->m_info); ++i) {
    // A shared pointer of its own keeps the entry, and the abName reference into it, alive across
    // the waits below even if the list changes meanwhile.
    const std::shared_ptr<stVerUpdateInfo> entry = m_verUpdateInfoList->m_info[i];
    const std::string& abName = entry->abName;
    // A name that does not resolve to a path below the bundle folder fails the entry before
    // anything is requested or written.
    const std::optional<std::string> inside = DwonloadAbConfig::PathInside(BundleFolder(), abName);
    if (!inside) {
      co_return SetPhase(UpdatePhase::Failed, ErrorDownType::AssetBundle, true, abName);
    }
    const std::string& filePath = *inside;
    // Packs lie in their own folder on the server: "a.zip" is fetched from the prefix, then
    // ASSETS_ZIP, then the name, while a single bundle follows the prefix directly.
    const std::string url =
        m_cdnUrlPrefix + (IsPack(abName) ? std::string("/") + DwonloadAbConfig::ASSETS_ZIP + "/" : "/") + abName;
    if (!IsTrusted(url)) {
      co_return SetPhase(UpdatePhase::Failed, ErrorDownType::AssetBundle, true, abName);
    }
    // abIndex counts from 1, so the line shows the entry being fetched. When a pass starts in
    // another phase, its first entry leaves the earlier count standing.
    if (m_phase == UpdatePhase::Loading) m_verUpdateInfoList->downloadedCount = entry->abIndex;
    SetPhase(UpdatePhase::Loading);
    std::string folder, name;
    DwonloadAbConfig::SplitPath(filePath, folder, name);
    engine::Directory::Create(folder);

    // Large entries go to the continue downloader, which reports through entry->fileState; the
    // others are held in memory as one response and written in one go. Both branches must leave
    // the file at filePath, because the sum check below reads it from there.
    if (entry->abSize > m_ContinueFileSize) {
      m_DownloadContinue->StartDownload(url, filePath, entry);
      // Any state but Loading ends the wait and is taken as the result, so the state must be
      // Loading by the time StartDownload returns. The lambda holds the entry by value for as long
      // as the wait lasts.
      co_await engine::Until([entry] { return entry->fileState != FileState::Loading; });
      if (entry->fileState != FileState::Success) {
        m_DownloadContinue->StopDownload(url);
        if (m_DownloadContinue->m_handler) m_DownloadContinue->m_handler->OnDispose();
        // Keeps three causes apart: a local file error, a network error, and, for what remains, a
        // response code error.
        const ErrorDownType type = entry->fileState == FileState::LocalFileError ? ErrorDownType::LocalFiles
                                   : entry->fileState == FileState::LocalNetWorkError
                                       ? ErrorDownType::AssetBundle
                                       : ErrorDownType::ResponseCodeError;
        co_return SetPhase(UpdatePhase::Failed, type, true, abName);
      }
    } else {
      const auto request = detail::UpdateRequest(url);
      m_downloadingWWW = request;
      request->SetTimeout(static_cast<float>(m_TimeOut));
      // Bounds the body, since this branch holds the whole of it in memory.
      request->SetMostBytes(entry->MostBytes());
      SetPhase(UpdatePhase::Loading);
      request->Send();
      co_await request->Finished();
      m_downloadingWWW = nullptr;
      // The network error is asked for first, as the response code means something only when a
      // response arrived.
      if (request->IsNetworkError() || !HttpResponseCode::IsResponseCompareSuccessflly(request->ResponseCode())) {
        SetPhase(UpdatePhase::Failed,
                 request->IsNetworkError() ? ErrorDownType::AssetBundle : ErrorDownType::ResponseCodeError, true,
                 abName);
        co_return Log::Error("down load File  error{} responseCode:{}", url, request->ResponseCode());
      }
      // Added before the write, because FailEntry takes back m_currentDownLoadSize: a failed write
      // or a wrong sum then leaves the total as it was before this entry.
      m_DownloadContinue->totalDownLoadSize += static_cast<float>(entry->abSize);
      m_DownloadContinue->m_currentDownLoadSize = static_cast<float>(entry->abSize);
      try {
        engine::File::WriteAllBytes(filePath, request->Body());
      } catch (const engine::IoError&) {
        co_return FailEntry(ErrorDownType::LocalFiles, abName);
      }
      if (i == std::ssize(m_verUpdateInfoList->m_info) - 1) DwonFinish();
    }

    const auto info = dicAbInfo.find(abName);
    std::string md5;
    try {
      // The sum is taken from the file on disk rather than from the response, so it covers both
      // ways of downloading and the write itself.
      md5 = DwonloadAbConfig::FileMD5(filePath);
    } catch (const engine::IoError&) {
      // A file that cannot be read back fails its entry as a wrong file does, and the retry fetches it again.
      co_return FailEntry(ErrorDownType::AssetBundle, abName);
    }
    // An entry the new manifest does not list has no sum to hold the file to: it is refused as a wrong file, and
    // the failure leaves the player a retry where a lookup of the missing name would end the pass with the phase
    // left loading.
    if (info == dicAbInfo.end() || info->second.md5 != md5) {
      Log::Error("MD5码不一致:{}", filePath);
      Report("checkab", "MD5码不一致");
      // A wrong file must not stay: CheckAssetBundleIntact and IsDownloaded ask only whether a
      // file exists.
      engine::File::Delete(filePath);
      co_return FailEntry(ErrorDownType::AssetBundle, abName);
    }
    if (IsPack(abName)) {
      const std::optional<engine::Bytes> bytes = PlZipPack::LoadbyteFromMemory(filePath);
      if (!bytes) {
        Log::Error("读取资源包内容失败");
        Report("checkab", "读取资源包内容失败");
        co_return SetPhase(UpdatePhase::Failed, ErrorDownType::AssetBundle, true, abName);
      }
      // On success the pack file is deleted and its bundles remain. Unpacking comes before the
      // entry is counted, so a failure here brings the next pass back to the same pack.
      if (!PlZipPack::UnpackContinue(*bytes, dir, filePath)) {
        Log::Error("资源包解压失败 : path:{} md5:{}", filePath, md5);
        Report("checkab", "资源包解压失败");
        co_return FailEntry(ErrorDownType::AssetBundle, abName);
      }
    }

    // Moves on only now that the entry is verified and unpacked; the early exits above leave the
    // index on the failed entry.
    ++downCurrentIndex;
    m_verUpdateInfoList->downloadedCount = i + 1;
    // While the pass runs, the finished half of the version file holds m_assetbundleVersion and
    // the downloading half m_ABVer, for instance "12|13". RecordFinishedUpdate alone makes m_ABVer
    // the finished one.
    m_verUpdateInfoList->finishVersion = m_assetbundleVersion;
    m_dlingAbVer = m_ABVer;
    // A version that cannot be written here costs no more than fetching the verified entries again after a cut:
    // the finished update's record is the one that must hold.
    UpdateAssetbundleVerInfo(abName);
    // A finished entry clears the count, so the switch to the standby server depends on failures
    // since the last success, not on those of the whole update.
    reTryDownLoadCount = 0;
  }
  // Every entry is verified and counted: only the closing records failed, and no size is taken back.
  if (!RecordFinishedUpdate()) co_return SetPhase(UpdatePhase::Failed, ErrorDownType::LocalFiles, true, "");
}

// For failures after the entry's size was added to the total. Without the subtraction a retry
// would count the same entry twice and the progress would run ahead.
void PlUpdateAssistant::FailEntry(ErrorDownType type, const std::string& abName) {
  if (m_DownloadContinue) m_DownloadContinue->totalDownLoadSize -= m_DownloadContinue->m_currentDownLoadSize;
  SetPhase(UpdatePhase::Failed, type, true, abName);
}

void PlUpdateAssistant::RetryStartDownLoadAndUpdateByResponseCodeError() {
  // Counted before the restart, so that a switch of m_cdnUrlPrefix already holds for the urls of
  // the new pass.
  ReTryDownloadCountAchieveMax();
  StartRoutine(DoStartDownLoadAndUpdate());
}

// With a maximum of 3, the first three calls only count and the fourth switches to the standby
// prefix and starts again at 0. If the review version equals the local app version, the prefix is
// kept and the count goes on growing.
void PlUpdateAssistant::ReTryDownloadCountAchieveMax() {
  ++reTryDownLoadCount;
  if (reTryDownLoadCount <= m_reTryDownLoadMaxCount) return;
  if (m_severReviewVer && m_localAppVer && *m_severReviewVer == *m_localAppVer) return;
  m_cdnUrlPrefix = Format("{0}/{1}/{2}", m_standbyCDNUrlPrefix, m_ABVer, AssetBundlePathResolver::BundleSaveDirName);
  Report("usestandbycdn", reTryDownLoadFileName);
  reTryDownLoadCount = 0;
}

void PlUpdateAssistant::RetryCompareFile() { Retry(false); }

void PlUpdateAssistant::RetryCompareFileByResponseCodeError() { Retry(false); }

// Drops the bundles that exist from the check list; what is left is missing, and a name without a
// valid path stays and counts as missing. The list names single bundles even when packs were
// fetched, so this also tells whether the packs held what was expected. ParseVerUpdateInfo may use
// one object for this list and the download list, and then the download list shrinks to the
// missing bundles too.
bool PlUpdateAssistant::CheckAssetBundleIntact() {
  auto& entries = m_CheckAbInfoList->m_info;
  std::erase_if(entries, [](const auto& entry) {
    const auto path = DwonloadAbConfig::PathInside(BundleFolder(), entry->abName);
    return path && engine::File::Exists(*path);
  });
  if (entries.empty()) return true;
  Report("checkab", "检测资源完整性");
  return false;
}

bool PlUpdateAssistant::WriteVersionFile(int finished, int downloading) {
  return AssetBundleExceptionTips::WriteTextFileSync(BundleFolder() + "/" + DwonloadAbConfig::VERSION_TXT,
                                                     Format("{0}|{1}", finished, downloading));
}

bool PlUpdateAssistant::RecordFinishedUpdate() {
  // The plan is done: the sizes line stops here. The manifest goes before the version that points at it: a version
  // recorded over the old manifest would let the next start take the folder as up to date and run the new bundles by
  // the old manifest.
  m_verUpdateInfoList->finishVersion = m_ABVer;
  m_verUpdateInfoList->downloadedCount = 0;
  // The empty name makes WriteFileListSync empty the file list: its records serve only to resume
  // an unfinished update. If the manifest copy fails, neither the version nor the list is touched.
  return CopyManifest(m_newManifestJson) && UpdateAssetbundleVerInfo("");
}

// The result speaks for the version file alone.
bool PlUpdateAssistant::UpdateAssetbundleVerInfo(const std::string& abName) {
  if (!m_verUpdateInfoList) return false;
  const bool written = WriteVersionFile(m_verUpdateInfoList->finishVersion, m_dlingAbVer);
  // A record that cannot be written is logged and costs nothing but fetching its bundles again after a restart.
  WriteFileListSync(BundleFolder() + "/" + DwonloadAbConfig::FileList_TXT, abName);
  return written;
}

void PlUpdateAssistant::SetDetail(const std::string& text) {
  if (txtTips) txtTips->SetText(text);
}

void PlUpdateAssistant::SetTxtSpeed(const std::string& text) {
  if (!txtSpeed) return;
  txtSpeed->GetGameObject()->SetActive(true);
  txtSpeed->SetText(text);
}

void PlUpdateAssistant::SetProgress(float amount) {
  if (imgBar) imgBar->SetFillAmount(amount);
}

// Gathers unscaled time until a second has passed, then shows the kilobytes gained in that window.
// When FailEntry has lowered the total, the gain is not positive and the old text stays, but the
// lower total becomes the new base.
void PlUpdateAssistant::DownLoadPerSecondKbSize() {
  kbTime += engine::Time::UnscaledDelta();
  if (kbTime < 1) return;
  const float gained = m_DownloadContinue->totalDownLoadSize - lastKbSize;
  lastKbSize = m_DownloadContinue->totalDownLoadSize;
  if (gained > 0) SetTxtSpeed(Format("{0:0.0} kb/s", gained));
  kbTime = 0;
}

// ShowProgress may call this on many frames in a row, so it only sets states and can be repeated
// without effect.
void PlUpdateAssistant::DwonFinish() {
  for (const Handle<engine::Text>& text : {txtTips, txtAbSize, txtSpeed}) {
    if (text) text->GetGameObject()->SetActive(false);
  }
  if (txtStartGame) {
    txtStartGame->GetGameObject()->SetActive(true);
    txtStartGame->SetText(Text("updateSuccess"));
  }
  SetProgress(1);
}

void PlUpdateAssistant::OnFrame() {
  if (m_phase == UpdatePhase::Loading && m_DownloadContinue && m_verUpdateInfoList) {
    DownLoadPerSecondKbSize();
    ShowProgress();
  }
  AutomaticConnect();
}

void PlUpdateAssistant::ShowProgress() {
  const int n = m_verUpdateInfoList->downloadedCount;
  // Below 1 no entry has begun, or RecordFinishedUpdate has reset the count; the texts then stay
  // as they are.
  if (n < 1) return;
  const float downloaded = m_DownloadContinue->totalDownLoadSize * kMegabytesPerKilobyte;
  const float remain = m_verUpdateInfoList->GetRemainSizeNew();
  // GetRemainSizeNew does not go below 0.01, so the division holds even for an empty plan. With
  // 1.5 of 6 megabytes the bar stands at 0.25.
  const float progress = downloaded / remain;
  if (txtAbSize) txtAbSize->SetText(Format("{0:N2}M/{1:N2}M  {2:P1}", downloaded, remain, progress));
  SetDetail(Format(Text("downABing"), n, downCount));
  SetProgress(progress);
  if (progress >= 1) DwonFinish();
}

void PlUpdateAssistant::AutomaticConnect() {
  if (m_phase != UpdatePhase::Failed || isShowUpdateTips) return;
  reConnectWaitTime -= engine::Time::UnscaledDelta();
  const Handle<AssetBundleExceptionTips> tips = AssetBundleExceptionTips::Instance();
  // The cast cuts the fraction off: 4.7 seconds left shows as 4.
  if (tips->txtOk) tips->txtOk->SetText(Format("{0} ({1})", Text("reTry"), static_cast<int>(reConnectWaitTime)));
  if (reConnectWaitTime > 0) return;
  // Set before the click, so the retry fires once and later frames return at the top until the
  // flag is cleared.
  isShowUpdateTips = true;
  tips->OnClickOK();
}

}  // namespace vorda
