/*
 * Signs a player in with an account id and a certificate kept on this device, and links, unlinks
 * or transfers that account through an account server. An operation is recorded in m_bindType, and
 * its platform in m_SdkLoginType. CallBackActionAccount turns these into a signed address,
 * RequestAccountBind posts it, and ActionJsonData passes the reply to HandleSuccess or
 * HandleRefusal. A certificate that the server issues is stored on the device before the member
 * cert takes it over. The login and record panels start the operations and show their outcome.
 */
#include "startup/login/account_logic.h"

#include <regex>

#include "core/deployment/platform_settings.h"
#include "core/objects/search.h"
#include "core/text/format.h"
#include "core/text/text.h"
#include "core/time/coroutine_mgr.h"
#include "core/time/date_time.h"
#include "core/util/digests.h"
#include "core/util/local_files.h"
#include "core/util/platform.h"
#include "core/util/preferences.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/interface/panel_configs.h"
#include "engine/io/credential_store.h"
#include "engine/io/device.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "engine/object/enum_names.h"
#include "engine/object/log.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "features/profile/record_panel.h"
#include "net/session/player_net_work.h"
#include "platform/native/desktop_native.h"
#include "platform/sdk/bridges/iosiap_manager.h"
#include "platform/sdk/sdk_base.h"
#include "player/player_resources.h"
#include "startup/login/login_panel.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/network_panels.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/navigation.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using EBindAccountType = AccountLogic::EBindAccountType;
using ESDKLoginType = AccountLogic::ESDKLoginType;

// The one return code that counts as success. Other codes double as text keys, which HandleRefusal
// shows to the player.
constexpr char kSuccess[] = "ACCOUNT_ERROR_OK";
constexpr char kResetPasswordTimeKey[] = "JAPANRESETPASSWORDTIME";
constexpr char kLicenseKey[] = "JAPAN_LICENSE";
constexpr float kRequestTimeout = 10;
// The names of these values are both the keys of m_LoginTypeIsBindDic and the members that
// ReadLinks looks for in a reply, so renaming one changes what is read from the server.
constexpr ESDKLoginType kPlatforms[] = {ESDKLoginType::None, ESDKLoginType::google, ESDKLoginType::faceBook,
                                        ESDKLoginType::twitter, ESDKLoginType::gamecenter};

void Toast(std::string_view key) { TipsToolPanel::Show(ToI18n(key), -1); }

// Reports a failed exchange to the SDK manager, which IsLoginAllowed asks before the next request.
// HandleSuccess reports the opposite.
void CountLoginFailure() {
  if (const Handle<SDKManager> sdk = SDKManager::Instance()) sdk->PreventionAvalancheLoginFail();
}

bool IsLoginAllowed() {
  const Handle<SDKManager> sdk = SDKManager::Instance();
  // Without an SDK manager there is nobody to hold requests back, so they are allowed.
  return !sdk || sdk->IsCanCallLogin();
}

// Rows of SettingLinkConfig, as OpenLicense looks them up.
constexpr int kUserLicenseRow = 3;
constexpr int kPrivacyLicenseRow = 4;

bool IsGoogleEdition() {
  const Handle<SDKManager> sdk = SDKManager::Instance();
  // Before there is a manager, the edition constant answers in its place.
  return (sdk ? sdk->SdkType : SDKManager::kEdition) == SDKManager::ESDKType::GoogleSDK;
}

/// The terms and the privacy policy are web pages.
void OpenLicense(int row) {
  const SettingLinkConfig* link = SettingLinkConfig::_()->GetData(row);
  if (!link) return;
  UtilGame::OpenNoticePanel(UtilNorra::IsIPhonePlatform() ? link->iOSLinkJP : link->androidLinkJP, false);
}

/// A file of this device that could not be written: the trouble is here, not on the server.
struct LocalFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// An account id is a few dozen bytes; a file far longer is not one.
constexpr int64_t kMaxAccountFileSize = 4096;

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
  // A missing member and one of another type both throw, and ActionJsonData turns that into a
  // general error message.
  if (!value || !value->IsString()) throw FormatError(Format("the reply has no \"{0}\"", key));
  return value->AsString();
}

/// The server time of the last password setting. A stored text that is no number, as a damaged profile may hold, counts
/// as none, rather than breaking off the start of the accounts or the set-up of the record panel that reads it.
int64_t StoredPasswordTime() {
  try {
    return UtilNorra::ReadPlayerPrefs<int64_t>(kResetPasswordTimeKey);
  } catch (const FormatError&) {
    return 0;
  }
}

/// The certificate's entry holds what the account file would: the length, then the text.
std::string ReadSealed(const std::string& sealed) {
  return UtilGame::readByte(engine::ByteView(reinterpret_cast<const uint8_t*>(sealed.data()), sealed.size()));
}

}  // namespace

void AccountLogic::OnAwake() {
  KeepAcrossSceneLoads();
  // Every platform in the list starts as unlinked, until a reply says otherwise.
  for (const ESDKLoginType platform : kPlatforms) m_LoginTypeIsBindDic[engine::EnumName(platform)] = false;
  fileName = engine::Folders::Persistent() + "/" + kAccountFileName;
  certPath = engine::Folders::Persistent() + "/" + kCertName;
  setPwdTime = StoredPasswordTime();
}

// Starts the sign-in with what this device holds. The id must be settled first: if it cannot be
// read or kept, no request goes out and the player is told why. The certificate may be empty.
void AccountLogic::TouchStartGame() {
  const std::optional<std::string> id = GetLocalAccount();
  if (!id) return ShowLocalTrouble();
  accountID = *id;
  // A certificate that a lost account file leaves behind is sent as ever: the server refuses it, and the player is
  // asked what to do, rather than given a new account in the place of one that it may yet sign in to.
  cert = GetLocalCert();
  RequestAccountInfo();
}

// Gives the id kept on this device, or makes and keeps a new one if there is no account file at
// all. Without a result, localTrouble says why, for ShowLocalTrouble. A file that exists but
// cannot be used is left untouched, as overwriting it would lose the id of an account that the
// server still holds.
std::optional<std::string> AccountLogic::GetLocalAccount() {
  localTrouble = LocalTrouble::None;
  // An attempt at a new account that was not finished is dropped here, though unkeptNewId stays
  // for a later StartAnew.
  isNewAccount = false;
  if (engine::File::IsLink(fileName)) {
    // It would name a file that is not this profile's, such as another user's account.
    Log::Error("The account file is a link to another place, so it is not followed");
    localTrouble = LocalTrouble::Damaged;
    return std::nullopt;
  }
  std::optional<engine::Bytes> content;
  // The size is asked before reading, so that an overlong file is not loaded into memory first.
  if (engine::File::Exists(fileName) && engine::File::Size(fileName) > kMaxAccountFileSize) {
    Log::Error("The account file is damaged: it is {} bytes long, so it is kept as it is",
               engine::File::Size(fileName));
    localTrouble = LocalTrouble::Damaged;
    return std::nullopt;
  }
  if (UtilGame::ReadFromFile(content, fileName)) {
    try {
      std::string id = UtilGame::readByte(*content);
      // Thrown as the same type that the damaged layout gives, so that one handler deals with
      // both.
      if (id.empty()) throw std::out_of_range("the account id is empty");
      return id;
    } catch (const std::out_of_range& error) {
      Log::Error("The account file is damaged, so it is kept as it is: {}", error.what());
      localTrouble = LocalTrouble::Damaged;
      return std::nullopt;
    }
  }
  // Reading failed although something is there, even if only a folder of that name. It must not be
  // taken for a first start, which would write a new id over it.
  if (engine::File::Exists(fileName) || engine::Directory::Exists(fileName)) {
    localTrouble = LocalTrouble::Unreadable;  // ReadFromFile has logged why.
    return std::nullopt;
  }
  // Kept before the server is asked: a first sign-in whose answer is lost, or whose certificate cannot be kept, is
  // tried again with the same id, whose account the server then certifies anew, rather than make one more.
  std::string id = NewAccountId();
  if (!UtilGame::WriteToFile(id, fileName)) {
    localTrouble = LocalTrouble::Unwritable;  // WriteToFile has logged why.
    return std::nullopt;
  }
  return id;
}

// Only a damaged file leads to the choice between a transfer and a new account. The other troubles
// may pass, so the player is just told and can try again.
void AccountLogic::ShowLocalTrouble() {
  switch (localTrouble) {
    case LocalTrouble::Damaged: return OfferWaysBack("ACCOUNT_FILE_DAMAGED");
    case LocalTrouble::Unwritable: return Confirm("ACCOUNT_CANNOT_KEEP", nullptr);
    default: return Confirm("ACCOUNT_FILE_UNREADABLE", nullptr);
  }
}

// Offers two ways on when the present account cannot sign in: the first button opens the transfer
// form, the second leads to a new account. The second asks once more before StartAnew, because
// that replaces the account this device uses.
void AccountLogic::OfferWaysBack(std::string_view textKey) {
  DialogPanel::Show(
      ToI18n(textKey), ToI18n("_txt_transfer_account"), ToI18n("ACCOUNT_NEW"),
      [] {
        // Looked up when the button is pressed, as the panel may have closed in the meantime.
        if (const Handle<LoginPanel> panel = CBGameUIManager::Instance()->GetPanel<LoginPanel>()) {
          panel->JapanPassword->SetActive(true);
        }
      },
      [] {
        DialogPanel::Show(
            ToI18n("ACCOUNT_NEW_CONFIRM"), ToI18n("common-ok"), ToI18n("ACCOUNT_KEEP"),
            [] { AccountLogic::Instance()->StartAnew(); }, nullptr, "");
      },
      "");
}

// Asks the server for an account under a new id. Nothing of the old account is moved on disk until
// the answer arrives and KeepNewAccount runs, so a lost answer leaves the files as they were.
void AccountLogic::StartAnew() {
  // Asked first, so that a device that could not keep the new account still has the present one as it was.
  if (!CanKeepAccount()) return Confirm("ACCOUNT_CANNOT_KEEP", nullptr);
  // Asked again after an answer that was lost or could not be kept, the same id goes, and makes no second account.
  if (unkeptNewId.empty()) unkeptNewId = NewAccountId();
  accountID = unkeptNewId;
  // The old certificate belongs to the old id. Left in place, it would be sent along with the new
  // one.
  cert.clear();
  // Makes HandleSuccess take the path that sets the old account file aside instead of writing over
  // it.
  isNewAccount = true;
  RequestAccountInfo();
}

// Gives the certificate from the credential store, or else from the plain file of an earlier
// installation, which it moves into the store on the way. Empty text means that there is none to
// use. A damaged entry in the store also gives empty text, without a look at the plain file.
std::string AccountLogic::GetLocalCert() {
  if (const std::optional<std::string> sealed = engine::CredentialStore::Read(kCertName)) {
    try {
      return ReadSealed(*sealed);
    } catch (const std::out_of_range&) {
      Log::Error("The stored certificate is damaged");
      return {};
    }
  }
  const std::string& plainFile = certPath;
  if (engine::File::IsLink(plainFile)) {
    // It would name a file that is not this profile's, which would go to the account server as the certificate.
    Log::Error("The certificate of an earlier installation is a link to another place, so it is not followed");
    return {};
  }
  std::optional<engine::Bytes> content;
  if (!UtilGame::ReadFromFile(content, plainFile)) return {};
  try {
    // Parsed before the move, so that a damaged file is not carried into the store.
    const std::string certificate = UtilGame::readByte(*content);
    // The bytes go in unparsed, length included, because ReadSealed expects that layout. The file
    // is deleted only after the write: if the write throws, the file is still there for the next
    // start.
    engine::CredentialStore::Write(kCertName, std::string(content->begin(), content->end()));
    UtilGame::DeleteFile(plainFile);
    return certificate;
  } catch (const std::exception& error) {
    Log::Error("The certificate of an earlier installation could not be moved: {}", error.what());
    return {};
  }
}

// Forgets the account on this device. The plain certificate file has to go as well, or
// GetLocalCert would move it back into the store. The next GetLocalAccount then finds no file and
// makes a new id.
void AccountLogic::ClearLocalAccount() {
  UtilGame::DeleteFile(fileName);
  UtilGame::DeleteFile(certPath);
  engine::CredentialStore::Delete(kCertName);
}

// Tries out whether an account could be stored, without touching the one that is there: it writes
// and deletes an empty file beside the account file, then asks the credential store. It is called
// before requests whose answer would have to be kept.
bool AccountLogic::CanKeepAccount() const {
  const std::string probe = fileName + ".probe";
  try {
    engine::File::WriteAllBytes(probe, {}, engine::File::Access::OwnerOnly);
    engine::File::Delete(probe);
  } catch (const engine::IoError& error) {
    Log::Error("The account file cannot be written: {}", error.what());
    return false;
  }
  return engine::CredentialStore::CanWrite();
}

// Stores a new account in place of the old one and throws LocalFileError if that fails. The steps
// are to move the old file aside, to save the new id and certificate, and on failure to delete the
// new file and move the old one back.
void AccountLogic::KeepNewAccount(const std::string& certificate) {
  // The old id is kept beside the new one's file: the server still holds its account.
  std::optional<std::string> aside;
  if (engine::File::IsLink(fileName) || engine::File::Exists(fileName) || engine::Directory::Exists(fileName)) {
    aside = fileName + "." + DateTime::Now().ToString("yyyyMMddHHmmss") + ".old";
    try {
      // This has to come before SaveAccount, which writes to the same path. If the move fails,
      // nothing has changed yet.
      engine::File::Move(fileName, *aside);
    } catch (const engine::IoError& error) {
      throw LocalFileError(Format("the account file could not be set aside: {0}", error.what()));
    }
  }
  if (SaveAccount(accountID, certificate)) {
    isNewAccount = false;
    // Cleared only now that the id is on disk. Until then a repeated StartAnew must find it and
    // send the same id.
    unkeptNewId.clear();
    return;
  }
  try {
    // SaveAccount may have written the new id before the certificate failed, so that file is
    // removed before the old one returns to its place.
    engine::File::Delete(fileName);
    if (aside) engine::File::Move(*aside, fileName);
  } catch (const engine::IoError& error) {
    Log::Error("The account file could not be put back: {}", error.what());
  }
  // Thrown even when the old file is back, so that HandleSuccess stops before it adopts the
  // certificate and goes on to sign in.
  throw LocalFileError("the new account could not be kept");
}

// Replaces the id and certificate on this device, or throws LocalFileError after trying to restore
// the account file. The old content is read into memory beforehand, since SaveAccount writes over
// the file. If there was none to read, putting back means deleting the file.
void AccountLogic::KeepAccount(const std::string& id, const std::string& certificate) {
  std::optional<engine::Bytes> before;
  if (!engine::File::IsLink(fileName)) UtilGame::ReadFromFile(before, fileName);
  if (SaveAccount(id, certificate)) return;
  try {
    // The certificate that was there is still there, since a write that fails leaves the old entry whole.
    if (before) {
      engine::File::WriteAllBytes(fileName, *before, engine::File::Access::OwnerOnly);
    } else {
      engine::File::Delete(fileName);
    }
  } catch (const engine::IoError& error) {
    Log::Error("The account file could not be put back: {}", error.what());
  }
  throw LocalFileError("the account could not be kept");
}

// Writes the id first and the certificate second. On false the id may already be on disk without
// its certificate, which is why both callers then put the old file back.
bool AccountLogic::SaveAccount(const std::string& id, const std::string& certificate) {
  if (!UtilGame::WriteToFile(id, fileName)) return false;
  std::string sealed;
  // The same layout as the account file: the length in groups of seven bits, then the text.
  for (size_t length = certificate.size();; length >>= 7) {
    // The low seven bits go first, and the top bit says that another group follows. A length of
    // 300 gives 0xAC (44 with the top bit set) and then 0x02. A length below 128 takes one byte,
    // and an empty certificate is a single zero byte.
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

// Needs no token: the address is made from accountID and cert alone, so both must be set before
// the call.
void AccountLogic::RequestAccountInfo() {
  m_bindType = EBindAccountType::AccountInfo;
  CallBackActionAccount("");
}

// Sends the operation recorded in m_bindType. What the token means depends on that operation: a
// platform's sign-in token for linking, unlinking and finding an account, a password for setting
// one or for a transfer. If logins are being held back, it returns without a message.
void AccountLogic::CallBackActionAccount(const std::string& token) {
  // Address, operation and platform are fixed together here, so a later operation that changes the
  // members does not affect how this reply is handled.
  Request request{RequestUrl(m_bindType, token), m_bindType, m_SdkLoginType};
  if (!IsLoginAllowed()) return;
  // The server would issue a certificate, and for a new id make an account, that this device could not keep.
  const bool bringsCertificate = request.operation == EBindAccountType::AccountID ||
                                 request.operation == EBindAccountType::InheritAccount ||
                                 (request.operation == EBindAccountType::AccountInfo && cert.empty());
  if (bringsCertificate && !CanKeepAccount()) return Confirm("ACCOUNT_CANNOT_KEEP", nullptr);
  CoroutineMgr::Instance()->MyStartCoroutine(RequestAccountBind(std::move(request)));
}

// Has the player sign in to the platform first; the operation itself is sent once a token is
// there. Without an SDK manager only the two members change.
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
  // Reached only by a value outside the enumeration, since the cases above all return.
  return {};
}

// Fills the numbered places of an address: first the signed values, then the signature, then the
// carried values, which the signature does not cover. With the values A and B and the carried
// value C, {0} is A, {1} is B, {2} is the MD5 digest of "AB" followed by the key, and {3} is C.
std::string AccountLogic::SignedAddress(const std::string& pattern, const std::vector<std::string>& values,
                                        const std::vector<std::string>& carried) const {
  std::string signedText;
  std::vector<std::string> escaped;
  for (const std::string& value : values) {
    // The signature is taken over the raw values in this order, while the address gets them
    // escaped. Swapping either would give a signature that no longer fits.
    signedText += value;
    escaped.push_back(engine::Encoding::EscapeUrl(value));
  }
  escaped.push_back(MD5HashGenerator::GenerateKeyFromString(signedText + PlatformSettings::Instance().accountSignKey));
  for (const std::string& value : carried) escaped.push_back(engine::Encoding::EscapeUrl(value));
  std::string address = pattern;
  // The doubled braces stand for literal ones, so index 0 gives the text "{0}" to look for.
  for (size_t i = 0; i < escaped.size(); ++i) address = ReplaceAll(address, Format("{{{0}}}", i), escaped[i]);
  return address;
}

// A link and an unlink carry the account's certificate too. Without it anyone who knew an account's id, which is no
// secret, could link a platform sign-in of their own to it and then take the account through that sign-in. The service
// checks the certificate against the account; the signature covers the values it always did.
std::string AccountLogic::AccountBindUrl(const std::string& token) const {
  // Places {0} to {2} take the id, the token and the platform's name, {3} the signature and {4}
  // the certificate.
  return SignedAddress(GlobalDesignConfig::Japan_AccountBindUrl().value_or(""),
                       {accountID, token, engine::EnumName(m_SdkLoginType)}, {cert});
}

std::string AccountLogic::AccountUnBindUrl(const std::string& token) const {
  return SignedAddress(GlobalDesignConfig::Japan_AccountUnBindUrl().value_or(""),
                       {accountID, token, engine::EnumName(m_SdkLoginType)}, {cert});
}

std::string AccountLogic::GetAccountIDUrl(const std::string& token) const {
  // No account id is sent, as the platform's token is what identifies the account. The reply names
  // the id, and AdoptAccount takes it over.
  return SignedAddress(GlobalDesignConfig::Japan_GetAccountIDUrl().value_or(""),
                       {token, engine::EnumName(m_SdkLoginType)});
}

std::string AccountLogic::GetAccountInfoUrl() const {
  // Here the certificate is one of the signed values, at {1}, and the signature follows at {2}.
  // For an account that StartAnew has just begun, the certificate is empty.
  return SignedAddress(GlobalDesignConfig::Japan_GetAccountInfo().value_or(""), {accountID, cert});
}

std::string AccountLogic::ReSetAccountInfo(const std::string& password) const {
  // The certificate is signed here too, so the signature moves to {3}.
  return SignedAddress(GlobalDesignConfig::Japan_ReSetAccountInfo().value_or(""), {accountID, password, cert});
}

std::string AccountLogic::InheritAccount(const std::string& password) const {
  // The code and the password take the place of an account id. The code must be set before the
  // address is built.
  return SignedAddress(GlobalDesignConfig::Japan_InheritAccount().value_or(""), {inheritCode, password});
}

// Repeats the address's query as form fields: "page?a=1&b=2" gives the fields a and b. An address
// without a question mark gives an empty form.
engine::HttpForm AccountLogic::GetForm(const std::string& address) {
  engine::HttpForm form;
  const size_t start = address.find('?');
  if (start == std::string::npos) return form;
  for (const auto& [name, value] : UtilGame::GetQueryString(std::string_view(address).substr(start), true))
    form.emplace_back(name, value);
  return form;
}

// Posts one request and passes on the reply. The request is taken by value because the coroutine
// goes on after its caller has returned, when a reference would point to nothing. Both ways out
// hide the busy panel, which would otherwise stay up.
Routine AccountLogic::RequestAccountBind(Request request) {
  PlayerNetWorkBusying::Show(true);
  const auto exchange = engine::HttpRequest::Post(request.address, GetForm(request.address));
  exchange->SetTimeout(kRequestTimeout);
  exchange->Send();
  co_await exchange->Finished();
  const int status = exchange->ResponseCode();
  // Integer division keeps the first digit: 204 gives 2 and passes, while 302 gives 3 and counts
  // as a failure.
  if (exchange->IsNetworkError() || status / 100 != 2) {
    Log::Error("The account operation {} failed with status {}: {}", engine::EnumName(request.operation), status,
               exchange->Error());
    Toast("BindSDkAccount_Network_Error");
    CountLoginFailure();
    PlayerNetWorkBusying::Hide();
    co_return;
  }
  PlayerNetWorkBusying::Hide();
  // The request's own operation and platform are used, as the members may by now belong to a later
  // one.
  ActionJsonData(exchange->Text(), request.operation, request.platform);
}

// Sorts a reply into three outcomes: success, a refusal by the server, or an exception. The
// handlers may throw at any step, so a member that is missing ends the operation here and not in
// the coroutine.
void AccountLogic::ActionJsonData(const std::string& reply, EBindAccountType operation, ESDKLoginType platform) {
  try {
    const engine::Data answer = engine::Json::Parse(reply);
    const std::string retcode = Member(answer, "retcode");
    if (retcode != kSuccess) {
      HandleRefusal(retcode, platform);
      return;
    }
    HandleSuccess(answer, operation, platform);
  } catch (const LocalFileError& error) {
    // Caught ahead of the general case, because LocalFileError is a std::exception too. The server
    // did its part, so this does not count as a login failure.
    Log::Error("The account server's reply to {} could not be kept: {}", engine::EnumName(operation), error.what());
    Confirm("ACCOUNT_NOT_KEPT", nullptr);
  } catch (const std::exception& error) {
    Log::Error("The account server's reply to {} could not be used: {}", engine::EnumName(operation), error.what());
    Toast("ERR_INTERNAL");
    CountLoginFailure();
  }
}

// Shows a refusal by its code. Only the last branch counts as a login failure. A platform account
// that is linked elsewhere is signed out, and an invalid certificate lets the player choose how to
// go on.
void AccountLogic::HandleRefusal(const std::string& retcode, ESDKLoginType platform) {
  if (retcode == "ACCOUNT_PLAT_DUPLICATE") {
    static_cast<void>(platform);
    SignOutOfPlatform();
    Toast(retcode);
  } else if (retcode == "ACCOUNT_ERROR_CERT_INVALID") {
    // The account is still the server's, and this device may yet bring it back: nothing of it is deleted here.
    // Sent without a certificate, the account was refused for want of the one that this device has lost.
    OfferWaysBack(cert.empty() ? "ACCOUNT_CERT_DAMAGED" : retcode);
  } else {
    Toast(retcode);
    CountLoginFailure();
  }
}

// Carries out what a successful reply means for each operation. Storing comes before the display
// and the next request, since it throws on failure and then nothing after it must run. The success
// is reported to the SDK manager only at the end, so an operation that threw is not counted.
void AccountLogic::HandleSuccess(const engine::Data& reply, EBindAccountType operation, ESDKLoginType platform) {
  switch (operation) {
    case EBindAccountType::Bind:
      SetLinked(platform, true);
      Confirm("BindSDkAccount", nullptr);
      AccountBindState();
      break;
    case EBindAccountType::UnBind:
      SetLinked(platform, false);
      Confirm("UnBindSDkAccount", nullptr);
      SignOutOfPlatform();
      AccountBindState();
      break;
    case EBindAccountType::AccountID: {
      // If this throws, the platform is not marked as linked and the old account stays in use.
      AdoptAccount(reply);
      SetLinked(platform, true);
      if (const Handle<LoginPanel> panel = CBGameUIManager::Instance()->GetPanel<LoginPanel>()) {
        panel->JapanTips->SetActive(false);
        panel->JapanLoginType->SetActive(false);
      }
      ShowCodeOnLoginPanel();
      // The sign-in starts over from the stored account: TouchStartGame reads back what
      // AdoptAccount has just kept, then asks for the account's information.
      Confirm("InheritSDkAccount", [] { AccountLogic::Instance()->TouchStartGame(); });
      break;
    }
    case EBindAccountType::AccountInfo: {
      showaccount = Member(reply, "showaccount");
      const std::string certificate = Member(reply, "cert");
      // Has to run before RenewDesktopToken, which decides by whether the google platform is
      // linked.
      ReadLinks(reply);
      if (isNewAccount) {
        KeepNewAccount(certificate);
        cert = certificate;
      } else if (!certificate.empty() && certificate != cert) {
        // Written only if the server issued a different certificate. An empty one in the reply
        // leaves the present one in use.
        KeepAccount(accountID, certificate);
        cert = certificate;
      }
      ShowCodeOnLoginPanel();
      AccountBindState();
      RenewDesktopToken();
      RequestDefaultServerInfo();
      break;
    }
    case EBindAccountType::ReSetAccountInfo:
      // The server's clock is used because CountDown compares against it. The value is also
      // written to the preferences, so that the lock outlasts a restart.
      setPwdTime = PlayerResources::Instance()->CurServerTime();
      UtilNorra::WritePlayerPrefs(kResetPasswordTimeKey, setPwdTime);
      if (const Handle<RecordPanel> record = CBGameUIManager::Instance()->GetPanel<RecordPanel>()) {
        record->JapanPasswordYesPanel->SetActive(true);
        record->JapanPasswordPanel->SetActive(false);
        record->inputAccountID->SetText(showaccount);
        record->inputAccountID->SetInteractable(false);
      }
      break;
    case EBindAccountType::InheritAccount: {
      AdoptAccount(reply);
      ReadLinks(reply);
      ShowCodeOnLoginPanel();
      if (const Handle<LoginPanel> panel = CBGameUIManager::Instance()->GetPanel<LoginPanel>()) {
        panel->JapanPassword->SetActive(false);
      }
      // Unlike the sign-in through a platform, this goes on with the id and certificate already in
      // memory, as the links came with this very reply.
      Confirm("ACCOUNT_Success_ACCOUNT_INVALID", [] {
        AccountLogic::Instance()->AccountBindState();
        AccountLogic::Instance()->RequestDefaultServerInfo();
      });
      break;
    }
  }
  if (const Handle<SDKManager> sdk = SDKManager::Instance()) sdk->PreventionAvalancheLoginSuccess();
}

// Takes over the account that a reply names. All three members are read before anything changes,
// and the account is stored before the fields are set, so a failure at any step leaves the id, the
// code and the certificate in memory as they were.
void AccountLogic::AdoptAccount(const engine::Data& reply) {
  const std::string id = Member(reply, "account");
  const std::string certificate = Member(reply, "cert");
  // Without a certificate the new id could never sign in, so the old account stays.
  if (certificate.empty()) throw FormatError("the reply names an account without a certificate");
  const std::string code = Member(reply, "showaccount");
  KeepAccount(id, certificate);
  accountID = id, showaccount = code, cert = certificate;
  // The account now in use came from the server, so a new one that was begun earlier must not
  // steer the next reply into KeepNewAccount.
  isNewAccount = false;
}

// Gives a desktop of the google edition a fresh machine token after a sign-in. If the account is
// linked to google, the server has to learn the new token first, or this device would hold one
// that the account does not know. Otherwise it is kept at once.
void AccountLogic::RenewDesktopToken() {
  if (!IsGoogleEdition() || !DesktopNative::SignsInWithMachineToken()) return;
  std::string token = DesktopNative::NewAccountToken();
  if (IsBound(ESDKLoginType::google)) {
    CoroutineMgr::Instance()->MyStartCoroutine(LinkDesktopToken(std::move(token)));
    return;
  }
  KeepDesktopToken(token);
}

// Links the new token in the background: no busy panel and no message, and a failure is only
// logged. The token is taken by value, as the coroutine goes on after its caller has returned.
Routine AccountLogic::LinkDesktopToken(std::string token) {
  // Built here and not by AccountBindUrl, which would put in m_SdkLoginType, the platform of the
  // player's last operation.
  const std::string address = SignedAddress(GlobalDesignConfig::Japan_AccountBindUrl().value_or(""),
                                            {accountID, token, engine::EnumName(ESDKLoginType::google)}, {cert});
  const auto exchange = engine::HttpRequest::Post(address, GetForm(address));
  exchange->SetTimeout(kRequestTimeout);
  exchange->Send();
  co_await exchange->Finished();
  // Stays empty if no usable response came, which the warning below tells apart from a refusal and
  // from an unreadable answer.
  std::string retcode;
  if (!exchange->IsNetworkError() && exchange->ResponseCode() / 100 == 2) {
    try {
      retcode = Member(engine::Json::Parse(exchange->Text()), "retcode");
    } catch (const std::exception&) {
      retcode = "an unreadable answer";
    }
  }
  if (retcode != kSuccess) {
    // The old token stays linked, and this device signs in with it, until a later start links the new one.
    Log::Warning("The account could not be linked to this desktop's own token: {}",
                 retcode.empty() ? "no answer" : retcode);
    co_return;
  }
  // Kept only once the server has accepted the link, so that the stored token and the linked one
  // change together.
  KeepDesktopToken(token);
}

void AccountLogic::KeepDesktopToken(const std::string& token) {
  try {
    DesktopNative::KeepAccountToken(token);
  } catch (const engine::IoError& error) {
    // The sign-in does not depend on this write, so a failure is logged and the rest goes on.
    Log::Warning("This desktop's own token could not be kept: {}", error.what());
  }
}

void AccountLogic::ReadLinks(const engine::Data& reply) {
  for (const ESDKLoginType platform : kPlatforms) {
    const engine::Data* value = reply.Find(engine::EnumName(platform));
    // Text that is not empty means linked; empty text or another type means unlinked. A platform
    // that the reply leaves out keeps the state it had.
    if (value) SetLinked(platform, value->IsString() && !value->AsString().empty());
  }
}

void AccountLogic::SetLinked(ESDKLoginType platform, bool linked) {
  m_LoginTypeIsBindDic[engine::EnumName(platform)] = linked;
}

bool AccountLogic::IsBound(ESDKLoginType platform) const {
  const auto found = m_LoginTypeIsBindDic.find(engine::EnumName(platform));
  // A platform without an entry counts as unlinked. The lookup adds nothing to the map, which a
  // const method could not do.
  return found != m_LoginTypeIsBindDic.end() && found->second;
}

// Signs out of the platform that belongs to the edition, google or else gamecenter, whichever
// platform the operation was about.
void AccountLogic::SignOutOfPlatform() {
  const Handle<SDKManager> sdk = SDKManager::Instance();
  if (!sdk) return;
  const bool isGoogle = sdk->SdkType == SDKManager::ESDKType::GoogleSDK;
  sdk->Bridge().Logout(isGoogle ? ESDKLoginType::google : ESDKLoginType::gamecenter);
}

// Hands the account to the network session, the id as user name and the certificate as access
// token, and then asks for the default server. Both members must be final by now, as they are read
// here.
void AccountLogic::RequestDefaultServerInfo() {
  LoginUserData& user = PlayerNetWork::Instance()->UserData();
  user.logintype = LoginType::User;
  user.SetAccountPID(std::string(PlayerNetWork::AccountPID_Japan));
  user.username = accountID;
  user.AccessToken = cert;
  CoroutineMgr::Instance()->MyStartCoroutine(LoginPanel::RequestDefaultServerInfo());
}

// Sets up the login panel. Without the panel it only opens the window, so another call is needed
// once the panel is there.
void AccountLogic::InheritloginLogic() {
  const Handle<LoginPanel> panel = CBGameUIManager::Instance()->GetPanel<LoginPanel>();
  if (!panel) {
    CBGameUIManager::Instance()->OpenWindow<LoginPanel>();
    return;
  }
  loginPanel = panel;
  // Without an action to follow, this only shows the licence to a player who has not accepted it
  // yet.
  ShowLicenseDialog(nullptr);
  if (IsGoogleEdition()) {
    panel->btnGoogleLogin->Source()->SetActive(true);
  } else {
    panel->btnGameCenterLogin->Source()->SetActive(true);
    IOSIAPMono::GameCenterInit();
  }
  panel->JapanLoginPanel->SetActive(true);
  // Gives the old value while setting the flag, so the hints and click actions below are added on
  // the first pass only. What stands above runs on each call.
  if (std::exchange(m_init, true)) return;
  ShowHintWhileEmpty(panel->inputInheritCode, "_txt_LoginPanel_Textdefault_1");
  ShowHintWhileEmpty(panel->inputInheritPassword, "_txt_LoginPanel_Textdefault");
  panel->btninheritCode->AddClickEvent([panel] { panel->JapanPassword->SetActive(true); });
  for (const Handle<CBBridgeButton>& close : {panel->btnJapanCancelinheritCode, panel->btnJapanCloselinheritCode}) {
    close->AddClickEvent([panel] { panel->JapanPassword->SetActive(false); });
  }
  panel->btnInheritAccount->AddClickEvent([panel] { panel->JapanLoginType->SetActive(true); });
  panel->JapanTipsBtnMask->AddClickEvent([panel] { panel->JapanLoginType->SetActive(false); });
  panel->btnJapanCancel->AddClickEvent([panel] { panel->JapanTips->SetActive(false); });
  panel->btnJapanInheritStartGame->AddClickEvent([panel] {
    const Handle<AccountLogic> accounts = AccountLogic::Instance();
    // The operation and the code must be in place before the last call, which builds the address
    // from them. The password goes in as the token.
    accounts->m_bindType = EBindAccountType::InheritAccount;
    accounts->SetInheritCode(panel->inputInheritCode->GetText());
    accounts->CallBackActionAccount(panel->inputInheritPassword->GetText());
  });
  panel->BtnJapanTouchStartGame->AddClickEvent(
      [this] { ShowLicenseDialog(Bind(this, &AccountLogic::TouchStartGame)); });
  panel->btnJapanConfirm->AddClickEvent([this] {
    if (const Handle<SDKManager> sdk = SDKManager::Instance()) sdk->Bridge().Logout(ESDKLoginType::google);
    RequestAccount(ESDKLoginType::google, EBindAccountType::AccountID);
  });
  // The player has to confirm a notice before the platform sign-in starts.
  panel->btnGameCenterLogin->AddClickEvent([this] {
    DialogPanel::Show(ToI18n("_txt_LoginPanel_GameCenterLoginTips"), ToI18n("common-ok"), std::nullopt,
                      Bind(this, [this] { RequestAccount(ESDKLoginType::gamecenter, EBindAccountType::AccountID); }),
                      nullptr, "");
  });
  // Only opens the notice panel. The request itself starts from that panel's confirm button,
  // btnJapanConfirm.
  panel->btnGoogleLogin->AddClickEvent([panel] {
    panel->JapanTips->SetActive(true);
    panel->JapanLoginType->SetActive(false);
  });
}

// Sets up the record panel for linking platforms and setting the transfer password. As with the
// login panel, a call without the panel only opens the window.
void AccountLogic::BindingAccount() {
  const Handle<RecordPanel> record = CBGameUIManager::Instance()->GetPanel<RecordPanel>();
  if (!record) {
    CBGameUIManager::Instance()->OpenWindow<RecordPanel>();
    return;
  }
  ShowHintWhileEmpty(record->inputInheritPassword, "_txt_RecordPanel_Text_(1)");
  ShowHintWhileEmpty(record->inputInheritPasswordAgain, "_txt_RecordPanel_Text_(2)");
  record->btnJapanRightClose->AddClickEvent([record] { record->JapanPasswordPanel->SetActive(false); });
  for (const Handle<CBBridgeButton>& close : {record->btnJapanRightCloseFinish, record->btnJapanConfirm}) {
    close->AddClickEvent([record] { record->JapanPasswordYesPanel->SetActive(false); });
  }
  record->btnconnect->AddClickEvent([record] { record->JapanPasswordPanel->SetActive(true); });
  record->btnJapanCopyCode->AddClickEvent([record] {
    ClipboardManager::CopyToClipboard(record->inputAccountID->GetText());
    PopTipsPanel::Show(ToI18n("CopySuccess"), {});
  });
  record->btnJapanSetingPass->AddClickEvent([this, record] {
    SetPassword(record->inputInheritPassword->GetText(), record->inputInheritPasswordAgain->GetText());
  });
  record->btnBindAccount->AddClickEvent(Bind(this, &AccountLogic::AccountBindState));
  record->btnMask->AddClickEvent([record] { record->JapanBindType->SetActive(false); });
  record->btnGameCenterBind->AddClickEvent([this] {
    DialogPanel::Show(ToI18n("_txt_LoginPanel_GameCenterLoginTips"), ToI18n("common-ok"), std::nullopt,
                      Bind(this, [this] { ToggleLink(ESDKLoginType::gamecenter); }), nullptr, "");
  });
  record->btnGoogleBind->AddClickEvent(Bind(this, [this] { ToggleLink(ESDKLoginType::google); }));
  (IsGoogleEdition() ? record->btnGoogleBind : record->btnGameCenterBind)->Source()->SetActive(true);
  // AccountBindState does nothing while this panel is inactive, so the link button depends on it.
  record->JapanBindPanel->SetActive(true);
  setPwdTime = StoredPasswordTime();
  // Set before the countdown starts, since CountDown reads the panel from this member.
  recordPanelPanel = record;
  StartRoutine(CountDownEverySecond(record));
}

void AccountLogic::ToggleLink(ESDKLoginType platform) {
  // The same button links and unlinks, depending on the state last heard from the server.
  RequestAccount(platform, IsBound(platform) ? EBindAccountType::UnBind : EBindAccountType::Bind);
}

// Checks a new transfer password and sends it. True means that it passed the checks here, not that
// the server has accepted it: that is known when HandleSuccess shows the confirmation.
bool AccountLogic::SetPassword(const std::string& password, const std::string& repeated) {
  // Four to twelve lower-case letters or digits: "abc1" passes, while "abc" is too short and
  // "Abc1" has a capital. Being static, the pattern is compiled once.
  static const std::regex kPassword("^[a-z0-9]{4,12}$");
  if (!std::regex_match(password, kPassword)) {
    Toast("_txt_RecordPanel_TextMeshPro_Text_2");
    return false;
  }
  if (password != repeated) {
    Toast("_txt_RecordPanel_yingji_pwd_error");
    return false;
  }
  m_bindType = EBindAccountType::ReSetAccountInfo;
  CallBackActionAccount(password);
  return true;
}

// Writes a time as hours, minutes and seconds. 3725 seconds give "1:02:05": one hour, then 125
// left over, which make 2 minutes and 5 seconds. Only zero hours are padded, so 59 gives
// "00:00:59", and hours run on past a day: 90000 gives "25:00:00".
std::string AccountLogic::LockTimeLeft(int64_t seconds) {
  const int64_t hours = seconds / 3600;
  return Format("{0}:{1:00}:{2:00}", hours == 0 ? std::string("00") : std::to_string(hours), seconds % 3600 / 60,
                seconds % 60);
}

// Shows whether the password can be set again yet. While the lock lasts, the button is disabled
// and the time left is shown.
void AccountLogic::CountDown() {
  const Handle<RecordPanel> record = recordPanelPanel;
  if (!record) return;
  // The lock ends fixedTime after the last setting, by the server's clock: 100 seconds after the
  // setting, fixedTime less 100 remain. Zero or less means unlocked.
  const int64_t left = fixedTime + setPwdTime - PlayerResources::Instance()->CurServerTime();
  const bool isLocked = left > 0;
  record->btnJapanSetingPass->GetButton()->SetInteractable(!isLocked);
  record->txtJapanTitme->Source()->SetActive(isLocked);
  record->txtJapanSetingPass->SetText(
      ToI18n(isLocked ? "_txt_RecordPanel_TextMeshPro_Text_3" : "_txt_RecordPanel_TextMeshPro_Text_0_0"));
  if (isLocked) record->txtJapanTitme->SetText(LockTimeLeft(left));
}

Routine AccountLogic::CountDownEverySecond(Handle<RecordPanel> record) {
  // The handle is tested again after each wait, so the loop ends once the panel is gone.
  while (record) {
    CountDown();
    co_await engine::Seconds(1);
  }
}

// Brings the link buttons in line with the known links. Outside a record panel whose link section
// is showing it does nothing, so HandleSuccess can call it after a sign-in on the login panel too.
void AccountLogic::AccountBindState() {
  const Handle<RecordPanel> record = CBGameUIManager::Instance()->GetPanel<RecordPanel>();
  if (!record || !record->JapanBindPanel->IsActiveSelf()) return;
  record->JapanBindType->SetActive(true);
  struct Link {
    ESDKLoginType platform;
    Handle<CBBridgeButton> button;
    Handle<CBBridgeLabel> label;
    std::string_view linkedKey;
    std::string_view unlinkedKey;
  };
  for (const Link& link : {Link{ESDKLoginType::google, record->btnGoogleBind, record->txtGoogleBind,
                                "_txt_RecordPanel_unBind_google", "_txt_RecordPanel_Bind_google"},
                           Link{ESDKLoginType::twitter, record->btnTwitterBind, record->txtTwitter,
                                "_txt_RecordPanel_unBind_twitter", "_txt_RecordPanel_Bind_twitter"},
                           Link{ESDKLoginType::gamecenter, record->btnGameCenterBind, record->txtGameCenterBind,
                                "_txt_RecordPanel_unBind_gameCenter", "_txt_RecordPanel_Bind_gameCenter"}}) {
    const bool linked = IsBound(link.platform);
    const Handle<Transform> mark = UtilNorra::GetChildBone(link.button->Source()->GetTransform(), "Image");
    if (mark) mark->GetGameObject()->SetActive(linked);
    // A linked platform gets the wording for unlinking, because that is what its button does next,
    // as ToggleLink decides.
    link.label->SetText(ToI18n(linked ? link.linkedKey : link.unlinkedKey));
  }
}

// Clears a field's hint when the field is selected, and brings it back if editing ends with
// nothing typed. A field without a "txtTips" child that has a text is left alone.
void AccountLogic::ShowHintWhileEmpty(Handle<engine::InputField> field, const std::string& hintKey) {
  const Handle<Transform> tips = UtilNorra::GetChildBone(field->GetTransform(), "txtTips");
  const Handle<engine::Text> hint = tips ? tips->GetComponent<engine::Text>() : nullptr;
  if (!hint) return;
  field->onSelect.Add([hint](const std::string&) {
    // The hint is tested again at each event, since the field's objects may be gone by then.
    if (hint) hint->SetText("");
  });
  field->onEndEdit.Add([hint, hintKey](const std::string& text) {
    if (hint && text.empty()) hint->SetText(ToI18n(hintKey));
  });
}

void AccountLogic::ShowCodeOnLoginPanel() const {
  const Handle<LoginPanel> panel = CBGameUIManager::Instance()->GetPanel<LoginPanel>();
  if (panel) {
    panel->txtAccountID->SetText(_ToI18nFormate("_txt_JAPAN_TXTACCOUNTID", showaccount));
  }
}

// Runs the action at once if the licence has been accepted on this device, and otherwise only when
// the player accepts. Refusing closes the dialog and drops the action, so the question returns
// next time. Without a login panel there is nowhere to ask, and the action does not run.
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
    // Saved before the action runs, so that the acceptance is on record whatever the action does.
    engine::Preferences::Save();
    panel->rtfmJPLicense->SetActive(false);
    if (callback) callback();
  });
  panel->btnJPUserLicense->ClearAllEvents();
  panel->btnJPPrivacyLicense->ClearAllEvents();
  panel->btnJPUserLicense->AddClickEvent([] { OpenLicense(kUserLicenseRow); });
  panel->btnJPPrivacyLicense->AddClickEvent([] { OpenLicense(kPrivacyLicenseRow); });
}

}  // namespace vorda
