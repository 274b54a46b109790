/*
 * Issue stores the SHA-256 digest of a fresh random token under the account and saves the whole
 * map before the caller gets the token. Holds digests the token it is given and compares the two.
 */
#include "devserver/server/issued_tokens.h"

#include "devserver/server/own_files.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/json.h"

namespace vorda::devserver {
namespace {

std::string Digest(const std::string& text) {
  return engine::Encoding::ToHex(engine::Crypto::Sha256(engine::ToBytes(text)));
}

}  // namespace

// Reads through the member file, which is declared before digests and so already set.
IssuedTokens::IssuedTokens(const std::string& dataFolder)
    : file(dataFolder + "/issued_tokens.json"), digests(ReadOwnMap(file)) {}

std::string IssuedTokens::Issue(const std::string& account) {
  const std::string token = engine::Encoding::ToHex(engine::Crypto::RandomBytes(16));
  const std::lock_guard guard(lock);
  digests.Set(account, Digest(token));
  Save();
  return token;
}

// An account with no entry, or with one that is not a string, holds nothing.
bool IssuedTokens::Holds(const std::string& account, const std::string& token) const {
  const std::lock_guard guard(lock);
  const engine::Data* digest = digests.Find(account);
  return !token.empty() && digest && digest->IsString() && digest->AsString() == Digest(token);
}

// Takes no lock itself: Issue calls it with the lock held, and a std::mutex cannot be locked
// twice.
void IssuedTokens::Save() const {
  engine::File::WriteAllBytes(file, engine::ToBytes(engine::Json::Write(digests)), engine::File::Access::OwnerOnly);
}

}  // namespace vorda::devserver
