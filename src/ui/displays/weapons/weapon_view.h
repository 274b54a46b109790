// The details of one owned weapon, which the weapon list, the card's weapon tab and the weapon change dialog show.
#pragma once

#include <memory>

#include "ui/framework/cells/cb_list_cell.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/framework/view/bind.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class PropertieInfo;
class SlotInfo;
class Weapon;

/// A screen about one weapon: its class, icon, name, attack and random base property, its gem slots while it can take
/// gems, its random properties, and its trait, or the one that its first soul merge unlocks.
class WeaponView : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  void Fresh(const std::shared_ptr<Weapon>& weapon);

  BIND Handle<RectTransform> itemWeapon;
  BIND Handle<engine::Text> txtWeaponName;
  BIND Handle<engine::Text> txtPropAtk;
  BIND Handle<engine::Text> txtPropSpeed;
  BIND Handle<engine::Image> imgWeaponClass;
  BIND Handle<RectTransform> rtfmExtraProp;
  BIND Handle<CBListCell<PropertieInfo>> propList;
  /// Its parent is the whole trait section.
  BIND Handle<RectTransform> rtfmTrait;
  BIND Handle<engine::Text> txtTraitName;
  BIND Handle<engine::Text> txtTraitLevel;
  BIND Handle<engine::Text> txtTraitDes;
  BIND Handle<RectTransform> rtfmTraitLock;
  BIND Handle<engine::Text> txtTraitNameLock;
  BIND Handle<engine::Text> txtTraitDesLock;
  BIND Handle<CBListCell<SlotInfo>> gemInfo;
  BIND Handle<engine::Text> _txt_PropSpeed;

  // The parts that the forging result shares with this view.
  static void ShowSlots(const CBListCell<SlotInfo>& slots, const std::shared_ptr<Weapon>& weapon);
  static void ShowProperties(Handle<RectTransform> area, const CBListCell<PropertieInfo>& cells, const Weapon& weapon);
  struct TraitParts {
    Handle<RectTransform> unlocked;
    Handle<engine::Text> name;
    Handle<engine::Text> level;
    Handle<engine::Text> des;
    Handle<RectTransform> locked;
    Handle<engine::Text> lockName;
    Handle<engine::Text> lockDes;
  };
  static void ShowTrait(const TraitParts& parts, const Weapon& weapon);
};

}  // namespace vorda
