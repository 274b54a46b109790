#pragma once

#include <memory>
#include <vector>

namespace vorda {

class MersenneTwister;

/// A bag that hands out the kinds 0 to `typeCount` - 1 in random order, and is shuffled again once it is empty, so no
/// kind stays away for long.
class ShuffleBox {
 public:
  /// Shuffles at once.
  ShuffleBox(int typeCount, int blockCountForEachType, std::shared_ptr<MersenneTwister> rng);

  int Get();
  /// Mixes the bag in its current order and starts handing it out from the first entry again. Draws one number fewer
  /// than the bag has entries.
  void shuffle();
  void swap(int i, int j);

 private:
  std::vector<int> box;
  std::shared_ptr<MersenneTwister> rng;
  size_t curser = 0;
};

}  // namespace vorda
