// A currency or item that the player holds, as a small cell of a shop's bar.
#pragma once

#include "ui/widgets/panels/grid_view_item.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
struct CBEvent;

/// Shows an item's icon and the player's count of it, and keeps the count current while the cell lives, hidden or not.
/// A tap opens the item's tip; inside the walking trader an add button leads to the item's buy path.
/// A single cell that no grid holds is bound with `SetData(itemId, 0, 0)`.
class CurrencyItem : public GridViewItem<int> {
 public:
  using GridViewItem::GridViewItem;

  BIND Handle<CBBridgeButton> bg;
  BIND Handle<engine::Image> imgCurrency;
  BIND Handle<engine::Text> txtCurrencyCount;
  BIND Handle<CBBridgeButton> btnAdd;

  /// Runs after every update of the count.
  Action<> OnItemChange;

 protected:
  void OnReady() override;
  void OnDispose() override;
  void OnData(const int& itemId) override;

 private:
  void UpdateCount(const CBEvent& e);
  void ShowTip();
  void BuyMore();

  /// 0 while the cell shows no item.
  int itemId = 0;
};

}  // namespace vorda
