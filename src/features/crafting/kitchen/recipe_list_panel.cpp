/*
 * Lists the player's recipes by type and lets her learn one or open the making screen for it.
 * Choosing a tab runs OnClick, which hands the sorted recipes of that type to the grid. In each
 * cell OnData fills in the name and the dish, while OnRefresh draws what depends on the level, so
 * it can run again alone once OnGet has raised that level.
 */
#include "features/crafting/kitchen/recipe_list_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/util/ordering.h"
#include "core/visuals/looks.h"
#include "design/food/food_config.h"
#include "design/food/recipe_config.h"
#include "design/framework/locale/number_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "features/crafting/kitchen/recipe_look.h"
#include "net/requests/equip_protocols.h"
#include "player/kitchen/recipe.h"
#include "player/player_resources.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/displays/prop_view.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/animation/animation_event_controller.h"
#include "ui/widgets/choices/button_group.h"

namespace vorda {
namespace {

/// The tab of every recipe.
constexpr int kAllTypes = 0;

}  // namespace

// ---- the list

void RecipeListPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  MarkFullScreen();
  // The back button of its template, as on every full screen: no other control of the list leaves it.
  btnBack->AddClickEvent(Bind(this, [this] { Back(); }));
  btnGroup->OnClick = Bind(this, &RecipeListPanel::OnClick);
}

void RecipeListPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  // Leaves only the first tab on, then turns on those that have a row in RecipeTypeConfig. A type
  // for which the group has no tab is passed over.
  int at = 0;
  for (const Handle<Transform> child : btnGroup->GetTransform()->Children())
    child->GetGameObject()->SetActive(at++ == 0);
  for (const RecipeTypeConfig* type : RecipeTypeConfig::_()->Rows()) {
    if (const Handle<ButtonGroupItem> tab = btnGroup->Item(type->id)) tab->GetGameObject()->SetActive(true);
  }
  btnGroup->Select(kAllTypes);
}

void RecipeListPanel::OnClick(int type) {
  std::vector<std::shared_ptr<Recipe>> recipes = PlayerResources::Instance()->GetRecipeByType(type);
  SortNaturally(recipes);
  gridRecipe->SetData(std::move(recipes), 0);
}

// ---- a recipe

void RecipeListPanel::RecipeView::OnReady() {
  GridItem::OnReady();
  // The animator event is optional in the cell. When its clip reports, the animator is switched
  // off; the number that comes with the event is not used.
  if (animatorEvent) {
    animatorEvent->AddAnimationClipEvent(Bind(this, [this](int) { animatorEvent->Anim()->SetEnabled(false); }));
  }
  btnGet->AddClickEvent(Bind(this, &RecipeView::OnGet));
  btnMake->AddClickEvent(Bind(this, &RecipeView::OnMake));
  btnDetail->AddClickEvent(Bind(this, &RecipeView::OnMake));
}

void RecipeListPanel::RecipeView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  const Recipe& recipe = *Data();
  txtName->SetText(recipe.itemConfig ? recipe.itemConfig->Name() : "");
  RecipeLook::ShowDish(recipe, imgRecipeIcon, rtfmUseType);
}

void RecipeListPanel::RecipeView::OnRefresh() {
  if (!HasData()) return;
  const Recipe& recipe = *Data();
  const bool learnt = recipe.level >= 1;
  // The whole cell is greyed first, because the get button inside it is set back to colour further
  // down; the other order would grey the button again.
  ExtentionNorra::SetUIGray(Source(), learnt ? nullptr : PlayerResources::Instance()->Gray());
  btnDetail->Source()->SetActive(learnt);
  btnMake->Source()->SetActive(learnt);
  rtfmUnlock->SetActive(!learnt);
  itemList->Source()->SetActive(learnt);
  // Only level 0 offers learning. A level below 0 also counts as not learnt, but shows no get
  // button.
  btnGet->Source()->SetActive(recipe.level == 0);
  // The way to learn it is in colour on the grey cell.
  if (recipe.level == 0) ExtentionNorra::SetUIGray(btnGet->Source(), nullptr);
  RecipeLook::ShowLevel(recipe, txtLevel, sliExp, txtExp);
  if (learnt) RecipeLook::ShowMaterials(recipe, *itemList);
  RecipeLook::ShowProps(recipe, *propList);
}

// Learnt once the server takes the item; a refusal is told by the request and leaves the recipe as it was.
void RecipeListPanel::RecipeView::OnGet() {
  if (!HasData()) return;
  // Keeps the recipe itself for the answer, as the cell may show another by then. The recipe is
  // updated in either case, the cell redrawn only if it still shows it.
  const std::shared_ptr<Recipe> recipe = Data();
  UseItemProtocol::SendRPC(Bind(this,
                                [this, recipe] {
                                  // Raises level 0 to 1 and never lowers a level: 3 stays 3.
                                  recipe->level = std::max(recipe->level, 1);
                                  recipe->SetFoodConfig();
                                  if (HasData() && Data() == recipe) Refresh();
                                }),
                           recipe->ID(), 1);
}

void RecipeListPanel::RecipeView::OnMake() {
  if (!HasData()) return;
  // The window is opened without arguments and takes its recipe from this static field, which must
  // therefore be set first.
  RecipeMakePanel::recipe = Data();
  CBGameUIManager::Instance()->OpenWindow<RecipeMakePanel>();
}

}  // namespace vorda
