#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/bytes.h"

/// Zip archives held in memory.
namespace engine::Zip {

struct Entry {
  /// As the archive stores it: "/" between folders, and a trailing "/" for a folder.
  std::string name;
  Bytes data;
};

inline constexpr size_t kReadLimit = size_t{1} << 30;

/// Hands the entries to `take` one after another, in the archive's order, until `take` answers false. False when the
/// archive is damaged, or an entry would grow beyond `limit` bytes: the entries before it have been handed over by
/// then. An entry is let go once `take` returns, so the content of the whole archive may pass the limit.
bool ReadEach(ByteView archive, const std::function<bool(Entry&)>& take, size_t limit = kReadLimit);

/// The entries in the archive's order. Nothing when the archive is damaged, or its content would grow beyond `limit`
/// bytes.
std::optional<std::vector<Entry>> Read(ByteView archive, size_t limit = kReadLimit);

/// An archive of the entries, in their order, deflated.
Bytes Write(const std::vector<Entry>& entries);

}  // namespace engine::Zip
