/*
 * Puts item icons, avatars and level pips onto objects that a screen already has. Both
 * `CreateItem` overloads go through `CreateItemVars`, which builds a new widget from a prefab
 * picked by the item's type, while `SetItemIcon` only redraws an existing image. The avatar
 * functions without an id take the ids from the player's resources and pass them to the forms that
 * end in `ByID`. Nothing is stored here between calls, so a change of item or avatar shows only
 * when the screen calls again.
 */
#include "ui/displays/item_widgets.h"

#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "core/text/format.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "design/profile/icon_configs.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "player/player_resources.h"
#include "ui/displays/goods/c_good_base.h"
#include "ui/displays/goods/c_good_item_tip.h"
#include "ui/displays/goods/item_tips.h"

namespace vorda::UtilGame {
namespace {

/// The item templates are authored this wide.
constexpr float kItemWidth = 100;

const char* TemplateOf(ItemType type) {
  switch (type) {
    case ItemType::GOODS_TYPE_CARD: return "items/ItemCard";
    case ItemType::GOODS_TYPE_WEAPON: return "items/ItemWeapon";
    case ItemType::GOODS_TYPE_GEM: return "items/ItemGem";
    default: return "items/ItemBase";
  }
}

}  // namespace

void CreateItemVars(Handle<RectTransform> root, int itemid, int count, bool canClick, Action<> clickFunc,
                    std::vector<Any> objects) {
  if (!root) return;
  // Root 512 and item 30 give "512-Item-30", so icons of one item under different roots have
  // different names.
  const std::string name = Format("{0}-Item-{1}", root->InstanceId(), itemid);
  // This comes before the row is looked up, so that an unknown id also takes away the icon shown
  // before.
  ExtentionNorra::ClearChild(root);
  const ItemConfig* config = ItemConfig::_()->GetData(itemid);
  if (!config) return;

  const Handle<GameObject> item = AssetBundleManager::Instance()->InstantiatePrefab(TemplateOf(config->ItemType));
  const Handle<CGoodBase> good = item->GetComponent<CGoodBase>();
  // An unknown id returns quietly, but a template without its widget is a mistake in the content,
  // so it throws.
  if (!good) throw std::logic_error(Format("{0} has no item widget", TemplateOf(config->ItemType)));
  good->canClick = canClick;
  ExtentionNorra::SetUIParent(item, root);
  const float width = root->Size().x;
  // A root 150 wide scales the icon by 1.5. A root with no width yet keeps the authored size
  // instead of shrinking the icon to nothing.
  item->GetTransform()->SetLocalScale(Vector3(width > 0 ? width / kItemWidth : 1));
  item->SetName(name);
  good->Load(config, count, std::move(clickFunc), std::move(objects));
  good->Reset();
  // The position is relative to the parent, so it is set only after `SetUIParent`.
  item->GetTransform()->SetLocalPosition(Vector3(0));
}

void CreateItem(Handle<RectTransform> root, int itemid, int count, std::vector<Any> objects) {
  CreateItemVars(root, itemid, count, true, nullptr, std::move(objects));
}

void CreateItem(Handle<RectTransform> root, int itemid, int count, bool canClick, std::vector<Any> objects) {
  CreateItemVars(root, itemid, count, canClick, nullptr, std::move(objects));
}

void SetItemIcon(Handle<engine::Image> root, Handle<engine::Text> num, int itemid, int count, bool canClick,
                 bool isSmall) {
  // A null image and an unknown id both end in a null row, and then the label and the button stay
  // untouched too.
  const ItemConfig* config = root ? ItemConfig::_()->GetData(itemid) : nullptr;
  if (!config) return;
  root->SetSprite(LoadAtlasSprite(root, isSmall ? config->SmallIcon() : config->Icon));
  if (num) {
    num->SetText(std::to_string(count));
    // Hidden for a single item; the label's owner decides when it shows.
    if (count <= 1) num->GetGameObject()->SetActive(false);
  }
  if (!canClick) return;
  Handle<engine::Button> button = root->GetComponent<engine::Button>();
  if (!button) button = root->GetGameObject()->AddComponent<engine::Button>();
  // The image may be reused for another item, and without this a tap would open the earlier item's
  // tip as well. Listeners that other code put on this button go too.
  button->onClick.Clear();
  button->onClick.Add([config] { CGoodItemTip::Open(config, {}); });
}

// The cells set the length: with five cells and three items the last two get null, and with seven
// items the last two are not shown.
void ShowItem(const std::vector<Handle<ItemTips>>& itemList, const std::vector<std::shared_ptr<Item>>& rewardList) {
  for (size_t i = 0; i < itemList.size(); ++i)
    itemList[i]->Fresh(i < rewardList.size() ? rewardList[i].get() : nullptr, false);
}

void UpdateHeadInfo(Handle<engine::Image> head, Handle<engine::Image> border) {
  UpdateHeadIcon(head);
  UpdateHeadBorder(border);
}

void UpdateHeadIcon(Handle<engine::Image> head) { UpdateHeadIconByID(head, PlayerResources::Instance()->IconID); }

void UpdateHeadBorder(Handle<engine::Image> border) {
  UpdateHeadBorderByID(border, PlayerResources::Instance()->IconBorder);
}

void UpdateHeadInfoByID(Handle<engine::Image> head, Handle<engine::Image> border, int iconId, int borderId) {
  UpdateHeadIconByID(head, iconId);
  UpdateHeadBorderByID(border, borderId);
}

void UpdateHeadIconByID(Handle<engine::Image> head, int iconID) {
  head->SetSprite(LoadAtlasSprite(head, IconConfig::_()->GetData(iconID)->ResPath));
}

void UpdateHeadBorderByID(Handle<engine::Image> border, int borderID) {
  border->SetSprite(LoadAtlasSprite(border, IconBorderConfig::_()->GetData(borderID)->ResPath));
}

void ShowLevel(int cur, int max, Handle<engine::Image> levelBg, Handle<engine::Image> level) {
  const Vector2 pixels = levelBg->GetSprite()->size;
  // A pip is as wide as the background's height times the sprite's aspect: a 40 by 20 sprite on an
  // image 30 high gives 60. With `cur` 3 and `max` 5 the widths are 180 and 300. Both images use
  // this one figure so that their pips line up. `cur` is not clamped to `max`.
  const float pip = levelBg->GetRectTransform()->Size().y * (pixels.x / pixels.y);
  const auto setWidth = [](Handle<engine::Image> image, float width) {
    image->GetRectTransform()->SetSizeDelta({width, image->GetRectTransform()->SizeDelta().y});
  };
  setWidth(level, cur * pip);
  setWidth(levelBg, max * pip);
}

}  // namespace vorda::UtilGame
