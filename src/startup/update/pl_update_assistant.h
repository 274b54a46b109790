#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {
class Button;
class HttpRequest;
class Image;
class Text;
}  // namespace engine

namespace vorda {

class ABManifestData;
class CIniSection;
class DownloadContinue;
class Login;
class PackageVersion;
class PlIniFile;
class stVerUpdateInfoList;

/// What the update knows of one bundle or zip pack of the new version. Sizes are in kilobytes.
struct AllABInfo {
  int IndexID = 0;
  std::string ABName;
  int64_t AbSize = 0;
  std::string md5;
  std::string hashValue;
  bool isMusic = false;
};

/// The resource patch updater of the start-up scene. At each start it reads the update description, compares what
/// the device holds with what the content server offers, plans the download of single bundles or of the zip packs
/// that carry them, and, once the player agrees, fetches, verifies and installs them, resuming where a cut left off.
/// When nothing is missing it hands over to the login.
class PlUpdateAssistant : public Component {
 public:
  enum class UpdatePhase { None, Loading, Failed, Success };
  /// `LocalFiles`: this device's files could not be written, which no connection mends.
  enum class ErrorDownType { None, AssetBundle, UpdateResource, ResponseCodeError, LocalFiles };

  PlUpdateAssistant();
  ~PlUpdateAssistant() override;

  /// The living updater, if any.
  static Handle<PlUpdateAssistant> Instance();
  static bool IsEmptyApk();
  static bool IsUpdateABFinish();
  static bool IsReView();
  static bool IsFunctionOpenByReview();
  /// The newest app package's version, from the update description; empty before one was read.
  static const std::string& PackVer();
  /// The resource version that the content server holds.
  static int ABVer();
  /// The device models on which object caching is switched off.
  static const std::set<std::string>& DeviceModelList();

  // What outlives the start-up scene: the facts of the last update description, and the process's flags.
  /// Whether the bundle folder agrees with the server; when it does not and nothing is planned, the player goes back
  /// through the start.
  static bool isNormalAssetBundle;
  static std::string m_iPackVer;
  static int m_ABVer;
  /// The address of a new app package; "0" until a description names one.
  static std::string m_strDownUrl;
  static std::set<std::string> m_DeviceModelList;

  // The phases and the check.
  void CallBackPermission();
  void CallBackPermissionGranted();
  bool StartVemraUpdate();
  void StartGame();
  void Retry(bool isIntact);
  /// Both fail with `LocalFiles` when the device's files cannot be written.
  Routine CheckUpdate(bool isIntact);
  Routine CheckUpdateSteps(bool isIntact);
  void ClearDownLoad();
  void SetPhase(UpdatePhase nowPhase, ErrorDownType errorDownType = ErrorDownType::None, bool isAb = false,
                const std::string& abName = "");
  static void NewBundle();
  void OnClickResourceRepair();
  void DestroyUpdateAssistant();

  // The update description.
  bool ParseCopyRight(const CIniSection* iniSec);
  bool ReView(const CIniSection* iniSec);

  // What the device has and what the server offers.
  Routine GetAssetbundleVer();
  Routine CheckLocalApkVersion();
  Routine GetStreamingManifest();
  Routine CopyManifestToLocal();
  /// Writes the manifest of the bundle folder. False, logged, when it cannot be written.
  bool CopyManifest(const std::string& maniFestString);
  Routine CheckUpdateServerManifest();
  Routine CheckUpdateLocaManifest();
  /// A downloaded manifest that cannot be read is set aside, and the bundle folder is reset from the package.
  void SetAsideDamagedManifest();
  Routine GetPackFiles();
  Routine CheckUpdateGetSizeTxt();
  Routine GetFileList();

  /// Reads one record of "pack.txt": the pack's name, ":", and its bundles separated by "|".
  void AddPackFiles(const std::string& content);
  /// Reads the pack sizes of "size.txt" and every bundle of the server manifest into `dicAbInfo`. False when the
  /// list is malformed.
  bool ZipAndABUpdateInfo(const PlIniFile& iniFile);
  /// Reads the text of "filelist.txt", the bundles that an unfinished update has verified already.
  void ReadFileList(const std::string& content);
  /// The bundles of the server manifest that the local one lacks or holds in another version, then those that
  /// differ from the package and are missing.
  void CreateDiffFileList();
  /// Builds the download plan from the difference list: the single bundles, or the packs that carry them when they
  /// are too many or too large. False when there is nothing to plan from.
  bool ParseVerUpdateInfo();

  // The download.
  void StartDownLoadAndUpdate();
  Routine DoStartDownLoadAndUpdate();
  Routine DownLoadAndRecord();
  Routine DownLoadAndUpdate();
  void RetryStartDownLoadAndUpdateByResponseCodeError();
  void ReTryDownloadCountAchieveMax();
  void RetryCompareFile();
  void RetryCompareFileByResponseCodeError();
  bool CheckAssetBundleIntact();
  /// Records the versions and the bundles of a verified entry, or for the empty name the finished update. False,
  /// logged, when the version cannot be written; a list that cannot be written is only logged.
  bool UpdateAssetbundleVerInfo(const std::string& abName);
  void SetDetail(const std::string& text);
  void SetTxtSpeed(const std::string& text);
  void SetProgress(float amount);
  void DownLoadPerSecondKbSize();
  void DwonFinish();
  void AutomaticConnect();

  /// Records that the bundles of a verified entry are in place, or, for the empty name, empties the record. Logs a
  /// record that cannot be written, or a bundle that the update does not know, and records no further bundle.
  void WriteFileListSync(const std::string& path, const std::string& abName);
  /// Refreshes one bundle's record and writes the whole record anew.
  void ReWritFileListText(const std::string& fileListPath, const std::string& abName);
  /// The record of a bundle of the update: its name and digests. Throws std::out_of_range for a name it does not know.
  AllABInfo RecordOf(const std::string& abName) const;

  Handle<engine::Text> txtVersion;
  Handle<engine::Image> imgBar;
  Handle<engine::Text> txtTips;
  Handle<engine::Text> txtStartGame;
  Handle<engine::Text> txtSpeed;
  Handle<engine::Text> txtAbSize;
  Handle<engine::Text> txtResourceRepair;
  Handle<engine::Button> btnResourceRepair;
  Handle<GameObject> effect_Hide;
  /// Enabled once nothing is missing; the one beside the updater unless another is set.
  Handle<Login> m_StartLogin;

  TRANSIENT UpdatePhase m_phase = UpdatePhase::None;
  TRANSIENT std::string m_versionUrl;
  TRANSIENT int m_iLocalApkVer = 0;
  TRANSIENT int m_TimeOut = 30;
  TRANSIENT int m_reTryDownLoadMaxCount = 5;
  TRANSIENT float reConnectWaitTime = 15;
  TRANSIENT bool isShowUpdateTips = false;
  TRANSIENT std::string m_cdnUrlPrefix;
  TRANSIENT std::string m_standbyCDNUrlPrefix;
  TRANSIENT bool m_SkipUpdate = false;
  /// Above either, the plan fetches zip packs.
  TRANSIENT int m_overtopCount = 0;
  TRANSIENT int m_overtopAbSize = 0;
  /// Kilobytes above which a file is fetched resumably.
  TRANSIENT int m_ContinueFileSize = 0;
  TRANSIENT std::set<std::string> m_DeviceIdListlistAry;
  TRANSIENT std::set<std::string> m_SkipUpdatePackVerList;
  TRANSIENT std::string m_ReviewVer;
  TRANSIENT std::string m_ReviewPackVer;
  TRANSIENT int m_ReviewABVer = 1;
  TRANSIENT std::unique_ptr<PackageVersion> m_severReviewVer;
  TRANSIENT std::unique_ptr<PackageVersion> m_localAppVer;

  /// The version complete in the bundle folder, and the one a download was working towards.
  TRANSIENT int m_assetbundleVersion = 0;
  TRANSIENT int m_dlingAbVer = 0;
  TRANSIENT bool isFirstDownLoad = false;
  TRANSIENT int m_totalUpdate = 0;
  TRANSIENT int downCount = 0;
  /// Megabytes already present in the partial file of the plan's first entry.
  TRANSIENT float tempAbSize = 0;

  /// Kilobytes of the pack or bundle and its digest, for every pack of "size.txt" and every bundle of the server.
  TRANSIENT tsl::ordered_map<std::string, AllABInfo> dicAbInfo;
  TRANSIENT tsl::ordered_map<std::string, AllABInfo> m_dwonFilelist;
  TRANSIENT tsl::ordered_map<std::string, std::vector<std::string>> m_packAssets;
  TRANSIENT tsl::ordered_map<std::string, std::string> m_packAssetsReverse;
  TRANSIENT int m_SizeCount = 0;

  TRANSIENT std::unique_ptr<ABManifestData> m_oldManifest;
  TRANSIENT std::unique_ptr<ABManifestData> m_newManifest;
  TRANSIENT std::unique_ptr<ABManifestData> m_inApkManifest;
  TRANSIENT std::string m_newManifestJson;
  TRANSIENT std::optional<std::string> StreamingManiFestJson;

  TRANSIENT std::optional<std::vector<std::string>> m_diffFileList;
  /// Every changed single bundle. When the plan is made of single bundles it is the same list.
  TRANSIENT std::shared_ptr<stVerUpdateInfoList> m_CheckAbInfoList;
  TRANSIENT std::shared_ptr<stVerUpdateInfoList> m_verUpdateInfoList;

  TRANSIENT Handle<DownloadContinue> m_DownloadContinue;
  TRANSIENT int reTryDownLoadCount = 0;
  TRANSIENT std::string reTryDownLoadFileName;
  TRANSIENT float kbTime = 0;
  TRANSIENT float lastKbSize = 0;
  /// Where the next pass resumes.
  TRANSIENT int downCurrentIndex = 0;
  /// The plain request of the entry being fetched, while it is in flight.
  TRANSIENT std::shared_ptr<engine::HttpRequest> m_downloadingWWW;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;

  static Handle<PlUpdateAssistant> _PlUpdateAssistant;
  static bool _IsEmptyApk;
  static bool _IsUpdateABFinish;
  static bool _IsReView;
  static bool _IsFunctionOpenByReview;

  /// Logged when the size list cannot be read.
  static constexpr char kSizeListError[] = "size.txt配置解析错误";
  /// Fetches a list of the content server; nothing, with the phase failed, when that fails. The failure is logged as
  /// `failureLog` with {0} the address, {1} the error and {2} the answer's code.
  struct Fetched;
  Routine FetchList(std::string url, std::string name, std::string failureLog, std::shared_ptr<Fetched> result);
  /// Loads a file of the bundle or packaged folder; nothing when it is missing.
  Routine LoadLocal(std::string path, std::shared_ptr<std::optional<std::string>> text);
  std::string Text(const std::string& key) const;
  void ShowDialog(const std::string& message, Action<> ok, Action<> cancel = {});
  void ShowProgress();
  /// Whether an address may carry the update's files.
  bool IsTrusted(const std::string& url) const;
  void Report(const std::string& key, const std::string& value);
  bool WriteVersionFile(int finished, int downloading);
  /// Writes the new manifest, empties the record of verified bundles and marks the new version complete.
  bool RecordFinishedUpdate();
  /// Nothing to fetch: done, or back through the start when the bundle folder disagrees with the server.
  void Conclude();
  void AskToDownload(bool isIntact);
  void Repair();
  /// Ends the pass for a failed entry, with the size that it had added taken out of the total again.
  void FailEntry(ErrorDownType type, const std::string& abName);
};

}  // namespace vorda
