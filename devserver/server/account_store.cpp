#include "devserver/server/account_store.h"

#include "devserver/handler.h"
#include "devserver/sample_accounts.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"

namespace vorda::devserver {
namespace {

constexpr int64_t kFirstUID = 100001;
constexpr int32_t kServerID = 1;

}  // namespace

AccountStore::AccountStore(std::string folder) : folder(std::move(folder) + "/accounts") {}

// The client chooses the name, so only its digest reaches the file system.
std::string AccountStore::PathOf(const std::string& guid) const {
  return folder + "/" + engine::Encoding::ToHex(engine::Crypto::Sha256(engine::AsBytes(guid))) + ".account";
}

std::optional<Account> AccountStore::Load(const std::string& guid) const {
  const std::string path = PathOf(guid);
  if (!engine::File::Exists(path)) return std::nullopt;
  Packet file(engine::File::ReadAllBytes(path));
  Account account;
  boost::pfr::for_each_field(account, [&]<class Field>(Field& field, size_t index) {
    const bool addedSinceSaved = index > 0 && file.End();
    if (!addedSinceSaved) field = Decode<Field>(file);
  });
  return account;
}

Account AccountStore::Create(const std::string& guid) const {
  Account account;
  account.player.UID = kFirstUID + std::ssize(engine::Directory::ListFiles(folder));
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

void AccountStore::Save(const Account& account) const {
  Packet file;
  Encode(file, account);
  engine::File::WriteAllBytes(PathOf(account.player.GUID), file.Buffer());
}

}  // namespace vorda::devserver
