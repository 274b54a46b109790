/*
 * Shows one gift pack offer and starts its purchase. SetData and QuickBuy both go through OpenFor,
 * which replaces the row, the cell and both callbacks before Fresh fills the texts and
 * FreshConfirm sets the price and the button. The confirmation runs onConfirmAction if there is
 * one, and otherwise buys the row in storeData. As the panel closes right after that, the answer
 * is handled by a callback that still works once the panel is gone.
 */
#include "features/shop/store_card_detail_panel.h"

#include "assets/pictures.h"
#include "core/text/utf16.h"
#include "design/activities/operation_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/shop/gift_configs.h"
#include "design/shop/store_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/shop/store_item_detail_panel.h"
#include "net/records/constants.h"
#include "net/requests/shop_protocols.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using Game::GOODS_ID::GOODS_ID_PENGLAISHI;
using Game::GOODS_ID::GOODS_ID_RMB;

constexpr int kLayout = 101;
/// Where the name and the one list that a pack has move when the other list is empty, from the box's middle.
constexpr float kLoneNameY = 200;
constexpr float kLoneDailyY = 70;
constexpr float kLoneDirectY = 80;
constexpr float kLoneListHeight = 240;
/// The price that the player cannot pay.
constexpr Color kShortColour{1, 0, 0, 1};

void ShowIf(const Handle<Component>& part, bool shown) { part->GetGameObject()->SetActive(shown); }

void SetAnchoredY(const Handle<RectTransform>& rect, float y) {
  rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

// The list keeps its x and its width; only the height and the y change.
void MoveLoneList(const Handle<RectTransform>& list, float y) {
  SetAnchoredY(list, y);
  list->SetSizeDelta({list->SizeDelta().x, kLoneListHeight});
}

}  // namespace

int StoreCardDetailPanel::GetLayout() const { return kLayout; }

void StoreCardDetailPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  // The lambda picks the overload without arguments, since onConfirm also exists with a count.
  btnConfirm->AddClickEvent(Bind(this, [this] { onConfirm(); }));
  btnBlank->AddClickEvent(Bind(this, &StoreCardDetailPanel::onBlank));
}

void StoreCardDetailPanel::OnShow() { CBBridgePanelBase::OnShow(); }

void StoreCardDetailPanel::OnHide() { CBBridgePanelBase::OnHide(); }

void StoreCardDetailPanel::OpenFor(StoreConfig* row, Handle<StoreListItem> cell, Action<int> confirmAction,
                                   Action<> refresh) {
  // A panel kept from an earlier opening would otherwise show the earlier pack, or buy it.
  storeData = row;
  selectedItem = cell;
  onConfirmAction = std::move(confirmAction);
  PanelFreshCallback = std::move(refresh);
  Fresh(cell);
  // This has to come after onConfirmAction is assigned: when the player is short of the currency,
  // it replaces that action.
  FreshConfirm();
}

void StoreCardDetailPanel::SetData(Handle<StoreListItem> cell, Action<int> confirmAction) {
  // An empty cell gives a null row, at which Fresh and FreshConfirm return without touching a
  // widget.
  OpenFor(cell ? cell->Data() : nullptr, cell, std::move(confirmAction), nullptr);
}

void StoreCardDetailPanel::QuickBuy(StoreConfig* row, Action<> refresh) {
  // With neither a cell nor an action, a confirmation that the player can pay goes to the direct
  // purchase in onConfirm.
  OpenFor(row, nullptr, nullptr, std::move(refresh));
}

void StoreCardDetailPanel::Fresh(Handle<StoreListItem> target) {
  // The cell is used only when no row is set, so a target with another row does not replace the
  // current one.
  if (!storeData && target) storeData = target->Data();
  const StoreConfig* row = storeData;
  if (!row) return;
  const ItemConfig* item = ItemConfig::_()->GetData(row->itemId);
  name->SetText(item ? item->Name() : "");
  if (const ItemConfig* currency = ItemConfig::_()->GetData(row->currencyId())) {
    UtilGame::ShowImage(imgConfirmCurrency, currency->Icon + "_s");
  }
  // This may be null for an item without a gift pack. The total of days then shows as 0, both
  // lists count as empty and no days are left. ShowContents reads the field, so it has to be set
  // before that call.
  _giftConfig = GiftPackConfig::_()->GetData(row->itemId);
  dailyDes->SetText(_ToI18nFormate("GiftPackageTips", _giftConfig ? _giftConfig->totalDays : 0));
  ShowContents();
  ShowOldPrice(*row);
  leaveTime = _giftConfig ? GiftPackConfig::_()->GetDailyLeftTime(_giftConfig) : 0;
  // Less than one day left empties the text, so nothing remains from an earlier pack.
  timeLeave->SetText(leaveTime < 1 ? "" : _ToI18nFormate("day_left", leaveTime, ToI18n("Day")));
  LimitText(*row);
  UtilGame::ShowImage(imgItemConfirm, row->ItemShowPath);
  ShowCountDown(*row);
}

void StoreCardDetailPanel::ShowContents() {
  const GiftPackConfig* table = GiftPackConfig::_();
  const auto direct = _giftConfig ? table->GetGiftItemList(_giftConfig) : std::vector<std::shared_ptr<GiftConfig>>();
  const auto daily =
      _giftConfig ? table->GetDailyGiftItemList(_giftConfig) : std::vector<std::shared_ptr<GiftConfig>>();
  ShowIf(directPackage->GetRectTransform(), !direct.empty());
  ShowIf(dailyPackage->GetRectTransform(), !daily.empty());
  // Without items given at once, the name and the daily list take the positions meant for a single
  // list; the check of the daily list below mirrors this. An empty list is hidden and not
  // refilled.
  if (direct.empty()) {
    SetAnchoredY(name->GetRectTransform(), kLoneNameY);
    MoveLoneList(dailyPackage->GetRectTransform(), kLoneDailyY);
  } else {
    directPackage->SetData(direct, 0);
  }
  if (daily.empty()) {
    SetAnchoredY(name->GetRectTransform(), kLoneNameY);
    MoveLoneList(directPackage->GetRectTransform(), kLoneDirectY);
  } else {
    dailyPackage->SetData(daily, 0);
  }
}

void StoreCardDetailPanel::ShowOldPrice(const StoreConfig& row) {
  // Equal prices mean that there is no discount; the old price is hidden and its strike line is
  // scaled to nothing.
  const bool discounted = row.currencyCount() != row.orinCurrencyCount();
  ShowIf(orinPrice, discounted);
  if (!discounted) {
    txtStrikethrough->GetTransform()->SetLocalScale({0, 0, 0});
    return;
  }
  orinPrice->SetText(ToI18n("OrinPrice") + std::to_string(row.orinCurrencyCount()));
  const float length = static_cast<float>(Utf16::Length(txtStrikethrough->GetText()));
  txtStrikethrough->GetTransform()->SetLocalScale({length + 2, 1, 1});
}

void StoreCardDetailPanel::ShowCountDown(const StoreConfig& row) {
  // An Operation of 0 marks an offer without a timed sale, which has no countdown to show.
  ShowIf(tansCountDown, row.Operation != 0);
  if (row.Operation == 0) return;
  if (const OperationConfig* activity = OperationConfig::_()->GetData(row.Operation)) {
    txtCountDown->SetText(StoreListItemBase::CountDownText(*activity));
  }
}

void StoreCardDetailPanel::LimitText(const StoreConfig& data) {
  // A buyCount of 0 means no limit, so the badge is hidden. With a limit of 3, two bought packs
  // show the limit text and three show "SoldOut".
  ShowIf(imgLimitConfirm, data.buyCount != 0);
  if (data.buyCount == 0) return;
  txtLimitConfirm->SetText(data.boughtCount >= data.buyCount ? ToI18n("SoldOut") : data.strLimit());
}

bool StoreCardDetailPanel::FreshConfirm() {
  if (!storeData && selectedItem) storeData = selectedItem->Data();
  const StoreConfig* row = storeData;
  if (!row) return false;
  const int owned = PlayerResources::Instance()->ShopGetItemCount(row->currencyId());
  nowPrice->SetText(std::to_string(row->currencyCount()));
  const bool soldOut = StoreConfig::_()->SoldOut(row);
  ShowIf(imgBought, soldOut);
  // A sold-out offer shows the bought mark in place of the button. One that is only locked keeps
  // the button but cannot be pressed.
  btnConfirm->Source()->SetActive(!soldOut);
  if (!soldOut) btnConfirm->GetButton()->SetInteractable(!StoreConfig::_()->Lock(row));
  ShowIf(txtLock, false);
  // Owning exactly the price is enough. With 99 of 100 the price turns red and the button stays
  // usable, but it now leads to the ways of getting the currency.
  if (owned < row->currencyCount()) {
    nowPrice->SetColor(kShortColour);
    buyType->SetColor(kShortColour);
    // The currency is copied into the action, so the action depends on neither the panel nor the
    // row when it runs.
    onConfirmAction = [currency = row->currencyId()](int) { UtilGame::ShowGainWay(currency); };
    return false;
  }
  imgConfirmCurrency->SetColor(Color::kWhite);
  nowPrice->SetColor(Color::kWhite);
  buyType->SetColor(Color::kWhite);
  return true;
}

void StoreCardDetailPanel::onConfirm() {
  // The action goes first, whether it came from the shop or was put in by FreshConfirm because the
  // player is short. In that second case no purchase may start, and the branch below is not
  // reached.
  if (onConfirmAction) {
    onConfirmAction(1);
  } else if (storeData) {
    // Answer is handed over because the panel closes below, possibly before the reply arrives.
    UtilGame::StoreConfirm(*storeData, 1, Answer(), true);
  }
  Close();
}

void StoreCardDetailPanel::onConfirm(int count) {
  const StoreConfig* row = storeData;
  if (!row) return;
  const int currency = row->currencyId();
  // Other currencies are spent without a further question; these two go through ReconfirmBuy,
  // which receives the sending as its callback.
  if (currency != GOODS_ID_RMB && currency != GOODS_ID_PENGLAISHI) return sendData(count);
  const int64_t total = int64_t{row->currencyCount()} * count;
  UtilGame::ReconfirmBuy(currency, static_cast<int>(total), Bind(this, [this, count] { sendData(count); }));
}

void StoreCardDetailPanel::sendData(int count) {
  // The row is tested again because this can also run later, from the second confirmation.
  if (!storeData) return;
  StoreProtocol::SendRPC(Answer(), {.ShopID = storeData->id, .Count = count, .QuickBuy = true});
}

// The orphan handler is built from PanelFreshCallback at the moment of this call, so the callback
// has to be set by then, as OpenFor does.
Action<Command&, ErrCode> StoreCardDetailPanel::Answer() {
  // The panel closes as it buys. Should it be gone when the answer comes, its caller is refreshed all the same.
  return [self = Handle<StoreCardDetailPanel>(this), orphan = StoreItemDetailPanel::QuickBuyAnswer(PanelFreshCallback)](
             Command& cmd, ErrCode errcode) { self ? self->PanelFresh(cmd, errcode) : orphan(cmd, errcode); };
}

void StoreCardDetailPanel::PanelFresh(Command& cmd, ErrCode errcode) {
  // This is the same handler that the orphan uses, so a reply is treated alike whether or not the
  // panel still exists. Here the callback is read when the reply arrives.
  StoreItemDetailPanel::QuickBuyAnswer(PanelFreshCallback)(cmd, errcode);
}

void StoreCardDetailPanel::onBlank(const CBEvent&) { Close(); }

}  // namespace vorda
