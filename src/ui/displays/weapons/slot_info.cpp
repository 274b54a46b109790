/*
 * Fills two small weapon cells from optional records, where an absent record is itself a state to
 * draw. SlotInfo chooses between no slot, an empty slot and a gem, and each path switches the
 * shared parts on or off. PropertieInfo shows a property or a lock, and Refresh can afterwards
 * swap the lock for a hint.
 */
#include "ui/displays/weapons/slot_info.h"

#include "assets/pictures.h"
#include "design/items/prop_data.h"
#include "design/weapons/gem_config.h"
#include "design/weapons/weapon_growth_configs.h"
#include "engine/object/math.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/weapon.h"

namespace vorda {
namespace {

// Dereferences `part`, so the optional parts are tested for null before they come here.
void SetShown(Handle<Component> part, bool shown) { part->GetGameObject()->SetActive(shown); }

}  // namespace

void SlotInfo::SetWeapon(std::shared_ptr<vorda::Weapon> value) { weapon = std::move(value); }

void SlotInfo::onTemplate(const std::optional<Game::SlotData>& slot) {
  if (!slot) return ShowNoSlot();
  ShowFrame(true);
  UtilGame::ShowImage(slotBg, GemConfig::GetBg(static_cast<int>(slot->SlotType)));
  SetShown(upgrade, slot->PropExtra > 0);
  // A gem id below 1 means that the slot holds no gem.
  slot->GemID < 1 ? ShowEmpty(slot->SlotType) : ShowGem(*slot);
}

void SlotInfo::ShowNoSlot() {
  ShowFrame(false);
  ClearTexts();
  for (const Handle<Component> part : {Handle<Component>(icon), Handle<Component>(qua), Handle<Component>(txtStarLevel),
                                       Handle<Component>(_txt_Empty), Handle<Component>(upgrade)}) {
    SetShown(part, false);
  }
  // Kept out of the list above because a slot may lack it.
  if (imgAdd) SetShown(imgAdd, false);
}

void SlotInfo::ShowFrame(bool shown) {
  SetShown(slotBg, shown);
  if (gradbar) gradbar->SetActive(shown);
  if (bg) bg->SetActive(shown);
}

void SlotInfo::ClearTexts() {
  txtAttDes->SetText("");
  txtAtt->SetText("");
  txtAttAdd->SetText("");
}

void SlotInfo::ShowEmpty(Game::WeaponSlotType type) {
  ClearTexts();
  SetShown(icon, false);
  SetShown(qua, false);
  SetShown(txtStarLevel, false);
  SetShown(_txt_Empty, true);
  if (!imgAdd) return;
  // Slot types count from 1 and the colours from 0: type 1 takes index 0. Type 0 gives -1 and type
  // 4 gives 3, both outside the three colours, so the plus is hidden.
  const int index = static_cast<int>(type) - 1;
  const bool tinted = index >= 0 && index < std::ssize(imgAddColors);
  SetShown(imgAdd, tinted);
  if (tinted) imgAdd->SetColor(Color::FromHex(imgAddColors[index]).value_or(Color::kWhite));
}

void SlotInfo::ShowGem(const Game::SlotData& slot) {
  SetShown(icon, true);
  SetShown(qua, true);
  SetShown(txtStarLevel, true);
  SetShown(_txt_Empty, false);
  if (imgAdd) SetShown(imgAdd, false);
  if (const GemConfig* gem = GemConfig::_()->GetData(slot.GemID)) {
    UtilGame::ShowImage(qua, gem->QualityImg());
    qua->SetNativeSize();
    UtilGame::ShowImage(icon, gem->Icon());
    txtStarLevel->SetText(std::to_string(gem->star));
  }
  if (slot.Props.empty()) return;
  const Game::IntFloatPairWrap& first = slot.Props.front();
  txtAttDes->SetText(PropData::GetKeyDes(first.Key));
  txtAtt->SetText("+" + PropData::GetValueDes(first.Key, Fix64::FromFloat(first.Value)));
  // The bonus is the first property's value times `PropExtra`: a value of 10 with 2 adds 20.
  // Without an upgrade the text is emptied.
  txtAttAdd->SetText(
      slot.PropExtra > 0 ? "+" + PropData::GetValueDes(first.Key, Fix64::FromFloat(first.Value * slot.PropExtra)) : "");
}

void PropertieInfo::onTemplate(const std::optional<Game::EquipProperty>& property) {
  rtfmLock->SetActive(!property);
  txtPropName->GetGameObject()->SetActive(property.has_value());
  txtPropValue->GetGameObject()->SetActive(property.has_value());
  if (!property) return;
  // A property without a config row still counts as present: its texts are blank and the lock
  // stays hidden.
  const WeaponSubPropertyConfig* row = WeaponSubPropertyConfig::_()->GetConfig(property->SubPID, property->Level);
  txtPropName->SetText(row ? PropData::GetKeyDes(row->typeID) : "");
  txtPropValue->SetText(row ? PropData::GetValueDes(row->typeID, row->value) : "");
}

void PropertieInfo::Refresh(bool isRandomProp) {
  // Reads back the visibility that onTemplate gave the name, so the template must be set before
  // Refresh. It is the object's own flag, which a hidden parent does not change.
  const bool showsProperty = txtPropName->GetGameObject()->IsActiveSelf();
  randomTips->SetActive(!showsProperty && isRandomProp);
  rtfmLock->SetActive(!showsProperty && !isRandomProp);
}

}  // namespace vorda
