#pragma once

#include <set>
#include <string>
#include <vector>

namespace pack {

struct PackResult {
  /// Each is "file:line: what is wrong". With any, the package is left as it was.
  std::set<std::string> errors;
  int filesTouched = 0;
};

/// Packs the sources in `contentFolder` into the application package at `packageFolder`. The same sources always give
/// the same files. Returns at once when neither they, nor the package, nor this program, nor the checker have changed
/// since last time.
///
/// `checker` is the command that runs vorda-pack-check (check_request.h), perhaps behind an emulator; it makes the
/// assets as the game will. Without one, this process makes them, and must hold every class that the content names.
PackResult Pack(const std::string& contentFolder, const std::string& packageFolder,
                const std::vector<std::string>& checker = {});

}  // namespace pack
