/*
 * Fills the square of an item according to its type. Load_GOODS runs at the end of the base's
 * load: it hides the badges, sets the count and frame, then hands over to the method for the
 * item's type, which adds what that type needs. That order matters because a widget may be loaded
 * again for another item, and the methods count on the badges being off. The first extra value
 * means something different to each type that reads it.
 */
#include "ui/displays/goods/c_good_item_object.h"

#include <memory>

#include "assets/pictures.h"
#include "core/objects/activation.h"
#include "core/text/format.h"
#include "core/util/queries.h"
#include "design/food/food_config.h"
#include "design/framework/locale/number_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/home/hang_configs.h"
#include "design/items/item_config.h"
#include "design/weapons/gem_config.h"
#include "design/weapons/weapon_embryo_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/kitchen/recipe.h"
#include "player/player_resources.h"

namespace vorda {

void CGoodItemObject::Load_GOODS() {
  const ItemConfig& c = *_ItemConfig;
  itemID = c.ItemID;
  for (const Handle<GameObject> badge : {imgLv, imgStar}) ExtentionNorra::SafeSetActive(badge, false);
  ExtentionNorra::SetActive(notlearned, false);
  ExtentionNorra::SetActive(imgclass, false);
  ExtentionNorra::SetActive(imghatelike, false);
  txtNum->SetText(std::to_string(_Count));
  // Shown again above one, since the widget may come from an item that hid it.
  ExtentionNorra::SetActive(txtNum, _Count > 1);
  ExtentionNorra::SafeSetActive(numbg, _Count > 1);
  // Shown again, as a special item's small icon hides it: a list cell would show the next item without its frame.
  ExtentionNorra::SetActive(Item_bgg, true);
  UtilGame::ShowImage(Item_bgg, c.QualityResBgg());
  switch (c.ItemType) {
    using enum ItemType;
    case GOODS_TYPE_ITEM: return Load_GOODS_TYPE_ITEM(c, _objects);
    case GOODS_TYPE_FOOD: return Load_GOODS_TYPE_FOOD(c);
    case GOODS_TYPE_WEAPONDESIGN: return Load_GOODS_TYPE_WEAPONDESIGN(c);
    case GOODS_TYPE_RECIPE: return Load_GOODS_TYPE_RECIPE(c, _objects);
    case GOODS_TYPE_SPECIAL: return Load_GOODS_TYPE_SPECIAL(c, _objects);
    case GOODS_TYPE_GIFT: return Load_GOODS_TYPE_GIFT(c);
    case GOODS_TYPE_CONDIMENT: return Load_GOODS_TYPE_CONDIMENT(c);
    case GOODS_TYPE_CARDCHIP: return Load_GOODS_TYPE_CARDCHIP(c);
    case GOODS_TYPE_TRAIN: return Load_GOODS_TYPE_TRAIN(c, _objects);
    case GOODS_TYPE_BOOK: return Load_GOODS_TYPE_BOOK(c);
    // Types not listed keep just the common part set above.
    default: return;
  }
}

void CGoodItemObject::Load_GOODS_TYPE_ITEM(const ItemConfig&, const std::vector<Any>& objects) {
  if (objects.empty()) return txtNum->SetText(std::to_string(_Count));
  const int owned = IntAt(objects, 0).value_or(0);
  // Needing 5 with 3 owned gives a red 3 followed by "/5"; with 5 owned the text comes from
  // GetDivdeDes. A first value that is not a number counts as 0 owned.
  txtNum->SetText(owned < _Count ? Format("<color=red>{0}</color>/{1}", owned, _Count)
                                 : UtilGame::GetDivdeDes(owned, _Count));
}

void CGoodItemObject::Load_GOODS_TYPE_FOOD(const ItemConfig& c) {
  const FoodConfig* dish = FoodConfig::_()->GetData(c.ItemID);
  // A dish without a config shows level 0.
  txtLv->SetText(ToI18n("Level_name") + " " + std::to_string(dish ? dish->level : 0));
}

void CGoodItemObject::Load_GOODS_TYPE_WEAPONDESIGN(const ItemConfig& c) {
  const WeaponEmbryoConfig* embryo = WeaponEmbryoConfig::_()->GetData(c.ItemID);
  if (!embryo) return ShowStarText("null");
  const std::string low = std::to_string(embryo->starMin);
  // Stars from 2 to 4 read "2~4"; equal ends, such as 3 and 3, read "3".
  ShowStarText(embryo->starMin == embryo->starMax ? low : low + "~" + std::to_string(embryo->starMax));
}

void CGoodItemObject::Load_GOODS_TYPE_RECIPE(const ItemConfig& c, const std::vector<Any>&) {
  const std::shared_ptr<Recipe> recipe = _Get(PlayerResources::Instance()->recipeDic, c.ItemID);
  // A recipe that is in the dictionary at level 0 still counts as not learned.
  const bool learned = recipe && recipe->level >= 1;
  ExtentionNorra::SafeSetActive(imgLv, !learned);
  ExtentionNorra::SetActive(notlearned, !learned);
  if (!learned) txtLv->SetText("");
}

void CGoodItemObject::Load_GOODS_TYPE_SPECIAL(const ItemConfig& c, const std::vector<Any>& objects) {
  // A value that is not a string yields nothing from As, which also differs from "s", so the
  // normal icon stays.
  if (objects.empty() || objects[0].As<std::string>() != "s") return;
  // imgPath has to follow the sprite on Item, or the pool would let go of the full icon, which is
  // no longer the one shown.
  imgPath = c.SmallIcon();
  UtilGame::ShowImage(Item, imgPath);
  ExtentionNorra::SetActive(Item_bgg, false);
}

// Gifts add no badge; what Load_GOODS has set is their whole display.
void CGoodItemObject::Load_GOODS_TYPE_GIFT(const ItemConfig&) {}

void CGoodItemObject::Load_GOODS_TYPE_CONDIMENT(const ItemConfig&) {}

void CGoodItemObject::Load_GOODS_TYPE_CARDCHIP(const ItemConfig&) {}

void CGoodItemObject::Load_GOODS_TYPE_TRAIN(const ItemConfig& c, const std::vector<Any>& objects) {
  const TrainConfig* training = TrainConfig::_()->GetData(c.ItemID);
  ExtentionNorra::SetActive(imgclass, true);
  if (training) UtilGame::ShowImage(imgclass, training->IconClass());
  // An absent or non-numeric value becomes 0, which stands for no heroine and keeps the liking
  // icon hidden.
  const int heroId = IntAt(objects, 0).value_or(0);
  ExtentionNorra::SetActive(imghatelike, heroId >= 1);
  std::string icon;
  if (heroId >= 1 && training) training->GetRelationIcon(heroId, icon);
  if (heroId >= 1) UtilGame::ShowImage(imghatelike, icon);
}

void CGoodItemObject::Load_GOODS_TYPE_BOOK(const ItemConfig& c) { ShowStarText(std::to_string(c.Quality)); }

void CGoodItemObject::Load_GOODS_TYPE_GEM(const ItemConfig& c) {
  const GemConfig* gem = GemConfig::_()->GetData(c.ItemID);
  ShowStarText(gem ? std::to_string(gem->star) : "null");
}

void CGoodItemObject::ShowStarText(const std::string& text) {
  // Load_GOODS has hidden the badge, so each star text has to bring it back.
  ExtentionNorra::SafeSetActive(imgStar, true);
  txtStarLv->SetText(text);
}

}  // namespace vorda
