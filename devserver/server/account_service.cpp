#include "devserver/server/account_service.h"

#include <fmt/core.h>
#include <httplib.h>
#include <utf8.h>

#include <algorithm>
#include <cstring>

#include "devserver/handler.h"
#include "devserver/server/own_files.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/json.h"
#include "engine/object/log.h"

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
constexpr std::string_view kPlatforms[] = {"google", "faceBook", "twitter", "gamecenter"};
/// A link to a platform that the service does not know: an account's links are those of its platforms alone.
constexpr char kUnknownPlatform[] = "ACCOUNT_ERROR_PLAT_UNKNOWN";
/// An account id that is not UTF-8, which the accounts' files could not tell apart from another.
constexpr char kInvalidId[] = "ACCOUNT_ERROR_ID_INVALID";
/// Wrong transfer passwords in a row, after which a code takes none for a while, whether or not an account has it. The
/// refusal meanwhile tells the player to wait, which says nothing of whether an account has the code.
constexpr int kWrongPasswordsBeforePause = 5;
constexpr int64_t kPasswordPauseSeconds = 15 * 60;
constexpr char kPaused[] = "ACCOUNT_ERROR_INHERIT_PAUSED";
/// The failed transfers that may be tried at once, from any address or all of them together, and the seconds after
/// which one more may be: about ten guesses a minute. Every address of the machine reaches the server, so that a budget
/// for each address would hold no guesser back. Beyond them every transfer is refused with a word to wait, which tells
/// nothing of any code.
constexpr int kGuessesAtOnce = 10;
constexpr int64_t kSecondsPerGuess = 6;
constexpr char kTransfersBusy[] = "ACCOUNT_ERROR_INHERIT_BUSY";
/// The new accounts that may be made at once, and the seconds after which one more may be. A first sign-in beyond them
/// is refused with a word that the account server is busy.
constexpr int kNewAccountsAtOnce = 30;
constexpr int64_t kSecondsPerNewAccount = 2;
constexpr char kBusy[] = "ACCOUNT_ERROR_BUSY";
/// What a code that no account has is checked against: no password's digest is this.
constexpr char kNoPassword[] = "-";
constexpr uint64_t kCodes = 100'000'000;
/// Marks an account whose certificate nobody has shown yet.
constexpr char kUnclaimed[] = "unclaimed";

/// The file that held every account before each had one of its own.
constexpr char kSingleFile[] = "/account_server.json";
constexpr char kExtension[] = ".json";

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

bool IsKnownPlatform(std::string_view name) { return std::ranges::find(kPlatforms, name) != std::end(kPlatforms); }

std::string Text(const engine::Data& data, std::string_view key) {
  const engine::Data* value = data.Find(key);
  return value && value->IsString() ? value->AsString() : std::string();
}

}  // namespace

AccountService::AccountService(httplib::Server& server, const std::string& dataFolder, std::string signKey)
    : folder(dataFolder + "/account_server"),
      triesFile(dataFolder + "/transfer_tries.json"),
      signKey(std::move(signKey)),
      tries(ReadOwnMap(triesFile)),
      guesses(kGuessesAtOnce, kSecondsPerGuess),
      newAccounts(kNewAccountsAtOnce, kSecondsPerNewAccount) {
  Load(dataFolder);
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
                           const std::vector<std::string>& carriedFields, Guesses limited) {
  server.Post(path, [this, signedFields, carriedFields, operation, limited](const httplib::Request& request,
                                                                            httplib::Response& response) {
    Fields fields;
    std::string signedText;
    for (const std::string& name : signedFields) {
      fields[name] = request.get_param_value(name);
      signedText += fields[name];
    }
    for (const std::string& name : carriedFields) fields[name] = request.get_param_value(name);
    engine::Data reply = Answer(kBadSignature);
    if (request.get_param_value("sign") != Digest(signedText + signKey)) {
      // Refused as it is.
    } else if (fields.contains("account") && !utf8::is_valid(fields.at("account"))) {
      reply = Answer(kInvalidId);
    } else {
      const std::lock_guard guard(lock);
      if (limited == Guesses::Limited && !guesses.Allows(Now())) {
        reply = Answer(kTransfersBusy);
      } else {
        reply = (this->*operation)(fields);
        if (limited == Guesses::Limited && Text(reply, "retcode") == kWrongCodeOrPassword) guesses.Spend();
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
  const auto found = accounts.find(fields.at("account"));
  if (found == accounts.end()) return nullptr;
  engine::Data& account = found->second;
  if (Text(account, "cert") != Digest(fields.at("cert"))) return nullptr;
  if (account.Find(kUnclaimed)) {
    account.Erase(kUnclaimed);
    Save(found->first);
  }
  return &account;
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
  for (const std::string_view platform : kPlatforms)
    reply.Set(platform, Text(account["links"], platform).empty() ? "" : "1");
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
  const auto known = accounts.find(id);
  if (known != accounts.end() && !known->second.Find(kUnclaimed)) return Answer(kCertInvalid);
  if (known == accounts.end() && !SpendNewAccount()) return Answer(kBusy);
  if (known == accounts.end()) {
    const std::string code = NewCode();
    accounts.emplace(id, engine::Data::Map{{"code", code}, {kUnclaimed, true}});
    idByCode.emplace(code, id);
  }
  engine::Data& account = accounts.at(id);
  engine::Data reply = Described(id, account);
  Certify(account, reply);
  Save(id);
  return reply;
}

bool AccountService::TakeNewAccount() {
  const std::lock_guard guard(lock);
  return SpendNewAccount();
}

bool AccountService::SpendNewAccount() {
  if (!newAccounts.Allows(Now())) return false;
  newAccounts.Spend();
  return true;
}

engine::Data AccountService::Reset(const Fields& fields) {
  engine::Data* account = Certified(fields);
  if (!account) return Answer(kCertInvalid);
  account->Set("pwd", Digest(fields.at("pwd")));
  Save(fields.at("account"));
  return Answer(kSuccess);
}

std::string AccountService::NewCode() const {
  for (;;) {
    std::string code = RandomCode();
    if (!idByCode.contains(code)) return code;
  }
}

engine::Data AccountService::Inherit(const Fields& fields) {
  const std::string& code = fields.at("code");
  const std::string password = Digest(fields.at("pwd"));
  const auto found = idByCode.find(code);
  engine::Data* account = found == idByCode.end() ? nullptr : &accounts.at(found->second);
  // A code that no account has keeps its wrong tries as a taken one does, and its password is checked against one
  // that none matches: the answer, its time and what is written tell a guesser nothing of which codes are taken. The
  // tries are kept under the code's digest, as long for any code that a guesser sends.
  engine::Data& tried = tries.Edit(Digest(code));
  const int64_t now = Now();
  if (now < Whole(tried, "pausedUntil")) return Answer(kPaused);
  const std::string kept = account ? Text(*account, "pwd") : kNoPassword;
  if (kept.empty() || kept != password) {
    CountWrongPassword(tried, now);
    ForgetStaleTries(now);
    SaveTries();
    return Answer(kWrongCodeOrPassword);
  }
  tries.Erase(Digest(code));
  SaveTries();
  engine::Data reply = Described(found->second, *account);
  Certify(*account, reply);
  Save(found->second);
  return reply;
}

void AccountService::CountWrongPassword(engine::Data& tried, int64_t now) {
  const int64_t wrong = Whole(tried, "wrongPasswords") + 1;
  tried.Set("wrongPasswords", wrong < kWrongPasswordsBeforePause ? wrong : 0);
  tried.Set("lastWrong", now);
  if (wrong >= kWrongPasswordsBeforePause) tried.Set("pausedUntil", now + kPasswordPauseSeconds);
}

// A run of wrong passwords that has rested as long as a pause lasts is over, so that the tries kept stay as few as
// the guesses of the last minutes, however long guessing goes on.
void AccountService::ForgetStaleTries(int64_t now) {
  std::erase_if(tries.EditMap(), [now](const auto& entry) {
    const engine::Data& tried = entry.second;
    return Whole(tried, "pausedUntil") <= now &&
           (Whole(tried, "wrongPasswords") == 0 || Whole(tried, "lastWrong") + kPasswordPauseSeconds <= now);
  });
}

engine::Data AccountService::IdOfPlatform(const Fields& fields) {
  for (auto& [id, account] : accounts) {
    if (Text(account["links"], fields.at("plat")) != Digest(fields.at("token"))) continue;
    engine::Data reply = Described(id, account);
    Certify(account, reply);
    Save(id);
    return reply;
  }
  return Answer(kNotLinked);
}

engine::Data AccountService::Bind(const Fields& fields) {
  if (!accounts.contains(fields.at("account"))) return Answer(kNotFound);
  if (!IsKnownPlatform(fields.at("plat"))) return Answer(kUnknownPlatform);
  engine::Data* account = Certified(fields);
  if (!account) return Answer(kCertInvalid);
  const std::string token = Digest(fields.at("token"));
  for (const auto& [id, other] : accounts) {
    if (id != fields.at("account") && Text(other["links"], fields.at("plat")) == token) return Answer(kDuplicate);
  }
  account->Edit("links").Set(fields.at("plat"), token);
  Save(fields.at("account"));
  return Answer(kSuccess);
}

engine::Data AccountService::UnBind(const Fields& fields) {
  if (!accounts.contains(fields.at("account"))) return Answer(kNotFound);
  engine::Data* account = Certified(fields);
  if (!account) return Answer(kCertInvalid);
  account->Edit("links").Erase(fields.at("plat"));
  Save(fields.at("account"));
  return Answer(kSuccess);
}

bool AccountService::Budget::Allows(int64_t now) {
  // A clock set back starts the wait for the next one anew, with what is left kept.
  if (now < since) since = now;
  const int64_t regained = (now - since) / secondsEach;
  left = static_cast<int>(std::min<int64_t>(atOnce, left + regained));
  since = left == atOnce ? now : since + regained * secondsEach;
  return left > 0;
}

void AccountService::Load(const std::string& dataFolder) {
  MakePrivateFolder(folder);
  // An id that was not UTF-8 was written with U+FFFD in place of its bytes, in a file named after the id as it came,
  // so that two such accounts read as one id. The file that the id leads to holds its latest account, and it is taken
  // first; any other of that id is left in its file, where its code reaches nothing.
  std::vector<std::pair<std::string, engine::Data>> misnamed;
  for (const std::string& name : engine::Directory::ListFiles(folder)) {
    if (!name.ends_with(kExtension)) continue;
    const std::string path = folder + "/" + name;
    engine::Data kept = ReadOwnMap(path);
    const std::string id = Text(kept, "id");
    if (id.empty()) continue;
    if (path == PathOf(id)) {
      Take(id, std::move(kept.Edit("account")));
    } else {
      misnamed.emplace_back(name, std::move(kept));
    }
  }
  for (auto& [name, kept] : misnamed) {
    const std::string id = Text(kept, "id");
    if (accounts.contains(id)) {
      Log::Warning("devserver: the account file {} holds an id that another account has, and is left as it is", name);
      continue;
    }
    Take(id, std::move(kept.Edit("account")));
  }
  // The accounts of the single file are each given their own, and its pauses go to the tries.
  const std::string single = dataFolder + kSingleFile;
  engine::Data all = ReadOwnMap(single);
  for (auto& [id, account] : all.EditMap()) {
    if (const int64_t paused = Whole(account, "pausedUntil"); paused > 0) {
      tries.Edit(Digest(Text(account, "code"))).Set("pausedUntil", paused);
    }
    account.Erase("wrongPasswords");
    account.Erase("pausedUntil");
    Take(id, std::move(account));
    Save(id);
  }
  if (!all.AsMap().empty()) SaveTries();
  engine::File::Delete(single);
}

void AccountService::Take(const std::string& id, engine::Data account) {
  idByCode[Text(account, "code")] = id;
  accounts[id] = std::move(account);
}

// The client chooses the id, so only its digest reaches the file system.
std::string AccountService::PathOf(const std::string& id) const {
  return folder + "/" + engine::Encoding::ToHex(engine::Crypto::Sha256(engine::ToBytes(id))) + kExtension;
}

void AccountService::Save(const std::string& id) const {
  const engine::Data kept(engine::Data::Map{{"id", id}, {"account", accounts.at(id)}});
  engine::File::WriteAllBytes(PathOf(id), engine::ToBytes(engine::Json::Write(kept)), engine::File::Access::OwnerOnly);
}

void AccountService::SaveTries() const {
  engine::File::WriteAllBytes(triesFile, engine::ToBytes(engine::Json::Write(tries)), engine::File::Access::OwnerOnly);
}

}  // namespace vorda::devserver
