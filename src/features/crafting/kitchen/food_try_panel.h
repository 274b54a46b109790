// The cooking trial: materials put into the slots of a pot until they make a combination that some recipe takes, then
// cooked, with the result that the server decides; and the records of earlier trials, to copy from.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/widgets/slider.h"
#include "net/records/food_records.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace vorda {

class AnimatorEvent;
class ButtonGroup;
class ButtonPointer;
class CBBridgeButton;
class FoodConfig;
class FoodMaterial;
class Item;
class SpineAnimationMono;

/// A past trial, as a record list shows it.
struct TryRecord {
  static TryRecord Parse(const Game::TryMakeFoodRecordData& data);
  static TryRecord Parse(const Game::TryMakeFoodRecordShareData& data);

  /// The newest first; trials of one moment by recipe.
  int CompareTo(const TryRecord& other) const;

  /// Who shared it; empty for the player's own.
  std::string playerName;
  /// Its materials with their counts, in its order.
  std::vector<std::shared_ptr<Item>> itemList;
  bool isFavor = false;
  Game::TryMakeFoodRecordData data;
};

class FoodTryPanel : public CBBridgePanelBase {
 public:
  class SlotView : public CBView {
   public:
    using CBView::CBView;

    BIND Handle<AnimatorEvent> imgCloud;
    BIND Handle<GameObject> imgNone;
    BIND Handle<engine::Image> imgIcon;
    BIND Handle<engine::Text> txtCount;
    BIND Handle<CBBridgeButton> btnPlus;
    BIND Handle<CBBridgeButton> btnMinus;
    BIND Handle<CBBridgeButton> btnIcon;
    BIND Handle<engine::Text> txtName;
  };

  /// What one slot holds: a material, and how many of it go in.
  class SlotData {
   public:
    explicit SlotData(Handle<SlotView> view);

    void ShowItem(std::shared_ptr<Item> material);
    void OnPlus();
    void OnMinus();
    void Clear();
    /// Takes no more than the player still owns.
    void CheckValid();
    /// Takes a record's material: 0 with all of its count, 1 with the fewer that the player owns, 2 with none.
    int Copy(const Item& entry);

    /// Empty while the slot is.
    std::shared_ptr<Item> item;
    Game::TryMakeFoodMaterialData select;
    Handle<SlotView> view;
    Action<int> OnDeselect;
    Action<> OnRefresh;

   private:
    void ShowParts(bool holds);
  };

  class MaterialView : public GridItem<std::shared_ptr<FoodMaterial>, FoodTryPanel> {
   public:
    void OnPress();

    BIND Handle<engine::Image> imgIcon;
    BIND Handle<engine::Text> txtCount;
    BIND Handle<engine::Image> imgQualityBg;
    BIND_INACTIVE Handle<GameObject> imgSelected;
    BIND Handle<ButtonPointer> btnPlus;
    BIND Handle<ButtonPointer> btnMinus;

   protected:
    void OnReady() override;
    void OnData() override;
    void OnRefresh() override;
  };

  class RecordView : public GridItem<TryRecord, FoodTryPanel> {
   public:
    /// The dish of the record's recipe, or of a recipe's first level; the burnt dish for a failed trial.
    static const FoodConfig* GetFood(int id);

    BIND Handle<UList<ItemShortTips>> itemList;
    BIND Handle<engine::Image> imgFoodIcon;
    BIND Handle<engine::Text> txtFoodName;
    BIND Handle<engine::Text> txtPlayerName;
    BIND Handle<CBBridgeButton> btnAdd;
    BIND Handle<CBBridgeButton> btnDelete;
    BIND Handle<CBBridgeButton> btnCopy;
    BIND Handle<GameObject> imgBigSuccess;

   protected:
    void OnReady() override;
    void OnData() override;
  };

  /// The highest count that one slot takes.
  static constexpr int kSlotMax = 9;

  using CBBridgePanelBase::CBBridgePanelBase;

  void OnGroup(int type);
  void OnPlus(std::shared_ptr<Item> item);
  void OnMinus(Handle<MaterialView> view);
  void OnDeselect(int id);
  void OnClear();
  /// The entries of the slots that hold something, in slot order.
  std::vector<Game::TryMakeFoodMaterialData> GetItemList() const;
  /// Some trial recipe takes what the slots hold.
  bool HasMatch() const;
  void FreshState();
  void OnTry();

  // The cooking, from the server's answer to the result.
  void PutInto();
  void OnLid();
  void OnFire();
  void ShowMaterialSlot();

  // The records.
  void OnFold();
  void OnUnfold();
  void OnGroupRecord(int index);
  void ShowRecord(std::vector<TryRecord> list, int index);
  void RefreshFavor();
  void AddFavor();
  void RemoveFavor(int index);
  void CopyRecord(const std::vector<std::shared_ptr<Item>>& itemList);

  BIND Handle<ButtonGroup> btnGroup;
  BIND Handle<GridFormPanel<MaterialView>> gridMaterial;
  BIND Handle<CBBridgeButton> btnTry;
  BIND Handle<UList<SlotView>> listSlot;
  BIND Handle<RectTransform> collectNode;
  BIND Handle<SpineAnimationMono> spinePot;
  BIND Handle<engine::CanvasGroup> groupSlot;
  BIND Handle<engine::CanvasGroup> groupMaterial;
  BIND Handle<engine::CanvasGroup> groupEffect;
  BIND Handle<engine::Image> imgSlider;
  BIND_INACTIVE Handle<CBBridgeButton> btnLid;
  BIND_INACTIVE Handle<CBBridgeButton> btnFire;
  BIND Handle<CBBridgeButton> btnClear;
  BIND Handle<RectTransform> rtfmState;
  BIND Handle<RectTransform> rtfmVapor;
  BIND Handle<RectTransform> rtfmFire;
  /// Hints that show the text of their own names.
  BIND Handle<engine::Text> _txt_FoodTryStateAdd;
  BIND Handle<engine::Text> _txt_FoodTryStateFailure;
  BIND Handle<ButtonGroup> btnGroupRecord;
  BIND Handle<GridListPanel<RecordView>> gridRecord;
  BIND Handle<CBBridgeButton> btnUnfold;
  BIND Handle<CBBridgeButton> btnFold;
  BIND Handle<AnimatorEvent> animatorEvent;
  BIND_INACTIVE Handle<RectTransform> rtfmEmpty;
  BIND Handle<engine::Text> txtOwnFavor;
  BIND Handle<RectTransform> rtfmTop;
  /// The window's back button: without it a full-screen trial would leave the player no way out.
  BIND Handle<CBBridgeButton> btnBack;

  std::vector<std::shared_ptr<SlotData>> slotDataList;
  /// The slots that hold a material, by its item id. A material is in one slot at most.
  std::map<int, std::shared_ptr<SlotData>> selectDic;
  Game::TryMakeFoodResultData result;
  bool isHighFood = false;
  // The effects of the cooking, each made the first time it is shown.
  static constexpr char vapor1[] = "effect/prefabe/uieffect_liaoli_qi01";
  static constexpr char vapor2[] = "effect/prefabe/uieffect_liaoli_qi02";
  static constexpr char vapor3[] = "effect/prefabe/uieffect_liaoli_qi03";
  static constexpr char fireRes1[] = "effect/prefabe/uieffect_liaoli_fire01";
  static constexpr char fireRes2[] = "effect/prefabe/uieffect_liaoli_fire02_1";
  static constexpr char fireRes3[] = "effect/prefabe/uieffect_liaoli_fire02_2";
  static constexpr char glowRes[] = "effect/prefabe/pot_success";
  TRANSIENT Handle<Transform> rfmVapor1;
  TRANSIENT Handle<Transform> rfmVapor2;
  TRANSIENT Handle<Transform> rfmVapor3;
  TRANSIENT Handle<Transform> rfmFire1;
  TRANSIENT Handle<Transform> rfmFire2;
  TRANSIENT Handle<Transform> rfmFire3;
  TRANSIENT Handle<Transform> rfmGlow;
  bool isClickLid = false;
  bool isClickFire = false;
  bool isFold = true;
  int ownFavorCount = 0;

 protected:
  void OnReady() override;
  void OnShow() override;

 private:
  /// The effect under `parent`, made the first time and shown again after.
  Handle<Transform> ShowEffect(Handle<Transform>& effect, std::string_view path, Handle<RectTransform> parent,
                               int offset, bool record = true);
  void OnTryClick();
  /// Shows the child of that index alone.
  static void ShowOnly(Handle<RectTransform> parent, int index);
};

/// The result of a trial: what came of it, and the dish.
class FoodTryDisplay : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  void ShowUI();

  /// Set by the trial screen before it opens this.
  static inline Game::TryMakeFoodResultData result;

  BIND Handle<AnimatorEvent> animatorEvent;
  BIND Handle<RectTransform> stateInfo;
  BIND_INACTIVE Handle<RectTransform> imgUnlock;
  BIND Handle<engine::Image> imgIcon;
  BIND Handle<engine::Text> txtName;
  /// The experience line: the code only hides it, by the parent of `txtAddExp`, after a success.
  BIND Handle<engine::Text> _txt_RecipeExp;
  BIND Handle<engine::Slider> sliExp;
  BIND Handle<engine::Text> txtExp;
  BIND Handle<engine::Text> txtAddExp;
  /// The hint after an ordinary success.
  BIND_INACTIVE Handle<engine::Text> _txt_FoodTryCritTips;
  BIND Handle<CBBridgeButton> btnOk;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnShow() override;
};

}  // namespace vorda
