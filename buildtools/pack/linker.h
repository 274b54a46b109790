#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "pack/output.h"

namespace pack {

/// A fault that making an asset met, in the words of the loader: the packer finds its line in the asset's source.
struct Fault {
  const PackedAsset* asset;
  std::string message;

  auto operator<=>(const Fault&) const = default;
};

/// What making every asset showed.
struct Links {
  /// What each asset refers to directly; every asset has an entry.
  std::map<const PackedAsset*, std::set<const PackedAsset*>> needs;
  /// Each fault once, with the asset that holds it. An asset that needs a faulty one is not blamed as well.
  std::set<Fault> faults;
};

/// Makes every asset in this process, just as the game will. That finds every unknown class, field and value and every
/// broken reference, and it shows which other assets each one needs. This process must hold every class that the
/// assets name: the game's, or a test's.
Links LinkHere(const Output& bundled, const Output& builtIn);

}  // namespace pack
