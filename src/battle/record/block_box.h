#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/record/shuffle_box.h"

namespace vorda {

/// A replay's model of one skill-block bar: just the kinds of its blocks, against which every recorded use is checked.
///
/// A hero's block has her position in the team as its kind. The bag holds one kind more, which stands for the captain,
/// and the kinds of the special blocks follow that.
class BlockBox {
 public:
  static constexpr int kBlocksPerKind = 2;

  /// `team` holds the instance ids of the heroes' units, and `captain` is a position in it.
  BlockBox(std::vector<int> team, int captain, std::shared_ptr<MersenneTwister> mt);

  /// Queues a block from the bag, a block of that hero, or her special block, of which there is one at most.
  void Gen();
  void Gen(int unitSeq);
  bool GenSp(int unitSeq);
  /// The oldest queued block arrives in the bar. False when there is none.
  bool Cackle();

  /// Remove the hero's blocks, from the far end of the run, and answer false at the first that is not there.
  bool UseBlock(int unit, int count, int startPos);
  bool UseSp(int unit, int pos);

  /// -1 for a unit outside the team.
  int GetBlockType(int unitSeq) const;
  int GetSpBlockType(int unitSeq) const;
  int GetBlockTypeForPos(int teamPos) const { return teamPos; }
  int GetSpForPos(int teamPos) const;
  int GetTrueBlockTypeForShuffleBox(int pos) const;

  /// "[0,2] <- [1]": the bar, then the queue.
  std::string ToString() const;

 private:
  int TeamSize() const { return static_cast<int>(team.size()); }
  bool Take(int kind, int64_t pos);

  std::vector<int> team;
  int captain;
  std::deque<int> cache;
  std::vector<int> box;
  ShuffleBox shuffle;
};

}  // namespace vorda
