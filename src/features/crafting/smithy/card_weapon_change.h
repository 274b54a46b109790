// The dialog that shows a weapon before a card takes it up, with the card that wears it now, or only to be looked at.
#pragma once

#include <memory>

#include "ui/displays/weapons/weapon_view.h"

namespace vorda {

class CBBridgeButton;

class CardWeaponChange : public WeaponView {
 public:
  /// Opens the dialog on the weapon. Without `okCallBack` it only shows the weapon.
  static void Open(const std::shared_ptr<Weapon>& weapon, Action<> okCallBack, bool showOwner);

  using WeaponView::WeaponView;

  void Show(const std::shared_ptr<Weapon>& weapon, Action<> okCallBack, bool showOwner);

  BIND Handle<CBBridgeButton> btnOk;
  BIND Handle<CBBridgeButton> btnBlank;
  BIND Handle<RectTransform> rtfmOwner;

  Action<> okCallBack;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  void PutAway();
};

}  // namespace vorda
