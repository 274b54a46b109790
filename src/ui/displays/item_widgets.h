// The icons of items, and the avatar and its border.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/any.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {
class Item;
class ItemTips;
}  // namespace vorda

namespace vorda::UtilGame {

/// Replaces whatever is under `root` with the icon of the item, scaled to the root's width. Leaves the root empty for
/// an item that has no row.
void CreateItemVars(Handle<RectTransform> root, int itemid, int count, bool canClick, Action<> clickFunc,
                    std::vector<Any> objects);
void CreateItem(Handle<RectTransform> root, int itemid, int count, std::vector<Any> objects = {});
void CreateItem(Handle<RectTransform> root, int itemid, int count, bool canClick, std::vector<Any> objects = {});

/// Puts the item's icon on an image that is already there, and its count on `num`, which shows only above 1. With
/// `canClick` a tap opens the item's tip.
void SetItemIcon(Handle<engine::Image> root, Handle<engine::Text> num, int itemid, int count = 0, bool canClick = true,
                 bool isSmall = false);

/// Fills a fixed row of cells with the items in order; the cells left over hide.
void ShowItem(const std::vector<Handle<ItemTips>>& itemList, const std::vector<std::shared_ptr<Item>>& rewardList);

/// The player's own avatar and border.
void UpdateHeadInfo(Handle<engine::Image> head, Handle<engine::Image> border);
void UpdateHeadIcon(Handle<engine::Image> head);
void UpdateHeadBorder(Handle<engine::Image> border);
/// An id without a row shows the default of row 0.
void UpdateHeadInfoByID(Handle<engine::Image> head, Handle<engine::Image> border, int iconId, int borderId);
void UpdateHeadIconByID(Handle<engine::Image> head, int iconID);
void UpdateHeadBorderByID(Handle<engine::Image> border, int borderID);

/// Sizes two images that tile one pip, so that `levelBg` shows `max` pips and `level` the first `cur` of them.
void ShowLevel(int cur, int max, Handle<engine::Image> levelBg, Handle<engine::Image> level);

}  // namespace vorda::UtilGame
