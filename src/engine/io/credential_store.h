#pragma once

#include <optional>
#include <string>

/// Named secrets in the persistent folder, never in the clear: each is sealed with AES-GCM under a key that is made
/// once per installation and that only its owner can read.
namespace engine::CredentialStore {

/// Throws IoError when the profile cannot be written.
void Write(const std::string& name, const std::string& secret);
/// Nothing for a missing entry. An entry that cannot be read or has been altered is logged and counts as missing.
std::optional<std::string> Read(const std::string& name);
/// Whether a secret could be written now, tried with one that is written and deleted again.
bool CanWrite();
void Delete(const std::string& name);
void DeleteAll();

}  // namespace engine::CredentialStore
