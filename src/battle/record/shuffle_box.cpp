/*
 * Fills a bag with equal numbers of each kind and deals it out through a moving index, reshuffling
 * when the index reaches the end.
 */
#include "battle/record/shuffle_box.h"

#include <algorithm>

#include "core/math/mersenne_twister.h"

namespace vorda {

ShuffleBox::ShuffleBox(int typeCount, int blockCountForEachType, std::shared_ptr<MersenneTwister> rng)
    : rng(std::move(rng)) {
  // Three kinds with two blocks each give 0, 0, 1, 1, 2, 2 before the shuffle.
  for (int kind = 0; kind < typeCount; ++kind) box.insert(box.end(), blockCountForEachType, kind);
  shuffle();
}

int ShuffleBox::Get() {
  if (curser >= box.size()) shuffle();
  return box.at(curser++);
}

void ShuffleBox::shuffle() {
  const auto length = static_cast<uint32_t>(box.size());
  // Written as i + 1 < length because length - 1 would wrap around for an empty bag.
  for (uint32_t i = 0; i + 1 < length; ++i) {
    // The generator's very highest outputs land on the end of the range.
    const uint32_t j = std::min(rng->NextUInt32(i, length), length - 1);
    swap(static_cast<int>(i), static_cast<int>(j));
  }
  curser = 0;
}

void ShuffleBox::swap(int i, int j) { std::swap(box.at(i), box.at(j)); }

}  // namespace vorda
