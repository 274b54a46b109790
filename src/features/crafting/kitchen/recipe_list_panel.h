// The recipe book: every recipe by type, with how far the player has come with it; a held one is learnt here, and a
// learnt one cooked in batches of up to ten, with a condiment if the recipe takes it.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "design/items/prop_data.h"
#include "net/records/food_records.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/displays/prop_view.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace vorda {

class AnimationEventController;
class AnimatorEvent;
class ButtonGroup;
class CBBridgeButton;
class FoodCondiment;
class ImageMono;
class Recipe;

class RecipeListPanel : public CBBridgePanelBase {
 public:
  class RecipeView : public GridItem<std::shared_ptr<Recipe>, RecipeListPanel> {
   public:
    /// Uses the recipe's item, which teaches it.
    void OnGet();
    /// Opens the cooking of the recipe.
    void OnMake();

    /// The cell's animation, which switches its animator off once it raises its clip event.
    BIND_OPTIONAL Handle<AnimationEventController> animatorEvent;
    BIND Handle<engine::Text> txtName;
    BIND Handle<engine::Image> imgRecipeIcon;
    BIND Handle<RectTransform> rtfmUseType;
    BIND Handle<engine::Text> txtLevel;
    BIND Handle<engine::Slider> sliExp;
    BIND Handle<engine::Text> txtExp;
    BIND Handle<UList<NeedSamllItem>> itemList;
    BIND Handle<UList<PropView>> propList;
    BIND_INACTIVE Handle<GameObject> rtfmUnlock;
    BIND Handle<CBBridgeButton> btnDetail;
    BIND Handle<CBBridgeButton> btnMake;
    BIND Handle<CBBridgeButton> btnGet;

   protected:
    void OnReady() override;
    void OnData() override;
    void OnRefresh() override;
  };

  using CBBridgePanelBase::CBBridgePanelBase;

  void OnClick(int type);

  BIND Handle<ButtonGroup> btnGroup;
  BIND Handle<GridListPanel<RecipeView>> gridRecipe;
  BIND Handle<CBBridgeButton> btnBack;

 protected:
  void OnReady() override;
  void OnShow() override;
};

/// Cooks a batch of the recipe's dish of its level.
class RecipeMakePanel : public CBBridgePanelBase {
 public:
  class UpgradeView : public GridItem<PropAdd, RecipeMakePanel> {
   public:
    BIND Handle<GameObject> imgLock;
    BIND Handle<engine::Text> txtLevelLock;
    BIND Handle<engine::Text> txtAddLock;
    BIND Handle<engine::Image> imgUnlock;
    BIND Handle<engine::Text> txtLevelUnlock;
    BIND Handle<engine::Text> txtAddUnlock;

   protected:
    void OnData() override;
  };

  static constexpr int kMostAtOnce = 10;

  using CBBridgePanelBase::CBBridgePanelBase;

  /// Set by the opener; cleared when the screen is disposed.
  static inline std::shared_ptr<Recipe> recipe;

  /// None clears the choice.
  void RefreshCondiment(std::shared_ptr<FoodCondiment> condiment_);
  /// Back to one dish without a condiment, with the recipe as it now stands.
  void Refresh();
  void RefreshRecipe();
  void RefreshItem();
  void OnPlus();
  void OnMinus();
  void OnAddCondiment();
  void OnRemove();
  void OnMake();

  int count = 1;
  std::shared_ptr<FoodCondiment> condiment;

  BIND Handle<engine::Image> imgIcon;
  BIND Handle<engine::Text> txtName;
  BIND Handle<RectTransform> rtfmUseType;
  BIND Handle<engine::Text> txtLevel;
  BIND Handle<engine::Slider> sliExp;
  BIND Handle<engine::Text> txtExp;
  BIND Handle<UList<PropView>> propList;
  BIND Handle<UList<NeedSamllItem>> itemList;
  BIND Handle<engine::Text> txtGold;
  BIND Handle<CBBridgeButton> btnMinus;
  BIND Handle<engine::Text> txtMakeCount;
  BIND Handle<CBBridgeButton> btnPlus;
  BIND Handle<CBBridgeButton> btnAddCondiment;
  BIND Handle<engine::Image> imgCondimentIcon;
  BIND Handle<engine::Image> imgCondimentQualityBg;
  BIND Handle<engine::Text> txtCondimentCount;
  BIND Handle<engine::Text> txtCondimentDes;
  BIND Handle<CBBridgeButton> btnRemove;
  BIND Handle<CBBridgeButton> btnMake;
  BIND Handle<GameObject> baseInfo;
  BIND_INACTIVE Handle<GameObject> upgradeInfo;
  BIND Handle<CBBridgeButton> btnUpgrade;
  BIND Handle<CBBridgeButton> btnBase;
  BIND Handle<GridListPanel<UpgradeView>> gridUpgrade;
  BIND Handle<CBBridgeButton> btnClose;
  BIND Handle<CBBridgeButton> btnBlank;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnShow() override;
  void OnDispose() override;

 private:
  void OnClose();
  /// The level, and the experience against what the level needs.
  void ShowLevel();
};

/// The choice of a condiment for the dishes: those on hand, the ones that the recipe takes first.
class RecipeAddCondiment : public CBBridgePanelBase {
 public:
  class CondimentView : public GridItem<std::shared_ptr<FoodCondiment>, RecipeAddCondiment> {
   public:
    BIND Handle<engine::Image> imgQualityBg;
    BIND Handle<engine::Image> imgIcon;
    BIND Handle<engine::Text> txtCount;
    BIND Handle<GameObject> imgGray;
    BIND Handle<GameObject> imgMatch;
    BIND_INACTIVE Handle<GameObject> imgSelected;
    BIND Handle<CBBridgeButton> btnView;

   protected:
    void OnReady() override;
    void OnData() override;
  };

  using CBBridgePanelBase::CBBridgePanelBase;

  /// The condiments that the recipe takes; set by the opener.
  static inline std::set<int> needHS;

  void Click(Handle<CondimentView> condimentView);

  BIND Handle<GridFormPanel<CondimentView>> gridCondiment;
  BIND_INACTIVE Handle<GameObject> comNone;
  BIND Handle<GameObject> comDetail;
  BIND Handle<RectTransform> rtfmIcon;
  BIND Handle<engine::Text> txtCondimentName;
  BIND Handle<engine::Text> txtDes;
  BIND Handle<CBBridgeButton> btnOk;
  BIND Handle<CBBridgeButton> btnCancel;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnShow() override;

 private:
  std::shared_ptr<FoodCondiment> selected;
};

/// The dishes of a cooking, after the pot has done its work.
class RecipeMakeDisplay : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// Set by the cooking before it opens this, and kept.
  static inline Game::MakeFoodResult result;

  void ShowEffect();
  void ShowUI();

  BIND Handle<RectTransform> rootEffect;
  BIND Handle<AnimatorEvent> animatorEvent;
  BIND Handle<ImageMono> imgFoodUp;
  BIND_INACTIVE Handle<ImageMono> imgFoodDown;
  BIND Handle<engine::Text> txtName;
  BIND Handle<engine::Slider> sliExp;
  BIND Handle<engine::Text> txtExp;
  BIND Handle<engine::Text> txtAddExp;
  BIND Handle<CBBridgeButton> btnBlank;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnShow() override;
};

}  // namespace vorda
