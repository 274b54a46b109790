/*
 * Leads a player from the start screen to the server panel. OnReady wires the buttons and SDK
 * events and plays the opening video, whose end starts InitConfig to load the design tables.
 * Sign-ins then fill the login data that PlayerNetWork holds: the own account through
 * AccountLogin, a test account or device directly, an SDK by its event. They meet in
 * RequestDefaultServerInfo, which reads that shared data, so the data must be set before it
 * starts. The coroutines can outlive the panel, so they hold a handle and test it after waiting,
 * or are static and touch no member.
 */
#include "startup/login/login_panel.h"

#include "battle/numeric/zion.h"
#include "core/deployment/login_info.h"
#include "core/events/world_event.h"
#include "core/text/format.h"
#include "core/time/coroutine_mgr.h"
#include "core/time/date_time.h"
#include "core/util/platform.h"
#include "core/util/player_prefs.h"
#include "core/util/preferences.h"
#include "design/framework/locale/i18n.h"
#include "design/framework/locale/to_i18n.h"
#include "design/game_design.h"
#include "engine/io/bytes.h"
#include "engine/io/device.h"
#include "engine/io/http_request.h"
#include "engine/io/json.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/widgets/input_field.h"
#include "features/portrait/painting/painting_mgr.h"
#include "home/hub/hon_jin_god.h"
#include "net/session/player_net_work.h"
#include "net/session/server_info.h"
#include "platform/sdk/sdk_base.h"
#include "platform/sdk/sdk_manager.h"
#include "platform/services/upload_mgr.h"
#include "player/player_resources.h"
#include "startup/login/account_logic.h"
#include "startup/login/server_panel.h"
#include "startup/notice/notice_panel.h"
#include "startup/opening/op_video_panel.h"
#include "startup/update/asset_bundle_exception_tips.h"
#include "startup/update/dwonload_ab_config.h"
#include "startup/update/pl_update_assistant.h"
#include "story/prologue/head_story_manager.h"
#include "ui/dialogs/network_panels.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/navigation.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr const char* kServerKey = PlayerPrefs::ServerKey;
constexpr const char* kLastAccount = PlayerPrefs::Account;
constexpr const char* kLastAccountPW = PlayerPrefs::Password;
constexpr const char* kLogToken = PlayerPrefs::LogToken;
constexpr const char* kLogTokenTime = PlayerPrefs::LogTokenTime;
// Must equal the first value of totalTime in the header, since CountDown puts this value back for
// the next round.
constexpr int kCodeWaitSeconds = 60;
// Clicks that are counted without effect; the one after them, the fifth, copies the identifier.
constexpr int kDeviceIdTaps = 4;
constexpr char kSdkLoginEvent[] = "3rd_party_sdk_login";
constexpr char kSdkLogoutEvent[] = "3rd_party_sdk_logout";

// Gives null when the UI manager is gone, and callers also treat a null panel as not open. The
// static methods go through here because scripts and network code can call them with no panel at
// hand.
Handle<LoginPanel> OpenPanel() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  return ui ? ui->GetPanel<LoginPanel>() : nullptr;
}

// Falls back on the edition built into the client when no SDK manager exists, so the switches
// below still pick a sign-in.
SDKManager::ESDKType Edition() {
  const Handle<SDKManager> sdk = SDKManager::Instance();
  return sdk ? sdk->SdkType : SDKManager::kEdition;
}

/// Passwords and tokens are kept sealed, which the preferences see to. A store that takes nothing keeps it for this run
/// alone, which the player is told of, and the sign-in goes on.
void StoreSecret(const std::string& key, const std::string& secret) {
  try {
    UtilNorra::WritePlayerPrefs(key, secret);
  } catch (const engine::IoError&) {
    AssetBundleExceptionTips::TellFilesNotKept(nullptr);
  }
}

/// The account's default server, or nothing when the reply is not one.
std::optional<ServerInfo> DefaultServerOf(const engine::HttpRequest& request) {
  if (!request.Succeeded()) return std::nullopt;
  // The reply is checked step by step, because a proxy or a failing service can answer with
  // something that is not JSON or has another shape. Each mismatch gives nothing, which the caller
  // reports as one error.
  const std::optional<engine::Data> reply = engine::Json::TryParse(request.Text());
  if (!reply || !reply->IsMap()) return std::nullopt;
  const engine::Data* retcode = reply->Find("retcode");
  const engine::Data* data = reply->Find("data");
  // This service sends its code as the string "0"; a numeric 0 is refused here. The account server
  // in AccountLogin sends an integer instead, so the two checks can't be shared.
  if (!retcode || !retcode->IsString() || retcode->AsString() != "0") return std::nullopt;
  if (!data || !data->IsList() || data->AsList().empty()) return std::nullopt;
  try {
    // The first entry of the list is taken as the default. Parsing can throw on a malformed entry,
    // and inside a coroutine that would skip hiding the busy blocker.
    return ServerInfo::ParseServerInfo(data->AsList().front());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void LoginPanel::OnReady() {
  if (const Handle<PlUpdateAssistant> updater = PlUpdateAssistant::Instance()) updater->DestroyUpdateAssistant();
  // The listeners are registered before InitSDK, so an event raised while the SDK starts up
  // already finds them.
  WorldEvent::RegisterEvent(kSdkLoginEvent, Bind(this, &LoginPanel::OnSdkLogin));
  WorldEvent::RegisterEvent(kSdkLogoutEvent, Bind(this, &LoginPanel::OnSdkLogout));
  if (const Handle<SDKManager> sdk = SDKManager::Instance()) sdk->InitSDK();
  btnCancel->AddClickEvent(Bind(this, &LoginPanel::CancelQueue));
  BindOwnAccount();
  btnSDKLogin->AddClickEvent(Bind(this, &LoginPanel::OnSdkLoginClick));
  btnNotice->AddClickEvent([] { NoticePanel::Show(true); });
  btnOpVideo->AddClickEvent([] { OPVideoPanel::ForceShow({}); });
  btnResourceRepair->AddClickEvent(Bind(this, &LoginPanel::OnResourceRepair));
  const std::string lastAccount = UtilNorra::ReadPlayerPrefs<std::string>(kLastAccount);
  if (!lastAccount.empty()) {
    inputPasswordTelNo->SetText(lastAccount);
    inputCodeTelNo->SetText(lastAccount);
  }
  if (const std::string password = UtilNorra::ReadPlayerPrefs<std::string>(kLastAccountPW); !password.empty())
    inputPasswordPwd->SetText(password);
  buildVersion->SetText(_ToI18nFormate("buildVersion", LoginInfo::Instance().Version(), PlUpdateAssistant::ABVer()));
  // Test accounts have no code, registration, recovery or device sign-in. With those buttons gone,
  // the login button moves to x = 0 and keeps its height, and the field asks for an account
  // instead of a phone number.
  if (!LoginInfo::Instance().isFormalAccount) {
    for (const Handle<CBBridgeButton>& button : {btnCode, btnRegister, btnForgot, btnDeviceLogin}) {
      button->Source()->SetActive(false);
    }
    PasswordPlaceholder->SetText(ToI18n("account"));
    const Handle<engine::RectTransform> rect = btntPasswordtLogin->GetRectTransform();
    rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
  }
  HonJinGod::_is_opened = false;
  // The handle guards against a second video over a running one. The table load hangs on the
  // video's callback, so without that call the panel would stay at its loading area. A finished
  // bundle update makes the load a forced one.
  if (!_opVideoPanel) {
    _opVideoPanel = OPVideoPanel::Show(Bind(this, [this] {
      _opVideoPanel = nullptr;
      CoroutineMgr::Instance()->MyStartCoroutine(InitConfig(PlUpdateAssistant::IsUpdateABFinish()));
    }));
  }
  txtResourceRepair->SetText(AssetBundleExceptionTips::Instance()->GetLangueByKey("ClearLocalResource"));
}

void LoginPanel::BindOwnAccount() {
  btntPasswordtLogin->AddClickEvent(Bind(this, &LoginPanel::OnPasswordLogin));
  btnCodetLogin->AddClickEvent(Bind(this, &LoginPanel::OnCodeLogin));
  btnSetQuest->AddClickEvent(Bind(this, &LoginPanel::OnRequestCode));
  btnPassword->AddClickEvent(Bind(this, [this] { ShowTab(true); }));
  btnCode->AddClickEvent(Bind(this, [this] { ShowTab(false); }));
  btnRegister->AddClickEvent([] { UtilGame::OpenNoticePanel(LoginInfo::Instance().RegisterURL(), false); });
  btnForgot->AddClickEvent([] { UtilGame::OpenNoticePanel(LoginInfo::Instance().ForgotURL(), false); });
  btnDeviceLogin->AddClickEvent(Bind(this, &LoginPanel::OnDeviceLogin));
  btnGetDeviceID->AddClickEvent(Bind(this, &LoginPanel::OnGetDeviceID));
}

// Clearing the login flag matters to MainLoadingPanel, which waits for it before it enters the
// hub; a flag left from an earlier session would let it through at once. While the opening video
// is open the panel's object is switched off.
void LoginPanel::OnShow() {
  imgBar->SetFillAmount(0);
  txtSpeed->SetText("");
  if (engine::Device::Reachability() == engine::NetworkReachability::NotReachable) {
    txtTips->SetText(ToI18n("update_fail_network_disabled"));
    return;
  }
  PlayerResources::Instance()->SetHasLogin(false);
  PaintingMgr::SafeClose();
  if (OPVideoPanel::IsOpen()) Source()->SetActive(false);
}

// Must name the same event and method pairs as OnReady, or a closed panel would stay registered
// and be called on the next SDK event.
void LoginPanel::OnDispose() {
  WorldEvent::UnRegisterEvent(kSdkLoginEvent, Bind(this, &LoginPanel::OnSdkLogin));
  WorldEvent::UnRegisterEvent(kSdkLogoutEvent, Bind(this, &LoginPanel::OnSdkLogout));
  ServerPanel::Hide();
}

Routine LoginPanel::InitConfig(bool forceinit) {
  // The load goes on even if the panel is closed meanwhile, as the tables serve the whole client.
  // From the first wait on, members may be touched only after this handle has been tested.
  const Handle<LoginPanel> self = this;
  txtTips->SetText(ToI18n("initializing_config"));
  GameDesign::LoadConfigsBegin(forceinit);
  const auto progress = [self](int index, int total) {
    // The casts keep the division out of integers: 3 of 12 tables gives 0.25, where 3 / 12 would
    // give 0 until the very end.
    if (self) self->imgBar->SetFillAmount(static_cast<float>(index) / static_cast<float>(total));
  };
  // After an update the tables in memory may be stale, so they are built anew; otherwise a plain
  // initialization will do. In both branches the tables are awaited first, and the texts and Zion
  // follow.
  if (forceinit) {
    co_await GameDesign::ReinitWithAsync(progress, true);
    I18n::Instance()->Reinit();
    Zion::Reinit();
  } else {
    co_await GameDesign::InitWithAsync(progress, false);
    I18n::Instance()->Init(false);
    Zion::Init();
  }
  // Closes the bracket opened by LoadConfigsBegin. It stands before the panel test, so it is
  // reached even when the panel has gone.
  GameDesign::LoadConfigsEnd();
  co_await engine::NextFrame();
  if (self) self->SetIsbnInfo();
  HonJinGod::Instance()->LoadInstance();
  // Started on its own and not awaited, so a slow report doesn't hold up the sign-in.
  CoroutineMgr::Instance()->MyStartCoroutine(UploadMgr::Upload(UploadMgr::UploadEvent::finishconfigload,
                                                               engine::Device::UniqueIdentifier(), std::nullopt,
                                                               std::nullopt, {}, {}));
  co_await engine::NextFrame();
  // The steps below use the panel's members directly, so the routine has to end here if the panel
  // was closed during the load.
  if (!self) co_return;
  hotUpdateInfo->SetActive(false);
  Effect_hide->SetActive(true);
  Effect_login_bg->SetActive(false);
  if (const Handle<SDKManager> sdk = SDKManager::Instance()) sdk->InitConfigFinish();
  // A player who has not finished the opening story goes into it now; the automatic sign-in and
  // the notices are skipped.
  if (!HeadStoryManager::IsOver()) {
    HeadStoryManager::EnterHeadStory();
    co_return;
  }
  // The remembered account and token name the player to the hand-off; a fresh start's login data names no one. With
  // nothing remembered the hand-off would ask for the default server of nobody: an error for a sign-in the player
  // never made, counted against the login throttle, or a server panel whose login can only be refused.
  if (LoginInfo::Instance().isFormalAccount && IsTokenValid() && RestoreRememberedAccount()) {
    co_await RequestDefaultServerInfo();
  }
  NoticePanel::Show(false);
  isFirstEnterLogin = false;
}

void LoginPanel::ShowLoginPanel() {
  const Handle<LoginPanel> panel = OpenPanel();
  if (!panel) return;
  switch (Edition()) {
    case SDKManager::ESDKType::Quarbel: panel->quarbelLogin->SetActive(true); break;
    case SDKManager::ESDKType::Harl: panel->yorvaneLogin->SetActive(true); break;
    // The two store editions share one account flow, which AccountLogic drives on this panel's
    // fields.
    case SDKManager::ESDKType::GoogleSDK:
    case SDKManager::ESDKType::IOSIAP: AccountLogic::Instance()->InheritloginLogic(); break;
    default:
      // The SDK's own window is opened at once, and the button stays for another try. A successful
      // login comes back through the SDK login event, not as a result of this call.
      panel->btnSDKLogin->Source()->SetActive(true);
      if (const Handle<SDKManager> sdk = SDKManager::Instance()) sdk->Bridge().Login(SDKManager::ESDKLoginType::None);
  }
  // These buttons stay hidden during the opening story, when the player is not meant to leave it
  // for a video, a notice or a repair.
  if (HeadStoryManager::IsOver()) {
    for (const Handle<CBBridgeButton>& button : {panel->btnOpVideo, panel->btnNotice, panel->btnResourceRepair}) {
      button->Source()->SetActive(true);
    }
  }
}

void LoginPanel::HideLoginPanel() {
  const Handle<LoginPanel> panel = OpenPanel();
  if (!panel) return;
  switch (Edition()) {
    case SDKManager::ESDKType::Quarbel: panel->quarbelLogin->SetActive(false); break;
    case SDKManager::ESDKType::Harl: panel->yorvaneLogin->SetActive(false); break;
    case SDKManager::ESDKType::GoogleSDK:
    case SDKManager::ESDKType::IOSIAP: panel->JapanLoginPanel->SetActive(false); break;
    default: panel->btnSDKLogin->Source()->SetActive(false);
  }
  panel->btnOpVideo->Source()->SetActive(false);
  panel->btnNotice->Source()->SetActive(false);
  panel->btnGm->SetActive(false);
}

bool LoginPanel::IsTokenValid() {
  const int32_t seconds = UtilNorra::ReadPlayerPrefs<int32_t>(kLogTokenTime);
  const DateTime issued = (DateTime::LocalEpoch() + TimeSpan::FromSeconds(static_cast<double>(seconds))).Date();
  // Whole days are compared, in local time. A token time of 10 May 23:50 holds until midnight and
  // is refused at 00:10 on 11 May, twenty minutes later; one of 10 May 00:10 holds for nearly the
  // full day.
  return issued >= DateTime::Now().Date();
}

bool LoginPanel::RestoreRememberedAccount() {
  const std::string account = UtilNorra::ReadPlayerPrefs<std::string>(kLastAccount);
  const std::string token = UtilNorra::ReadPlayerPrefs<std::string>(kLogToken);
  // Both values are read before anything is written, so a missing one leaves the login data as it
  // was.
  if (account.empty() || token.empty()) return false;
  LoginUserData& user = PlayerNetWork::Instance()->UserData();
  user.username = account;
  user.logintype = LoginType::User;
  user.AccessToken = token;
  return true;
}

Routine LoginPanel::DownloadNotice() {
  const auto request = engine::HttpRequest::Get(LoginInfo::Instance().NoticeURL());
  request->Send();
  co_await request->Finished();
  // A failed request leaves the earlier notice in place.
  if (request->Succeeded()) PlayerResources::Instance()->Notice = request->Text();
}

void LoginPanel::SetIsbnInfo() {
  isbnInfoText->SetText("");
  IsbnInfoTest();
}

void LoginPanel::IsbnInfoTest() {}

Routine LoginPanel::RequestDefaultServerInfo() {
  const Handle<SDKManager> sdk = SDKManager::Instance();
  // The SDK manager can hold back sign-ins that follow failures too closely. The test comes before
  // the blocker is shown, so this early end leaves nothing to hide.
  if (sdk && !sdk->IsCanCallLogin()) co_return;
  PlayerNetWorkBusying::Show(true);
  LoginUserData& user = PlayerNetWork::Instance()->UserData();
  std::string serverID = UtilNorra::ReadPlayerPrefs<std::string>(kServerKey);
  // With no server remembered, the request carries -1 in place of an id.
  if (serverID.empty()) serverID = "-1";
  const auto request =
      engine::HttpRequest::Get(LoginInfo::Instance().GetDefaultServerURL(user.AccountInfo(), serverID, user.AreaId()));
  request->Send();
  co_await request->Finished();
  const std::optional<ServerInfo> server = DefaultServerOf(*request);
  if (server) {
    // The server goes into the login data before the server panel opens, so FreshServerInfo runs
    // with the new choice in place. The id is stored only when it differs: a remembered 5 answered
    // with 7 is written, 5 answered with 5 is not.
    user.serverInfo = *server;
    if (server->id != serverID) UtilNorra::WritePlayerPrefs(kServerKey, server->id);
    HideLoginPanel();
    if (const Handle<ServerPanel> panel = CBGameUIManager::Instance()->OpenWindow<ServerPanel>()) {
      panel->FreshServerInfo();
    }
    if (sdk) sdk->PreventionAvalancheLoginSuccess();
  } else {
    TipsToolPanel::Show(ToI18n("network_abnormal_cannot_get_server"), -1);
    // Success and failure are both reported to the throttle that IsCanCallLogin asks at the top.
    if (sdk) sdk->PreventionAvalancheLoginFail();
  }
  PlayerNetWorkBusying::Hide();
}

void LoginPanel::ShowQueue(int que) {
  const Handle<LoginPanel> panel = OpenPanel();
  if (!panel) return;
  // At 0 there is no line to show, so the busy blocker takes the queue's place. For a position the
  // blocker must go, as it would cover the cancel button, and the server panel closes until
  // CancelQueue opens it again.
  if (que == 0) {
    panel->LoginQueue->SetActive(false);
    PlayerNetWorkBusying::Show(true);
    return;
  }
  panel->LoginQueue->SetActive(true);
  panel->_txt_LoginQueue->SetText(_ToI18nFormate("LoginQueue", que));
  PlayerNetWorkBusying::Hide();
  ServerPanel::Hide();
}

void LoginPanel::CancelQueue() {
  LoginQueue->SetActive(false);
  CBGameUIManager::Instance()->OpenWindow<ServerPanel>();
  // Dropping the connection gives up the place in the queue.
  PlayerNetWork::Instance()->Disconnect();
}

void LoginPanel::OnPasswordLogin() {
  const std::string account = inputPasswordTelNo->GetText();
  if (account.empty()) return TipsToolPanel::Show(ToI18n("ERR_INPUT_VALID_ACCOUNT"), -1);
  const std::string password = inputPasswordPwd->GetText();
  UtilNorra::WritePlayerPrefs(kLastAccount, account);
  StoreSecret(kLastAccountPW, password);
  LoginUserData& user = PlayerNetWork::Instance()->UserData();
  user.username = account;
  user.logintype = LoginType::User;
  // For a formal account this value is provisional: AccountLogin replaces it with the token from
  // the reply before the default server is asked for.
  user.AccessToken = password;
  if (LoginInfo::Instance().isFormalAccount) {
    CoroutineMgr::Instance()->MyStartCoroutine(AccountLogin({{"telno", account}, {"pwd", password}}));
  } else {
    // A test account takes its password as its token.
    CoroutineMgr::Instance()->MyStartCoroutine(RequestDefaultServerInfo());
  }
}

void LoginPanel::OnCodeLogin() {
  const std::string account = inputCodeTelNo->GetText();
  if (account.empty()) return TipsToolPanel::Show(ToI18n("ERR_INPUT_VALID_ACCOUNT"), -1);
  UtilNorra::WritePlayerPrefs(kLastAccount, account);
  LoginUserData& user = PlayerNetWork::Instance()->UserData();
  user.username = account;
  user.logintype = LoginType::User;
  // The access token is set by AccountLogin once the code has been accepted. The code itself is
  // not stored, unlike the password.
  CoroutineMgr::Instance()->MyStartCoroutine(AccountLogin({{"telno", account}, {"telcode", inputCodePwd->GetText()}}));
}

void LoginPanel::OnRequestCode() {
  // The button disappears at once, so no second code can be requested until CountDown brings it
  // back.
  btnSetQuest->Source()->SetActive(false);
  CoroutineMgr::Instance()->MyStartCoroutine(CountDown(this));
  // Uses the same address as the sign-ins, with the phone number alone. A reply of 0 without a
  // token ends quietly in AccountLogin at its token check.
  CoroutineMgr::Instance()->MyStartCoroutine(AccountLogin({{"telno", inputCodeTelNo->GetText()}}));
}

// Static, with the panel as a handle, because it runs for a minute and the panel may close in that
// time. From 60, the first text after one second is "59s"; at "0s" the button returns and the
// count is set back to 60.
Routine LoginPanel::CountDown(Handle<LoginPanel> panel) {
  while (panel) {
    co_await engine::Seconds(1);
    if (!panel) co_return;
    panel->txtCountDown->SetText(Format("{0}s", --panel->totalTime));
    if (panel->totalTime < 1) {
      panel->btnSetQuest->Source()->SetActive(true);
      panel->totalTime = kCodeWaitSeconds;
      co_return;
    }
  }
}

void LoginPanel::ShowTab(bool isPassword) {
  PasswordLogin->SetActive(isPassword);
  PasswordSelected->SetActive(isPassword);
  CodeLogin->SetActive(!isPassword);
  CodeSelected->SetActive(!isPassword);
}

// No password or token is involved: the device identifier serves as the user name, and the flow
// goes straight to the default server.
void LoginPanel::OnDeviceLogin() {
  LoginUserData& user = PlayerNetWork::Instance()->UserData();
  user.logintype = LoginType::Device;
  user.SetAccountPID("device");
  user.username = engine::Device::UniqueIdentifier();
  CoroutineMgr::Instance()->MyStartCoroutine(RequestDefaultServerInfo());
}

void LoginPanel::OnGetDeviceID() {
  // The first four clicks only raise the count. The fifth makes it 5, passes the test, starts the
  // count afresh and copies the identifier.
  if (++getDeviceIDCount <= kDeviceIdTaps) return;
  getDeviceIDCount = 0;
  ClipboardManager::CopyToClipboard(engine::Device::UniqueIdentifier());
}

void LoginPanel::OnSdkLoginClick() {
  const Handle<SDKManager> sdk = SDKManager::Instance();
  if (sdk && sdk->IsCanCallLogin()) sdk->Bridge().Login(SDKManager::ESDKLoginType::None);
}

void LoginPanel::OnResourceRepair() {
  const Handle<AssetBundleExceptionTips> tips = AssetBundleExceptionTips::Instance();
  tips->SetAssetBundleTips(
      tips->GetLangueByKey("ChearLocalResourceContent"), tips->GetLangueByKey("confim"),
      [] {
        // The client goes back to the login only when the deletion reports success; otherwise the
        // session carries on.
        if (DwonloadAbConfig::DeleteDownloadedBundles()) PlayerNetWork::Instance()->DisconnectAndReturnToLogin();
      },
      [tips] { tips->Hide(); });
}

// The form is taken by value, so the coroutine keeps its own copy after the click handler that
// built it has returned. Each way out must hide the blocker shown here, or the player could no
// longer press anything.
Routine LoginPanel::AccountLogin(engine::HttpForm form) {
  PlayerNetWorkBusying::Show(true);
  const auto request = engine::HttpRequest::Post(LoginInfo::Instance().LoginURL(), form);
  request->Send();
  co_await request->Finished();
  const std::optional<engine::Data> reply =
      request->Succeeded() ? engine::Json::TryParse(request->Text()) : std::nullopt;
  // Find returns pointers into the parsed reply, which therefore has to stay alive until the token
  // has been copied out.
  const engine::Data* retcode = reply && reply->IsMap() ? reply->Find("retcode") : nullptr;
  if (!retcode || !retcode->IsInteger()) {
    PlayerNetWorkBusying::Hide();
    co_return;
  }
  // A refusal carries its reason in msg, which is shown to the player; with no such text the
  // dialog opens empty.
  if (retcode->AsInteger() != 0) {
    PlayerNetWorkBusying::Hide();
    const engine::Data* message = reply->Find("msg");
    co_return PopTipsPanel::Show(message && message->IsString() ? message->AsString() : "", {});
  }
  const engine::Data* data = reply->Find("data");
  const engine::Data* token = data && data->IsMap() ? data->Find("token") : nullptr;
  const engine::Data* tokenTime = data && data->IsMap() ? data->Find("token_time") : nullptr;
  // The token and its time are accepted only together, as IsTokenValid judges the one by the other
  // at the next start.
  if (!token || !token->IsString() || !tokenTime || !tokenTime->IsInteger()) {
    PlayerNetWorkBusying::Hide();
    co_return;
  }
  StoreSecret(kLogToken, token->AsString());
  PlayerNetWork::Instance()->UserData().AccessToken = token->AsString();
  UtilNorra::WritePlayerPrefs(kLogTokenTime, static_cast<int32_t>(tokenTime->AsInteger()));
  // The default server's request shows a blocker of its own, and none when the sign-in is held back.
  PlayerNetWorkBusying::Hide();
  co_await RequestDefaultServerInfo();
}

// The event's content is not read. RequestDefaultServerInfo takes the player from the login data,
// which must be filled by then.
void LoginPanel::OnSdkLogin(const CBEvent&) { CoroutineMgr::Instance()->MyStartCoroutine(RequestDefaultServerInfo()); }

void LoginPanel::OnSdkLogout(const CBEvent&) { ShowLoginPanel(); }

}  // namespace vorda
