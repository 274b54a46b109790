// Merging a soul into a weapon: a spare of the same kind, or the soul item of its star level, raises its soul level
// and with it its trait; and the pips that light up for it afterwards.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/object/global.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/framework/panel/sub_panel.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class CurrencyItem;
class EquipSoulPanel;
class Weapon;
class WeaponSoulConfig;

/// The soul level before and after a merge.
class EquipSoulDiaplay : public CBSubPanel<EquipSoulPanel> {
 public:
  using CBSubPanel::Show;
  void Show(int before, int after);

  BIND Handle<CBBridgeButton> btnbg;
  BIND Handle<engine::Text> txtLevelCur;
  BIND Handle<engine::Text> txtLevelNext;

 protected:
  void OnReady() override;
};

class EquipSoulPanel : public CBBridgePanelBase {
 public:
  /// A spare weapon of the same kind, or the soul item.
  class EquipView : public GridItem<std::shared_ptr<Weapon>, EquipSoulPanel> {
   public:
    void OnRefresh() override;

    BIND Handle<RectTransform> itemView;
    BIND_INACTIVE Handle<GameObject> imgSelected;
    BIND Handle<CBBridgeButton> btnIcon;

   protected:
    void OnReady() override;
  };

  static constexpr char uieffect_wuqihehun_path[] = "Effect/Prefabe/uieffect_wuqihehun";
  static constexpr char uieffect_fly_path[] = "Effect/Prefabe/uieffect_open";
  static constexpr char uieffect_fire_path[] = "Effect/Prefabe/uieffect_hehunfire";
  /// Colour, count held or chosen, count needed.
  static constexpr char countstr[] = "<color=#{0}>{1}</color>/{2}";
  static constexpr char enoughColorStr[] = "00FF00FF";
  static constexpr char notEnoughColorStr[] = "FF0000FF";

  /// Set by the opener; cleared when the screen is disposed.
  static inline std::shared_ptr<Weapon> weapon;
  /// Set by the opener; run each time the player closes the screen.
  static inline Action<> CloseAction = engine::FirstValue<CloseAction>();

  using CBBridgePanelBase::CBBridgePanelBase;

  void RefreshWeaponList();
  void FreshWeapon();
  /// The trait, the costs and, with `showSoul`, the pips of the merge that the choice would make.
  void Fresh(bool showSoul);
  void UpdateSelectData();
  void onClick(Handle<EquipView> cell);
  void OnOk();
  /// Whether the choice and the materials that the merge needs are there; opens the way to get what is missing.
  bool costEnough();
  bool IsResourcesEnough();
  /// The soul level that the chosen material adds.
  int Gain() const;

  void ShowSoul(int current, int max);
  /// Lights the glows of the pips from `first` to `last`, counted from 1; (0, 0) lights none.
  void ShowSoulEffect(int first, int last);

  BIND Handle<GridFormPanel<EquipView>> gridWeapon;
  BIND Handle<CBBridgeButton> btnClose;
  BIND Handle<CBBridgeButton> btnOk;
  BIND Handle<engine::Text> txtName;
  BIND_INACTIVE Handle<EquipSoulDiaplay> upgradeDisplay;
  BIND Handle<engine::Image> weaponPic;
  BIND Handle<engine::Image> weaponPicShadow;
  BIND Handle<engine::Image> imgQua;
  BIND Handle<engine::Text> traitLevel;
  BIND Handle<engine::Text> traitLevelNext;
  BIND Handle<engine::Text> traitDes;
  BIND Handle<engine::Text> traitDesLock;
  BIND Handle<RectTransform> costWeaponView;
  BIND Handle<engine::Text> costWeaponNum;
  BIND Handle<CBBridgeButton> costWeaponBtn;
  BIND Handle<RectTransform> costItemView;
  BIND Handle<engine::Text> costItemNum;
  BIND Handle<GameObject> rtfmCostNormal;
  BIND Handle<engine::Text> txtCostCoin;
  BIND Handle<CurrencyItem> currency;
  BIND Handle<engine::Image> soul;
  BIND Handle<engine::Image> soulbg;
  BIND Handle<GameObject> cost;
  BIND Handle<GameObject> alreadyMax;
  BIND Handle<engine::Text> txtTraitName;
  BIND Handle<engine::Text> txtTraitNameLock;
  BIND Handle<GameObject> rtfmCostDiscount;
  BIND Handle<engine::Text> txtcostreal;
  BIND Handle<engine::Text> txtcostbefore;
  BIND Handle<CBBridgeButton> btnBuyQuick;
  BIND Handle<engine::Text> txtPreview;

  float deltaWidth = 0;
  Color realNormalColor;
  /// The soul item stands in a weapon entry that carries the item alone.
  std::shared_ptr<Weapon> selectCostWeapon;
  std::vector<std::shared_ptr<Weapon>> equipList;
  const WeaponSoulConfig* _soulConfig = nullptr;
  /// The items and counts of the next soul level; none without one.
  std::optional<std::vector<int>> needItems;
  std::optional<std::vector<int>> needCounts;
  bool waitForAnimationOver = false;
  int realCostCoin = 0;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnShow() override;
  void onActive() override;
  void OnDispose() override;

 private:
  void OnClose();
  void ShowMaterialDetails();
  void ShowTrait(int gain);
  void ShowCosts();
  void OnMerged(int before);
  /// Plays an effect from the pool at the parent's place, and after `hideDelay` runs `onHide` while the panel lives.
  void LoadEffect(Handle<Transform> parent, const std::string& path, float hideDelay, Action<Handle<GameObject>> onLoad,
                  Action<> onHide);
  void LoadEffectDelay(Handle<Transform> parent, const std::string& path, float delay, float hideDelay,
                       Action<Handle<GameObject>> onLoad, Action<> onHide);
  /// Where a pip's centre lies, counted from 1, along the pips' row.
  Vector3 PipPosition(int pip) const;
};

}  // namespace vorda
