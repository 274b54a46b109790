/*
 * Follows large blocks through Memory, which keeps those given back for the next request of about
 * their size. The address and the old fill of 7 tell a reused block from a new, zeroed one.
 */
#include "engine/io/memory.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/scene/frame.h"

namespace engine {
namespace {

constexpr std::size_t kSize = 300'000;

bool HoldsOnly(const Bytes& bytes, std::uint8_t value) {
  return std::ranges::all_of(bytes, [&](std::uint8_t byte) { return byte == value; });
}

TEST(Memory, ALargeBlockGivenBackIsTakenOnceByTheNextOfAboutItsSize) {
  Bytes given(kSize, 7);
  // Taken before the move, which leaves nothing in given to compare with.
  const std::uint8_t* const place = given.data();
  Memory::GiveBack(std::move(given));

  // A size that the block would hold with more than an eighth to spare gets a block of its own, zeroed.
  const Bytes smaller = Memory::BytesForOverwrite(kSize / 2);
  EXPECT_NE(smaller.data(), place);
  EXPECT_TRUE(HoldsOnly(smaller, 0));

  // 270,000 of 300,000 bytes leave 30,000 to spare, less than an eighth, which is 37,500. Half the
  // size above left 150,000.
  const Bytes taken = Memory::BytesForOverwrite(kSize - kSize / 10);
  EXPECT_EQ(taken.data(), place);
  EXPECT_EQ(taken.size(), kSize - kSize / 10);
  EXPECT_TRUE(HoldsOnly(taken, 7)) << "a block to be overwritten is not zeroed first";

  const Bytes again = Memory::BytesForOverwrite(kSize - kSize / 10);
  EXPECT_NE(again.data(), place);
  EXPECT_TRUE(HoldsOnly(again, 0));
}

TEST(Memory, ABlockThatNoOneTakesThroughARoundOfReturnsIsFreed) {
  Memory::ReturnFreeMemoryFromTimeToTime();
  Memory::GiveBack(Bytes(kSize, 7));
  Frame::Step(10.5);
  EXPECT_TRUE(HoldsOnly(Memory::BytesForOverwrite(kSize), 7)) << "kept through the round in which it came";

  Memory::GiveBack(Bytes(kSize, 7));
  Frame::Step(10.5);
  // The block outlives the first step, as above, and is freed in the second.
  Frame::Step(10.5);
  EXPECT_TRUE(HoldsOnly(Memory::BytesForOverwrite(kSize), 0));
}

}  // namespace
}  // namespace engine
