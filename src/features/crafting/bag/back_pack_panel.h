// The bag: what the player owns, tab by tab, the details of the entry chosen, and the use of gifts.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "design/items/item_config.h"
#include "engine/object/any.h"
#include "ui/framework/cells/cb_list_cell.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"

namespace engine {
class ScrollBar;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class Food;
class Gem;
class Item;
class PropertieInfo;
class SlotInfo;
class Weapon;
struct BpData;

class BackPackPanel : public CBBridgePanelBase {
 public:
  /// One entry of a tab: an owned thing, an entry that a script added, or an empty cell.
  struct ActData {
    ActData() = default;
    explicit ActData(std::shared_ptr<Item> item);
    explicit ActData(std::shared_ptr<Weapon> weapon);
    explicit ActData(std::shared_ptr<Gem> gem);
    explicit ActData(std::shared_ptr<Food> food);
    explicit ActData(std::shared_ptr<BpData> entry);

    /// The tab of its row; `Null` for an empty entry.
    PBType Tab() const;
    /// The count that its icon is given: stacks of gems and dishes show none for one, other tabs none at all.
    int ItemShowCount() const;
    /// What the bag remembers a selection by: the instance of a weapon, gem or dish, or else the item.
    int GetOrder() const;
    /// Orders entries of one item.
    int GetInstance() const;
    /// By item, then by instance.
    int CompareTo(const ActData& other) const;

    const ItemConfig* ic = nullptr;
    std::shared_ptr<Item> it;
    std::shared_ptr<Food> fd;
    std::shared_ptr<Weapon> ed;
    std::shared_ptr<Gem> gd;
    std::shared_ptr<BpData> bpdata;
    int count = 1;
    /// How many a batch use takes, set as the details are shown.
    int batchUseCount = 1;
  };

  class ActView : public GridItem<ActData, BackPackPanel> {
   public:
    /// Selects the cell, and shows its details.
    void click();

    BIND Handle<RectTransform> weaponView;
    BIND_INACTIVE Handle<GameObject> imgEquipped;
    BIND_INACTIVE Handle<engine::Text> debug;
    BIND_INACTIVE Handle<GameObject> imgSelect;
    BIND Handle<CBBridgeButton> btnIcon;
    BIND Handle<GameObject> empty;
    BIND Handle<GameObject> notempty;

   protected:
    void OnReady() override;
    void OnData() override;
  };

  /// Tabs of fewer entries are filled with empty cells to this many, and only so many scroll.
  static constexpr int kMinEntries = 25;

  using CBBridgePanelBase::CBBridgePanelBase;

  void onValueChanged(bool select);
  void UpdateBackPack(const CBEvent& e);
  void Show(PBType bpt, Handle<engine::Toggle> t);
  void onClick(Handle<ActView> target);
  /// `o` is a script's own payload, handed on to the detail; the bag passes none.
  void ShowItem(PBType bpt, const ItemConfig* _ItemConfig, int count, const engine::Any& o = {});
  void showitem_(const ItemConfig* _ItemConfig, int count, const engine::Any& o = {});
  void showitem_equip(const ItemConfig* _ItemConfig, int count, const engine::Any& o = {});
  void SetBatchUseBtn(const ItemConfig* _ItemConfig, int count);
  void onUseClick();
  void onUseBatchClick();

  /// The entries of a tab, sorted and filled up with empty ones.
  static std::vector<ActData> Entries(PBType bpt);
  /// The tab that a toggle stands for; `Null` for a toggle of another name.
  static PBType TabOf(const engine::Toggle& toggle);

  BIND Handle<engine::ToggleGroup> _ToggleGroup;
  BIND Handle<GridFormPanel<ActView>> gridWeapon;
  BIND Handle<GameObject> arrow;
  BIND Handle<RectTransform> right;
  BIND Handle<GameObject> daoju;
  BIND Handle<GameObject> wuqi;
  BIND Handle<GameObject> bbbb;
  BIND_INACTIVE Handle<GameObject> book;
  BIND Handle<CBBridgeButton> btnUse;
  BIND Handle<CBBridgeButton> btnBatchUse;
  BIND Handle<engine::Text> txtUseItem;
  BIND Handle<engine::Text> txtBatchUseItem;
  BIND Handle<GameObject> BtnUseGrid;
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
  BIND Handle<CBBridgeButton> btnBack;

  Handle<engine::ScrollBar> _Scrollbar;
  Handle<ActView> targetselect;
  /// None until the first tab has been built.
  std::optional<ActData> selectActData;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnDispose() override;

 private:
  std::vector<Handle<engine::Toggle>> Toggles() const;
  void Use(int count);
};

}  // namespace vorda
