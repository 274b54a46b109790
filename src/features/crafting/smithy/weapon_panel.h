// The smithy's rack: every weapon that the player owns, by class, with the details of one and the ways to improve it.
#pragma once

#include <memory>
#include <vector>

#include "ui/displays/weapons/weapon_view.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"

namespace vorda {

class ButtonGroupEx;
class CBBridgeButton;
class CGoodWeapon;
struct CBEvent;

class WeaponPanel : public WeaponView {
 public:
  /// A weapon of the rack, marked while a card wears it.
  class WeaponView : public GridItem<std::shared_ptr<Weapon>, WeaponPanel> {
   public:
    void OnRefresh() override;

    BIND Handle<RectTransform> weaponView;
    BIND Handle<CBBridgeButton> btnIcon;
    BIND Handle<GameObject> imgEquipped;
    BIND_INACTIVE Handle<GameObject> select;

   protected:
    void OnReady() override;

   private:
    Handle<CGoodWeapon> _good;
  };

  using vorda::WeaponView::WeaponView;

  /// The weapons of the class shown, those that cards wear first, then by star level, level and kind.
  std::vector<std::shared_ptr<Weapon>> GetShowWeapon() const;
  /// Reads the selected weapon again from the store, and shows it and the rack. It is what the weapon screens that
  /// open from here run as they close.
  void ReFresh();
  void onClick(Handle<WeaponView> cell);
  void ShowOnwer(const Weapon& weapon);
  void RefreshBtn();
  void OnEnhance();
  void OnSoul();
  void OnInlay();
  void OnInheritance();
  void onBack();

  BIND Handle<GridFormPanel<WeaponView>> gridWeapon;
  BIND Handle<ButtonGroupEx> showgroup;
  BIND Handle<CBBridgeButton> btnEnhance;
  BIND Handle<CBBridgeButton> btnSoul;
  BIND Handle<CBBridgeButton> btnInlay;
  BIND Handle<CBBridgeButton> btninherit;
  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<RectTransform> owner;
  BIND Handle<RectTransform> imgRarity;
  BIND Handle<RectTransform> rightCtx;
  BIND Handle<GameObject> noweapon;

  /// 0 for every class.
  int showClass = 0;
  std::shared_ptr<Weapon> selectWeapon;
  Handle<WeaponView> selectWeaponView;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnDispose() override;

 private:
  void OnRefreshWeaponView(const CBEvent& event);
  void OnTabClick(int index);
  /// Shows the details of the selected weapon, or the empty rack.
  void ShowSelection();
};

}  // namespace vorda
