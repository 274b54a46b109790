#include "core/util/preferences.h"

#include "core/ports.h"
#include "core/text/text.h"
#include "core/util/digests.h"
#include "core/util/player_prefs.h"
#include "engine/io/credential_store.h"
#include "engine/io/preferences.h"

namespace vorda::UtilNorra {
namespace {

namespace Preferences = engine::Preferences;
namespace CredentialStore = engine::CredentialStore;

struct Account {
  std::string prefsKey;
};

std::string PrefsKey() {
  const PlayerPort& player = engine::Global<PlayerPort>();
  std::string& account = engine::Global<Account>().prefsKey;
  if (account.empty()) {
    const std::string userName = player.userName();
    if (!userName.empty()) account = ToUpper(MD5HashGenerator::GenerateKeyFromString(userName)) + "_";
  }
  const int serverId = player.serverId();
  return serverId >= 1 ? account + std::to_string(serverId) + "_" : account;
}

bool IsSecret(const std::string& key) { return key == PlayerPrefs::Password || key == PlayerPrefs::LogToken; }

}  // namespace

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
    return IsSecret(key) ? CredentialStore::Read(fullKey).value_or("") : Preferences::GetString(fullKey);
  } else {
    return Parse<T>(Preferences::GetString(fullKey, "0"));
  }
}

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
  if (IsSecret(key)) return CredentialStore::Write(PrefsKey() + key, value);
  Preferences::SetString(PrefsKey() + key, value);
  Preferences::Save();
}

void WritePlayerPrefs(const std::string& key, const char* value) { WritePlayerPrefs(key, std::string(value)); }

bool HasKey(const std::string& key) {
  return IsSecret(key) ? CredentialStore::Read(PrefsKey() + key).has_value() : Preferences::HasKey(PrefsKey() + key);
}

void DeleteKey(const std::string& key) {
  if (IsSecret(key)) return CredentialStore::Delete(PrefsKey() + key);
  Preferences::DeleteKey(PrefsKey() + key);
  Preferences::Save();
}

void DeleteAll() {
  CredentialStore::DeleteAll();
  Preferences::DeleteAll();
  Preferences::Save();
}

void Init() { engine::Global<Account>().prefsKey.clear(); }

}  // namespace vorda::UtilNorra
