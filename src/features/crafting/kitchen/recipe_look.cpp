/*
 * Fills widgets that the caller hands in from one recipe: the dish's picture and use, the level,
 * the properties and the materials. The functions keep no state and don't call one another, so
 * they run in any order and again after a change. A recipe without a dish config is allowed for;
 * its own config is read unchecked by the materials.
 */
#include "features/crafting/kitchen/recipe_look.h"

#include <algorithm>

#include "assets/pictures.h"
#include "design/food/food_config.h"
#include "design/food/recipe_config.h"
#include "design/framework/locale/number_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "player/kitchen/recipe.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/displays/prop_view.h"

namespace vorda {

namespace RecipeLook {

/// The dish's picture, and whether it is eaten from the hand or otherwise.
void ShowDish(const Recipe& recipe, Handle<engine::Image> picture, Handle<RectTransform> useType) {
  UtilGame::ShowImage(picture, recipe.FoodConfig ? recipe.FoodConfig->bigIcon : "");
  const bool first = recipe.FoodConfig && recipe.FoodConfig->UseType == 1;
  int at = 0;
  // The first child stands for use type 1 and all the others for anything else, a missing dish
  // config included.
  for (const Handle<Transform> child : useType->Children()) child->GetGameObject()->SetActive((at++ == 0) == first);
}

/// The level, and the experience against what the level needs; full at the highest level.
void ShowLevel(const Recipe& recipe, Handle<engine::Text> level, Handle<engine::Slider> bar, Handle<engine::Text> exp) {
  // A recipe not yet learnt has a level below 1 and is shown as level 1, with an empty bar.
  level->SetText(std::to_string(std::max(recipe.level, 1)));
  const int need = recipe.Upgrade() ? recipe.Upgrade()->needExp : 0;
  if (recipe.level >= 1 && recipe.IsMaxLevel()) {
    exp->SetText(ToI18n("ReachMaxLevel"));
    bar->SetValue(1);
    return;
  }
  exp->SetText(UtilGame::GetDivdeDes(recipe.exp, need));
  // The casts keep the fraction: 30 of 120 gives 0.25, where whole numbers would give 0. A need of
  // 0 is never divided by.
  bar->SetValue(recipe.level >= 1 && need > 0 ? static_cast<float>(recipe.exp) / static_cast<float>(need) : 0);
}

void ShowProps(const Recipe& recipe, const UList<PropView>& rows) {
  // Outlives the loop, because `props` refers to it when there is no dish.
  const std::vector<PropData> none;
  const std::vector<PropData>& props = recipe.FoodConfig ? recipe.FoodConfig->PropList : none;
  int i = 0;
  for (const Handle<PropView> row : rows) {
    row->Fresh(i < std::ssize(props) ? &props[i] : nullptr);
    ++i;
  }
}

void ShowMaterials(const Recipe& recipe, const UList<NeedSamllItem>& slots) {
  int i = 0;
  for (const Handle<NeedSamllItem> slot : slots) {
    slot->Fresh(i < std::ssize(recipe.config->itemList) ? recipe.config->itemList[i].get() : nullptr);
    ++i;
  }
}

}  // namespace RecipeLook

}  // namespace vorda
