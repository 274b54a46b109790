// The small views from which the weapon screens are made: one gem slot, one random property.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "net/records/equip_records.h"
#include "ui/framework/cells/cb_item_cell.h"
#include "ui/framework/view/bind.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class Weapon;

/// One gem slot of a weapon: nothing at all without a slot, an empty slot with its label and tinted plus, or the gem
/// with its first property and the bonus of an upgraded slot.
class SlotInfo : public CBItemCell<std::optional<Game::SlotData>> {
 public:
  /// The plus of an empty slot, by slot type from 1.
  static constexpr std::array<std::string_view, 3> imgAddColors{"#FFA472FF", "#8DF1FFFF", "#FFEA72FF"};

  std::shared_ptr<vorda::Weapon> Weapon() const { return weapon; }
  void SetWeapon(std::shared_ptr<vorda::Weapon> value);

  BIND Handle<engine::Image> slotBg;
  BIND Handle<engine::Image> icon;
  BIND Handle<engine::Image> qua;
  BIND Handle<engine::Text> txtAttDes;
  BIND Handle<engine::Text> txtAtt;
  BIND Handle<engine::Text> txtAttAdd;
  BIND Handle<engine::Text> _txt_Empty;
  BIND Handle<engine::Image> upgrade;
  BIND Handle<engine::Text> txtStarLevel;
  // Not every slot has these.
  BIND_OPTIONAL Handle<GameObject> bg;
  BIND_OPTIONAL Handle<GameObject> gradbar;
  BIND_OPTIONAL Handle<engine::Image> imgAdd;

 protected:
  void onTemplate(const std::optional<Game::SlotData>& slot) override;

 private:
  void ShowNoSlot();
  void ShowEmpty(Game::WeaponSlotType type);
  void ShowGem(const Game::SlotData& slot);
  void ShowFrame(bool shown);
  void ClearTexts();

  std::shared_ptr<vorda::Weapon> weapon;
};

/// One random property of a weapon, or a slot still locked, or one that the next enhancement will fill.
class PropertieInfo : public CBItemCell<std::optional<Game::EquipProperty>> {
 public:
  /// For a cell without a property: the hint that a property will be gained, or else the lock.
  void Refresh(bool isRandomProp);

  BIND Handle<GameObject> rtfmLock;
  BIND Handle<engine::Text> txtPropValue;
  BIND Handle<engine::Text> txtPropName;
  /// Only the enhancement shows it, through `Refresh`.
  BIND_INACTIVE BIND_NAMED("rtfmRandomUnlock") Handle<GameObject> randomTips;

 protected:
  void onTemplate(const std::optional<Game::EquipProperty>& property) override;
};

}  // namespace vorda
