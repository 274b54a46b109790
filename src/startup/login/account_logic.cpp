#include "startup/login/account_logic.h"

#include "core/text/format.h"
#include "core/text/text.h"
#include "core/time/coroutine_mgr.h"
#include "core/time/date_time.h"
#include "core/util/digests.h"
#include "core/util/local_files.h"
#include "core/util/preferences.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "engine/io/credential_store.h"
#include "engine/io/device.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "engine/object/enum_names.h"
#include "engine/object/log.h"
#include "engine/ui/widgets/input_field.h"
#include "net/session/player_net_work.h"
#include "platform/native/platform_settings.h"
#include "platform/sdk/sdk_base.h"
#include "player/player_resources.h"
#include "startup/login/login_panel.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/network_panels.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using EBindAccountType = AccountLogic::EBindAccountType;
using ESDKLoginType = AccountLogic::ESDKLoginType;

constexpr char kSuccess[] = "ACCOUNT_ERROR_OK";
constexpr char kResetPasswordTimeKey[] = "JAPANRESETPASSWORDTIME";
constexpr char kLicenseKey[] = "JAPAN_LICENSE";
constexpr float kRequestTimeout = 10;
constexpr ESDKLoginType kPlatforms[] = {ESDKLoginType::None, ESDKLoginType::google, ESDKLoginType::faceBook,
                                        ESDKLoginType::twitter, ESDKLoginType::gamecenter};

void Toast(std::string_view key) { TipsToolPanel::Show(ToI18n(key), -1); }

void CountLoginFailure() {
  if (const Handle<SDKManager> sdk = SDKManager::Instance()) sdk->PreventionAvalancheLoginFail();
}

bool IsLoginAllowed() {
  const Handle<SDKManager> sdk = SDKManager::Instance();
  return !sdk || sdk->IsCanCallLogin();
}

/// A confirmation with one button.
void Confirm(std::string_view textKey, Action<> onOk) {
  DialogPanel::Show(ToI18n(textKey), ToI18n("common-ok"), std::nullopt, std::move(onOk), nullptr, "");
}

/// The device's id, "_" and the local time to a ten-thousandth of a second.
std::string NewAccountId() {
  return engine::Device::UniqueIdentifier() + "_" + DateTime::Now().ToString("yyyyMMddHHmmssffff");
}

/// A text member that must be there, as the step that reads it needs it.
std::string Member(const engine::Data& reply, std::string_view key) {
  const engine::Data* value = reply.Find(key);
  if (!value || !value->IsString()) throw FormatError(Format("the reply has no \"{0}\"", key));
  return value->AsString();
}

/// The certificate's entry holds what the account file would: the length, then the text.
std::string ReadSealed(const std::string& sealed) {
  return UtilGame::readByte(engine::ByteView(reinterpret_cast<const uint8_t*>(sealed.data()), sealed.size()));
}

}  // namespace

void AccountLogic::OnAwake() {
  for (const ESDKLoginType platform : kPlatforms) m_LoginTypeIsBindDic[engine::EnumName(platform)] = false;
  fileName = engine::Folders::Persistent() + "/" + kAccountFileName;
  setPwdTime = UtilNorra::ReadPlayerPrefs<int64_t>(kResetPasswordTimeKey);
}

void AccountLogic::TouchStartGame() {
  const std::optional<std::string> id = GetLocalAccount();
  if (!id) {
    Toast("ERR_INTERNAL");
    return;
  }
  accountID = *id;
  cert = GetLocalCert();
  RequestAccountInfo();
}

std::optional<std::string> AccountLogic::GetLocalAccount() {
  std::optional<engine::Bytes> content;
  if (UtilGame::ReadFromFile(content, fileName)) {
    try {
      return UtilGame::readByte(*content);
    } catch (const std::out_of_range&) {
      Log::Error("The account file is damaged, so it is kept as it is");
      return std::nullopt;
    }
  }
  if (engine::File::Exists(fileName)) return std::nullopt;  // ReadFromFile has logged why.
  const std::string id = NewAccountId();
  if (!UtilGame::WriteToFile(id, fileName)) return std::nullopt;
  Log::Info("Made the account {}", id);
  return id;
}

std::string AccountLogic::GetLocalCert() {
  if (const std::optional<std::string> sealed = engine::CredentialStore::Read(kCertName)) {
    try {
      return ReadSealed(*sealed);
    } catch (const std::out_of_range&) {
      Log::Error("The stored certificate is damaged");
      return {};
    }
  }
  const std::string plainFile = engine::Folders::Persistent() + "/" + kCertName;
  std::optional<engine::Bytes> content;
  if (!UtilGame::ReadFromFile(content, plainFile)) return {};
  try {
    const std::string certificate = UtilGame::readByte(*content);
    engine::CredentialStore::Write(kCertName, std::string(content->begin(), content->end()));
    UtilGame::DeleteFile(plainFile);
    return certificate;
  } catch (const std::exception& error) {
    Log::Error("The certificate of an earlier installation could not be moved: {}", error.what());
    return {};
  }
}

void AccountLogic::ClearLocalAccount() {
  UtilGame::DeleteFile(fileName);
  UtilGame::DeleteFile(engine::Folders::Persistent() + "/" + kCertName);
  engine::CredentialStore::Delete(kCertName);
}

bool AccountLogic::SaveAccount(const std::string& id, const std::string& certificate) {
  if (!UtilGame::WriteToFile(id, fileName)) return false;
  std::string sealed;
  // The same layout as the account file: the length in groups of seven bits, then the text.
  for (size_t length = certificate.size();; length >>= 7) {
    sealed += static_cast<char>((length & 0x7F) | (length >= 0x80 ? 0x80 : 0));
    if (length < 0x80) break;
  }
  sealed += certificate;
  try {
    engine::CredentialStore::Write(kCertName, sealed);
    return true;
  } catch (const std::exception& error) {
    Log::Error("The certificate could not be kept: {}", error.what());
    return false;
  }
}

void AccountLogic::RequestAccountInfo() {
  m_bindType = EBindAccountType::AccountInfo;
  CallBackActionAccount("");
}

void AccountLogic::CallBackActionAccount(const std::string& token) {
  Request request{RequestUrl(m_bindType, token), m_bindType, m_SdkLoginType};
  if (request.address.empty()) {
    Log::Warning("No address for the account operation {}", engine::EnumName(request.operation));
    return;
  }
  if (!IsLoginAllowed()) return;
  CoroutineMgr::Instance()->MyStartCoroutine(RequestAccountBind(std::move(request)));
}

void AccountLogic::RequestAccount(ESDKLoginType platform, EBindAccountType operation) {
  // Recorded first, so that a bridge that answers at once sends this operation.
  m_SdkLoginType = platform;
  m_bindType = operation;
  if (const Handle<SDKManager> sdk = SDKManager::Instance()) sdk->Bridge().Login(platform);
}

std::string AccountLogic::RequestUrl(EBindAccountType operation, const std::string& token) const {
  switch (operation) {
    case EBindAccountType::Bind: return AccountBindUrl(token);
    case EBindAccountType::UnBind: return AccountUnBindUrl(token);
    case EBindAccountType::AccountID: return GetAccountIDUrl(token);
    case EBindAccountType::AccountInfo: return GetAccountInfoUrl();
    case EBindAccountType::ReSetAccountInfo: return ReSetAccountInfo(token);
    case EBindAccountType::InheritAccount: return InheritAccount(token);
  }
  return {};
}

std::string AccountLogic::SignedAddress(const std::string& pattern, const std::vector<std::string>& values) const {
  std::string signedText;
  std::vector<std::string> escaped;
  for (const std::string& value : values) {
    signedText += value;
    escaped.push_back(engine::Encoding::EscapeUrl(value));
  }
  escaped.push_back(MD5HashGenerator::GenerateKeyFromString(signedText + PlatformSettings::Instance().accountSignKey));
  std::string address = pattern;
  for (size_t i = 0; i < escaped.size(); ++i) address = ReplaceAll(address, Format("{{{0}}}", i), escaped[i]);
  return address;
}

std::string AccountLogic::AccountBindUrl(const std::string& token) const {
  return SignedAddress(GlobalDesignConfig::_()->Japan_AccountBindUrl,
                       {accountID, token, engine::EnumName(m_SdkLoginType)});
}

std::string AccountLogic::AccountUnBindUrl(const std::string& token) const {
  return SignedAddress(GlobalDesignConfig::_()->Japan_AccountUnBindUrl,
                       {accountID, token, engine::EnumName(m_SdkLoginType)});
}

std::string AccountLogic::GetAccountIDUrl(const std::string& token) const {
  return SignedAddress(GlobalDesignConfig::_()->Japan_GetAccountIDUrl, {token, engine::EnumName(m_SdkLoginType)});
}

std::string AccountLogic::GetAccountInfoUrl() const {
  return SignedAddress(GlobalDesignConfig::_()->Japan_GetAccountInfo, {accountID, cert});
}

std::string AccountLogic::ReSetAccountInfo(const std::string& password) const {
  return SignedAddress(GlobalDesignConfig::_()->Japan_ReSetAccountInfo, {accountID, password, cert});
}

std::string AccountLogic::InheritAccount(const std::string& password) const {
  return SignedAddress(GlobalDesignConfig::_()->Japan_InheritAccount, {inheritCode, password});
}

engine::HttpForm AccountLogic::GetForm(const std::string& address) {
  engine::HttpForm form;
  const size_t start = address.find('?');
  if (start == std::string::npos) return form;
  for (const auto& [name, value] : UtilGame::GetQueryString(std::string_view(address).substr(start), true))
    form.emplace_back(name, value);
  return form;
}

Routine AccountLogic::RequestAccountBind(Request request) {
  PlayerNetWorkBusying::Show(true);
  const auto exchange = engine::HttpRequest::Post(request.address, GetForm(request.address));
  exchange->SetTimeout(kRequestTimeout);
  exchange->Send();
  co_await exchange->Finished();
  const int status = exchange->ResponseCode();
  if (exchange->IsNetworkError() || status / 100 != 2) {
    Log::Error("The account operation {} failed with status {}", engine::EnumName(request.operation), status);
    Toast("BindSDkAccount_Network_Error");
    CountLoginFailure();
    PlayerNetWorkBusying::Hide();
    co_return;
  }
  PlayerNetWorkBusying::Hide();
  ActionJsonData(exchange->Text(), request.operation, request.platform);
}

void AccountLogic::ActionJsonData(const std::string& reply, EBindAccountType operation, ESDKLoginType platform) {
  try {
    const engine::Data answer = engine::Json::Parse(reply);
    const std::string retcode = Member(answer, "retcode");
    if (retcode != kSuccess) {
      HandleRefusal(retcode, platform);
      return;
    }
    HandleSuccess(answer, operation, platform);
  } catch (const std::exception& error) {
    Log::Error("The account server's reply to {} could not be used: {}", engine::EnumName(operation), error.what());
    Toast("ERR_INTERNAL");
    CountLoginFailure();
  }
}

void AccountLogic::HandleRefusal(const std::string& retcode, ESDKLoginType platform) {
  Log::Info("The account server refused {} with {}", accountID, retcode);
  if (retcode == "ACCOUNT_PLAT_DUPLICATE") {
    static_cast<void>(platform);
    SignOutOfPlatform();
    Toast(retcode);
  } else if (retcode == "ACCOUNT_ERROR_CERT_INVALID") {
    ClearLocalAccount();
    Confirm(retcode, [] { AccountLogic::Instance()->TouchStartGame(); });
  } else {
    Toast(retcode);
    CountLoginFailure();
  }
}

void AccountLogic::HandleSuccess(const engine::Data& reply, EBindAccountType operation, ESDKLoginType platform) {
  switch (operation) {
    case EBindAccountType::Bind:
      SetLinked(platform, true);
      Confirm("BindSDkAccount", nullptr);
      // TODO(RecordPanel): AccountBindState, which shows the link of each platform.
      break;
    case EBindAccountType::UnBind:
      SetLinked(platform, false);
      Confirm("UnBindSDkAccount", nullptr);
      SignOutOfPlatform();
      break;
    case EBindAccountType::AccountID: {
      const std::string id = Member(reply, "account");
      const std::string certificate = Member(reply, "cert");
      // Without a certificate the new id could never sign in, so the old account stays.
      if (certificate.empty()) throw FormatError("the reply names an account without a certificate");
      const std::string code = Member(reply, "showaccount");
      if (!SaveAccount(id, certificate)) throw FormatError("the account could not be kept");
      accountID = id, showaccount = code, cert = certificate;
      SetLinked(platform, true);
      ShowCodeOnLoginPanel();
      // TODO(LoginPanel): hide JapanTips and JapanLoginType, the platform sign-in's hint and choice.
      Confirm("InheritSDkAccount", [] { AccountLogic::Instance()->TouchStartGame(); });
      break;
    }
    case EBindAccountType::AccountInfo: {
      showaccount = Member(reply, "showaccount");
      const std::string certificate = Member(reply, "cert");
      ReadLinks(reply);
      if (!certificate.empty() && certificate != cert) {
        if (!SaveAccount(accountID, certificate)) throw FormatError("the certificate could not be kept");
        cert = certificate;
      }
      ShowCodeOnLoginPanel();
      Log::Info("Signed in to the account server as {} ({})", accountID, showaccount);
      RequestDefaultServerInfo();
      break;
    }
    case EBindAccountType::ReSetAccountInfo:
      setPwdTime = PlayerResources::Instance()->CurServerTime();
      UtilNorra::WritePlayerPrefs(kResetPasswordTimeKey, setPwdTime);
      // TODO(RecordPanel): show JapanPasswordYesPanel, hide JapanPasswordPanel, and fix the code in inputAccountID.
      break;
    case EBindAccountType::InheritAccount: {
      const std::string id = Member(reply, "account");
      const std::string certificate = Member(reply, "cert");
      if (certificate.empty()) throw FormatError("the reply names an account without a certificate");
      const std::string code = Member(reply, "showaccount");
      if (!SaveAccount(id, certificate)) throw FormatError("the account could not be kept");
      ReadLinks(reply);
      accountID = id, showaccount = code, cert = certificate;
      Log::Info("Took over the account {} ({})", accountID, showaccount);
      ShowCodeOnLoginPanel();
      if (const Handle<LoginPanel> panel = CBGameUIManager::Instance()->GetPanel<LoginPanel>()) {
        panel->JapanPassword->SetActive(false);
      }
      Confirm("ACCOUNT_Success_ACCOUNT_INVALID", [] { AccountLogic::Instance()->RequestDefaultServerInfo(); });
      break;
    }
  }
  if (const Handle<SDKManager> sdk = SDKManager::Instance()) sdk->PreventionAvalancheLoginSuccess();
}

void AccountLogic::ReadLinks(const engine::Data& reply) {
  for (const ESDKLoginType platform : kPlatforms) {
    const engine::Data* value = reply.Find(engine::EnumName(platform));
    if (value) SetLinked(platform, value->IsString() && !value->AsString().empty());
  }
}

void AccountLogic::SetLinked(ESDKLoginType platform, bool linked) {
  m_LoginTypeIsBindDic[engine::EnumName(platform)] = linked;
}

bool AccountLogic::IsBound(ESDKLoginType platform) const {
  const auto found = m_LoginTypeIsBindDic.find(engine::EnumName(platform));
  return found != m_LoginTypeIsBindDic.end() && found->second;
}

void AccountLogic::SignOutOfPlatform() {
  const Handle<SDKManager> sdk = SDKManager::Instance();
  if (!sdk) return;
  const bool isGoogle = sdk->SdkType == SDKManager::ESDKType::GoogleSDK;
  sdk->Bridge().Logout(isGoogle ? ESDKLoginType::google : ESDKLoginType::gamecenter);
}

void AccountLogic::RequestDefaultServerInfo() {
  LoginUserData& user = PlayerNetWork::Instance()->UserData();
  user.logintype = LoginType::User;
  user.SetAccountPID(LoginUserData::AccountPID_Japan);
  user.username = accountID;
  user.AccessToken = cert;
  CoroutineMgr::Instance()->MyStartCoroutine(LoginPanel::RequestDefaultServerInfo());
}

void AccountLogic::InheritloginLogic() {
  const Handle<LoginPanel> panel = CBGameUIManager::Instance()->GetPanel<LoginPanel>();
  if (!panel) {
    CBGameUIManager::Instance()->OpenWindow<LoginPanel>();
    return;
  }
  ShowLicenseDialog(nullptr);
  // TODO(IOSIAPMono): on the store edition of iOS, show btnGameCenterLogin and run GameCenterInit.
  panel->JapanLoginPanel->SetActive(true);
  ShowCodeOnLoginPanel();
  if (std::exchange(m_init, true)) return;
  panel->btninheritCode->AddClickEvent([panel] { panel->JapanPassword->SetActive(true); });
  panel->btnJapanCancelinheritCode->AddClickEvent([panel] { panel->JapanPassword->SetActive(false); });
  panel->btnJapanInheritStartGame->AddClickEvent([panel] {
    const Handle<AccountLogic> accounts = AccountLogic::Instance();
    accounts->m_bindType = EBindAccountType::InheritAccount;
    accounts->SetInheritCode(panel->inputInheritCode->GetText());
    accounts->CallBackActionAccount(panel->inputInheritPassword->GetText());
  });
  panel->BtnJapanTouchStartGame->AddClickEvent(
      [this] { ShowLicenseDialog(Bind(this, &AccountLogic::TouchStartGame)); });
  // TODO(LoginPanel): the platform sign-in buttons of JapanLoginType and JapanTips.
}

void AccountLogic::ShowCodeOnLoginPanel() const {
  const Handle<LoginPanel> panel = CBGameUIManager::Instance()->GetPanel<LoginPanel>();
  if (panel && !showaccount.empty()) {
    panel->txtAccountID->SetText(_ToI18nFormate("_txt_JAPAN_TXTACCOUNTID", showaccount));
  }
}

void AccountLogic::ShowLicenseDialog(Action<> callback) {
  if (engine::Preferences::GetInt(kLicenseKey) != 0) {
    if (callback) callback();
    return;
  }
  const Handle<LoginPanel> panel = CBGameUIManager::Instance()->GetPanel<LoginPanel>();
  if (!panel) return;
  panel->rtfmJPLicense->SetActive(true);
  // Each showing replaces the actions of the one before.
  panel->btnJPRefuse->ClearAllEvents();
  panel->btnJPAccept->ClearAllEvents();
  panel->btnJPRefuse->AddClickEvent([panel] { panel->rtfmJPLicense->SetActive(false); });
  panel->btnJPAccept->AddClickEvent([panel, callback = std::move(callback)] {
    engine::Preferences::SetInt(kLicenseKey, 1);
    engine::Preferences::Save();
    panel->rtfmJPLicense->SetActive(false);
    if (callback) callback();
  });
  // TODO(SettingLinkConfig): btnJPUserLicense and btnJPPrivacyLicense open rows 3 and 4 in the notice page.
}

}  // namespace vorda
