// The pot at work over a cooking, then the dishes that came out of it and what the recipe gained.
#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "core/time/util_time.h"
#include "core/util/queries.h"
#include "design/food/food_config.h"
#include "design/food/recipe_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "features/crafting/kitchen/recipe_list_panel.h"
#include "features/crafting/kitchen/recipe_look.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "player/kitchen/food.h"
#include "player/kitchen/recipe.h"
#include "player/player_resources.h"
#include "ui/effects/effect_group.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/animation/animator_event.h"
#include "ui/widgets/holders/holders.h"

namespace vorda {
namespace {

// The three prefabs of the sequence, placed in turn on layers 1, 2 and 3 above the panel's effect
// root.
constexpr char potRes[] = "effect/prefabe/pot";
constexpr char idleRes[] = "effect/prefabe/pot_idle";
constexpr char successRes[] = "effect/prefabe/pot_success";

constexpr int kPotTrack = 1;
constexpr float kPotMix = 0.2f;
constexpr float kCookingSeconds = 1.5f;
constexpr float kDoneSeconds = 1.5f;
// Counted from the end of the success phase, so the information comes 1.5 + 1.5 + 1 = 4 seconds
// after the panel is shown.
constexpr float kInfoAfter = 1;
/// The pot is a skeleton of the scene, a hundred units of the UI to its unit.
constexpr float kPotScale = 100;
constexpr float kEffectScale = 1;

/// The upper row holds this many dishes; the lower row the rest.
constexpr int kUpperRow = 5;
// Width given to the row for each dish, so that a row is only as wide as what it holds.
constexpr float kUpperPitch = 175;
constexpr float kLowerPitch = 190;

// Makes a prefab under `root` at an even scale, `offset` steps up in the effect layers. Returns
// null when the prefab can't be made, so callers test the result before using it.
Handle<GameObject> Place(std::string_view path, Handle<RectTransform> root, float scale, int offset) {
  const Handle<GameObject> made = AssetBundleManager::Instance()->InstantiatePrefab(path, root);
  if (!made) return nullptr;
  ExtentionNorra::SetUIParent(made, root);
  made->GetTransform()->SetLocalScale(Vector3(scale));
  CBGameUIManager::Instance()->ResetEffectLayer(made, offset, true);
  return made;
}

/// Gives each image of the row the dish while dishes are left, hides the slots of the rest, and returns how many it
/// filled.
int FillRow(const ImageMono& row, const std::string& picture, int dishes) {
  int filled = 0;
  for (const Handle<engine::Image> image : row) {
    const bool shown = filled < dishes;
    // The parent is the slot, so its frame goes with the picture. It is set on both paths, which
    // brings back a slot hidden by an earlier fill. With five images and three dishes, three slots
    // show, two hide and the result is 3.
    image->GetTransform()->Parent()->GetGameObject()->SetActive(shown);
    if (!shown) continue;
    UtilGame::ShowImage(image, picture);
    ++filled;
  }
  return filled;
}

}  // namespace

int RecipeMakeDisplay::GetLayout() const { return 105; }

void RecipeMakeDisplay::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBlank->AddClickEvent(Bind(this, [this] {
    // The cooking screen may still be open beneath. It is reset before this one closes, so it
    // already shows the new level, the materials left and a count of one.
    if (const Handle<RecipeMakePanel> cooking = CBGameUIManager::Instance()->GetPanel<RecipeMakePanel>()) {
      cooking->Refresh();
    }
    Close();
  }));
}

void RecipeMakeDisplay::OnShow() {
  CBBridgePanelBase::OnShow();
  ShowEffect();
}

// Runs the sequence as nested timers, each started by the one before: the idle pot, then the
// success animation, then the success effect, then ShowUI. A prefab that failed to load only drops
// its own part; the timers still run, so the player reaches the result either way.
void RecipeMakeDisplay::ShowEffect() {
  const Handle<GameObject> pot = Place(potRes, rootEffect, kPotScale, 1);
  const Handle<SpineAnimationMono> spine = pot ? pot->GetOrAddComponent<SpineAnimationMono>() : nullptr;
  if (spine) spine->Play("pot_idle", false, kPotTrack, 0);
  const Handle<GameObject> idle = Place(idleRes, rootEffect, kEffectScale, 2);
  if (idle) EffectGroup::PlaySfx(idle);
  UtilGame::DOTimer(kCookingSeconds, Bind(this, [this, spine, pot, idle] {
                      // Blends over from the idle clip on the same track, unlike the first play,
                      // which starts with no mix.
                      if (spine) spine->Play("pot_success", false, kPotTrack, kPotMix);
                      UtilGame::DOTimer(
                          kDoneSeconds, Bind(this, [this, pot, idle] {
                            // The success effect is in place before the pot and its idle effect
                            // are hidden, so there is no empty moment between them.
                            if (const Handle<GameObject> done = Place(successRes, rootEffect, kEffectScale, 3))
                              EffectGroup::PlaySfx(done);
                            if (pot) pot->SetActive(false);
                            if (idle) idle->SetActive(false);
                            UtilGame::DOTimer(kInfoAfter, Bind(this, &RecipeMakeDisplay::ShowUI));
                          }));
                    }));
}

// A result without dishes, or whose dish or recipe the store lacks, shows what it can.
void RecipeMakeDisplay::ShowUI() {
  const Game::MakeFoodResult& made = result;
  animatorEvent->Play("fade");
  const Handle<PlayerResources> store = PlayerResources::Instance();
  // The first dish stands for the whole batch: its picture is used for every slot of both rows.
  const std::shared_ptr<Food> food = made.Foods.empty() ? nullptr : store->GetFood(made.Foods.front().ItemUID);
  const std::string picture = food && food->FoodConfig ? food->FoodConfig->bigIcon : "";
  if (!imgFoodUp->list.empty()) UtilGame::ShowImage(imgFoodUp->list.front(), picture);

  // Read from the store when the information appears, so the level and experience are the store's
  // current ones and not values carried in the result.
  if (const std::shared_ptr<Recipe> recipe = _Get(store->recipeDic, made.RecipeID)) {
    txtName->SetText(
        _ToI18nFormate("RescipeTipsTitle", recipe->level, recipe->itemConfig ? recipe->itemConfig->Name() : ""));
    // Handled apart because the other branch reads the need of the next level and divides by it.
    if (recipe->IsMaxLevel()) {
      txtExp->SetText(ToI18n("ReachMaxLevel"));
      sliExp->SetValue(1);
    } else {
      const int need = recipe->Upgrade()->needExp;
      txtExp->SetText(std::to_string(recipe->exp) + "/" + std::to_string(need));
      sliExp->SetValue(static_cast<float>(recipe->exp) / static_cast<float>(need));
    }
  }
  txtAddExp->SetText("+" + std::to_string(made.AddExp));

  const int dishes = static_cast<int>(made.Foods.size());
  const int upper = FillRow(*imgFoodUp, picture, dishes);
  // Three dishes make the upper row 3 * 175 = 525 wide.
  imgFoodUp->rectTransform()->SetSizeAlong(engine::kHorizontal, upper * kUpperPitch);
  // The lower row starts inactive and is left so when the upper one is enough.
  if (dishes <= kUpperRow) return;
  imgFoodDown->GetGameObject()->SetActive(true);
  // `lower` counts the dishes of both rows, so the upper five are taken off again in the width.
  // Eight dishes fill 5 and then 3, which gives 8 * 190 - 5 * 190 = 570.
  const int lower = upper + FillRow(*imgFoodDown, picture, dishes - upper);
  imgFoodDown->rectTransform()->SetSizeAlong(engine::kHorizontal, lower * kLowerPitch - kUpperRow * kLowerPitch);
}

}  // namespace vorda
