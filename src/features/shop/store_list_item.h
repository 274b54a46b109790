// The cells of the shop's goods, and the rows that list what a gift pack holds.
#pragma once

#include <memory>
#include <string>

#include "engine/object/signal.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_view_item.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class GiftConfig;
class OperationConfig;
class StoreConfig;

/// One offer of a shop: the item, its price, its limit with the sold-out state and when it refreshes, the countdown of
/// its activity, its lock and its marks. The walking trader lists its goods in these.
class StoreListItemBase : public GridViewItem<StoreConfig*> {
 public:
  using OnClickHandler = Action<Handle<StoreListItemBase>>;

  /// "Ends in 3 days": the time left to an activity's close, in whole days from 2 days, else whole hours from 2 hours,
  /// else whole minutes.
  static std::string CountDownText(const OperationConfig& activity);

  using GridViewItem::GridViewItem;

  /// Every handler is called with the cell, in the order added.
  void AddClickEvent(OnClickHandler call);
  /// Draws again what purchases and time change.
  virtual void Fresh();

  BIND Handle<CBBridgeButton> frame;
  BIND Handle<engine::Text> txtItemName;
  BIND Handle<RectTransform> imgItem;
  BIND Handle<engine::Image> imgCurrency;
  BIND Handle<engine::Text> txtItemPrice;
  BIND Handle<engine::Image> imgLimit;
  BIND Handle<engine::Text> txtLimit;
  BIND_INACTIVE Handle<engine::Image> imgSoldOutMask;
  BIND Handle<engine::Image> imgRefreshBg;
  BIND Handle<engine::Text> txtFreshTime;
  BIND_INACTIVE Handle<Transform> tansCountDown;
  BIND Handle<engine::Text> txtCountDown;
  BIND_INACTIVE Handle<Transform> tansLock;
  BIND Handle<engine::Text> txtLockTips;
  /// Shown; its image is enabled only for an offer that has a recommend mark.
  BIND Handle<engine::Image> imgRecommend;

 protected:
  void OnReady() override;
  void OnData(StoreConfig* const& item) override;

 private:
  void FreshLimit(const StoreConfig& item);
  void FreshCountDown(const StoreConfig& item);

  Handle<engine::Sprite> _OrinFrame;
  engine::Signal<Handle<StoreListItemBase>> _onClick;
};

/// The store's cell, which adds the large special icon, the premium-currency badge, the offer label and the bonus
/// marks.
class StoreListItem : public StoreListItemBase {
 public:
  static constexpr char item1Path[] = "UIMain/Txt/store_txt_penglaiyu";
  static constexpr char item99Path[] = "UIMain/Txt/store_txt_penglaiyushi";

  /// The two halves of a discount's figure: 7.5 gives "7." and "5".
  static std::pair<std::string, std::string> DiscountTexts(float discount);

  using StoreListItemBase::StoreListItemBase;

  void Fresh() override;

  BIND_INACTIVE Handle<engine::Image> imgFirstDouble;
  BIND_INACTIVE Handle<engine::Image> imgFreebie;
  BIND Handle<engine::Text> txtFreebie;
  BIND Handle<engine::Image> imgFreebieIcon;
  BIND_INACTIVE Handle<engine::Image> imgItemSpecialIcon;
  BIND Handle<engine::Text> txtItemSpecialCount;
  BIND_INACTIVE Handle<engine::Image> imgSpecialBg;
  BIND Handle<engine::Image> imgSpeciaItemTxt;
  BIND_INACTIVE Handle<engine::Image> imgSpecialIcon;
  BIND Handle<engine::Text> txtDiscount1;
  BIND Handle<engine::Text> txtDiscount2;

 protected:
  void OnData(StoreConfig* const& item) override;

 private:
  void ShowSpecialIcon(const StoreConfig& item);
  void ShowBonusMarks(const StoreConfig& item);
  void ShowOfferIcon(const StoreConfig& item);
  void PlaceOfferIcon(const StoreConfig& item);
};

/// A line of a gift pack: its icon, and its name with the count.
class GiftListItem : public GridViewItem<std::shared_ptr<GiftConfig>> {
 public:
  using GridViewItem::GridViewItem;

  BIND Handle<engine::Image> imgIcon;
  BIND Handle<engine::Text> txtItemDesc;

 protected:
  void OnData(std::shared_ptr<GiftConfig> const& item) override;
};

/// A line of a gift pack as an item widget, which opens the item's tip, in a plain list. The widget stands in the
/// middle of the row.
class GiftListItem2 : public GridItem<std::shared_ptr<GiftConfig>> {
 protected:
  void OnData() override;
};

/// The same in an unfolding grid.
class GiftListItem3 : public GridViewItem<std::shared_ptr<GiftConfig>> {
 public:
  using GridViewItem::GridViewItem;

 protected:
  void OnData(std::shared_ptr<GiftConfig> const& item) override;
};

}  // namespace vorda
