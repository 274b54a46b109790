// The handbook's weapon page: every weapon, which of them the player has found, and the details of one.
#pragma once

#include <vector>

#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class WeaponConfig;

class IllustratedWeaponPanel : public CBBridgePanelBase {
 public:
  /// A weapon of the page, dimmed and locked until the player has found it.
  class WeaponView : public GridItem<WeaponConfig*, IllustratedWeaponPanel> {
   public:
    BIND Handle<CBBridgeButton> btn;
    BIND Handle<RectTransform> weaponView;
    BIND_INACTIVE Handle<GameObject> select;
    BIND_INACTIVE Handle<GameObject> lockImg;

    void OnRefresh() override;

   protected:
    void OnReady() override;
  };

  using CBBridgePanelBase::CBBridgePanelBase;

  void showWeaponList();
  /// The weapons that pass the weapon filter, by star level and then prototype.
  static std::vector<WeaponConfig*> getWeaponList();
  void Fresh(WeaponConfig* config);

  BIND Handle<CBBridgeButton> btnFilter;
  BIND Handle<CBBridgeButton> btnShareWeapon;
  BIND Handle<GridFormPanel<WeaponView>> gridWeapon;
  BIND Handle<engine::Image> weaponIcon;
  BIND Handle<engine::Image> weaponIcon1;
  BIND Handle<engine::Image> imgWeaponClass;
  BIND Handle<engine::Image> imgRarity;
  BIND Handle<engine::Text> txtWeaponName;
  BIND Handle<engine::Text> txtAttDes;
  BIND Handle<engine::Text> txtTraitName;
  BIND Handle<engine::Text> txtTraitLevel;
  BIND Handle<engine::Text> traitDes;
  BIND Handle<engine::Text> gemDes;
  BIND Handle<engine::Text> txtMaxLevel;
  BIND Handle<engine::Text> txtWeaponProgress;
  BIND Handle<GameObject> soul;
  BIND Handle<CBBridgeButton> btnCloseWeaponList;

 protected:
  void OnReady() override;
  void OnShowFromCache() override;

 private:
  void ShowTrait(const WeaponConfig& config);
};

}  // namespace vorda
