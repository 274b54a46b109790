#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/object/data.h"

namespace httplib {
class Server;
}

namespace vorda::devserver {

/// The account server of the store editions, on the HTTP side. Each operation is a form POST signed with the
/// deployment's key; the answer's "retcode" is "ACCOUNT_ERROR_OK" or an error code. Certificates and passwords are
/// kept as digests, each account in a file of its own. A transfer's code is guessed at most about ten times a minute,
/// whatever the address, and a code that has taken five wrong passwords in a row takes none for 15 minutes, also
/// across a restart: an unknown code is answered as a wrong password is, after the same work, and paused alike. New
/// accounts, these and those that the game port makes for logins that they did not certify together, are made at most
/// about thirty a minute, so that a flood of first sign-ins cannot fill the disk. Only the platforms that it knows are
/// linked, and account ids are UTF-8.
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
  AccountService(httplib::Server& server, const std::string& dataFolder, std::string signKey);

  /// Whether this is the certificate that the account was given last.
  bool IsCertified(const std::string& id, const std::string& certificate);
  /// Spends one of the new accounts that may be made now, for one that the game port makes; whether there was one.
  bool TakeNewAccount();

 private:
  using Fields = std::map<std::string, std::string>;

  /// What an operation's refusals spend of a budget that every address shares.
  enum class Guesses { Free, Limited };
  /// Answers the operation at the path with the fields of the form: those signed, then those carried unsigned.
  void Serve(httplib::Server& server, const std::string& path, const std::vector<std::string>& signedFields,
             engine::Data (AccountService::*operation)(const Fields&),
             const std::vector<std::string>& carriedFields = {}, Guesses limited = Guesses::Free);
  engine::Data Info(const Fields& fields);
  /// A new account of that id, or a new certificate for the one whose certificate nobody has shown.
  engine::Data FirstSignIn(const std::string& id);
  /// Spends one of the new accounts that may be made now, under the lock; whether there was one.
  bool SpendNewAccount();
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
  /// Counts one more wrong password for the code, and pauses it at the last one.
  void CountWrongPassword(engine::Data& tried, int64_t now);
  /// Drops the tries that are neither paused nor part of a run of wrong passwords that may still lead to a pause.
  void ForgetStaleTries(int64_t now);

  /// Reads the accounts, taking over those of the single file that held them all before.
  void Load(const std::string& dataFolder);
  /// Keeps the account read from its file under the id.
  void Take(const std::string& id, engine::Data account);
  std::string PathOf(const std::string& id) const;
  void Save(const std::string& id) const;
  void SaveTries() const;

  /// So many at once, and one more coming back every so many seconds.
  class Budget {
   public:
    Budget(int atOnce, int64_t secondsEach) : atOnce(atOnce), secondsEach(secondsEach), left(atOnce) {}
    bool Allows(int64_t now);
    void Spend() { --left; }

   private:
    const int atOnce;
    const int64_t secondsEach;
    int left;
    /// When the next one began to come back.
    int64_t since = 0;
  };

  std::string folder;
  std::string triesFile;
  std::string signKey;
  std::mutex lock;
  /// By account id: "code", "cert" and "pwd" as digests, and "links", a token per platform.
  std::map<std::string, engine::Data> accounts;
  /// The account id of each transfer code.
  std::map<std::string, std::string> idByCode;
  /// By the digest of a transfer code, whether or not an account has it, while a transfer to it has failed:
  /// "wrongPasswords" in a row, "lastWrong" and "pausedUntil", in seconds since 1970, when the code takes one again.
  engine::Data tries;
  Budget guesses;
  Budget newAccounts;
};

}  // namespace vorda::devserver
