// Enhancing a weapon: materials and spare weapons fed to it, with the level, the properties and the price that they
// would bring, and what an enhancement that raised the level brought.
#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <vector>

#include "engine/object/global.h"
#include "net/records/equip_records.h"
#include "player/weapon.h"
#include "ui/framework/cells/cb_item_cell.h"
#include "ui/framework/cells/cb_list_cell.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/framework/panel/sub_panel.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"

namespace engine {
class Image;
class Slider;
class Text;
class Tween;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class CGoodBase;
class CGoodWeapon;
class EquipEnhancePanel;
class LongPressListener;
class PropertieInfo;
struct CBEvent;

/// One extra property that an enhancement added or raised.
struct EquipEnhanceLevelUpExtraProp {
  bool add = false;
  int propId = 0;
  int preLevel = 0;
  int nowLevel = 0;
};

class EquipEnhanceLevelUpExtraPropItem : public CBItemCell<std::optional<EquipEnhanceLevelUpExtraProp>> {
 public:
  BIND Handle<engine::Text> txtExtraName;
  BIND Handle<engine::Text> txtExtraCur;
  BIND Handle<engine::Text> txtExtraNext;
  BIND Handle<GameObject> arrow;

 protected:
  void onTemplate(const std::optional<EquipEnhanceLevelUpExtraProp>& row) override;
};

/// The weapon before and after an enhancement that raised its level.
class EquipEnhanceDiaplay : public CBSubPanel<EquipEnhancePanel> {
 public:
  /// Takes the weapon as it is before the request.
  void SetPreData(const std::vector<Game::EquipProperty>& property);
  /// Shows it as the server left it.
  void Show() override;

  BIND Handle<CBBridgeButton> btnbg;
  BIND Handle<RectTransform> imgbg;
  BIND Handle<engine::Text> txtAtkCur;
  BIND Handle<engine::Text> txtAtkNext;
  BIND Handle<engine::Text> txtRandomName;
  BIND Handle<engine::Text> txtRandomCur;
  BIND Handle<engine::Text> txtRandomNext;
  BIND Handle<CBListCell<EquipEnhanceLevelUpExtraPropItem>> extraprops;

  /// A copy: the server's update replaces the weapon's own.
  std::vector<Game::EquipProperty> preProperty;

 protected:
  void OnReady() override;
};

class EquipEnhancePanel : public CBBridgePanelBase {
 public:
  /// A material, or a spare weapon, to feed.
  class EquipView : public GridItem<WeaponResource, EquipEnhancePanel> {
   public:
    void OnRefresh() override;

    BIND Handle<RectTransform> itemView;
    BIND_INACTIVE Handle<GameObject> imgSelected;
    BIND Handle<LongPressListener> btnIcon;
    BIND Handle<LongPressListener> btnReduce;
    BIND Handle<engine::Text> count;

   protected:
    void OnReady() override;

   private:
    void OnClick();
    void OnLongPress();
    void OnClickReduce();
    void OnLongPressReduce();
    /// Shows what is chosen of the entry.
    void ShowChoice();

    Handle<CGoodBase> _goodBase;
    Handle<CGoodWeapon> _goodWeapon;
  };

  static constexpr char effectPath[] = "Effect/Prefabe/uieffect_wuqiqianghua";

  /// Set by the opener; cleared when the screen is disposed.
  static inline std::shared_ptr<Weapon> weapon;
  /// Set by the opener; run each time the player closes the screen.
  static inline Action<> CloseAction = engine::FirstValue<CloseAction>();

  using CBBridgePanelBase::CBBridgePanelBase;

  void FreshWeapon();
  /// The experience, level, properties and price that the choice would bring.
  void Fresh();
  /// The choice of the cell's entry changes; the cell then shows it.
  void onClick(Handle<EquipView> cell);
  void onClickReduce(Handle<EquipView> cell);
  bool IsSelected(const Weapon& spare) const;
  bool IsChecked() const;
  bool IsMax() const;
  void OnOk();
  void onBlank();
  /// The experience of the choice.
  int TotalExp() const;
  /// Whether an enhancement that raised the weapon's level is still to show its level-up display.
  bool IsLevelUpComing() const;

  BIND Handle<GridFormPanel<EquipView>> gridWeapon;
  BIND Handle<CBBridgeButton> btnClose;
  BIND Handle<engine::Text> txtName;
  BIND Handle<engine::Text> txtExp;
  BIND Handle<engine::Text> txtLevelCur;
  BIND Handle<engine::Text> txtLevelNext;
  BIND Handle<engine::Slider> sliExp;
  BIND Handle<engine::Slider> sliExpNext;
  BIND Handle<CBBridgeButton> btnOk;
  BIND_INACTIVE Handle<EquipEnhanceDiaplay> upgradeDisplay;
  BIND Handle<engine::Image> weaponPic;
  BIND Handle<engine::Image> weaponPicShadow;
  BIND Handle<engine::Image> imgQua;
  BIND Handle<engine::Text> levelwithmax;
  BIND Handle<engine::Text> txtAtk;
  BIND Handle<engine::Text> txtRandomPropName;
  BIND Handle<engine::Text> txtRandomPropValue;
  BIND Handle<engine::Text> txtCoinCount;
  BIND Handle<CBListCell<PropertieInfo>> propList;
  BIND Handle<GameObject> costNormal;
  BIND Handle<engine::Text> txtcost;
  BIND Handle<GameObject> costActivity;
  BIND Handle<engine::Text> txtcostreal;
  BIND Handle<engine::Text> txtcostbefore;
  BIND Handle<CBBridgeButton> btnBuyQuick;
  BIND Handle<engine::Image> soul;
  BIND Handle<engine::Image> soulbg;

  Color realNormalColor;
  std::vector<std::shared_ptr<Weapon>> eatEquipList;
  /// By item id, in the order chosen; an id is there while at least one is chosen.
  tsl::ordered_map<int, int> items;
  std::vector<WeaponResource> equipList;
  int levelNext = 0;
  int realCostCoin = 0;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnShow() override;
  void onUnActive() override;
  void OnDispose() override;

 private:
  void OnCoinChanged(const CBEvent& event);
  void ShowCoins();
  void ShowList();
  void ShowPrice(int totalExp);
  void OnEnhanced(bool levelUp);

  /// The delayed call that shows the level-up display of the last such enhancement.
  Handle<engine::Tween> levelUpShow;
};

}  // namespace vorda
