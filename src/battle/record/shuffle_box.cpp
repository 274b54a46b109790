#include "battle/record/shuffle_box.h"

#include <algorithm>

#include "core/math/mersenne_twister.h"

namespace vorda {

ShuffleBox::ShuffleBox(int typeCount, int blockCountForEachType, std::shared_ptr<MersenneTwister> rng)
    : rng(std::move(rng)) {
  for (int kind = 0; kind < typeCount; ++kind) box.insert(box.end(), blockCountForEachType, kind);
  Shuffle();
}

int ShuffleBox::Get() {
  if (curser >= box.size()) Shuffle();
  return box.at(curser++);
}

void ShuffleBox::Shuffle() {
  const auto length = static_cast<uint32_t>(box.size());
  for (uint32_t i = 0; i + 1 < length; ++i) {
    // The generator's very highest outputs land on the end of the range.
    const uint32_t j = std::min(rng->NextUInt32(i, length), length - 1);
    std::swap(box[i], box[j]);
  }
  curser = 0;
}

}  // namespace vorda
