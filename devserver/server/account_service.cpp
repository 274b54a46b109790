#include "devserver/server/account_service.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <cstring>

#include "devserver/handler.h"
#include "devserver/server/own_files.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/json.h"

namespace vorda::devserver {
namespace {

constexpr char kSuccess[] = "ACCOUNT_ERROR_OK";
constexpr char kBadSignature[] = "ACCOUNT_ERROR_SIGN";
constexpr char kCertInvalid[] = "ACCOUNT_ERROR_CERT_INVALID";
constexpr char kNotFound[] = "ACCOUNT_ERROR_NOT_EXIST";
/// A transfer's refusal, whether no account has the code or its password is not this: the answer tells a guesser
/// nothing of which codes are taken.
constexpr char kWrongCodeOrPassword[] = "ACCOUNT_ERROR_PWD";
constexpr char kNotLinked[] = "ACCOUNT_ERROR_NOT_BIND";
constexpr char kDuplicate[] = "ACCOUNT_PLAT_DUPLICATE";
constexpr const char* kPlatforms[] = {"google", "faceBook", "twitter", "gamecenter"};
/// Wrong transfer passwords in a row, after which a code takes none for a while, whether or not an account has it. The
/// refusal meanwhile is one that the client tells: it says no more than that the request was not accepted.
constexpr int kWrongPasswordsBeforePause = 5;
constexpr int64_t kPasswordPauseSeconds = 15 * 60;
constexpr char kPaused[] = "ACCOUNT_ERROR_SIGN";
/// The failed transfers that one address may try at once, and the seconds after which it may try one more: about ten
/// guesses a minute, where nothing held it back before.
constexpr int kGuessesAtOnce = 10;
constexpr int64_t kSecondsPerGuess = 6;
constexpr uint64_t kCodes = 100'000'000;
/// Marks an account whose certificate nobody has shown yet.
constexpr char kUnclaimed[] = "unclaimed";

std::string Digest(const std::string& text) {
  return engine::Encoding::ToHex(engine::Crypto::Md5(engine::ToBytes(text)));
}

/// Eight digits from the system's source of randomness, which tell nothing of the account or of any other code.
std::string RandomCode() {
  const engine::Bytes bytes = engine::Crypto::RandomBytes(sizeof(uint64_t));
  uint64_t number = 0;
  std::memcpy(&number, bytes.data(), sizeof number);
  return fmt::format("{:08}", number % kCodes);
}

int64_t Whole(const engine::Data& data, std::string_view key) {
  const engine::Data* value = data.Find(key);
  return value && value->IsInteger() ? value->AsInteger() : 0;
}

engine::Data Answer(std::string_view retcode) { return engine::Data(engine::Data::Map{{"retcode", retcode}}); }

std::string Text(const engine::Data& data, std::string_view key) {
  const engine::Data* value = data.Find(key);
  return value && value->IsString() ? value->AsString() : std::string();
}

}  // namespace

AccountService::AccountService(httplib::Server& server, std::string dataFolder, std::string signKey)
    : file(dataFolder + "/account_server.json"), signKey(std::move(signKey)), accounts(ReadOwnMap(file)) {
  Serve(server, "/account/info", {"account", "cert"}, &AccountService::Info);
  Serve(server, "/account/reset", {"account", "pwd", "cert"}, &AccountService::Reset);
  Serve(server, "/account/inherit", {"code", "pwd"}, &AccountService::Inherit, {}, Guesses::Limited);
  Serve(server, "/account/id", {"token", "plat"}, &AccountService::IdOfPlatform);
  // A link and an unlink carry the account's certificate, which their signature does not cover.
  Serve(server, "/account/bind", {"account", "token", "plat"}, &AccountService::Bind, {"cert"});
  Serve(server, "/account/unbind", {"account", "token", "plat"}, &AccountService::UnBind, {"cert"});
}

void AccountService::Serve(httplib::Server& server, const std::string& path,
                           const std::vector<std::string>& signedFields,
                           engine::Data (AccountService::*operation)(const Fields&),
                           const std::vector<std::string>& carriedFields, Guesses guesses) {
  server.Post(path, [this, signedFields, carriedFields, operation, guesses](const httplib::Request& request,
                                                                            httplib::Response& response) {
    Fields fields;
    std::string signedText;
    for (const std::string& name : signedFields) {
      fields[name] = request.get_param_value(name);
      signedText += fields[name];
    }
    for (const std::string& name : carriedFields) fields[name] = request.get_param_value(name);
    engine::Data reply = Answer(kBadSignature);
    if (request.get_param_value("sign") == Digest(signedText + signKey)) {
      const std::lock_guard guard(lock);
      if (guesses == Guesses::Limited && !guessBudgets.Allows(request.remote_addr, Now())) {
        reply = Answer(kPaused);
      } else {
        reply = (this->*operation)(fields);
        if (guesses == Guesses::Limited && Text(reply, "retcode") == kWrongCodeOrPassword) {
          guessBudgets.Spend(request.remote_addr);
        }
      }
    }
    response.set_content(engine::Json::Write(reply), "application/json");
  });
}

bool AccountService::IsCertified(const std::string& id, const std::string& certificate) {
  const std::lock_guard guard(lock);
  return Certified({{"account", id}, {"cert", certificate}}) != nullptr;
}

engine::Data* AccountService::Certified(const Fields& fields) {
  for (auto& [id, account] : accounts.EditMap()) {
    if (id != fields.at("account")) continue;
    if (Text(account, "cert") != Digest(fields.at("cert"))) return nullptr;
    if (account.Find(kUnclaimed)) {
      account.Erase(kUnclaimed);
      Save();
    }
    return &account;
  }
  return nullptr;
}

void AccountService::Certify(engine::Data& account, engine::Data& reply) {
  const std::string certificate = engine::Encoding::ToHex(engine::Crypto::RandomBytes(16));
  account.Set("cert", Digest(certificate));
  reply.Set("cert", certificate);
}

engine::Data AccountService::Described(const std::string& id, const engine::Data& account) const {
  engine::Data reply = Answer(kSuccess);
  reply.Set("account", id);
  reply.Set("showaccount", Text(account, "code"));
  reply.Set("cert", "");
  for (const char* platform : kPlatforms) reply.Set(platform, Text(account["links"], platform).empty() ? "" : "1");
  return reply;
}

engine::Data AccountService::Info(const Fields& fields) {
  const std::string& id = fields.at("account");
  if (id.empty()) return Answer(kNotFound);
  if (fields.at("cert").empty()) return FirstSignIn(id);
  const engine::Data* account = Certified(fields);
  return account ? Described(id, *account) : Answer(kCertInvalid);
}

engine::Data AccountService::FirstSignIn(const std::string& id) {
  // A device keeps a new id before it asks, and asks again with it when the answer was lost or its certificate could
  // not be kept: the account made then, whose certificate nobody has shown, is certified anew, and no other is made.
  const engine::Data* known = accounts.Find(id);
  if (known && !known->Find(kUnclaimed)) return Answer(kCertInvalid);
  engine::Data& account = accounts.Edit(id);
  if (!known) account = engine::Data::Map{{"code", NewCode()}, {kUnclaimed, true}};
  engine::Data reply = Described(id, account);
  Certify(account, reply);
  Save();
  return reply;
}

engine::Data AccountService::Reset(const Fields& fields) {
  engine::Data* account = Certified(fields);
  if (!account) return Answer(kCertInvalid);
  account->Set("pwd", Digest(fields.at("pwd")));
  Save();
  return Answer(kSuccess);
}

std::string AccountService::NewCode() const {
  for (;;) {
    std::string code = RandomCode();
    const bool taken =
        std::ranges::any_of(accounts.AsMap(), [&](const auto& entry) { return Text(entry.second, "code") == code; });
    if (!taken) return code;
  }
}

engine::Data AccountService::Inherit(const Fields& fields) {
  const std::string& code = fields.at("code");
  const std::string password = Digest(fields.at("pwd"));
  const auto found =
      std::ranges::find_if(accounts.EditMap(), [&](const auto& entry) { return Text(entry.second, "code") == code; });
  engine::Data* account = found == accounts.EditMap().end() ? nullptr : &found->second;
  // A code that no account has keeps its wrong tries here, so that it is refused and paused as a taken one is.
  engine::Data& tries = account ? *account : strangerTries.Edit(code);
  const int64_t now = Now();
  if (now < Whole(tries, "pausedUntil")) return Answer(kPaused);
  if (!account || Text(*account, "pwd").empty() || Text(*account, "pwd") != password) {
    const int64_t wrong = Whole(tries, "wrongPasswords") + 1;
    tries.Set("wrongPasswords", wrong < kWrongPasswordsBeforePause ? wrong : 0);
    if (wrong >= kWrongPasswordsBeforePause) tries.Set("pausedUntil", now + kPasswordPauseSeconds);
    if (account) Save();
    ForgetStaleStrangers(now);
    return Answer(kWrongCodeOrPassword);
  }
  account->Erase("wrongPasswords");
  account->Erase("pausedUntil");
  engine::Data reply = Described(found->first, *account);
  Certify(*account, reply);
  Save();
  return reply;
}

void AccountService::ForgetStaleStrangers(int64_t now) {
  std::erase_if(strangerTries.EditMap(), [now](const auto& entry) {
    return Whole(entry.second, "pausedUntil") <= now && Whole(entry.second, "wrongPasswords") == 0;
  });
}

engine::Data AccountService::IdOfPlatform(const Fields& fields) {
  for (auto& [id, account] : accounts.EditMap()) {
    if (Text(account["links"], fields.at("plat")) != Digest(fields.at("token"))) continue;
    engine::Data reply = Described(id, account);
    Certify(account, reply);
    Save();
    return reply;
  }
  return Answer(kNotLinked);
}

engine::Data AccountService::Bind(const Fields& fields) {
  if (!accounts.Find(fields.at("account"))) return Answer(kNotFound);
  engine::Data* account = Certified(fields);
  if (!account) return Answer(kCertInvalid);
  const std::string token = Digest(fields.at("token"));
  for (const auto& [id, other] : accounts.AsMap()) {
    if (id != fields.at("account") && Text(other["links"], fields.at("plat")) == token) return Answer(kDuplicate);
  }
  account->Edit("links").Set(fields.at("plat"), token);
  Save();
  return Answer(kSuccess);
}

engine::Data AccountService::UnBind(const Fields& fields) {
  if (!accounts.Find(fields.at("account"))) return Answer(kNotFound);
  engine::Data* account = Certified(fields);
  if (!account) return Answer(kCertInvalid);
  account->Edit("links").Erase(fields.at("plat"));
  Save();
  return Answer(kSuccess);
}

bool AccountService::GuessBudgets::Allows(const std::string& source, int64_t now) {
  Budget& budget = bySource.try_emplace(source, Budget{kGuessesAtOnce, now}).first->second;
  const int64_t regained = (now - budget.since) / kSecondsPerGuess;
  budget.left = static_cast<int>(std::min<int64_t>(kGuessesAtOnce, budget.left + regained));
  budget.since = budget.left == kGuessesAtOnce ? now : budget.since + regained * kSecondsPerGuess;
  return budget.left > 0;
}

void AccountService::GuessBudgets::Spend(const std::string& source) {
  --bySource[source].left;
  std::erase_if(bySource, [](const auto& entry) { return entry.second.left == kGuessesAtOnce; });
}

void AccountService::Save() const {
  engine::File::WriteAllBytes(file, engine::ToBytes(engine::Json::Write(accounts)), engine::File::Access::OwnerOnly);
}

}  // namespace vorda::devserver
