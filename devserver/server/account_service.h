#pragma once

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
/// kept as digests. A transfer's code is guessed at most about ten times a minute from one address, and a code that
/// has taken five wrong passwords in a row takes none for 15 minutes, also across a restart: an unknown code is
/// answered as a wrong password is, and paused alike.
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

  /// Whether the operation's failures are guesses, of which an address may try only so many.
  enum class Guesses { Free, Limited };
  /// Answers the operation at the path with the fields of the form: those signed, then those carried unsigned.
  void Serve(httplib::Server& server, const std::string& path, const std::vector<std::string>& signedFields,
             engine::Data (AccountService::*operation)(const Fields&),
             const std::vector<std::string>& carriedFields = {}, Guesses guesses = Guesses::Free);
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
  /// Drops the tries of unknown codes that are neither paused nor on their way to a pause.
  void ForgetStaleStrangers(int64_t now);
  void Save() const;

  /// The failed guesses that each address may still make now, one more coming back every few seconds.
  class GuessBudgets {
   public:
    bool Allows(const std::string& source, int64_t now);
    void Spend(const std::string& source);

   private:
    struct Budget {
      int left;
      /// When the next guess began to come back.
      int64_t since;
    };
    /// Only the addresses that have spent some.
    std::map<std::string, Budget> bySource;
  };

  std::string file;
  std::string signKey;
  std::mutex lock;
  /// By account id: "code", "cert" and "pwd" as digests, and "links", a token per platform; and, while a transfer to
  /// it has failed, "wrongPasswords" in a row and "pausedUntil", in seconds since 1970, when its code takes one again.
  engine::Data accounts;
  /// The same two for each code that no account has, by the code.
  engine::Data strangerTries;
  GuessBudgets guessBudgets;
};

}  // namespace vorda::devserver
