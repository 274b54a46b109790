/*
 * Fills a weapon screen from one weapon. Fresh writes the header texts and images itself, then
 * hands the gem slots, random properties and trait to three static functions. These take their
 * target parts as arguments and use no panel state, so another screen can call them with its own
 * parts. Sections that the weapon's config rules out are hidden as a whole.
 */
#include "ui/displays/weapons/weapon_view.h"

#include "assets/pictures.h"
#include "design/items/item_config.h"
#include "design/weapons/weapon_config.h"
#include "design/weapons/weapon_trait_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/weapon.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/weapons/slot_info.h"

namespace vorda {
namespace {

void SetShown(Handle<Component> part, bool shown) { part->GetGameObject()->SetActive(shown); }

}  // namespace

void WeaponView::Fresh(const std::shared_ptr<Weapon>& weapon) {
  // Both the weapon and its config must be present, as neither is tested here.
  const WeaponConfig& row = *weapon->config;
  UtilGame::ShowImage(imgWeaponClass, row.ImgClassRes());
  UtilGame::CreateItem(itemWeapon, row.WeaponPrototypeId, 1, {Any(weapon)});
  const ItemConfig* item = row.ItemConfig();
  txtWeaponName->SetText(item ? item->Name() : "");
  txtPropSpeed->SetText(weapon->BasePropertyRandomValue());
  _txt_PropSpeed->SetText(weapon->BasePropertyRandomName());
  txtPropAtk->SetText(weapon->AttackText());
  ShowSlots(*gemInfo, weapon);
  ShowProperties(rtfmExtraProp, *propList, *weapon);
  ShowTrait({rtfmTrait, txtTraitName, txtTraitLevel, txtTraitDes, rtfmTraitLock, txtTraitNameLock, txtTraitDesLock},
            *weapon);
}

void WeaponView::ShowSlots(const CBListCell<SlotInfo>& slots, const std::shared_ptr<Weapon>& weapon) {
  const std::vector<Game::SlotData>& records = weapon->slotDatas;
  for (int i = 0; i < slots.Count(); ++i) {
    const Handle<SlotInfo> cell = slots.At(i);
    // Set before the template, so the cell already has its weapon when onTemplate runs.
    cell->SetWeapon(weapon);
    // Cells past the end of the records, and records of type None, are both drawn as no slot.
    const bool isSlot = i < std::ssize(records) && records[i].SlotType != Game::WeaponSlotType::WeaponSlotType_None;
    cell->SetTemplate(isSlot ? std::optional(records[i]) : std::nullopt);
  }
  slots.Source()->SetActive(weapon->config->CanInlay());
}

void WeaponView::ShowProperties(Handle<RectTransform> area, const CBListCell<PropertieInfo>& cells,
                                const Weapon& weapon) {
  const bool shown = weapon.IsShowExtraProp();
  SetShown(area, shown);
  if (!shown) return;
  const int slots = weapon.config->MaxPropCount();
  for (int i = 0; i < cells.Count(); ++i) {
    const Handle<PropertieInfo> cell = cells.At(i);
    const bool open = i < slots;
    cell->Source()->SetActive(open);
    if (!open) continue;
    // An open cell without a property gets an empty template, which draws the lock. With 4 cells,
    // room for 3 and 2 properties, two show values, the third is locked and the fourth is hidden.
    cell->SetTemplate(i < std::ssize(weapon.Property) ? std::optional(weapon.Property[i]) : std::nullopt);
  }
}

void WeaponView::ShowTrait(const TraitParts& parts, const Weapon& weapon) {
  // The section is found through the unlocked part's parent, so that part must stay a direct child
  // of the section.
  const Handle<Transform> section = parts.unlocked->Parent();
  const bool shown = weapon.config->CanSoul();
  section->GetGameObject()->SetActive(shown);
  if (!shown) return;
  const bool unlocked = weapon.SoulLevel >= 1;
  SetShown(parts.unlocked, unlocked);
  SetShown(parts.locked, !unlocked);
  if (!unlocked) {
    parts.lockName->SetText(weapon.config->TraitLockName());
    parts.lockDes->SetText(weapon.config->TraitLockDes());
    return;
  }
  const WeaponTraitConfig* trait = weapon.weaponTrait ? weapon.weaponTrait->config : nullptr;
  // An unlocked trait can still lack its data; blank texts then replace those of the weapon shown
  // before.
  parts.name->SetText(trait ? trait->Name() : "");
  parts.level->SetText(trait ? trait->TraitLevel() : "");
  parts.des->SetText(trait ? trait->desc() : "");
}

}  // namespace vorda
