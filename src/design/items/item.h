#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/records/food_records.h"
#include "net/records/item_records.h"

namespace vorda {

class CardConfig;
class ItemConfig;
class WeaponEmbryoConfig;

/// An item id with a count: a stack that the player owns, a line of a reward, or a line of a cost.
class Item {
 public:
  static constexpr int GOLD_ID = 2;

  Item(int itemID, int count);
  explicit Item(const Game::ItemData& data);

  bool IsGold() const;
  /// The blueprint's row; null for an item of any other type.
  WeaponEmbryoConfig* Embryo() const;
  std::shared_ptr<Item> Clone() const;

  // As a cost, against what the player holds.
  int Own() const;
  bool MeetNeed() const;
  bool IsMeetTimes(int times) const;
  /// How often the player can pay it.
  int MeetMaxCount() const;
  /// "owned/needed".
  std::string NeedDes() const;
  /// As `NeedDes`, but only the needed count while the player has none.
  std::string DesCount() const;
  std::string NotEnoughTips() const;

  /// Null when the id has no row.
  ItemConfig* Config = nullptr;
  int ItemID = 0;
  /// The server's instance id; 0 for an item made from an id and a count.
  int ItemUID = 0;
  int Count = 0;
  /// The blueprint's row, once `Embryo` has looked it up.
  mutable WeaponEmbryoConfig* embryo = nullptr;
};

using ItemList = std::vector<std::shared_ptr<Item>>;

namespace UtilGame {

/// One item for each id, with the count at the same position, or 0 where `counts` has ended.
ItemList ParseItem(const std::vector<int>& ids, const std::vector<int>& counts);
/// One of each.
ItemList ParseItem(const std::vector<int>& ids);
ItemList ParseItem(const std::vector<Game::ItemData>& RewardData);
ItemList ParseItem(const std::vector<Game::TryMakeFoodMaterialData>& RewardData);

/// New items, one for each distinct id in the order first seen, with the counts summed.
ItemList CombineItem(const ItemList& list1, const ItemList& list2);

/// The card rows of the card items, each once, in the order first seen.
std::vector<const CardConfig*> ParseCard(const ItemList& list);
/// The first skill-breakthrough item in table order whose quality the card's rarity reaches; without a card row, the
/// first of them all. Null when none fits.
const ItemConfig* GetBreakoutItem(int cardId);

/// "own/need", with the first in red when it falls short.
std::string FormatItem(int own, int need);

}  // namespace UtilGame
}  // namespace vorda
