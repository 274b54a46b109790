/*
 * Small views that show one item each. Their Fresh methods share a pattern: the view's active
 * state follows whether the argument is null, and null ends the call there. Otherwise they either
 * have UtilGame::CreateItem build a full icon under a transform or set a plain image and text
 * themselves.
 */
#include "ui/displays/goods/item_tips.h"

#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "core/text/format.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "design/items/need_item.h"
#include "design/weapons/weapon_config.h"
#include "engine/object/log.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "ui/displays/item_widgets.h"

namespace vorda {

void ItemTips::OnReady() {
  CBView::OnReady();
  ExtentionNorra::ClearChild(Source());
}

void ItemTips::Fresh(const Item* item, bool isShowOwn) {
  SetActive(item != nullptr);
  if (!item) return;
  std::vector<Any> objects;
  // The first extra value depends on the type: for a weapon it is the player's own, found by
  // ItemUID, where CGoodWeapon looks for its levels. For other items it is the owned count, and
  // without isShowOwn the list stays empty.
  if (item->Config && item->Config->ItemType == ItemType::GOODS_TYPE_WEAPON) {
    objects.emplace_back(PlayerResources::Instance()->GetWeapon(item->ItemUID));
  } else if (isShowOwn) {
    objects.emplace_back(item->Own());
  }
  UtilGame::CreateItem(GetRectTransform(), item->ItemID, item->Count, std::move(objects));
}

void ItemTips::Fresh(const ItemConfig* config) {
  SetActive(config != nullptr);
  if (config) UtilGame::CreateItem(GetRectTransform(), config->ItemID, 1);
}

void ItemTips::Fresh(std::shared_ptr<Weapon> weapon) {
  SetActive(weapon != nullptr);
  // Reads the prototype id through weapon->config, so a weapon passed in must have its config set.
  if (weapon) UtilGame::CreateItem(GetRectTransform(), weapon->config->WeaponPrototypeId, 1, {Any(weapon)});
}

void ItemTips::SetCountColor(Color color) {
  // Passing true includes inactive texts, so a hidden count is coloured too. Only texts already
  // under the view are reached, which is why this belongs after Fresh.
  for (const Handle<engine::Text> text : Source()->GetComponentsInChildren<engine::Text>(true)) {
    if (text->GetGameObject()->Name() == "txtNum") text->SetColor(color);
  }
}

void ItemCountTips::OnReady() {
  // Goes straight to CBView and past ItemTips::OnReady, which would clear the view's own children;
  // here only the placeholders inside itemIcon go.
  CBView::OnReady();
  ExtentionNorra::ClearChild(itemIcon->GetGameObject());
}

void ItemCountTips::Fresh(const Item* item, bool) {
  SetActive(item != nullptr);
  if (!item) return;
  // The count is fixed at 1 because the numbers go to itemCount beside the icon.
  UtilGame::CreateItem(itemIcon, item->ItemID, 1);
  itemCount->SetText(item->NeedDes());
}

void ItemShortTips::Fresh(const Item* item) {
  SetActive(item != nullptr);
  if (!item) return;
  UtilGame::ShowImage(imgIcon, item->Config ? item->Config->Icon : "");
  txtCount->SetText(Format("X{0}", item->Count));
}

void ItemUnknown::Fresh(const Item* item, bool isUnknown) {
  SetActive(item != nullptr);
  if (!item) return;
  UtilGame::CreateItem(RectTransform::Of(imgItem->GetGameObject()), item->ItemID, item->Count);
  rtfmUnknown->GetGameObject()->SetActive(isUnknown);
}

void NeedSamllItem::Fresh(const NeedItem* item) {
  SetActive(item != nullptr);
  if (!item) return;
  txtCount->SetText(UtilGame::FormatItem(item->OwnCount(), item->needCount));
  const std::string icon = item->config->SmallIcon();
  UtilGame::ShowImage(imgIcon, icon);
  // The sprite is read right after ShowImage, and an image left without one is logged with the
  // item's id and icon name.
  if (!imgIcon->GetSprite()) engine::Log::Error("{}资源缺失icon = {}", item->config->ItemID, icon);
}

}  // namespace vorda
