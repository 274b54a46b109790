#pragma once

namespace vorda {

class FavorConfig;
class Hero;

/// Where a heroine's favor stood before some of it was gained: the level, the favor inside it, and the row of the
/// level above, whose need is that level's full bar.
struct FavorBefore {
  int level = 0;
  int num = 0;
  const FavorConfig* row = nullptr;

  int Need() const;
  /// The bar's fill, 1 without a row above.
  float Fill() const;
};

/// Walks back from her present favor by `removed`, a level at a time while the favor left is below zero, or, with
/// `emptyIsBelow`, at zero too. It stops at level 1 or where the curve has no row, rather than run off the table.
FavorBefore WalkBackFavor(const Hero& hero, int removed, bool emptyIsBelow);

}  // namespace vorda
