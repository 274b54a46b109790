#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

#include "engine/object/data.h"

namespace httplib {
class Server;
}

namespace vorda::devserver {

/// The account server of the store editions, on the HTTP side. Each operation is a form POST signed with the
/// deployment's key; the answer's "retcode" is "ACCOUNT_ERROR_OK" or an error code. Certificates and passwords are
/// kept as digests.
///
///   POST /account/info     account, cert         a new account when the certificate is empty; again, for an
///                                                account whose certificate nobody has shown, a new certificate
///   POST /account/reset    account, pwd, cert    sets the transfer password
///   POST /account/inherit  code, pwd             moves the account here: a new certificate replaces the old
///   POST /account/id       token, plat           the account linked to that platform sign-in
///   POST /account/bind     account, token, plat; cert    links one, with the account's certificate after the signature
///   POST /account/unbind   account, token, plat; cert
class AccountService {
 public:
  /// The accounts are kept in `dataFolder`.
  AccountService(httplib::Server& server, std::string dataFolder, std::string signKey);

  /// Whether this is the certificate that the account was given last.
  bool IsCertified(const std::string& id, const std::string& certificate);

 private:
  using Fields = std::map<std::string, std::string>;

  /// Answers the operation at the path with the fields of the form: those signed, then those carried unsigned.
  void Serve(httplib::Server& server, const std::string& path, const std::vector<std::string>& signedFields,
             engine::Data (AccountService::*operation)(const Fields&),
             const std::vector<std::string>& carriedFields = {});
  engine::Data Info(const Fields& fields);
  /// A new account of that id, or a new certificate for the one whose certificate nobody has shown.
  engine::Data FirstSignIn(const std::string& id);
  engine::Data Reset(const Fields& fields);
  engine::Data Inherit(const Fields& fields);
  engine::Data IdOfPlatform(const Fields& fields);
  engine::Data Bind(const Fields& fields);
  engine::Data UnBind(const Fields& fields);

  /// The account whose certificate this is, or null. Its certificate is then one that has been shown.
  engine::Data* Certified(const Fields& fields);
  /// Issues a new certificate for the account and puts it in the reply.
  void Certify(engine::Data& account, engine::Data& reply);
  engine::Data Described(const std::string& id, const engine::Data& account) const;
  /// A random transfer code that no account has yet.
  std::string NewCode() const;
  void Save() const;

  std::string file;
  std::string signKey;
  std::mutex lock;
  /// By account id: "code", "cert" and "pwd" as digests, and "links", a token per platform.
  engine::Data accounts;
  /// The wrong transfer passwords given for an account in a row, and until when its code takes none.
  struct PasswordTries {
    int wrong = 0;
    std::chrono::steady_clock::time_point pausedUntil;
  };
  std::map<std::string, PasswordTries> passwordTries;
};

}  // namespace vorda::devserver
