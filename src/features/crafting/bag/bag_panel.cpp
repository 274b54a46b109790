/*
 * Turns a group number into lines of text, one line for each id with its count, and puts them into
 * a single text field. Button taps and the panel's opening both go through UpdateTxt, which asks
 * Listing for the text and writes it. Listing reads the player's store afresh on each call and
 * keeps nothing between calls.
 */
#include "features/crafting/bag/bag_panel.h"

#include <tsl/ordered_map.h>

#include "design/cards/card_config.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "design/weapons/weapon_config.h"
#include "engine/ui/text/text.h"
#include "home/main_city/main_city.h"
#include "player/card.h"
#include "player/kitchen/food.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "ui/displays/scene_flags.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/choices/button_group.h"

namespace vorda {
namespace {

constexpr char kHome[] = "HonJinPanel";

/// Groups from here on list nothing.
constexpr int kGroups = 8;

std::string Line(int id, int count) { return std::to_string(id) + ":  " + std::to_string(count) + "\n"; }

std::string Lines(const SharedVector<Item>& items) {
  std::string text;
  for (const std::shared_ptr<Item>& item : items) text += Line(item->ItemID, item->Count);
  return text;
}

/// One line for each id, in the order in which each first came.
std::string Counted(const tsl::ordered_map<int, int>& counts) {
  std::string text;
  for (const auto& [id, count] : counts) text += Line(id, count);
  return text;
}

}  // namespace

// A group that exists but holds nothing gives an empty string, which blanks the text field, while
// an unknown number gives nullopt, which leaves the field as it was.
std::optional<std::string> BagPanel::Listing(int index) {
  const Handle<PlayerResources> store = PlayerResources::Instance();
  tsl::ordered_map<int, int> counts;
  switch (index) {
    case 0: {
      std::string text;
      for (const auto& [id, item] : store->GetAllItems()) text += Line(item->ItemID, item->Count);
      return text;
    }
    case 1: return Lines(store->GetItems(ItemType::GOODS_TYPE_ITEM));
    case 2:
      for (const std::shared_ptr<Card>& card : store->CardList()) {
        // Cards are separate objects without a count of their own, so they are tallied by id:
        // cards 7, 3, 7 give "7:  2" and then "3:  1". A card without a config has no id to count
        // under and is skipped.
        if (card->config) ++counts[card->config->CardId];
      }
      return Counted(counts);
    case 3:
      for (const std::shared_ptr<Weapon>& weapon : store->WeaponList()) {
        if (weapon->config) ++counts[weapon->config->WeaponPrototypeId];
      }
      return Counted(counts);
    case 4:
      // Adds one for each stored dish, whatever its uid, so dishes of one item share a line.
      for (const auto& [uid, food] : store->GetAllFoods()) ++counts[food->ItemID];
      return Counted(counts);
    case 5: return Lines(store->GetItems(ItemType::GOODS_TYPE_WEAPONDESIGN));
    case 6: return Lines(store->GetItems(ItemType::GOODS_TYPE_RECIPE));
    case 7: return Lines(store->GetItems(ItemType::GOODS_TYPE_CARDCHIP));
    default: return std::nullopt;
  }
}

void BagPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBack->AddClickEvent(Bind(this, &BagPanel::onClose));
  btnGroup->OnClick = Bind(this, &BagPanel::OnBtnGroupClick);
}

void BagPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  UpdateTxt(static_cast<int>(ItemType::GOODS_TYPE_ITEM));
}

void BagPanel::OnBtnGroupClick(int obj) {
  // Rejects numbers outside the range of item types; UpdateTxt then narrows them to the groups.
  if (obj >= 0 && obj < static_cast<int>(ItemType::Max)) UpdateTxt(obj);
}

void BagPanel::UpdateTxt(int index) {
  if (index >= kGroups) return;
  if (std::optional<std::string> text = Listing(index)) txtIem->SetText(*text);
}

void BagPanel::onClose(const CBEvent&) {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  if (UtilGame::IsMainCity()) {
    if (const Handle<MainCity> city = MainCity::Instance()) city->SetVisible(true);
  } else {
    ui->CloseWindow(PanelName());
  }
  ui->OpenWindow(kHome);
}

}  // namespace vorda
