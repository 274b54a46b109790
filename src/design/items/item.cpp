/*
 * Pairs an item id with a count, compares it with what the player holds, and builds, merges and
 * filters lists of such pairs. The row is looked up once, on construction, while the owned amount
 * is asked of the player's state at each call, so an answer can change though the item does not.
 * The list helpers leave the items handed to them unchanged.
 */
#include "design/items/item.h"

#include <algorithm>

#include "core/math/numerics.h"
#include "core/util/collections.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/ports.h"
#include "design/weapons/weapon_embryo_config.h"
#include "engine/object/global.h"
#include "net/records/food_records.h"
#include "net/records/item_records.h"

namespace vorda {

Item::Item(int itemID, int count) : Config(ItemConfig::_()->GetData(itemID)), ItemID(itemID), Count(count) {}

Item::Item(const Game::ItemData& data) : Item(data.ItemID, data.Count) { ItemUID = data.ItemUID; }

bool Item::IsGold() const { return ItemID == GOLD_ID; }

WeaponEmbryoConfig* Item::Embryo() const {
  // The first successful lookup is kept in the mutable `embryo`, which lets a const method fill
  // it. A null result is not remembered, so an id without a blueprint row is looked up again each
  // time.
  if (Config && Config->ItemType == ItemType::GOODS_TYPE_WEAPONDESIGN && !embryo) {
    embryo = WeaponEmbryoConfig::_()->GetData(ItemID);
  }
  return embryo;
}

// Copies every field, the instance id included; the rows are shared, not duplicated.
std::shared_ptr<Item> Item::Clone() const { return std::make_shared<Item>(*this); }

int Item::Own() const { return engine::Global<PlayerStatePort>().itemCount(ItemID); }

bool Item::MeetNeed() const { return Own() >= Count; }

// In 64 bits: times x Count in 32 would wrap past the largest number and answer yes for a cost that cannot be met.
bool Item::IsMeetTimes(int times) const { return Own() >= int64_t{times} * Count; }

// Owning 7 with a count of 3 gives 2. A count below 1 gives 0, which also keeps the division away
// from zero.
int Item::MeetMaxCount() const { return Count < 1 ? 0 : Own() / Count; }

std::string Item::NeedDes() const { return UtilGame::FormatItem(Own(), Count); }

// With a count of 5, owning none shows "5", and owning 2 shows "2/5" with the 2 in red.
std::string Item::DesCount() const { return Own() != 0 ? NeedDes() : std::to_string(Count); }

std::string Item::NotEnoughTips() const {
  // Without a row there is no name, so the tip shows the bare id.
  return _ToI18nFormate("ItemNotEnoughTips", Config ? Config->Name() : std::to_string(ItemID));
}

namespace UtilGame {

ItemList ParseItem(const std::vector<int>& ids, const std::vector<int>& counts) {
  ItemList items;
  for (int i = 0; i < std::ssize(ids); ++i) {
    items.push_back(std::make_shared<Item>(ids[i], ExtentionBase::GetAt(counts, i)));
  }
  return items;
}

ItemList ParseItem(const std::vector<int>& ids) { return ParseItem(ids, std::vector<int>(ids.size(), 1)); }

// Each item keeps the server's instance id, unlike those made from ids and counts.
ItemList ParseItem(const std::vector<Game::ItemData>& RewardData) {
  ItemList items;
  for (const Game::ItemData& data : RewardData) items.push_back(std::make_shared<Item>(data));
  return items;
}

ItemList ParseItem(const std::vector<Game::TryMakeFoodMaterialData>& RewardData) {
  ItemList items;
  for (const auto& material : RewardData) items.push_back(std::make_shared<Item>(material.MaterialId, material.Num));
  return items;
}

ItemList CombineItem(const ItemList& list1, const ItemList& list2) {
  ItemList sums;
  // Both lists pass through the same search, so an id repeated within one list is merged too:
  // counts 2 and 1 in the first and 3 in the second become one item of 6.
  for (const std::shared_ptr<Item>& item : UtilBase::Combine(list1, list2)) {
    if (const auto sum = std::ranges::find(sums, item->ItemID, &Item::ItemID); sum != sums.end()) {
      // A sum past the largest number stops there, where it would wrap around.
      (*sum)->Count = Numerics::SaturatingAdd((*sum)->Count, item->Count);
    } else {
      // A new item, not the list's own: later sums are written into `Count` and would otherwise
      // change the caller's item through the shared pointer. The instance id is not carried over.
      sums.push_back(std::make_shared<Item>(item->ItemID, item->Count));
    }
  }
  return sums;
}

std::vector<const CardConfig*> ParseCard(const ItemList& list) {
  std::vector<const CardConfig*> cards;
  for (const std::shared_ptr<Item>& item : list) {
    if (item->Config->ItemType != ItemType::GOODS_TYPE_CARD) continue;
    const CardConfig* card = CardConfig::_()->GetData(item->ItemID);
    if (std::ranges::find(cards, card) == cards.end()) cards.push_back(card);
  }
  return cards;
}

const ItemConfig* GetBreakoutItem(int cardId) {
  std::vector<ItemConfig*> items = ItemConfig::_()->GetItems(ItemType::GOODS_TYPE_SKILLADVANCE);
  if (const CardConfig* card = CardConfig::_()->GetData(cardId)) {
    // Drops the items above the card's rarity: at rarity 4, qualities 5 and 6 go. The rest keep
    // their order, so the front is still the first in the table.
    std::erase_if(items, [&](const ItemConfig* item) { return item->Quality > static_cast<int>(card->Rarity); });
  }
  return items.empty() ? nullptr : items.front();
}

std::string FormatItem(int own, int need) {
  // Owning exactly the need is enough and stays plain, as in "5/5". A negative amount falls short
  // and is shown as 0.
  if (own < need) return Format("<color=#FF0000>{0}</color>/{1}", std::max(own, 0), need);
  return Format("{0}/{1}", own, need);
}

}  // namespace UtilGame
}  // namespace vorda
