/*
 * Drives the start of the game from the permission question through the update check to the login.
 * OnFirstFrame leads by way of the permission callbacks to StartGame, which either reports success
 * at once or starts the CheckUpdate routine through Retry. SetPhase is where outcomes arrive:
 * success enables the login, and a failure opens a dialog whose confirm button holds the fitting
 * retry. The repair button leads through the same dialog to a clean-up and a new check. Progress
 * lives in the members that ClearDownLoad resets, while versions and flags are static and read
 * through the getters.
 */
#include "startup/update/pl_update_assistant.h"

#include <string_view>

#include "assets/ab_manifest_data.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_bundle_path_resolver.h"
#include "core/deployment/login_info.h"
#include "core/text/format.h"
#include "engine/io/device.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/native/native_bridge.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "platform/native/quarbel_native_utils.h"
#include "platform/services/upload_mgr.h"
#include "startup/login/login.h"
#include "startup/update/asset_bundle_exception_tips.h"
#include "startup/update/detail/update_request.h"
#include "startup/update/download_continue.h"
#include "startup/update/dwonload_ab_config.h"
#include "startup/update/pl_ini_file.h"
#include "startup/update/ver_update_info.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

void Show(const Handle<engine::Text>& text, bool shown) {
  if (text) text->GetGameObject()->SetActive(shown);
}

}  // namespace

std::shared_ptr<engine::HttpRequest> detail::UpdateRequest(const std::string& url) {
  const auto request = engine::HttpRequest::Get(url);
  // Unless plain HTTP is allowed by the settings, a redirect may not lead a request to an insecure
  // address, which a check of the first address alone would not notice.
  if (!LoginInfo::Instance().allowPlainHttpUpdate) request->FollowOnlySecureRedirects();
  return request;
}

PlUpdateAssistant::PlUpdateAssistant() = default;
PlUpdateAssistant::~PlUpdateAssistant() = default;

bool PlUpdateAssistant::isNormalAssetBundle = engine::FirstValue<isNormalAssetBundle>(true);
std::string PlUpdateAssistant::m_iPackVer = engine::FirstValue<m_iPackVer>();
int PlUpdateAssistant::m_ABVer = engine::FirstValue<m_ABVer>(1);
std::string PlUpdateAssistant::m_strDownUrl = engine::FirstValue<m_strDownUrl>("0");
std::set<std::string> PlUpdateAssistant::m_DeviceModelList = engine::FirstValue<m_DeviceModelList>();
Handle<PlUpdateAssistant> PlUpdateAssistant::_PlUpdateAssistant = engine::FirstValue<_PlUpdateAssistant>();
bool PlUpdateAssistant::_IsEmptyApk = engine::FirstValue<_IsEmptyApk>(false);
bool PlUpdateAssistant::_IsUpdateABFinish = engine::FirstValue<_IsUpdateABFinish>(false);
bool PlUpdateAssistant::_IsReView = engine::FirstValue<_IsReView>(false);
bool PlUpdateAssistant::_IsFunctionOpenByReview = engine::FirstValue<_IsFunctionOpenByReview>(false);

Handle<PlUpdateAssistant> PlUpdateAssistant::Instance() { return _PlUpdateAssistant; }
bool PlUpdateAssistant::IsEmptyApk() { return _IsEmptyApk; }
bool PlUpdateAssistant::IsUpdateABFinish() { return _IsUpdateABFinish; }
bool PlUpdateAssistant::IsReView() { return _IsReView; }
bool PlUpdateAssistant::IsFunctionOpenByReview() { return _IsFunctionOpenByReview; }
const std::string& PlUpdateAssistant::PackVer() { return m_iPackVer; }
int PlUpdateAssistant::ABVer() { return m_ABVer; }
const std::set<std::string>& PlUpdateAssistant::DeviceModelList() { return m_DeviceModelList; }

void PlUpdateAssistant::OnCreate() {
  // A DownloadContinue already placed on the object is reused, so that its own settings hold and
  // the object does not get a second one.
  m_DownloadContinue = GetComponent<DownloadContinue>();
  if (!m_DownloadContinue) m_DownloadContinue = GetGameObject()->AddComponent<DownloadContinue>();
  _PlUpdateAssistant = Handle<PlUpdateAssistant>(this);
  if (btnResourceRepair) btnResourceRepair->onClick.Add(Bind(this, &PlUpdateAssistant::OnClickResourceRepair));
}

// Clears the shared handle, so that Instance gives an empty one after the assistant is gone.
void PlUpdateAssistant::OnDestroy() { _PlUpdateAssistant = {}; }

void PlUpdateAssistant::OnFirstFrame() {
  if (txtTips) txtTips->SetText(Text("initGameing"));
  if (txtResourceRepair) txtResourceRepair->SetText(Text("ClearLocalResource"));
  try {
    // The game's start hangs on the callback given here: nothing else in this method leads on to
    // StartGame, apart from the catch below.
    QuarbelNativeUtils::Instanse()->PermissionTips(Text("requestPermissionDes"), Text("confim"),
                                                   Text("requestPermissionContent"), Text("requestPermissionContent1"),
                                                   Bind(this, &PlUpdateAssistant::CallBackPermission));
  } catch (const engine::NativeBridge::NativeError&) {
    // Without the native layer there is nobody to ask, and the game must still start.
    CallBackPermission();
  }
}

void PlUpdateAssistant::CallBackPermission() {
  // A profile that takes no files is told of before the game goes on without keeping anything.
  if (!engine::Folders::CanWrite()) {
    return AssetBundleExceptionTips::TellFilesNotKept(Bind(this, &PlUpdateAssistant::CallBackPermissionGranted));
  }
  CallBackPermissionGranted();
}

void PlUpdateAssistant::CallBackPermissionGranted() {
  // False means that no other update has taken over the start, so the game's own goes on.
  if (!StartVemraUpdate()) StartGame();
}

bool PlUpdateAssistant::StartVemraUpdate() { return false; }

void PlUpdateAssistant::StartGame() {
  // With hot updates switched off there is no check and no download; the login is enabled straight
  // away.
  if (LoginInfo::Instance().isHotUpdate) {
    Retry(false);
  } else {
    SetPhase(UpdatePhase::Success);
  }
}

// Address and package version are read from the configuration on each call, before the routine
// starts, so a retry sees settings that changed in between. A version text that is no number
// counts as 0.
void PlUpdateAssistant::Retry(bool isIntact) {
  const VemraVersionCfg& service = LoginInfo::Instance().vemraConfig;
  m_versionUrl = service.isFormal ? service.gameurl : service.gamepreurl;
  m_iLocalApkVer = DwonloadAbConfig::ParseInt(service.src_version);
  StartRoutine(CheckUpdate(isIntact));
}

void PlUpdateAssistant::ClearDownLoad() {
  SetPhase(UpdatePhase::None);
  m_downloadingWWW = nullptr;
  m_totalUpdate = 0;
  // The old list is emptied as well as replaced further down, because it is shared: whoever still
  // holds it sees no entries from the abandoned plan.
  if (m_verUpdateInfoList) {
    m_verUpdateInfoList->downloadedSize = 0;
    m_verUpdateInfoList->Clear();
  }
  dicAbInfo.clear();
  m_packAssets.clear();
  m_packAssetsReverse.clear();
  m_dwonFilelist.clear();
  // Two separate lists are made, so filling the check list does not add to the download plan.
  m_CheckAbInfoList = std::make_shared<stVerUpdateInfoList>();
  // The plan of a new check starts afresh, even when it is no longer the same list as the check list.
  m_verUpdateInfoList = std::make_shared<stVerUpdateInfoList>();
  // The resume point belongs to the plan that broke off: a new check makes its plan anew, which a pass from the old
  // point would start past its first entries, leaving them unfetched until the integrity check failed the update.
  downCurrentIndex = 0;
  if (m_DownloadContinue) {
    // These counters belong to the other component and would otherwise carry the size of the
    // abandoned attempt into the new one.
    m_DownloadContinue->totalDownLoadSize = 0;
    m_DownloadContinue->m_currentDownLoadSize = 0;
  }
  reTryDownLoadCount = 0;
  kbTime = 0;
  lastKbSize = 0;
  if (btnResourceRepair) btnResourceRepair->GetGameObject()->SetActive(true);
}

void PlUpdateAssistant::SetPhase(UpdatePhase nowPhase, ErrorDownType errorDownType, bool isAb,
                                 const std::string& abName) {
  // Stored before anything else, for every phase. Success and Failed do more below; any other
  // phase only changes this field.
  m_phase = nowPhase;
  if (nowPhase == UpdatePhase::Success) {
    if (txtTips) txtTips->SetText(Text("updateSuccess"));
    if (effect_Hide) effect_Hide->SetActive(false);
    if (const Handle<CBGameUIManager> ui = CBGameUIManager::Instance()) {
      for (const Handle<GameObject>& object : {ui->audioInitializer, ui->audioErrorHandler, ui->movieManager}) {
        if (object) object->SetActive(true);
      }
    }
    // Looked up on the first success and kept. Enabling it is what hands control to the login.
    if (!m_StartLogin) m_StartLogin = GetComponent<Login>();
    if (m_StartLogin) m_StartLogin->SetEnabled(true);
    // A manifest that could not be read before the update is read again now that it is in place.
    if (const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance(); bundles->InitFailed()) {
      bundles->StartRoutine(bundles->InitAsync());
    }
    return;
  }
  // From here on only failures are handled: the status lines come back, the start text goes, and
  // the kind of error picks the retry.
  if (nowPhase != UpdatePhase::Failed) return;
  Show(txtTips, true);
  Show(txtAbSize, true);
  Show(txtSpeed, true);
  Show(txtStartGame, false);
  reConnectWaitTime = 15;
  isShowUpdateTips = false;
  Action<> retry;
  switch (errorDownType) {
    case ErrorDownType::ResponseCodeError:
      Log::Error("请求下载服务器资源失败，Type:ResponseCodeError abName:{}", abName);
      // Kept for the retry, which is bound without arguments and so cannot be given the file's
      // name.
      reTryDownLoadFileName = abName;
      // `isAb` tells whether the refused file was a bundle, which resumes the download, or one of
      // the comparison files, which repeats the comparison.
      retry = isAb ? Bind(this, &PlUpdateAssistant::RetryStartDownLoadAndUpdateByResponseCodeError)
                   : Bind(this, &PlUpdateAssistant::RetryCompareFileByResponseCodeError);
      break;
    case ErrorDownType::UpdateResource:
      Log::Error("资源对比文件下载失败，Type:UpdateResource");
      retry = Bind(this, &PlUpdateAssistant::RetryCompareFile);
      break;
    case ErrorDownType::AssetBundle:
      Log::Error("AssetBundle文件更新失败，Type:AssetBundle");
      // Retries the download itself, without comparing the files again.
      retry = Bind(this, &PlUpdateAssistant::StartDownLoadAndUpdate);
      break;
    case ErrorDownType::LocalFiles:
      retry = Bind(this, &PlUpdateAssistant::RetryCompareFile);
      // Returns early to show a message of its own, since the fault lies with this device. The
      // retry is the same as for UpdateResource.
      return ShowDialog(Text("updateLocalFault"), std::move(retry));
    case ErrorDownType::None:
      // Nothing to retry by itself: the status line stays, and the repair button starts a new check.
      return;
  }
  ShowDialog(Text("updatefail"), std::move(retry));
}

void PlUpdateAssistant::NewBundle() {
  const std::string& url = m_strDownUrl;
  // The initial value "0" of the address has neither prefix, so without a configured address the
  // player gets the "newBundleNoAddress" text.
  const bool isAddress = url.starts_with("https://") || url.starts_with("http://");
  // The order of the test matters: the address is opened only if it is one, and the game quits
  // only if the device opened it.
  if (isAddress && engine::Device::OpenUrl(url)) return engine::Frame::RequestQuit();
  // The device has said in the log why it opened nothing. The player is told where to fetch the package from
  // elsewhere, and either button of the dialog quits.
  const Handle<AssetBundleExceptionTips> tips = AssetBundleExceptionTips::Instance();
  // With no dialog to show there is nothing left to tell the player, so the game quits directly.
  if (!tips) return engine::Frame::RequestQuit();
  const std::string text =
      isAddress ? Format(tips->GetLangueByKey("newBundleNotOpened"), url) : tips->GetLangueByKey("newBundleNoAddress");
  tips->SetAssetBundleTips(text, tips->GetLangueByKey("confim"), &engine::Frame::RequestQuit, {});
}

void PlUpdateAssistant::OnClickResourceRepair() {
  isShowUpdateTips = false;
  // The phase is reset as soon as the button is pressed, before the player answers, while files
  // are deleted only after the confirmation. Cancelling just hides the dialog.
  SetPhase(UpdatePhase::None);
  const Handle<AssetBundleExceptionTips> tips = AssetBundleExceptionTips::Instance();
  ShowDialog(Text("ChearLocalResourceContent"), Bind(this, &PlUpdateAssistant::Repair), [tips] { tips->Hide(); });
}

void PlUpdateAssistant::Repair() {
  SetProgress(0);
  Show(txtTips, false);
  if (txtAbSize) txtAbSize->SetText("");
  if (txtSpeed) txtSpeed->SetText("");
  // Routines and requests end before the folder is deleted, so that neither goes on writing into
  // it. This must also come before Retry, whose new routine would otherwise be stopped with the
  // old ones.
  StopAllRoutines();
  // The empty address stands for every running request.
  m_DownloadContinue->StopDownload("");
  DwonloadAbConfig::DeleteDownloadedBundles();
  // Starts the check again from the configuration, now with the downloaded bundles gone.
  Retry(false);
}

void PlUpdateAssistant::DestroyUpdateAssistant() { Destroy(GetGameObject()); }

std::string PlUpdateAssistant::Text(const std::string& key) const {
  // Expects the dialog object to exist, as ShowDialog does; NewBundle, which can do without it,
  // tests for it first.
  return AssetBundleExceptionTips::Instance()->GetLangueByKey(key);
}

void PlUpdateAssistant::ShowDialog(const std::string& message, Action<> ok, Action<> cancel) {
  AssetBundleExceptionTips::Instance()->SetAssetBundleTips(message, Text("confim"), std::move(ok), std::move(cancel));
}

bool PlUpdateAssistant::IsTrusted(const std::string& url) const {
  if (url.starts_with("https://")) return true;
  if (!url.starts_with("http://")) return false;
  if (LoginInfo::Instance().allowPlainHttpUpdate) return true;
  // What stands before an "@" is a user's name and password, however much it looks like a host and a port: the
  // connection goes to the host after it, so an address that names a user is none of this machine's.
  const std::string_view authority = std::string_view(url).substr(7, url.find_first_of("/?#", 7) - 7);
  if (authority.find('@') != std::string_view::npos) return false;
  // An IPv6 host contains colons itself, so it is cut after its bracket: "[::1]:80" gives "[::1]".
  // When the bracket is never closed, npos + 1 wraps to 0 and the empty host matches nothing.
  const std::string_view host = authority.starts_with('[') ? authority.substr(0, authority.find(']') + 1)
                                                           : authority.substr(0, authority.find(':'));
  // Whole names are compared, not prefixes, so "localhost.example" does not pass as this machine.
  return host == "[::1]" || host == "127.0.0.1" || host == "localhost";
}

void PlUpdateAssistant::Report(const std::string& key, const std::string& value) {
  // Runs as a routine of its own, so the caller goes on at once and learns nothing of the result.
  StartRoutine(UploadMgr::Upload(UploadMgr::UploadEvent::checkab, engine::Device::UniqueIdentifier(),
                                 std::vector<std::string>{key}, std::vector<std::string>{value}, {}, {}));
}

}  // namespace vorda
