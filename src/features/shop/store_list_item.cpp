/*
 * Draws the shop's offer cells and the rows of a gift pack. Binding an offer enters OnData, which
 * calls the virtual Fresh for what purchases and time change and then sets the fixed parts, such
 * as name and frame. The store's own cell adds its icons and marks after that, since their places
 * depend on the finished name. Fresh can also run alone on a bound cell, so it must not count on
 * OnData following it. Cells are bound again to other offers, hence the many branches that hide or
 * reset a part.
 */
#include "features/shop/store_list_item.h"

#include <cmath>

#include "assets/pictures.h"
#include "core/text/format.h"
#include "design/activities/operation_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/shop/gift_configs.h"
#include "design/shop/store_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "net/records/constants.h"
#include "player/player_resources.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using Game::GOODS_ID::GOODS_ID_PENGLAISHI;
using Game::GOODS_ID::GOODS_ID_RMB;

/// The offer labels: 1 shows the discount's figure over its picture, 2 to 4 a picture alone.
constexpr int kDiscountLabel = 1;
constexpr int kLastLabel = 4;
/// Where an offer's mark stands: over the corner that a cell without a name leaves free, as the offer kinds' marks
/// stand there, or under the name, which it would cover, and in from the cell's edge as the name is. A sold-out offer
/// keeps it there too, under the cover that greys the whole cell, whose edge would cut a mark over the corner.
constexpr Vector2 kMarkInCorner{-8, 8};
constexpr Vector2 kMarkUnderName{8, -44};

void ShowIf(const Handle<engine::Image>& image, bool shown) { image->GetGameObject()->SetActive(shown); }

/// The item widget of a pack's line, in the row itself and in the middle of it, wherever the list hangs the row from.
void CreateInRow(Handle<RectTransform> row, const GiftConfig& content) {
  UtilGame::CreateItem(row, content.dropId, content.count, true);
  if (row->ChildCount() == 0) return;
  // The last child is taken to be the widget just made. The centre comes from the row's own
  // rectangle, so it holds for any size or pivot of the row.
  row->Child(row->ChildCount() - 1)->SetLocalPosition(Vector3(row->GetRect().Center(), 0));
}

// A currency without a config leaves the picture as it was.
void ShowCurrencyIcon(const Handle<engine::Image>& image, int currencyId) {
  if (const ItemConfig* currency = ItemConfig::_()->GetData(currencyId))
    UtilGame::ShowImage(image, currency->Icon + "_s");
}

}  // namespace

// The units change at 2, so that a single day or hour is told in the finer unit. 50 hours read as
// 2 days, 47 hours as 47 hours, and 90 minutes, being 1 whole hour, as 90 minutes. Parts of a unit
// are cut off, not rounded.
std::string StoreListItemBase::CountDownText(const OperationConfig& activity) {
  const TimeSpan left = activity.DateCloseTime - PlayerResources::Instance()->Now();
  std::string text = ToI18n("Dojo_Last");
  if (left.Days() >= 2) return text + std::to_string(left.Days()) + ToI18n("Day");
  const int64_t hours = static_cast<int64_t>(left.TotalHours());
  if (hours >= 2) return text + std::to_string(hours) + ToI18n("Hours");
  return text + std::to_string(static_cast<int64_t>(left.TotalMinutes())) + ToI18n("Minutes");
}

void StoreListItemBase::OnReady() {
  GridViewItem::OnReady();
  frame->AddClickEvent(Bind(this, [this] { _onClick(this); }));
  // The template's own sprite is kept, because OnData may replace it with an offer's background
  // and needs it back for the next offer without one.
  _OrinFrame = frame->Source()->GetComponent<engine::Image>()->GetSprite();
}

void StoreListItemBase::AddClickEvent(OnClickHandler call) { _onClick.Add(std::move(call)); }

void StoreListItemBase::OnData(StoreConfig* const& item) {
  GridViewItem::OnData(item);
  if (!HasData() || !item) return;
  // A virtual call: in the store's cell it runs the derived Fresh, while the name label still
  // holds the text of the former binding.
  Fresh();
  imgRecommend->SetEnabled(!item->markPath.empty());
  if (!item->markPath.empty()) UtilGame::ShowImage(imgRecommend, item->markPath);
  // An offer with a large picture of its own gets neither item widget nor name here; StoreListItem
  // draws the picture and blanks the name.
  if (item->ItemShowPath.empty()) {
    UtilGame::CreateItem(imgItem, item->itemId, item->itemCount, false);
    const ItemConfig* goods = ItemConfig::_()->GetData(item->itemId);
    txtItemName->SetText(goods ? goods->Name() : "");
  }
  const Handle<engine::Image> frameImage = frame->Source()->GetComponent<engine::Image>();
  if (!item->BackGround.empty()) {
    UtilGame::ShowImage(frameImage, item->BackGround);
  } else {
    // Undoes the background that an earlier offer may have put on this cell.
    frameImage->SetSprite(_OrinFrame);
  }
}

// The lock is handled after the limit on purpose: FreshLimit may show the limit, and a locked
// offer hides it again in favour of the unlock tip.
void StoreListItemBase::Fresh() {
  const StoreConfig* item = Data();
  if (!item) return;
  FreshLimit(*item);
  FreshCountDown(*item);
  const bool locked = StoreConfig::_()->Lock(item);
  tansLock->GetGameObject()->SetActive(locked);
  if (locked) {
    txtLockTips->SetText(item->UnlockTips);
    ShowIf(imgLimit, false);
  }
  ShowCurrencyIcon(imgCurrency, item->currencyId());
  txtItemPrice->SetText(std::to_string(item->currencyCount()));
}

// A buyCount of 0 means no limit, so neither the limit nor the cover is shown. With a limit of 3,
// the third purchase brings the cover and replaces the limit's text.
void StoreListItemBase::FreshLimit(const StoreConfig& item) {
  if (item.buyCount == 0) {
    ShowIf(imgLimit, false);
    ShowIf(imgSoldOutMask, false);
    return;
  }
  ShowIf(imgLimit, true);
  txtLimit->SetText(item.strLimit());
  const bool soldOut = item.boughtCount >= item.buyCount;
  ShowIf(imgSoldOutMask, soldOut);
  if (!soldOut) return;
  txtLimit->SetText(ToI18n("SoldOut"));
  const int days = item.TimeToRefresh();
  // The refresh note appears only from one whole day on; a TimeToRefresh of 0 hides it.
  ShowIf(imgRefreshBg, days >= 1);
  if (days >= 1) txtFreshTime->SetText(_ToI18nFormate("TimeRefresh_LeftTime", days));
}

void StoreListItemBase::FreshCountDown(const StoreConfig& item) {
  if (item.Operation == 0) {
    tansCountDown->GetGameObject()->SetActive(false);
    return;
  }
  const OperationConfig* activity = OperationConfig::_()->GetData(item.Operation);
  if (!activity) return;
  tansCountDown->GetGameObject()->SetActive(true);
  txtCountDown->SetText(CountDownText(*activity));
}

// The parts are made separately because the label draws them as two texts. For 7.25 the floor
// gives "7.", and 72.5 leaves 2.5 after the tens, which rounds to the even 2.
std::pair<std::string, std::string> StoreListItem::DiscountTexts(float discount) {
  const int whole = static_cast<int>(std::floor(discount));
  // The default rounding mode takes halves to the even neighbour.
  const int tenth = static_cast<int>(std::nearbyint(std::fmod(discount * 10, 10.0f)));
  return {Format("{0}.", whole), std::to_string(tenth)};
}

void StoreListItem::OnData(StoreConfig* const& item) {
  StoreListItemBase::OnData(item);
  if (!HasData() || !item) return;
  // This order matters. ShowSpecialIcon may blank the name, and ShowOfferIcon places its mark by
  // whether the name is blank.
  ShowSpecialIcon(*item);
  ShowBonusMarks(*item);
  ShowOfferIcon(*item);
}

// Chooses between the item widget and the large picture, and resets the unused side.
void StoreListItem::ShowSpecialIcon(const StoreConfig& item) {
  const bool special = !item.ItemShowPath.empty();
  imgItem->GetGameObject()->SetActive(!special);
  ShowIf(imgItemSpecialIcon, special);
  // The diamonds' badge belongs to the large icon: a cell bound again to a plain offer must not keep it.
  const bool premium = special && (item.itemId == GOODS_ID_RMB || item.itemId == GOODS_ID_PENGLAISHI);
  ShowIf(imgSpecialBg, premium);
  if (!special) {
    // The picture and count of an earlier offer are cleared as well as hidden.
    imgItemSpecialIcon->SetSprite(nullptr);
    txtItemSpecialCount->SetText("");
    return;
  }
  UtilGame::ShowImage(imgItemSpecialIcon, item.ItemShowPath);
  // A single item needs no figure; 30 of them read as "x30".
  txtItemSpecialCount->SetText(item.itemCount == 1 ? "" : "x" + std::to_string(item.itemCount));
  txtItemName->SetText("");
  if (premium) UtilGame::ShowImage(imgSpeciaItemTxt, item.itemId == GOODS_ID_RMB ? item1Path : item99Path);
}

// Runs after Fresh has already set the same marks, so at a binding this choice stands. It asks for
// the extra item itself as well as a count of at least 1.
void StoreListItem::ShowBonusMarks(const StoreConfig& item) {
  if (item.firstExtraItem && item.firstExtraCount >= 1 && item.boughtCount == 0) {
    ShowIf(imgFreebie, false);
    ShowIf(imgFirstDouble, true);
  } else if (item.extraItem && item.extraCount >= 1) {
    ShowIf(imgFirstDouble, false);
    ShowIf(imgFreebie, true);
    // Fresh switches this text off while the first-purchase mark shows, so it has to be switched
    // on again here.
    txtFreebie->GetGameObject()->SetActive(true);
    txtFreebie->SetText(std::to_string(item.extraCount));
    UtilGame::ShowImage(imgFreebieIcon, item.extraItem->SmallIcon());
  } else {
    ShowIf(imgFirstDouble, false);
    ShowIf(imgFreebie, false);
  }
}

void StoreListItem::ShowOfferIcon(const StoreConfig& item) {
  if (item.SpecialIcon == 0) return ShowIf(imgSpecialIcon, false);
  if (item.SpecialIcon < kDiscountLabel || item.SpecialIcon > kLastLabel) return;
  ShowIf(imgSpecialIcon, true);
  UtilGame::ShowImage(imgSpecialIcon, item.SpecialIconPath());
  PlaceOfferIcon(item);
  // Only label 1 carries a figure. The two texts are switched off for labels 2 to 4, as the cell
  // may have shown a discount before.
  const bool discount = item.SpecialIcon == kDiscountLabel;
  txtDiscount1->GetGameObject()->SetActive(discount);
  txtDiscount2->GetGameObject()->SetActive(discount);
  if (!discount) return;
  imgSpecialIcon->SetNativeSize();
  const auto [first, second] = DiscountTexts(item.Discount);
  txtDiscount1->SetText(first);
  txtDiscount2->SetText(second);
}

// Reads the name from the label and not from the offer, so it must run again once the label has
// changed. A blank name on an offer still for sale gives the corner; a name or a sold-out offer
// gives the place below.
void StoreListItem::PlaceOfferIcon(const StoreConfig& item) {
  const bool inCorner = txtItemName->GetText().empty() && !StoreConfig::_()->SoldOut(&item);
  imgSpecialIcon->GetRectTransform()->SetAnchoredPosition(inCorner ? kMarkInCorner : kMarkUnderName);
}

void StoreListItem::Fresh() {
  StoreListItemBase::Fresh();
  const StoreConfig* item = Data();
  if (!item) return;
  // A purchase that sells it out comes here without binding the cell again.
  PlaceOfferIcon(*item);
  // The first purchase ends this case: with firstExtraCount 60 and extraCount 10, a refresh after
  // it swaps the first-purchase mark for the ordinary one with 10.
  if (item->firstExtraCount != 0 && item->boughtCount == 0) {
    ShowIf(imgFreebie, false);
    txtFreebie->GetGameObject()->SetActive(false);
    ShowIf(imgFirstDouble, true);
  } else if (item->extraCount != 0) {
    ShowIf(imgFreebie, true);
    txtFreebie->GetGameObject()->SetActive(true);
    txtFreebie->SetText(std::to_string(item->extraCount));
    ShowIf(imgFirstDouble, false);
    if (item->extraItem) UtilGame::ShowImage(imgFreebieIcon, item->extraItem->SmallIcon());
  } else {
    ShowIf(imgFreebie, false);
    ShowIf(imgFirstDouble, false);
  }
}

void GiftListItem::OnData(const std::shared_ptr<GiftConfig>& item) {
  GridViewItem::OnData(item);
  if (!HasData() || !item) return;
  const ItemConfig* goods = ItemConfig::_()->GetData(item->dropId);
  if (goods) UtilGame::ShowImage(imgIcon, goods->Icon);
  const std::string name = goods ? goods->Name() : "";
  // A count below 1 shows the name alone; a count of 5 adds "x5" to it.
  txtItemDesc->SetText(item->count < 1 ? name : Format("{0} x{1}", name, item->count));
}

// This list keeps the line in the data field instead of passing it, so the field is tested for
// null before it is drawn.
void GiftListItem2::OnData() {
  GridItem::OnData();
  if (HasData() && data) CreateInRow(GetRectTransform(), *data);
}

void GiftListItem3::OnData(const std::shared_ptr<GiftConfig>& item) {
  GridViewItem::OnData(item);
  if (HasData() && item) CreateInRow(GetRectTransform(), *item);
}

}  // namespace vorda
