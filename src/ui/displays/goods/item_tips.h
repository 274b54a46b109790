#pragma once

#include <memory>

#include "ui/framework/view/cb_view.h"

namespace vorda {

class Item;
class ItemConfig;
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

}  // namespace vorda
