#include "engine/io/credential_store.h"

#include <filesystem>

#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/object/log.h"

namespace engine::CredentialStore {
namespace {

/// A sealed entry holds a certificate or a token, a few kilobytes at most, and the key its own size: a longer file is
/// damaged, and is not read.
constexpr int64_t kMostSealedBytes = 64 * 1024;
constexpr auto kKeyBytes = static_cast<int64_t>(Crypto::kSealKeySize);

std::string Folder() { return Folders::Persistent() + "/credentials"; }

std::string KeyPath() { return Folder() + "/key"; }

std::string EntryPath(const std::string& name) { return Folder() + "/" + Encoding::EscapeUrl(name) + ".sealed"; }

/// A link would take the store's secrets, or its key, from another place than this profile; it is left unread and
/// replaced by the next write.
bool IsLinkOut(const std::string& path) {
  if (!File::IsLink(path)) return false;
  Log::Warning("The credential file {} is a link to another place and is ignored.", path);
  return true;
}

/// A folder that is a link would take the whole store to another place: it reads as empty, and a write puts a folder of
/// the profile's own in the place of the link, never touching what it leads to.
bool FolderIsLinkOut() { return IsLinkOut(Folder()); }

Bytes ReadOrMakeKey() {
  if (!IsLinkOut(KeyPath()) && File::Exists(KeyPath()) && File::Size(KeyPath()) == kKeyBytes) {
    if (Bytes key = File::ReadAllBytes(KeyPath()); key.size() == Crypto::kSealKeySize) return key;
  }
  Bytes key = Crypto::RandomBytes(Crypto::kSealKeySize);
  File::WriteAllBytes(KeyPath(), key, File::Access::OwnerOnly);
  return key;
}

}  // namespace

void Write(const std::string& name, const std::string& secret) {
  if (FolderIsLinkOut()) {
    std::error_code ignored;  // A link that stays makes the write below fail, as an unwritable profile does.
    std::filesystem::remove(Folder(), ignored);
  }
  File::WriteAllBytes(EntryPath(name), Crypto::Seal(AsBytes(secret), ReadOrMakeKey(), name), File::Access::OwnerOnly);
}

std::optional<std::string> Read(const std::string& name) {
  if (FolderIsLinkOut() || IsLinkOut(EntryPath(name)) || IsLinkOut(KeyPath()) || !File::Exists(EntryPath(name))) {
    return std::nullopt;
  }
  try {
    if (File::Size(EntryPath(name)) > kMostSealedBytes || File::Size(KeyPath()) != kKeyBytes) {
      Log::Warning("The stored credential {} is damaged and is ignored.", name);
      return std::nullopt;
    }
    const auto secret = Crypto::Unseal(File::ReadAllBytes(EntryPath(name)), File::ReadAllBytes(KeyPath()), name);
    if (secret) return std::string(AsText(*secret));
    Log::Warning("The stored credential {} is damaged and is ignored.", name);
  } catch (const IoError& error) {
    Log::Warning("The stored credential {} is ignored: {}", name, error.what());
  }
  return std::nullopt;
}

bool CanWrite() {
  constexpr char kProbe[] = ".probe";
  try {
    Write(kProbe, "");
    Delete(kProbe);
    return true;
  } catch (const IoError& error) {
    Log::Warning("The credentials cannot be written: {}", error.what());
    return false;
  }
}

void Delete(const std::string& name) {
  if (!FolderIsLinkOut()) File::Delete(EntryPath(name));
}

void DeleteAll() { Directory::Delete(Folder()); }

}  // namespace engine::CredentialStore
