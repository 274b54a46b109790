/*
 * Lists the player's weapons in a grid, shows the details of the one clicked and opens the screens
 * that work on it. The choice lives in selectWeapon, which onClick sets and the action handlers
 * read; with none chosen they return at once. The enhance, soul and gem screens receive the weapon
 * through static fields filled before they open, and get ReFresh as their close action. ReFresh,
 * which the REFRESH_WEAPON_VIEW event runs too, reads the weapon again by its id and rebuilds the
 * rack around it.
 */
#include "features/crafting/smithy/weapon_panel.h"

#include <algorithm>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/util/queries.h"
#include "core/visuals/looks.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/weapons/weapon_config.h"
#include "features/crafting/smithy/equip_enhance_panel.h"
#include "features/crafting/smithy/equip_soul_panel.h"
#include "features/crafting/smithy/gem_panel.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/goods/c_good_weapon.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/choices/button_group.h"

namespace vorda {
namespace {

void ShowRefusal(const char* key) { PopTipsPanel::Show(ExtentionNorra::ToI18n(key), nullptr); }

// An allowed action passes a null material, a refused one the shared gray material.
void Grey(Handle<CBBridgeButton> button, bool allowed) {
  ExtentionNorra::SetUIGray(button->Source(), allowed ? nullptr : PlayerResources::Instance()->Gray());
}

int StarOf(const Weapon& weapon) { return weapon.config->starsLevel; }

/// Those that cards wear first, by their card, then by star level, level and kind, each the larger first.
void SortForRack(SharedVector<Weapon>& weapons) {
  // Tuples compare element by element, so a worn weapon (7, 2, 10, 301) precedes an unworn one (0,
  // 5, 80, 301) despite its fewer stars. The sort is stable: weapons with equal keys keep the
  // order they had.
  std::ranges::stable_sort(weapons, std::greater{}, [](const std::shared_ptr<Weapon>& weapon) {
    return std::tuple(weapon->CardUID, StarOf(*weapon), weapon->Level, weapon->config->WeaponPrototypeId);
  });
}

}  // namespace

void WeaponPanel::OnReady() {
  vorda::WeaponView::OnReady();
  showgroup->OnClick = Bind(this, &WeaponPanel::OnTabClick);
  gridWeapon->OnClick = Bind(this, &WeaponPanel::onClick);
  btnEnhance->AddClickEvent(Bind(this, &WeaponPanel::OnEnhance));
  btnSoul->AddClickEvent(Bind(this, &WeaponPanel::OnSoul));
  btnInlay->AddClickEvent(Bind(this, &WeaponPanel::OnInlay));
  btninherit->AddClickEvent(Bind(this, &WeaponPanel::OnInheritance));
  btnBack->AddClickEvent(Bind(this, &WeaponPanel::onBack));
  // Stays registered until OnDispose, not just while the panel is shown.
  WorldEvent::RegisterEvent(EventConfig::REFRESH_WEAPON_VIEW, Bind(this, &WeaponPanel::OnRefreshWeaponView));
}

void WeaponPanel::OnDispose() {
  // Names the same event, object and method as the registration in OnReady; the two lines must
  // change together.
  WorldEvent::UnRegisterEvent(EventConfig::REFRESH_WEAPON_VIEW, Bind(this, &WeaponPanel::OnRefreshWeaponView));
  vorda::WeaponView::OnDispose();
}

void WeaponPanel::OnShow() {
  vorda::WeaponView::OnShow();
  std::vector<std::shared_ptr<Weapon>> weapons = GetShowWeapon();
  // Takes the first weapon above one star in rack order, so stars 1, 1, 3 give index 2. With no
  // such weapon, or an empty rack, the index is 0.
  const auto firstOfRank = std::ranges::find_if(weapons, [](const auto& weapon) { return StarOf(*weapon) > 1; });
  const int index = firstOfRank == weapons.end() ? 0 : static_cast<int>(firstOfRank - weapons.begin());
  // The index is worked out before this line because the move hands the list over to the grid.
  gridWeapon->SetData(std::move(weapons), index);
  ShowSelection();
}

std::vector<std::shared_ptr<Weapon>> WeaponPanel::GetShowWeapon() const {
  SharedVector<Weapon>& owned = PlayerResources::Instance()->WeaponList();
  // With every class shown the rack sorts the store's own list, so that the other screens list the weapons as it does.
  if (showClass == 0) {
    SortForRack(owned);
    // Returns a copy of the list, so callers can move it away without emptying the store. The
    // weapons themselves are still shared.
    return owned;
  }
  // A filtered list is a separate one, so sorting it leaves the store's order alone.
  SharedVector<Weapon> weapons =
      Select(owned, [this](const Weapon& weapon) { return static_cast<int>(weapon.config->Class) == showClass; });
  SortForRack(weapons);
  return weapons;
}

void WeaponPanel::OnTabClick(int index) {
  // The tab index is used directly as the class number: tab 0 shows every class, and the others
  // must stand in the order of the config's Class values.
  showClass = index;
  OnShow();
}

void WeaponPanel::onClick(Handle<WeaponView> cell) {
  const std::shared_ptr<Weapon> weapon = cell->Data();
  Fresh(weapon);
  ShowOnwer(*weapon);
  // Must be set before the two calls at the end, since RefreshBtn and ShowSelection read the
  // selection from this field and not from a parameter.
  selectWeapon = weapon;
  selectWeaponView = cell;
  RefreshBtn();
  ShowSelection();
}

void WeaponPanel::ShowSelection() {
  const bool selected = selectWeapon != nullptr;
  // Without a weapon chosen there is none to work on.
  for (const Handle<Component> part :
       {Handle<Component>(rightCtx), Handle<Component>(btnEnhance->Source()->GetTransform()),
        Handle<Component>(btnSoul->Source()->GetTransform()), Handle<Component>(btnInlay->Source()->GetTransform())}) {
    part->GetGameObject()->SetActive(selected);
  }
  // The reverse of the parts above, so the hint and the details are not shown together.
  noweapon->SetActive(!selected);
}

void WeaponPanel::ShowOnwer(const Weapon& weapon) {
  // A CardUID of 0 means that no card wears the weapon, so the store is not asked.
  const std::shared_ptr<Card> card =
      weapon.CardUID == 0 ? nullptr : PlayerResources::Instance()->GetCard(weapon.CardUID);
  // A wearer that the store no longer holds shows no card, rather than the one shown before.
  owner->GetGameObject()->SetActive(card != nullptr);
  if (!card) return;
  UtilGame::CreateItem(imgRarity, card->config->CardId, 1,
                       {Any(card->Level), Any(card->StarLevel), Any(card->StarMax()), Any(1)});
}

void WeaponPanel::RefreshBtn() {
  if (!selectWeapon) return;
  // The answers come from the config row alone, so they follow the weapon's kind and not its level
  // or wearer.
  const WeaponConfig& row = *selectWeapon->config;
  Grey(btnEnhance, row.CanEnhance());
  Grey(btnSoul, row.CanSoul());
  Grey(btnInlay, row.CanInlay());
  Grey(btninherit, row.CanInheritance());
}

void WeaponPanel::ReFresh() {
  // The store may hold another object for this id by now, or none, so the old pointer is not kept.
  if (selectWeapon) selectWeapon = PlayerResources::Instance()->GetWeapon(selectWeapon->InstanceID);
  // A weapon that is gone, fed to another or merged, leaves the rack to choose afresh.
  if (!selectWeapon) return OnShow();
  Fresh(selectWeapon);
  std::vector<std::shared_ptr<Weapon>> weapons = GetShowWeapon();
  // Compares pointers, not ids, so it relies on the selection having just been read from the store
  // whose list fills the rack.
  const auto found = std::ranges::find(weapons, selectWeapon);
  // -1 stands for no cell to mark, as when the selected weapon is not of the class shown.
  const int index = found == weapons.end() ? -1 : static_cast<int>(found - weapons.begin());
  gridWeapon->SetData(std::move(weapons), index);
}

void WeaponPanel::OnRefreshWeaponView(const CBEvent&) { ReFresh(); }

void WeaponPanel::OnEnhance() {
  if (!selectWeapon) return;
  if (!selectWeapon->config->CanEnhance()) return ShowRefusal("cannotEnhance");
  // Weapon and close action are both in place before the window opens, so it can read them from
  // its start. The soul and gem handlers below keep the same order.
  EquipEnhancePanel::weapon = selectWeapon;
  EquipEnhancePanel::CloseAction = Bind(this, &WeaponPanel::ReFresh);
  CBGameUIManager::Instance()->OpenWindow<EquipEnhancePanel>();
}

void WeaponPanel::OnSoul() {
  if (!selectWeapon) return;
  if (!selectWeapon->config->CanSoul()) return ShowRefusal("cannotSoul");
  EquipSoulPanel::weapon = selectWeapon;
  EquipSoulPanel::CloseAction = Bind(this, &WeaponPanel::ReFresh);
  CBGameUIManager::Instance()->OpenWindow<EquipSoulPanel>();
}

void WeaponPanel::OnInlay() {
  if (!selectWeapon) return;
  if (!selectWeapon->config->CanInlay()) return ShowRefusal("cannotInlay");
  GemPanel::curWeapon = selectWeapon;
  GemPanel::CloseAction = Bind(this, &WeaponPanel::ReFresh);
  CBGameUIManager::Instance()->OpenWindow("GemPanel", "WeaponPanel", false, true);
}

void WeaponPanel::OnInheritance() {
  if (!selectWeapon) return;
  if (!selectWeapon->config->CanEnhance()) return ShowRefusal("cannotInheritance");
  // With no weapon to pair with this one, a dialog says so instead of opening a panel with nothing
  // to choose.
  if (PlayerResources::Instance()->GetInheritanceWeapons(*selectWeapon).empty()) {
    return DialogPanel::Show(ExtentionNorra::ToI18n("WeaponCanotInheritTips"), ExtentionNorra::ToI18n("common-ok"),
                             std::nullopt, nullptr, nullptr, "");
  }
  CBGameUIManager::Instance()->OpenLuaWindow("WeaponInheritancePanel", false, "Setup", Any(selectWeapon));
}

void WeaponPanel::onBack() {
  // Drops the class filter on leaving, because GetShowWeapon would otherwise still apply it at the
  // next OnShow.
  showClass = 0;
  CBGameUIManager::Instance()->OpenWindow("BSPanel");
}

void WeaponPanel::WeaponView::OnReady() {
  GridItem::OnReady();
  selectComponent = select->GetTransform();
  btnIcon->AddClickEvent(Bind(this, &WeaponView::Click));
}

void WeaponPanel::WeaponView::OnRefresh() {
  const std::shared_ptr<Weapon>& weapon = data;
  // An InstanceID of -1 marks a filler cell, whose weapon view is hidden and whose config is not
  // read. The data pointer itself must not be null, as it is read here unchecked.
  const bool placeholder = weapon->InstanceID == -1;
  weaponView->GetGameObject()->SetActive(!placeholder);
  if (placeholder) return;
  // Looked up until found and then kept, inactive children included. A cell without the widget has
  // one built by CreateItem below; a later refresh can then find it and load the new weapon into
  // it.
  if (!_good) _good = weaponView->GetComponentInChildren<CGoodWeapon>(true);
  if (_good) {
    _good->Load(weapon->config->ItemConfig(), 1, {Any(weapon)});
  } else {
    UtilGame::CreateItem(weaponView, weapon->config->WeaponPrototypeId, 1, {Any(weapon)});
  }
  imgEquipped->SetActive(weapon->CardUID != 0);
}

}  // namespace vorda
