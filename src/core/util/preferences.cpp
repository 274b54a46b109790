/*
 * Stores small settings under a prefix built from the account and server, and routes the two
 * secret keys to the credential store instead of the preferences. Reads and writes both build the
 * full key through PrefsKey, so a value is found again only under the same account and server. The
 * account's part is computed once and then kept in prefsKey until Init clears it.
 */
#include "core/util/preferences.h"

#include <optional>

#include "core/ports.h"
#include "core/text/text.h"
#include "core/util/digests.h"
#include "core/util/player_prefs.h"
#include "engine/io/bytes.h"
#include "engine/io/credential_store.h"
#include "engine/io/preferences.h"

namespace vorda::UtilNorra {
namespace {

namespace Preferences = engine::Preferences;
namespace CredentialStore = engine::CredentialStore;

bool IsSecret(const std::string& key) { return key == PlayerPrefs::Password || key == PlayerPrefs::LogToken; }

// Saves only when there was something to remove, so calling it for a key that is not there costs
// no write.
void DeleteInTheClear(const std::string& fullKey) {
  if (!Preferences::HasKey(fullKey)) return;
  Preferences::DeleteKey(fullKey);
  Preferences::Save();
}

/// Earlier versions kept the secrets among the preferences, in the clear. Such a value is still read, and sealed in
/// its place when it can be.
std::string ReadSecret(const std::string& fullKey) {
  // A sealed value wins over a copy still lying in the preferences.
  if (std::optional<std::string> sealed = CredentialStore::Read(fullKey)) return *std::move(sealed);
  const std::string plain = Preferences::GetString(fullKey);
  if (plain.empty()) return plain;
  try {
    // The order matters: the plain copy goes only after the store has taken the value. If Write
    // throws an IoError, the copy survives and the value is still returned.
    CredentialStore::Write(fullKey, plain);
    DeleteInTheClear(fullKey);
  } catch (const engine::IoError&) {
    // It stays where it is until the store can take it.
  }
  return plain;
}

}  // namespace

std::string prefsKey = engine::FirstValue<prefsKey>();

std::string PrefsKey() {
  const PlayerPort& player = engine::Global<PlayerPort>();
  // An empty prefix means no user name was known so far, so each call tries again until there is
  // one.
  if (prefsKey.empty()) {
    const std::string userName = player.userName();
    if (!userName.empty()) prefsKey = ToUpper(MD5HashGenerator::GenerateKeyFromString(userName)) + "_";
  }
  const int serverId = player.serverId();
  // The server's part is not cached, so it follows the player at once: on server 3 the key
  // "FightAuto" becomes the digest, "_", "3_" and then "FightAuto".
  return serverId >= 1 ? prefsKey + std::to_string(serverId) + "_" : prefsKey;
}

template <PreferenceValue T>
T ReadPlayerPrefs(const std::string& key) {
  const std::string fullKey = PrefsKey() + key;
  if constexpr (std::same_as<T, bool>) {
    return Preferences::GetInt(fullKey) == 1;
  } else if constexpr (std::same_as<T, int32_t>) {
    return Preferences::GetInt(fullKey);
  } else if constexpr (std::same_as<T, float>) {
    return Preferences::GetFloat(fullKey);
  } else if constexpr (std::same_as<T, std::string>) {
    return IsSecret(key) ? ReadSecret(fullKey) : Preferences::GetString(fullKey);
  } else {
    // 64-bit numbers are kept as decimal text, and the default "0" lets a missing key parse as
    // zero. A key must therefore be read as the kind it was written as.
    return Parse<T>(Preferences::GetString(fullKey, "0"));
  }
}

// The template's body is visible only here, so each type that PreferenceValue admits is
// instantiated for the other sources to link against.
template bool ReadPlayerPrefs(const std::string&);
template int32_t ReadPlayerPrefs(const std::string&);
template float ReadPlayerPrefs(const std::string&);
template int64_t ReadPlayerPrefs(const std::string&);
template uint64_t ReadPlayerPrefs(const std::string&);
template std::string ReadPlayerPrefs(const std::string&);

void WritePlayerPrefs(const std::string& key, bool value) { WritePlayerPrefs(key, value ? 1 : 0); }

void WritePlayerPrefs(const std::string& key, int32_t value) {
  Preferences::SetInt(PrefsKey() + key, value);
  Preferences::Save();
}

void WritePlayerPrefs(const std::string& key, float value) {
  Preferences::SetFloat(PrefsKey() + key, value);
  Preferences::Save();
}

void WritePlayerPrefs(const std::string& key, int64_t value) { WritePlayerPrefs(key, std::to_string(value)); }

void WritePlayerPrefs(const std::string& key, uint64_t value) { WritePlayerPrefs(key, std::to_string(value)); }

void WritePlayerPrefs(const std::string& key, const std::string& value) {
  if (IsSecret(key)) {
    // Stored before the old plain copy is deleted; an exception from the store leaves that copy in
    // place.
    CredentialStore::Write(PrefsKey() + key, value);
    return DeleteInTheClear(PrefsKey() + key);
  }
  Preferences::SetString(PrefsKey() + key, value);
  Preferences::Save();
}

void WritePlayerPrefs(const std::string& key, const char* value) { WritePlayerPrefs(key, std::string(value)); }

bool HasKey(const std::string& key) {
  const std::string fullKey = PrefsKey() + key;
  // A secret may still lie among the preferences, not yet moved, so both places count.
  return Preferences::HasKey(fullKey) || (IsSecret(key) && CredentialStore::Read(fullKey).has_value());
}

void DeleteKey(const std::string& key) {
  const std::string fullKey = PrefsKey() + key;
  if (IsSecret(key)) CredentialStore::Delete(fullKey);
  DeleteInTheClear(fullKey);
}

void DeleteAll() {
  CredentialStore::DeleteAll();
  Preferences::DeleteAll();
  Preferences::Save();
}

void Init() { prefsKey.clear(); }

}  // namespace vorda::UtilNorra
