#pragma once

#include <mutex>
#include <string>

#include "engine/object/data.h"

namespace vorda::devserver {

/// The sign-in tokens that this server has given out, by the account that each signs in to, kept as digests in a file
/// that only its owner can read. The game port lets an account in only with one of them, or with its certificate.
/// Both sides of the server use it, so each call takes a lock.
class IssuedTokens {
 public:
  /// The tokens are kept in `dataFolder`.
  explicit IssuedTokens(const std::string& dataFolder);

  /// A new token for the account, which replaces the one it had.
  std::string Issue(const std::string& account);
  bool Holds(const std::string& account, const std::string& token) const;

 private:
  void Save() const;

  std::string file;
  mutable std::mutex lock;
  engine::Data digests;
};

}  // namespace vorda::devserver
