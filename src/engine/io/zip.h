#pragma once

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

/// The entries in the archive's order. Nothing when the archive is damaged, or its content would grow beyond `limit`
/// bytes.
std::optional<std::vector<Entry>> Read(ByteView archive, size_t limit = size_t{1} << 30);

/// An archive of the entries, in their order, deflated.
Bytes Write(const std::vector<Entry>& entries);

}  // namespace engine::Zip
