// Setting gems into a weapon's slots: the player's gems, the weapon's slots, the gem in the slot chosen and the gem
// chosen to set, with what it costs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/global.h"
#include "net/records/equip_records.h"
#include "ui/framework/cells/cb_list_cell.h"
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
class CGoodBase;
class Gem;
class GemConfig;
class GemPanel;
class SlotInfo;
class Weapon;
struct CBEvent;

/// The weapon's slots, with the gem set in the one chosen and the gem chosen from the bag.
class GemWeaponInfo : public CBSubPanel<GemPanel> {
 public:
  /// A gem's icon, name and first property.
  class GemConfigDetail : public CBView {
   public:
    void ShowConfigData(const std::shared_ptr<Gem>& gem);
    void ShowConfigData(const GemConfig& row);
    void ShowProps(const std::vector<Game::IntFloatPairWrap>& props);

    BIND Handle<engine::Text> name;
    BIND Handle<RectTransform> gem;
    BIND Handle<engine::Text> des;
    BIND Handle<engine::Text> value;
  };

  class SlotDetail : public GemConfigDetail {
   public:
    void Show(const Game::SlotData& slot);
  };

  /// The gem chosen from the bag, with the button that sets it, or why it cannot be set.
  class GemDetail : public GemConfigDetail {
   public:
    void Show(const std::shared_ptr<Gem>& gem, bool hideBtn, bool levelout);

    BIND Handle<CBBridgeButton> btnEquip;
    BIND Handle<engine::Text> tips;
    BIND Handle<engine::Text> txtEquip;
    BIND Handle<engine::Text> txtCostGold;

    Action<> onClickEquip;

   private:
    void OnClickEquip();

   protected:
    void OnReady() override;
  };

  static constexpr char effectPath[] = "Effect/Prefabe/uieffect_gouyu01";

  void Fresh(const std::shared_ptr<Weapon>& shown);
  void OnClickSlot(int index);
  void ShowSelect(int index);
  void AutoSelect();
  void OnSelectGemInBag();
  void EquipGem();
  void EnsureEquip();
  int SelectSlotGemID() const;

  BIND_INACTIVE Handle<SlotDetail> gemEquipedDetail;
  BIND_INACTIVE Handle<GemDetail> gemInBagDetail;
  BIND Handle<CBListCell<SlotInfo>> gemInfo;
  BIND Handle<engine::Text> txtNoSlot;

  int clickSelectSlot = -1;
  int curSelectSlot = -1;
  Action<Game::WeaponSlotType> onSlotSelect;
  Action<> refreshAction;
  std::shared_ptr<Weapon> weapon;

 protected:
  void OnReady() override;

 private:
  /// The slot record of a cell, when it is a slot.
  const Game::SlotData* SlotOf(int index) const;
  void OnInlaid(int slot);
};

class GemPanel : public CBBridgePanelBase {
 public:
  class GemView : public GridItem<std::shared_ptr<Gem>, GemPanel> {
   public:
    void OnRefresh() override;

    BIND Handle<CBBridgeButton> btnIcon;
    BIND Handle<RectTransform> pos;
    BIND_INACTIVE Handle<GameObject> imgSelected;

   protected:
    void OnReady() override;

   private:
    Handle<CGoodBase> _goodBase;
  };

  /// Set by the opener; cleared when the player leaves the screen.
  static inline std::shared_ptr<Weapon> curWeapon;
  /// Set by the opener; run once when the player leaves the screen.
  static inline Action<> CloseAction = engine::FirstValue<CloseAction>();

  /// Whether the weapon's star level takes the gem.
  static bool Fits(const Weapon& weapon, const Gem& gem);

  using CBBridgePanelBase::CBBridgePanelBase;

  void OnClick(Handle<GemView> cell);
  void ShowGemBagAndWeaponInfo();
  void FreshWeapon();
  void FreshGold(const CBEvent& event);
  void ShowType(Game::WeaponSlotType type);
  void ResetUI();
  void onBack();

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<CBBridgeButton> Bg;
  BIND Handle<engine::Text> txtName;
  BIND Handle<engine::Image> weaponPic;
  BIND Handle<engine::Image> weaponPicShadow;
  BIND Handle<engine::Image> imgQua;
  BIND Handle<engine::Image> soul;
  BIND Handle<engine::Image> soulbg;
  BIND Handle<GridFormPanel<GemView>> gridGem;
  BIND Handle<GemWeaponInfo> gemWeaponInfo;
  BIND Handle<engine::Text> txtLevel;
  BIND Handle<engine::Text> txtCoinCount;
  BIND Handle<CBBridgeButton> btnBuyQuick;

  std::shared_ptr<Gem> _gem;
  std::vector<std::shared_ptr<Gem>> gemList;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnShow() override;
  void OnDispose() override;
};

}  // namespace vorda
