// The card window's weapon tab: the weapon that the card holds, the list of the weapons of her class to change to,
// the ways to the weapon screens, and the changes of her attributes when she takes up another.
#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <vector>

#include "core/math/fix64.h"
#include "ui/displays/weapons/weapon_view.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"

namespace engine {
class Image;
}  // namespace engine

namespace vorda {

class AnimatorEvent;
class Card;
class CBBridgeButton;
class CGoodWeapon;
class GrowRoadDetailPanel;
class SpineAnimationMono;
struct CBEvent;

class CardWeapon : public WeaponView {
 public:
  /// A weapon of the list, or the entry that takes the card's weapon off.
  class WeaponView : public GridItem<std::shared_ptr<Weapon>, CardWeapon> {
   public:
    void OnData() override;

    BIND Handle<GameObject> imgDemount;
    BIND Handle<RectTransform> weaponView;
    BIND Handle<RectTransform> itemView;
    BIND Handle<CBBridgeButton> btnIcon;
    BIND Handle<GameObject> imgEquipped;

   protected:
    void OnReady() override;

   private:
    Handle<CGoodWeapon> _good;
  };

  /// The attributes whose changes a new weapon shows, in order; the last five read as percentages.
  static const std::vector<std::string>& WatchedAttributes();
  static constexpr char effectPath[] = "effect/prefabe/uieffect_skillbreak001";

  using vorda::WeaponView::WeaponView;

  void Fresh();
  void RefeshFold(bool isSetState);
  void FreshWeaponData();
  void FreshSD(bool force);
  void OnFold();
  void onClick(const std::shared_ptr<Weapon>& weapon);
  void OnEnhance();
  void OnSoul();
  void OnInlay();
  void OnInheritance();
  Handle<GrowRoadDetailPanel> parentPanel();

  // The attribute tips.
  Fix64 GetDicValue(const std::string& key) const;
  tsl::ordered_map<std::string, Fix64> GetModifierDic() const;
  void ChangeWeaponCallback();
  void ShowModifierChange();
  void onAnimationClipEvent(const std::string& tag);
  static bool IsPercent(const std::string& key);
  /// The number that the card's battle unit shows for the attribute, without its percent sign; 0 for a text that is
  /// not a number.
  float GetDicValueWithStr(const std::string& key) const;
  /// A line for each attribute, in order: its localised name and its value.
  static std::string TransStr(const tsl::ordered_map<std::string, float>& values);

  BIND Handle<GameObject> weaponDetail;
  BIND Handle<GameObject> noWeapon;
  BIND Handle<GridFormPanel<WeaponView>> gridWeapon;
  BIND_NAMED("list") Handle<AnimatorEvent> animatorEvent;
  BIND Handle<RectTransform> rectSD;
  BIND_INACTIVE Handle<AnimatorEvent> ChangeWeaponTips;
  BIND_INACTIVE Handle<AnimatorEvent> ChangeWeaponTipss;
  BIND Handle<CBBridgeButton> btnWeapon;
  BIND Handle<CBBridgeButton> btnEnhance;
  BIND Handle<CBBridgeButton> btnSoul;
  BIND Handle<CBBridgeButton> btnInlay;
  BIND Handle<CBBridgeButton> btnClose;
  BIND Handle<CBBridgeButton> btnClose1;
  BIND Handle<CBBridgeButton> btnFold;
  BIND Handle<CBBridgeButton> btnInherit;
  BIND Handle<engine::Image> imgFold;
  BIND Handle<GameObject> imgFoldRed;
  BIND Handle<CBBridgeButton> btnChangeWeapon;

  Handle<SpineAnimationMono> spineAnimation;
  Handle<GameObject> _ChangeWeaponEffect;
  tsl::ordered_map<std::string, Fix64> _UnitModifierOrin;
  /// The differences still to show, in the order of the attributes.
  tsl::ordered_map<std::string, Fix64> _ShowDic;
  std::vector<Handle<AnimatorEvent>> _TipsList;
  int _AnimIndex = 0;
  bool isFold = false;
  /// The card whose figure is shown; 0 at first.
  int _instanceID = 0;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void onActive() override;
  void onUnActive() override;
  void OnDispose() override;

 private:
  std::shared_ptr<Card> CurrentCard();
  void OnRefreshWeaponView(const CBEvent& event);
  void OnConfirmChange(const std::shared_ptr<Weapon>& weapon);
  void ShowChangeEffect();
  /// The weapon that the card holds, or null; the screens that open from here go by it.
  std::shared_ptr<Weapon> HeldWeapon();

  Handle<GrowRoadDetailPanel> _parentPanel;
};

}  // namespace vorda
