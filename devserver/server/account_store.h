#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorda::devserver {

struct Account;

/// Keeps each account in a file of its own, which is replaced atomically, in a folder that only its owner can read.
class AccountStore {
 public:
  explicit AccountStore(std::string folder);

  /// Makes the folder its owner's alone, and creates it. Call it before anything is saved.
  void Prepare() const;
  /// Nothing for an unknown account. Throws when its file is damaged.
  std::optional<Account> Load(const std::string& guid) const;
  /// A new account as the features fill it in, not yet saved.
  Account Create(const std::string& guid) const;
  void Save(const Account& account) const;
  /// Whether an account other than that one goes by the name, as sent or with the blanks around it trimmed.
  bool NameTaken(std::string_view name, const std::string& guid) const;

 private:
  std::string PathOf(const std::string& guid) const;

  std::string folder;
};

}  // namespace vorda::devserver
