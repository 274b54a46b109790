/*
 * Shows the weapons that pass the filter in a grid, with the details of one of them. Opening,
 * returning from the cache and the filter window's callback all go through showWeaponList, which
 * writes the progress, puts the first weapon in the details and refills the grid. A tap on a cell
 * sends its weapon to Fresh, which leaves the trait part to ShowTrait. The filter is static state
 * of CardFilterIllustrated, not of the page.
 */
#include "features/collection/handbook/illustrated_weapon_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/text/format.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/weapons/weapon_config.h"
#include "design/weapons/weapon_growth_configs.h"
#include "design/weapons/weapon_trait_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/collection/card_filter_illustrated.h"
#include "platform/share/share_panel.h"
#include "player/player_resources.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

constexpr int kAllWeapons = -1;

// Switches the parent, so whatever stands beside the part under that parent comes and goes with
// it.
void ShowParent(Handle<Component> part, bool show) { part->GetTransform()->Parent()->GetGameObject()->SetActive(show); }

}  // namespace

void IllustratedWeaponPanel::OnReady() {
  // The page's way back, which the back key presses; without it the page would keep the player.
  btnCloseWeaponList->AddClickEvent(Bind(this, &IllustratedWeaponPanel::Close));
  btnFilter->AddClickEvent(
      Bind(this, [this] { CardFilterIllustrated::Show(Bind(this, &IllustratedWeaponPanel::showWeaponList)); }));
  btnShareWeapon->AddClickEvent(Bind(this, [] { SharePanel::Show(SharePanel::ShareType::WeaponList); }));
  gridWeapon->autoSelect = false;
  gridWeapon->OnClick = Bind(this, [this](Handle<WeaponView> cell) { Fresh(cell->Data()); });
  showWeaponList();
}

void IllustratedWeaponPanel::OnShowFromCache() {
  CBBridgePanelBase::OnShowFromCache();
  // Must precede the listing, because getWeaponList reads these filters; the page thus returns
  // with the filters reset.
  CardFilterIllustrated::ResetFilters();
  showWeaponList();
}

std::vector<WeaponConfig*> IllustratedWeaponPanel::getWeaponList() {
  std::vector<WeaponConfig*> weapons;
  for (WeaponConfig* weapon : WeaponConfig::_()->Rows()) {
    if (CardFilterIllustrated::FilterCard(*weapon, CardFilterIllustrated::_filterRarity,
                                          CardFilterIllustrated::_filterType)) {
      weapons.push_back(weapon);
    }
  }
  // Pairs compare by star level first: (3, 20) comes before (4, 10). Equal pairs keep their table
  // order.
  std::ranges::stable_sort(
      weapons, {}, [](WeaponConfig* weapon) { return std::pair(weapon->starsLevel, weapon->WeaponPrototypeId); });
  return weapons;
}

void IllustratedWeaponPanel::showWeaponList() {
  int owned = 0;
  int total = 0;
  // Counts the whole collection, so the progress text does not change with the filter.
  PlayerResources::Instance()->GetWeaponProgressByType(kAllWeapons, owned, total);
  txtWeaponProgress->SetText(Format("{0}/{1}", std::min(owned, total), total));
  std::vector<WeaponConfig*> weapons = getWeaponList();
  // The first weapon is read before the list is moved into the grid, and an empty list has no
  // front to read.
  if (!weapons.empty()) Fresh(weapons.front());
  gridWeapon->SetData(std::move(weapons), 0);
}

void IllustratedWeaponPanel::Fresh(WeaponConfig* config) {
  if (!config) return;
  // A row that is missing shows nothing here, rather than the name or the slots of the weapon shown before.
  const ItemConfig* item = config->ItemConfig();
  txtWeaponName->SetText(item ? item->Name() : "");
  txtAttDes->SetText(config->AttackText());
  UtilGame::ShowImage(weaponIcon, config->bigIcon);
  UtilGame::ShowImage(weaponIcon1, config->bigIcon);
  UtilGame::ShowImage(imgRarity, CardConfig::RarityWordResAt(config->starsLevel));
  UtilGame::ShowImage(imgWeaponClass, config->ImgClassRes());
  // Takes the size of the picture set just before, so it has to follow ShowImage.
  imgWeaponClass->SetNativeSize();
  const Handle<RectTransform> classRect = imgWeaponClass->GetRectTransform();
  Vector2 place = classRect->AnchoredPosition();
  // Puts the class icon right after the name: a name 180 wide gives x 180. The name's text must
  // already be set, or the width would be that of the previous weapon.
  place.x = txtWeaponName->PreferredWidth();
  classRect->SetAnchoredPosition(place);

  const WeaponEnhanceConfig* enhance = WeaponEnhanceConfig::_()->GetMaxEnhanceConfigByStar(config->starsLevel);
  // Both a missing row and a level below 1 hide the level with its parent.
  const bool hasLevels = enhance && enhance->level >= 1;
  ShowParent(txtMaxLevel, hasLevels);
  if (hasLevels) txtMaxLevel->SetText(Format(ExtentionNorra::ToI18n("TraitLevel"), enhance->level));
  ShowTrait(*config);
  ShowParent(gemDes, config->CanInlay());
  // The slot text is already hidden with its parent here, so its old content may stay.
  if (!config->CanInlay()) return;
  const WeaponStarConfig* star = WeaponStarConfig::_()->GetWeaponStarByStarLev(config->starsLevel);
  // Empty in two cases: no row for the star level, or a row that has no description.
  gemDes->SetText(star ? star->SlotRandomDes().value_or("") : "");
}

void IllustratedWeaponPanel::ShowTrait(const WeaponConfig& config) {
  // A SkillID of 0 or less means the weapon has no trait, and the table is not asked.
  const bool hasTrait = config.SkillID >= 1;
  soul->SetActive(hasTrait);
  ShowParent(txtTraitName, hasTrait);
  if (!hasTrait) return;
  // A trait without its row is described by nothing, rather than by the weapon shown before.
  const WeaponTraitConfig* trait = WeaponTraitConfig::_()->GetMaxTraitConfigByID(config.SkillID);
  txtTraitName->SetText(trait ? trait->Name() : "");
  txtTraitLevel->SetText(trait ? trait->TraitLevel() : "");
  traitDes->SetText(trait ? trait->desc() : "");
}

void IllustratedWeaponPanel::WeaponView::OnReady() {
  GridItem::OnReady();
  selectComponent = select->GetTransform();
  btn->AddClickEvent(Bind(this, &WeaponView::Click));
}

void IllustratedWeaponPanel::WeaponView::OnRefresh() {
  WeaponConfig* weapon = data;
  weaponView->GetGameObject()->SetActive(true);
  const bool unlocked = PlayerResources::Instance()->isWeaponUnlock(weapon->WeaponPrototypeId);
  lockImg->SetActive(!unlocked);
  // A locked cell takes no tap, so it cannot open the details; the first weapon listed still
  // reaches them through showWeaponList, locked or not.
  btn->GetButton()->SetInteractable(unlocked);
  // The extras travel by position as Any, so their order and exact types, such as the float 1.0f,
  // are part of the call.
  UtilGame::CreateItem(weaponView, weapon->WeaponPrototypeId, 1, false, {Any(weapon), Any(1.0f), Any(unlocked)});
}

}  // namespace vorda
