/*
 * Replays a bar as two lists of kinds: generated blocks wait in `cache`, move to the end of `box`
 * in order of age, and leave it when a use names the right kind at the right position. For a team
 * of three, kinds 0 to 2 are the heroes and 4 to 6 their special blocks, while 3 exists only in
 * the bag.
 */
#include "battle/record/block_box.h"

#include <fmt/format.h>

#include <algorithm>

namespace vorda {

// `TeamSize()` reads the member, not the moved-from parameter, so `team` must stay declared before
// `shuffle`.
BlockBox::BlockBox(std::vector<int> team, int captain, std::shared_ptr<MersenneTwister> mt)
    : team(std::move(team)), captain(captain), shuffle(TeamSize() + 1, kBlocksPerKind, std::move(mt)) {}

void BlockBox::Gen() { cache.push_back(GetTrueBlockTypeForShuffleBox(shuffle.Get())); }

void BlockBox::Gen(int unitSeq) { cache.push_back(GetBlockType(unitSeq)); }

bool BlockBox::GenSp(int unitSeq) {
  const int kind = GetSpBlockType(unitSeq);
  // A special block still waiting in the queue counts as well as one in the bar.
  if (std::ranges::count(box, kind) > 0 || std::ranges::count(cache, kind) > 0) return false;
  cache.push_back(kind);
  return true;
}

bool BlockBox::Cackle() {
  if (cache.empty()) return false;
  box.push_back(cache.front());
  cache.pop_front();
  return true;
}

bool BlockBox::UseBlock(int unit, int count, int startPos) {
  const int kind = GetBlockType(unit);
  if (kind < 0) return false;
  // Going from the far end keeps the positions still to be checked from shifting: start 1 and
  // count 3 take 3, 2, 1. The 64-bit sum cannot overflow.
  for (int64_t pos = int64_t{startPos} + count - 1; pos >= startPos; --pos) {
    if (!Take(kind, pos)) return false;
  }
  return true;
}

bool BlockBox::UseSp(int unit, int pos) {
  const int kind = GetSpBlockType(unit);
  return kind >= 0 && Take(kind, pos);
}

bool BlockBox::Take(int kind, int64_t pos) {
  if (pos < 0 || pos >= std::ssize(box) || box[pos] != kind) return false;
  box.erase(box.begin() + pos);
  return true;
}

int BlockBox::GetBlockType(int unitSeq) const {
  const auto found = std::ranges::find(team, unitSeq);
  return found == team.end() ? -1 : static_cast<int>(found - team.begin());
}

int BlockBox::GetSpBlockType(int unitSeq) const {
  const int position = GetBlockType(unitSeq);
  return position < 0 ? -1 : GetSpForPos(position);
}

int BlockBox::GetSpForPos(int teamPos) const { return teamPos + TeamSize() + 1; }

int BlockBox::GetTrueBlockTypeForShuffleBox(int pos) const { return pos == TeamSize() ? captain : pos; }

std::string BlockBox::ToString() const {
  return fmt::format("[{}] <- [{}]", fmt::join(box, ","), fmt::join(cache, ","));
}

}  // namespace vorda
