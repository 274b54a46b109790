/*
 * Stores each account as one encoded file whose name comes from the SHA-256 digest of its GUID, so
 * the path can be worked out from the GUID alone. Load and Save go straight to that file and keep
 * nothing in memory, so a Load sees what the last Save wrote. Create builds an account in memory
 * only, and its number comes from the files present, so the caller has to save it before the next
 * one is created.
 */
#include "devserver/server/account_store.h"

#include <algorithm>

#include "core/text/text.h"
#include "devserver/handler.h"
#include "devserver/sample_accounts.h"
#include "devserver/server/own_files.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"

namespace vorda::devserver {
namespace {

constexpr int64_t kFirstUID = 100001;
constexpr int32_t kServerID = 1;
constexpr char kExtension[] = ".account";

// Fields are decoded by position, in the order that Account declares them. A file that ends
// between two fields leaves the later ones at their defaults, so a new field belongs at the end of
// Account. The first field is decoded in any case.
Account Read(const std::string& path) {
  Packet file(engine::File::ReadAllBytes(path));
  Account account;
  boost::pfr::for_each_field(account, [&]<class Field>(Field& field, size_t index) {
    const bool addedSinceSaved = index > 0 && file.End();
    if (!addedSinceSaved) field = Decode<Field>(file);
  });
  return account;
}

}  // namespace

AccountStore::AccountStore(std::string folder) : folder(std::move(folder) + "/accounts") {}

// The client chooses the name, so only its digest reaches the file system.
std::string AccountStore::PathOf(const std::string& guid) const {
  return folder + "/" + engine::Encoding::ToHex(engine::Crypto::Sha256(engine::AsBytes(guid))) + kExtension;
}

void AccountStore::Prepare() const { MakePrivateFolder(folder); }

std::optional<Account> AccountStore::Load(const std::string& guid) const {
  const std::string path = PathOf(guid);
  if (!engine::File::Exists(path)) return std::nullopt;
  return Read(path);
}

Account AccountStore::Create(const std::string& guid) const {
  // With two accounts on file the next UID is 100001 + 2 = 100003.
  Account account;
  // Only the accounts count: a write that a kill cut short leaves its temporary file.
  account.player.UID = kFirstUID + std::ranges::count_if(engine::Directory::ListFiles(folder),
                                                         [](const auto& name) { return name.ends_with(kExtension); });
  account.player.GUID = guid;
  account.player.UserName = "#Traveller" + std::to_string(account.player.UID);
  account.player.ServerID = kServerID;
  account.player.CreateTime = Now();
  FillSampleAccount(account);
  for (const Feature& feature : Registration::All()) {
    if (feature.onCreate) feature.onCreate(account);
  }
  return account;
}

bool AccountStore::NameTaken(std::string_view name, const std::string& guid) const {
  const std::string_view wanted = TrimWhiteSpace(name);
  // The account's own file is skipped, so a player may keep or choose again the name she has.
  const std::string own = PathOf(guid);
  for (const std::string& file : engine::Directory::ListFiles(folder)) {
    const std::string path = folder + "/" + file;
    if (!file.ends_with(kExtension) || path == own) continue;
    // A damaged account holds no name that anyone could meet.
    try {
      if (TrimWhiteSpace(Read(path).player.UserName) == wanted) return true;
    } catch (const std::exception&) {
    }
  }
  return false;
}

void AccountStore::Save(const Account& account) const {
  Packet file;
  Encode(file, account);
  engine::File::WriteAllBytes(PathOf(account.player.GUID), file.ValidBytes(), engine::File::Access::OwnerOnly);
}

}  // namespace vorda::devserver
