/*
 * Checks the 256-bit tag sets and the naming of their bits. A tag system gives each distinct name
 * a position, Convert turns names into flags, and GetTags turns flags back into names in the order
 * of the bits. Reversible cases swap paired names on the way in.
 */
#include "battle/numeric/tag_system.h"

#include <gmock/gmock.h>

namespace vorda {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

// The index is split into a word and a bit: 64 is word 1, bit 0, and 255 is word 3, bit 63. Index
// 0 stands for no flag, so bit 0 of the first word is never reached this way.
TEST(Tags, AnIndexPicksItsWordAndBit) {
  for (const int outside : {0, -5, 256}) EXPECT_EQ(Flags256(outside), Flags256::EMPTY);
  EXPECT_EQ(Flags256(1).v0, 2u);
  EXPECT_EQ(Flags256(64).v1, 1u);
  EXPECT_EQ(Flags256(255).v3, uint64_t{1} << 63);
  // Flags 130 and 200 are in both sets and 3 is in one, so the result is 2.
  EXPECT_EQ(Flags256::Compare(Flags256(3) | Flags256(130) | Flags256(200), Flags256(Flags256(130), Flags256(200))), 2);
}

TEST(Tags, NamesGetBitsInOrderUntilThereAreNoneLeft) {
  // The repeated name uses up no position: "first" gets 1 and "2" still gets 2. That leaves "255"
  // with the last bit and "256" with none.
  Names names = {"first", "first"};
  for (int i = 2; i <= 256; ++i) names.push_back(std::to_string(i));
  const TagSystemBase tags("none", names, true);
  EXPECT_EQ(tags.Convert("2"), Flags256(2));
  EXPECT_EQ(tags.Convert("256"), Flags256::EMPTY);
  EXPECT_THAT(tags.Convert(Names{"255", "stranger", "first", "256"}).GetTags(tags), ElementsAre("first", "255"));
}

TEST(Tags, AMissingReservedTagTakesItsOwnPositionEvenWhenThatIsShared) {
  const TagSystem tags({"critical", "fire", "miss"});
  EXPECT_EQ(tags.Convert("fire"), Flags256(2));
  // The list puts "miss" third, and the absent "shield" falls back on its reserved position, also
  // 3, so both share one flag.
  EXPECT_EQ(tags.Convert("shield"), tags.Convert("miss"));
  EXPECT_THAT(tags.GetValidTags(),
              ElementsAre("null", "critical", "miss", "shield", "immune_physic", "immune_magic", "invincible", "fire"));
}

TEST(Tags, AReversibleCaseSwapsBothWays) {
  const TagSystem tags({"left", "right", "up"});
  // Taken by reference, since BACKSTAB() gives out one shared object and a copy would leave that
  // one without the pair. A name without a partner, such as "up", passes through unchanged.
  auto& backstab = TagSystem::ReversibleCase::BACKSTAB();
  backstab.Import("left", "right");
  EXPECT_EQ(tags.Convert("left", backstab), tags.Convert("right"));
  EXPECT_EQ(tags.Convert(Names{"right", "up"}, backstab), tags.Convert(Names{"left", "up"}));
}

TEST(Tags, TheNamedConstantsAreFoundByTheirNames) {
  EXPECT_EQ(TagSystem::ReservedTag::findByName("shield"), TagSystem::ReservedTag::SHIELD);
  // An unknown reserved tag gives an empty string, while an unknown case gives a null pointer, so
  // callers test the two differently.
  EXPECT_EQ(TagSystem::ReservedTag::findByName("fire"), "");
  TagSystem::ReversibleCase* backstab = TagSystem::ReversibleCase::findByName("backstab");
  EXPECT_EQ(backstab, &TagSystem::ReversibleCase::BACKSTAB());
  EXPECT_EQ(backstab->value, "backstab");
  EXPECT_EQ(TagSystem::ReversibleCase::At(0).ToString(), "backstab");
  EXPECT_EQ(TagSystem::ReversibleCase::findByName("sideways"), nullptr);
}

}  // namespace
}  // namespace vorda
