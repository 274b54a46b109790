#pragma once

#include <set>
#include <string>

namespace pack {

struct PackResult {
  /// Each is "file:line: what is wrong". With any, the package is left as it was.
  std::set<std::string> errors;
  int filesTouched = 0;
};

/// Packs the sources in `contentFolder` into the application package at `packageFolder`. The same sources always give
/// the same files. Returns at once when neither they, nor the package, nor this program have changed since last time.
PackResult Pack(const std::string& contentFolder, const std::string& packageFolder);

}  // namespace pack
