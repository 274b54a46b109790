#pragma once

#include <concepts>
#include <cstdint>
#include <string>

namespace vorda {

template <class T>
concept PreferenceValue = std::same_as<T, bool> || std::same_as<T, int32_t> || std::same_as<T, float> ||
                          std::same_as<T, int64_t> || std::same_as<T, uint64_t> || std::same_as<T, std::string>;

/// Small settings on the device, kept apart per account and server: a key gets the digest of the user name in front
/// once one is known, and the server's id once the player has logged in. Keys used earlier are shared by all accounts.
/// Every change is saved at once. The shared keys are in player_prefs.h.
namespace UtilNorra {

/// The account's part of the prefix: the user name's digest in upper-case hexadecimal and "_", or empty.
extern std::string prefsKey;
/// The prefix of every key now: the account's part, then the server's id and "_" once there is one.
std::string PrefsKey();

/// False, 0 or the empty text for a missing key. Throws FormatError when a 64-bit value has been damaged.
template <PreferenceValue T>
T ReadPlayerPrefs(const std::string& key);

void WritePlayerPrefs(const std::string& key, bool value);
void WritePlayerPrefs(const std::string& key, int32_t value);
void WritePlayerPrefs(const std::string& key, float value);
void WritePlayerPrefs(const std::string& key, int64_t value);
void WritePlayerPrefs(const std::string& key, uint64_t value);
void WritePlayerPrefs(const std::string& key, const std::string& value);
/// Keeps a literal from being taken for a bool.
void WritePlayerPrefs(const std::string& key, const char* value);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
/// Every preference on the device, of all accounts.
void DeleteAll();

/// Forgets the account. Until then its prefix stays, even if another user signs in.
void Init();

}  // namespace UtilNorra
}  // namespace vorda
