/*
 * Keeps the player's items, split between number fields of the store and stacks in the bag. Server
 * updates enter through RefreshItem, which sets the field of an item listed in kCurrencies and
 * otherwise creates, changes or removes a stack. AddItem hands a new recipe, material or condiment
 * stack on to the kitchen, which then shares it. GetItemCount reads in a similar order: field,
 * then stack, then a count over gems, foods and weapons.
 */
#include "core/events/world_event.h"
#include "core/math/numerics.h"
#include "core/util/queries.h"
#include "design/cards/skin_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "design/weapons/gem_config.h"
#include "design/weapons/weapon_config.h"
#include "net/records/constants.h"
#include "player/bag/gem.h"
#include "player/hero.h"
#include "player/kitchen/food.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "player/weapon.h"

namespace vorda {
namespace {

using namespace Game::GOODS_ID;

/// An item that is a field of the store, and not a stack in the bag.
struct Currency {
  int itemID;
  int PlayerResources::*balance;
  // Dispatched after the balance has been set; null sends nothing.
  const char* event = nullptr;
  /// GetItemCount answers with the balance.
  bool counted = true;
  /// Sets the balance in its place, where the store has a setter for it.
  void (PlayerResources::*set)(int) = nullptr;
};

// RefreshItem writes the fields of the uncounted entries like the others, but GetItemCount passes
// over them and looks in the bag instead.
constexpr std::array<Currency, 11> kCurrencies{{
    {GOODS_ID_RMB, &PlayerResources::Diamond},
    {GOODS_ID_GOLD, &PlayerResources::Coin, EventConfig::UPDATE_COIN},
    {GOODS_ID_EXP, &PlayerResources::Exp},
    {GOODS_ID_STAMINA, &PlayerResources::Stamina, EventConfig::STAMINA},
    {GOODS_ID_TASKSTAMINA, &PlayerResources::Sakura},
    {GOODS_ID_SCORE, &PlayerResources::Score},
    {GOODS_ID_PVPTICKET, &PlayerResources::PvPTicket},
    {.itemID = GOODS_ID_TASKINVITE, .balance = &PlayerResources::TASKINVITE, .counted = false},
    {.itemID = GOODS_ID_POKESTAMINA,
     .balance = &PlayerResources::pokeCount,
     .counted = false,
     .set = &PlayerResources::RefreshPoke},
    {GOODS_ID_TOKOYOSTAMINA, &PlayerResources::TokoyoStamina, EventConfig::TOKOYO_STAMINA},
    {GOODS_ID_PENGLAISHI, &PlayerResources::Penglaishi},
}};

const Currency* FindCurrency(int itemID) { return FindRecord(kCurrencies, &Currency::itemID, itemID); }

// An unknown skin, or one whose heroine is not held, unlocks nothing and raises no error, so the
// heroines must be in the store before the items are.
void UnlockSkin(const PlayerResources& store, int skinID) {
  const SkinConfig* skin = SkinConfig::_()->GetData(skinID);
  if (const auto hero = skin ? store.GetHero(skin->HeroID) : nullptr) hero->AddUnlockSkin(skin->ID);
}

}  // namespace

// The count is the new total and not a change: with Coin at 500, a count of 300 leaves Coin at
// 300.
void PlayerResources::RefreshItem(const Game::ItemData& data) {
  const Currency* currency = FindCurrency(data.ItemID);
  if (!currency) return RefreshItem(data.ItemID, data.Count);
  if (currency->set) {
    (this->*currency->set)(data.Count);
  } else {
    this->*currency->balance = data.Count;
  }
  if (currency->event) WorldEvent::Dispatcher(currency->event);
}

void PlayerResources::RefreshItem(int itemID, int count) {
  if (const std::shared_ptr<Item> held = GetItem(itemID)) {
    // Recipes, materials and screens share the stack, and must see it run out.
    held->Count = std::max(count, 0);
    if (count <= 0) _Items.erase(itemID);
  } else if (count > 0 && !AddItem(itemID, count)) {
    return;
  }
  // Also sent when an item that is not held arrives with a count of zero, but not when AddItem has
  // returned false.
  WorldEvent::Dispatcher(EventConfig::HONJIN_BACKPACK_READ);
}

// The result tells RefreshItem whether to announce the item, not whether it was stored: a room
// background that comes before _hasLogin is set goes into the bag and still returns false.
bool PlayerResources::AddItem(int itemID, int count) {
  const auto item = std::make_shared<Item>(itemID, count);
  if (!item->Config) return false;
  const ItemType type = item->Config->ItemType;
  // A painting's item id is also its skin's id. It is used up on arrival and takes no place in the
  // bag.
  if (type == ItemType::GOODS_TYPE_PAINTING) {
    UnlockSkin(*this, itemID);
    return false;
  }
  _Items[itemID] = item;
  if (type == ItemType::GOODS_TYPE_RECIPE) SetRecipeItem(item);
  if (type == ItemType::GOODS_TYPE_FOOD_MATERIAL) RefreshFoodMaterial(item);
  if (type == ItemType::GOODS_TYPE_CONDIMENT) RefreshFoodCondiment(item);
  if (type == ItemType::GOODS_TYPE_ROOM_BG) {
    if (!_hasLogin) return false;
    const ItemConfig* config = ItemConfig::_()->GetData(itemID);
    engine::Global<PlayerPorts>().showFloatingTip(_ToI18nFormate("UnlockRoomTips", config ? config->Name() : ""));
  }
  return true;
}

void PlayerResources::DispatcherItemChange() {
  WorldEvent::Dispatcher(EventConfig::Sakura_EVENT);
  WorldEvent::Dispatcher(EventConfig::UPDATE_BACKPACK);
}

// Takes the count away from a stack: 5 held less 8 gives 0, and the stack leaves the bag. A count
// below 1 changes nothing. Unlike RefreshItem, this does not look at currencies and sends no
// event, so a caller that wants listeners told must dispatch one.
void PlayerResources::DeleteItem(int itemID, int count) {
  const std::shared_ptr<Item> held = GetItem(itemID);
  if (!held || count < 1) return;
  held->Count = std::max(held->Count - count, 0);
  if (held->Count == 0) _Items.erase(itemID);
}

std::shared_ptr<Item> PlayerResources::GetItem(int itemID) const { return _Get(_Items, itemID); }

SharedVector<Item> PlayerResources::GetItems(ItemType type) const {
  // Config is read without a check here, which relies on AddItem storing no item that lacks one.
  return Select(_Items, [=](const Item& item) { return item.Config->ItemType == type; });
}

const Holdings<Item>& PlayerResources::GetAllItems() const { return _Items; }

int PlayerResources::GetItemCount(int itemID) const {
  // Both balances count together: Diamond 100 and Penglaishi 20 answer 120. This must come before
  // the table lookup, whose entry would answer with Diamond alone.
  if (itemID == GOODS_ID_RMB) return Diamond + Penglaishi;
  if (const Currency* currency = FindCurrency(itemID); currency && currency->counted) return this->*currency->balance;
  const std::shared_ptr<Item> held = GetItem(itemID);
  return held ? held->Count : GetInsItemCount(itemID);
}

int PlayerResources::ShopGetItemCount(int itemID) const { return GetItemCount(itemID); }

// Counts things that are kept as records of their own. Gems add up their stacks, so stacks of 3
// and 4 give 7, while foods and weapons count matching records. A weapon matches by its
// prototype's id. Unknown items and other types answer 0.
int PlayerResources::GetInsItemCount(int itemID) const {
  const ItemConfig* row = ItemConfig::_()->GetData(itemID);
  if (!row) return 0;
  switch (row->ItemType) {
    case ItemType::GOODS_TYPE_GEM: {
      int count = 0;
      // The stacks come from the server: a sum past the largest number stops there, where it would wrap around.
      for (const auto& [uid, gem] : _Gems)
        count = Numerics::SaturatingAdd(count, gem->GemID == itemID ? gem->Count : 0);
      return count;
    }
    case ItemType::GOODS_TYPE_FOOD: return CountOf(_Foods, [=](const Food& food) { return food.ItemID == itemID; });
    case ItemType::GOODS_TYPE_WEAPON:
      return CountOf(weaponList, [=](const Weapon& weapon) { return weapon.config->WeaponPrototypeId == itemID; });
    default: return 0;
  }
}

}  // namespace vorda
