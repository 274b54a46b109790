/*
 * Checks two queries of UtilGame against the design tables, with the veteran logged in: one turns
 * a list of items into card rows, the other finds the breakthrough item for a card. The second
 * test also edits a shared item row and asks again.
 */
#include <gmock/gmock.h>

#include "design/cards/card_config.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "support/player.h"

namespace vorda {
namespace {

using testing::ElementsAre;

class ItemLists : public testing::Test {
 protected:
  // GetData hands out the table's own row, so later lookups see the new quality.
  static void ProvideQuality(int itemId, int quality) { ItemConfig::_()->GetData(itemId)->Quality = quality; }

  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(ItemLists, CardsAreListedOnceInTheOrderFirstSeen) {
  // Item 2 gives no card and 20021 comes twice, so four items yield two rows.
  const ItemList items = {std::make_shared<Item>(20021, 1), std::make_shared<Item>(2, 100),
                          std::make_shared<Item>(20011, 1), std::make_shared<Item>(20021, 2)};
  EXPECT_THAT(UtilGame::ParseCard(items),
              ElementsAre(CardConfig::_()->GetData(20021), CardConfig::_()->GetData(20011)));
}

TEST_F(ItemLists, TheBreakthroughItemIsOneThatTheRarityReaches) {
  constexpr int kWisdom = 10009;  // quality 2, the only breakthrough item
  EXPECT_EQ(UtilGame::GetBreakoutItem(20011)->ItemID, kWisdom) << "rarity 2";
  EXPECT_EQ(UtilGame::GetBreakoutItem(999999)->ItemID, kWisdom) << "no card row";
  // Quality 5 lies above rarity 2, so nothing is left to return.
  ProvideQuality(kWisdom, 5);
  EXPECT_EQ(UtilGame::GetBreakoutItem(20011), nullptr);
}

}  // namespace
}  // namespace vorda
