#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/singleton/singleton_mono.h"
#include "engine/io/http_request.h"
#include "platform/sdk/sdk_manager.h"

namespace engine {
class InputField;
}

namespace vorda {

class LoginPanel;
class RecordPanel;

/// The account server of the editions that sign in through the store platforms. Every device gets an account with no
/// input: an id made here and a certificate that the server issues for it. A transfer password carries the account to
/// another device, and a platform sign-in can be linked to it to regain it.
///
/// Each operation is one form POST to an address from the design constants, signed with the deployment's key; the
/// answer is JSON whose "retcode" is "ACCOUNT_ERROR_OK" or an error code that is also a text key. The certificate lives
/// only in the protected credential store, and no address, certificate, token or password reaches the log.
class AccountLogic : public SingletonMono<AccountLogic> {
 public:
  using ESDKLoginType = SDKManager::ESDKLoginType;

  enum class EBindAccountType : int32_t { Bind, UnBind, AccountID, AccountInfo, ReSetAccountInfo, InheritAccount };

  /// Under the persistent folder; the certificate's is its name in the credential store.
  static constexpr char kAccountFileName[] = "LoginAccountConfig.bytes";
  static constexpr char kCertName[] = "Cert.bytes";

  void OnAwake() override;

  /// Signs in with this device's account, making one when there is none.
  void TouchStartGame();
  /// Makes an id when there is none, and keeps it at once. Nothing, logged, when the file cannot be read, or is
  /// damaged: it may still hold the player's account, so it is never replaced unless she asks for a new one; nor when
  /// a new id cannot be kept.
  std::optional<std::string> GetLocalAccount();
  /// Signs in with a new account. This device's account file is set aside, never deleted, once the new one is kept.
  void StartAnew();
  /// Empty when there is none. A certificate left in the clear by an older installation moves into the store.
  std::string GetLocalCert();
  void ClearLocalAccount();

  void RequestAccountInfo();
  /// Sends the operation in progress. `token` is the platform's access token, or for a password operation the
  /// password. Nothing is sent while logins are held back.
  void CallBackActionAccount(const std::string& token);
  /// Signs in to the platform; its bridge answers through CallBackActionAccount.
  void RequestAccount(ESDKLoginType platform, EBindAccountType operation);
  /// The account's display code, which is also its transfer code; empty until the server has named it.
  void SetInheritCode(std::string code) { inheritCode = std::move(code); }

  std::string AccountBindUrl(const std::string& token) const;
  std::string AccountUnBindUrl(const std::string& token) const;
  std::string GetAccountIDUrl(const std::string& token) const;
  std::string GetAccountInfoUrl() const;
  std::string ReSetAccountInfo(const std::string& password) const;
  std::string InheritAccount(const std::string& password) const;

  /// The fields of an address's query, decoded, in order; a "+" stays a plus sign.
  static engine::HttpForm GetForm(const std::string& address);
  /// Handles a reply to `operation` on `platform`, which are the request's own: a later request does not change them.
  /// Read from the fields of the operation in progress, the reply to an earlier request that was still open was taken
  /// as the later one's: an account's information as a link, say, marking a platform linked that never was.
  void ActionJsonData(const std::string& reply, EBindAccountType operation, ESDKLoginType platform);
  /// Hands the account to the game-server login.
  void RequestDefaultServerInfo();
  /// Shows and wires the account controls of the open login panel, or opens it.
  void InheritloginLogic();
  /// Runs `callback` once the player has accepted the terms of use, at once when that was done before.
  void ShowLicenseDialog(Action<> callback);
  /// Wires the account controls of the record panel once it is ready, or opens it.
  void BindingAccount();
  /// Shows on the record panel whether the password can be set again, or how long it cannot.
  void CountDown();
  /// Shows which platforms the account is linked to, on the record panel.
  void AccountBindState();
  /// Sets the transfer password, when it is 4 to 12 lower-case letters and digits and repeated alike.
  bool SetPassword(const std::string& password, const std::string& repeated);
  /// The time left of the set-password lock, as "1:00:00" or "00:59:59".
  static std::string LockTimeLeft(int64_t seconds);

  const std::string& Showaccount() const { return showaccount; }
  const std::string& AccountID() const { return accountID; }
  bool IsBound(ESDKLoginType platform) const;
  int64_t SetPwdTime() const { return setPwdTime; }

 private:
  /// A reply is handled as the operation and platform that its request was sent for. Handled as whatever operation was
  /// started last, an account's information that arrives after the player has asked to link a platform would mark the
  /// platform linked and say so, and the sign-in would never go on to the servers.
  struct Request {
    std::string address;
    EBindAccountType operation;
    ESDKLoginType platform;
  };

  std::string RequestUrl(EBindAccountType operation, const std::string& token) const;
  /// The pattern with the values, their signature, and then the values that are carried unsigned, in this order.
  std::string SignedAddress(const std::string& pattern, const std::vector<std::string>& values,
                            const std::vector<std::string>& carried = {}) const;
  Routine RequestAccountBind(Request request);
  void HandleRefusal(const std::string& retcode, ESDKLoginType platform);
  void HandleSuccess(const engine::Data& reply, EBindAccountType operation, ESDKLoginType platform);
  /// Makes the account that the reply names, with its certificate, this device's own, and keeps it.
  void AdoptAccount(const engine::Data& reply);
  /// A desktop whose sign-in still gives the token that earlier versions made, which anyone on the machine can work
  /// out, gets a token of its own: an account linked to the old one is linked to the new one first, with its
  /// certificate, and the old one then signs no one in.
  void RenewDesktopToken();
  Routine LinkDesktopToken(std::string token);
  static void KeepDesktopToken(const std::string& token);
  /// Takes the linked state of every platform that the reply names.
  void ReadLinks(const engine::Data& reply);
  /// False, logged, when the account cannot be kept.
  bool SaveAccount(const std::string& id, const std::string& certificate);
  /// Whether the account file and the certificate can be written, asked before the server issues a certificate.
  bool CanKeepAccount() const;
  /// Keeps the new account in the place of this device's account file, which is set aside first and put back when
  /// the new one cannot be kept.
  void KeepNewAccount(const std::string& certificate);
  /// Keeps the account that the server names, or leaves the account file as it was.
  void KeepAccount(const std::string& id, const std::string& certificate);
  void SetLinked(ESDKLoginType platform, bool linked);
  /// Says why this device's account cannot be used, and what the player can do.
  void ShowLocalTrouble();
  /// The account is still the server's: the dialog offers the transfer, or a new account once she confirms it.
  static void OfferWaysBack(std::string_view textKey);
  void SignOutOfPlatform();
  /// The display code on the login panel's `txtAccountID`, once the server has named it.
  void ShowCodeOnLoginPanel() const;
  void ToggleLink(ESDKLoginType platform);
  Routine CountDownEverySecond(Handle<RecordPanel> record);
  /// Shows the field's hint while it is empty and does not have the keyboard.
  static void ShowHintWhileEmpty(Handle<engine::InputField> field, const std::string& hintKey);

  EBindAccountType m_bindType = EBindAccountType::Bind;
  ESDKLoginType m_SdkLoginType = ESDKLoginType::None;
  std::string fileName;
  /// Where an earlier installation left the certificate in the clear, read once to move it into the store.
  std::string certPath;
  std::string showaccount;
  std::string accountID;
  std::string cert;
  std::string inheritCode;
  /// The record panel whose account controls are wired.
  Handle<RecordPanel> recordPanelPanel;
  /// The login panel whose account controls are wired.
  Handle<LoginPanel> loginPanel;
  std::map<std::string, bool> m_LoginTypeIsBindDic;
  bool m_init = false;
  int64_t setPwdTime = 0;
  /// Seconds of server time for which the password cannot be set again.
  int fixedTime = 3600;
  /// What kept the last GetLocalAccount from the account file.
  enum class LocalTrouble { None, Damaged, Unreadable, Unwritable };
  LocalTrouble localTrouble = LocalTrouble::None;
  /// The account id is new, in the place of this device's account, and is kept only with the certificate that the
  /// server issues for it; until then, the id that a new account asked for again takes.
  bool isNewAccount = false;
  std::string unkeptNewId;
};

}  // namespace vorda
