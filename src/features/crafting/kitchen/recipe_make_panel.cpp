// Cooking a learnt recipe, and choosing its condiment.
#include <algorithm>

#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "core/util/ordering.h"
#include "core/visuals/looks.h"
#include "design/food/condiment_config.h"
#include "design/food/food_config.h"
#include "design/food/recipe_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "design/items/need_item.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/crafting/kitchen/recipe_list_panel.h"
#include "features/crafting/kitchen/recipe_look.h"
#include "net/requests/food_protocols.h"
#include "player/kitchen/ingredients.h"
#include "player/kitchen/recipe.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/prop_view.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

Handle<PlayerResources> Store() { return PlayerResources::Instance(); }

void FloatingTip(const char* key) { PopTipsPanel::Show(ToI18n(key), nullptr); }

/// "own/need", the first in red while it falls short.
std::string OwnAgainstNeed(int own, int need) { return UtilGame::FormatItem(own, need); }

}  // namespace

int RecipeMakePanel::GetLayout() const { return 103; }

// Wires the buttons once. The handlers change `count` or `condiment` and then redraw through the
// Refresh methods, which never change the recipe itself.
void RecipeMakePanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnPlus->AddClickEvent(Bind(this, &RecipeMakePanel::OnPlus));
  btnMinus->AddClickEvent(Bind(this, &RecipeMakePanel::OnMinus));
  btnAddCondiment->AddClickEvent(Bind(this, &RecipeMakePanel::OnAddCondiment));
  btnRemove->AddClickEvent(Bind(this, &RecipeMakePanel::OnRemove));
  btnMake->AddClickEvent(Bind(this, &RecipeMakePanel::OnMake));
  // The base page and the upgrade page share the panel: each of the two buttons shows one and
  // hides the other, so exactly one is visible after a press.
  btnUpgrade->AddClickEvent(Bind(this, [this] {
    upgradeInfo->SetActive(true);
    baseInfo->SetActive(false);
  }));
  btnBase->AddClickEvent(Bind(this, [this] {
    upgradeInfo->SetActive(false);
    baseInfo->SetActive(true);
  }));
  btnClose->AddClickEvent(Bind(this, &RecipeMakePanel::OnClose));
  btnBlank->AddClickEvent(Bind(this, &RecipeMakePanel::OnClose));
}

void RecipeMakePanel::OnDispose() {
  // The recipe is static and would outlive the panel. Clearing it makes a later opening without a
  // recipe close itself in OnShow, instead of cooking the last one.
  recipe = nullptr;
  CBBridgePanelBase::OnDispose();
}

void RecipeMakePanel::OnShow() {
  CBBridgePanelBase::OnShow();
  // Opened by name with no recipe chosen, as a script or a jump can: there is nothing to cook.
  if (!recipe) return Close();
  // Name, picture and material slots depend only on which recipe it is, so they are drawn once
  // here. What a cooking changes is drawn by Refresh.
  txtName->SetText(recipe->itemConfig ? recipe->itemConfig->Name() : "");
  RecipeLook::ShowDish(*recipe, imgIcon, rtfmUseType);
  // Must come before Refresh, because RefreshItem writes counts only into slots that are active by
  // then.
  RecipeLook::ShowMaterials(*recipe, *itemList);
  Refresh();
}

// The book beneath shows the recipe as the cooking has left it.
void RecipeMakePanel::OnClose() {
  if (const Handle<RecipeListPanel> book = CBGameUIManager::Instance()->GetPanel<RecipeListPanel>()) {
    book->gridRecipe->Refresh();
  }
  Close();
}

void RecipeMakePanel::Refresh() {
  // Set first, since the material, gold and condiment texts below are all multiplied by it.
  count = 1;
  ShowLevel();
  RefreshRecipe();
  RefreshItem();
  // Last, so that the choice of the previous batch is dropped and its slot hidden.
  RefreshCondiment(nullptr);
}

void RecipeMakePanel::ShowLevel() { RecipeLook::ShowLevel(*recipe, txtLevel, sliExp, txtExp); }

// Properties and level gains can change with the recipe's level, so both are drawn again after
// each cooking.
void RecipeMakePanel::RefreshRecipe() {
  RecipeLook::ShowProps(*recipe, *propList);
  gridUpgrade->SetData(recipe->PropAddList(), 0);
}

// Redraws everything that scales with `count`. OnPlus and OnMinus call it after each step; it
// leaves the recipe and the chosen condiment alone.
void RecipeMakePanel::RefreshItem() {
  txtMakeCount->SetText(std::to_string(count));
  const RecipeConfig& row = *recipe->config;
  int i = 0;
  for (const Handle<NeedSamllItem> slot : *itemList) {
    // Slots past the recipe's materials are inactive and are passed over; `i` still advances for
    // them, to stay in step with the slots.
    if (i < std::ssize(row.itemList) && slot->Source()->IsActiveSelf()) {
      const NeedItem& need = *row.itemList[i];
      // A negative own count is shown as 0. The need is for the whole batch: 2 for one dish and a
      // count of 3 asks for 6.
      slot->txtCount->SetText(OwnAgainstNeed(std::max(need.OwnCount(), 0), need.needCount * count));
    }
    ++i;
  }
  // A recipe without a gold entry costs nothing.
  const int gold = row.gold ? row.gold->needCount * count : 0;
  // Red only when the purse is short; exactly enough stays in the normal colour.
  txtGold->SetText(Store()->Coin < gold ? "<color=#FF0000>" + std::to_string(gold) + "</color>" : std::to_string(gold));
  // One condiment goes into each dish, so the need equals the count.
  if (condiment) txtCondimentCount->SetText(OwnAgainstNeed(condiment->item->Count, count));
}

// Takes over the choice and draws it. Null is a normal argument: it hides the slot and returns
// before the item is read. The condiment screen, OnRemove and Refresh all come through here, so
// the field and the slot stay in step.
void RecipeMakePanel::RefreshCondiment(std::shared_ptr<FoodCondiment> condiment_) {
  condiment = std::move(condiment_);
  // The icon's parent is the whole slot, so picture, frame and texts are switched together.
  const Handle<GameObject> slot = imgCondimentIcon->GetTransform()->Parent()->GetGameObject();
  slot->SetActive(condiment != nullptr);
  if (!condiment) return;
  const ItemConfig* row = condiment->item->Config;
  UtilGame::ShowImage(imgCondimentIcon, row ? row->Icon : "");
  UtilGame::ShowImage(imgCondimentQualityBg, row ? row->QualityResBgg() : "");
  txtCondimentCount->SetText(OwnAgainstNeed(condiment->item->Count, count));
  txtCondimentDes->SetText(condiment->config->Description().value_or(""));
}

void RecipeMakePanel::OnPlus() {
  // The bound is tested before the step, so ten is reached but not passed; the press at ten only
  // shows the tip.
  if (count >= kMostAtOnce) return FloatingTip("RecipeMakeCountMax");
  ++count;
  RefreshItem();
}

void RecipeMakePanel::OnMinus() {
  // The count stays at 1 or more, which OnMake relies on when it sends it.
  if (count < 2) return FloatingTip("RecipeMakeCountMin");
  --count;
  RefreshItem();
}

void RecipeMakePanel::OnAddCondiment() {
  // Set before the window opens, because the condiment screen reads it in its OnShow.
  RecipeAddCondiment::needHS = recipe->config->condimentHS;
  CBGameUIManager::Instance()->OpenWindow<RecipeAddCondiment>();
}

void RecipeMakePanel::OnRemove() { RefreshCondiment(nullptr); }

// What is short is told before anything is sent: the materials first, then the condiment, then the gold.
void RecipeMakePanel::OnMake() {
  const RecipeConfig& row = *recipe->config;
  for (const std::shared_ptr<NeedItem>& need : row.itemList) {
    // Checks the need of the whole batch, as shown in the slots, and stops at the first shortage.
    // Nothing has been changed by then, so the player can lower the count and try again.
    if (need->OwnCount() < need->needCount * count) return FloatingTip("ItemNotEnough");
  }
  if (condiment && condiment->item->Count < count) return FloatingTip("CondimentNotEnough");
  if (row.gold && Store()->Coin < row.gold->needCount * count) return FloatingTip("CoinNotEnough");
  // The result is stored before the display opens, since the display takes it from there. Without
  // a condiment the request carries id 0. Nothing is deducted here; this screen is redrawn when
  // the display is dismissed.
  FoodMakeProtocol::SendRPC(
      Bind(this,
           [](const Game::MakeFoodResult& made) {
             RecipeMakeDisplay::result = made;
             CBGameUIManager::Instance()->OpenWindow<RecipeMakeDisplay>();
           }),
      {.RecipeID = row.id, .CondimentID = condiment ? condiment->config->id : 0, .MakeCount = count});
}

// ---- a level's gain

void RecipeMakePanel::UpgradeView::OnData() {
  GridItem::OnData();
  // A cell can be drawn with no entry, and Data() is read only after this test.
  if (!HasData()) return;
  const PropAdd& gain = Data();
  const std::string level = _ToI18nFormate("LvDes", gain.level);
  // The cell holds two sets of widgets, one for a gain already open and one for a locked one; only
  // the matching set is shown and filled.
  imgLock->SetActive(!gain.isOpen);
  imgUnlock->GetGameObject()->SetActive(gain.isOpen);
  if (gain.isOpen) {
    txtAddUnlock->SetText(gain.PropAddDes());
    // Only the first gain of a level carries the backdrop and the level text. The image component
    // is switched off and not its object, so the gain's text beside it can stay.
    imgUnlock->SetEnabled(gain.isFirst);
    txtLevelUnlock->GetGameObject()->SetActive(gain.isFirst);
    txtLevelUnlock->SetText(level);
  } else {
    txtAddLock->SetText(gain.PropAddDes());
    // `imgLock` is bound as an object, so its image has to be fetched to be switched off alone.
    imgLock->GetComponent<engine::Image>()->SetEnabled(gain.isFirst);
    txtLevelLock->GetGameObject()->SetActive(gain.isFirst);
    txtLevelLock->SetText(level);
  }
}

// ---- the condiments

int RecipeAddCondiment::GetLayout() const { return 5; }

void RecipeAddCondiment::OnReady() {
  CBBridgePanelBase::OnReady();
  gridCondiment->OnClick = Bind(this, &RecipeAddCondiment::Click);
  btnOk->AddClickEvent(Bind(this, [this] {
    if (const Handle<RecipeMakePanel> cooking = CBGameUIManager::Instance()->GetPanel<RecipeMakePanel>()) {
      // `selected` is null until a condiment is clicked, and confirming then clears the choice in
      // the cooking screen.
      cooking->RefreshCondiment(selected);
    }
    Close();
  }));
  btnCancel->AddClickEvent(Bind(this, [this] { Close(); }));
}

void RecipeAddCondiment::OnShow() {
  CBBridgePanelBase::OnShow();
  // Takes the condiments on hand, each already marked by whether `needHS` holds it; Click and the
  // cells read that mark.
  std::vector<std::shared_ptr<FoodCondiment>> onHand = PlayerResources::Instance()->GetFoodCondiment(needHS);
  comNone->SetActive(onHand.empty());
  comDetail->SetActive(!onHand.empty());
  // The notice is all there is to show, so the grid is left unfilled.
  if (onHand.empty()) return;
  SortNaturally(onHand);
  gridCondiment->SetData(std::move(onHand), 0);
}

// Shows the clicked condiment in the detail area and remembers it for the confirm button. One that
// the recipe doesn't take can be looked at too, but not confirmed.
void RecipeAddCondiment::Click(Handle<CondimentView> condimentView) {
  if (!condimentView || !condimentView->HasData()) return;
  selected = condimentView->Data();
  // Removes the icon of the last click; otherwise the new one would be added beside it.
  ExtentionNorra::ClearChild(rtfmIcon);
  UtilGame::CreateItem(rtfmIcon, selected->item->ItemID, selected->item->Count, true);
  txtCondimentName->SetText(selected->item->Config ? selected->item->Config->Name() : "");
  txtDes->SetText(selected->config->Description().value_or(""));
  btnOk->SetEnable(selected->isMatch);
  // The gray material marks the disabled button; null takes it off again when a matching condiment
  // follows.
  ExtentionNorra::SetUIGray(btnOk->Source(), selected->isMatch ? nullptr : PlayerResources::Instance()->Gray());
}

void RecipeAddCondiment::CondimentView::OnReady() {
  GridItem::OnReady();
  // Hands the cell's mark to the grid item base before any click can come.
  selectComponent = imgSelected->GetTransform();
  btnView->AddClickEvent(Bind(this, [this] { Click(); }));
}

void RecipeAddCondiment::CondimentView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  const FoodCondiment& shown = *Data();
  const ItemConfig* row = shown.item->Config;
  UtilGame::ShowImage(imgQualityBg, row ? row->QualityResBgg() : "");
  UtilGame::ShowImage(imgIcon, row ? row->Icon : "");
  // A single one is shown without a number.
  txtCount->SetText(shown.item->Count > 1 ? std::to_string(shown.item->Count) : "");
  // Exactly one of the two marks is on, from the same flag that decides whether the confirm button
  // works.
  imgGray->SetActive(!shown.isMatch);
  imgMatch->SetActive(shown.isMatch);
}

}  // namespace vorda
