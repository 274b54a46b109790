#pragma once

#include <memory>

#include "ui/framework/view/cb_view.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class Item;
class ItemConfig;
class NeedItem;
class Weapon;

/// One item's icon in a fixed row of a layout. Given nothing, it hides, so a row shows the first items of a shorter
/// list.
class ItemTips : public CBView {
 public:
  using CBView::CBView;

  /// `isShowOwn` has the icon show the owned count too; a weapon always comes with the player's own.
  virtual void Fresh(const Item* item, bool isShowOwn);
  void Fresh(const ItemConfig* config);
  virtual void Fresh(std::shared_ptr<Weapon> weapon);
  void SetCountColor(Color color);

 protected:
  /// Clears the placeholders of the layout.
  void OnReady() override;
};

/// An item's icon without its count, and beside it what the player owns of the count needed.
class ItemCountTips : public ItemTips {
 public:
  using ItemTips::Fresh;
  using ItemTips::ItemTips;

  /// `isShowOwn` is not used: the owned count always shows.
  void Fresh(const Item* item, bool isShowOwn) override;

  BIND Handle<RectTransform> itemIcon;
  BIND Handle<engine::Text> itemCount;

 protected:
  void OnReady() override;
};

/// A bare icon and count, as a cooking record lists its materials.
class ItemShortTips : public CBView {
 public:
  using CBView::CBView;

  void Fresh(const Item* item);

  BIND Handle<engine::Image> imgIcon;
  BIND Handle<engine::Text> txtCount;
};

/// An item's icon with a mark for contents that stay unknown until it is opened.
class ItemUnknown : public CBView {
 public:
  using CBView::CBView;

  void Fresh(const Item* item, bool isUnknown);

  BIND Handle<engine::Image> imgItem;
  BIND Handle<RectTransform> rtfmUnknown;
};

/// A plain icon and count, for views that add their own behaviour.
class ItemView : public CBView {
 public:
  using CBView::CBView;

  BIND Handle<engine::Image> imgIcon;
  BIND Handle<engine::Text> txtCount;
};

/// What a recipe needs of one item, against what the player holds, with the item's small icon.
class NeedSamllItem : public ItemView {
 public:
  using ItemView::ItemView;

  void Fresh(const NeedItem* item);
};

}  // namespace vorda
