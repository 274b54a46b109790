/*
 * Fills the detail of one shop offer and turns the chosen count into a purchase. An opening starts
 * in SetData or QuickBuy, which clear the former callbacks, store the new one, draw the offer
 * through Fresh and price it through FreshConfirm. The offer in storeData and the number in Count
 * are the state that the buttons work on: plus, minus and max change Count and then price it
 * again. A confirmation goes to onConfrimAction when there is one, else to a quick buy whose
 * answer holds its own copy of the refresh callback, as the panel closes at once.
 */
#include "features/shop/store_item_detail_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/text/utf16.h"
#include "core/time/coroutine_mgr.h"
#include "core/util/values.h"
#include "design/activities/operation_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/shop/gift_configs.h"
#include "design/shop/store_config.h"
#include "design/weapons/weapon_config.h"
#include "design/weapons/weapon_growth_configs.h"
#include "design/weapons/weapon_trait_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/portrait/painting/painting_mgr.h"
#include "net/records/constants.h"
#include "net/requests/shop_protocols.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/goods/c_good_item_tip.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using Game::GOODS_ID::GOODS_ID_PENGLAISHI;
using Game::GOODS_ID::GOODS_ID_RMB;

constexpr int kLayout = 101;
/// The box, unfolded with the count chooser and folded without it.
constexpr float kUnfoldedBoxY = 0;
constexpr float kUnfoldedBoxHeight = 630;
constexpr float kFoldedBoxY = 23;
constexpr float kFoldedBoxHeight = 550;
constexpr float kFoldedConfirmY = -180;
/// The description box holds its lines and two more.
constexpr int kDescriptionSpareLines = 2;
/// The price that the player cannot pay.
constexpr Color kShortColour{1, 0, 0, 1};

void ShowIf(const Handle<Component>& part, bool shown) { part->GetGameObject()->SetActive(shown); }

void SetAnchoredY(const Handle<RectTransform>& rect, float y) {
  rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void SetHeight(const Handle<RectTransform>& rect, float height) { rect->SetSizeDelta({rect->SizeDelta().x, height}); }

// Gives null when the path leads nowhere, so a template without that part is skipped by the
// callers, which test the result before setting a text.
Handle<engine::Text> TextAt(const Handle<Component>& root, std::string_view path) {
  const Handle<Transform> found = root->GetTransform()->Find(path);
  return found ? found->GetComponent<engine::Text>() : nullptr;
}

bool IsWeapon(const ItemConfig& item) { return item.ItemType == ItemType::GOODS_TYPE_WEAPON; }

void SetInteractable(const Handle<CBBridgeButton>& button, bool on) { button->GetButton()->SetInteractable(on); }

}  // namespace

int StoreItemDetailPanel::GetLayout() const { return kLayout; }

void StoreItemDetailPanel::ShowItem(Handle<Transform> root, const std::string& title, const std::string& value) {
  CGoodItemTip::ShowItem(root, title, value);
}

// The touch area set here lasts as long as the panel does: OnDispose sets it to Body again, so the
// two calls must stay a pair.
void StoreItemDetailPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBlank->AddClickEvent(Bind(this, &StoreItemDetailPanel::Close));
  btnPlus->AddClickEvent(Bind(this, &StoreItemDetailPanel::OnPlus));
  btnMinus->AddClickEvent(Bind(this, &StoreItemDetailPanel::OnMinus));
  btnMax->AddClickEvent(Bind(this, &StoreItemDetailPanel::OnMax));
  btnConfirm->AddClickEvent(Bind(this, &StoreItemDetailPanel::OnConfirmClick));
  PaintingMgr::SafeSetTouchAreaInside(PaintingMgr::AllClose);
}

void StoreItemDetailPanel::OnDispose() {
  PaintingMgr::SafeSetTouchAreaInside(PaintingMgr::Body);
  CBBridgePanelBase::OnDispose();
}

void StoreItemDetailPanel::StartOpening() {
  // A panel given another offer would otherwise hand the count to the earlier offer's action or refresh, and buy what
  // it no longer shows. The chosen count stays, as the chooser shows it, and so does a weapon's hidden kind name.
  onConfrimAction = nullptr;
  PanelFreshCallback = nullptr;
  selectedItem = nullptr;
}

// The action has to be stored before Fresh runs, because Fresh reads it to decide whether the
// e-mail note is shown. The price comes last, since FreshConfirm works on the storeData that Fresh
// takes from the cell.
void StoreItemDetailPanel::SetData(Handle<StoreListItemBase> cell, Action<int> confirmAction) {
  StartOpening();
  onConfrimAction = std::move(confirmAction);
  selectedItem = cell;
  Fresh(cell);
  FreshConfirm(Count);
}

// With onConfrimAction left empty by StartOpening, the confirm button takes the quick-buy branch
// and the e-mail note stays hidden.
void StoreItemDetailPanel::QuickBuy(StoreConfig* row, Action<> refresh) {
  StartOpening();
  PanelFreshCallback = std::move(refresh);
  FreshItem(row);
  FreshConfirm(Count);
}

// storeData must be set before Fresh, which falls back on it when it gets no cell.
void StoreItemDetailPanel::FreshItem(StoreConfig* Data) {
  storeData = Data;
  Fresh(nullptr);
  // Without a cell, Fresh shows the limit's box but has no text to copy into it, so the text is
  // made here from the offer itself.
  if (storeData) ShowQuickBuyLimit(*storeData);
}

// A cell replaces storeData with its own offer; null keeps the offer already set. An offer that is
// missing, or whose item has no config, returns before anything is drawn, so the former contents
// stay on screen.
void StoreItemDetailPanel::Fresh(Handle<StoreListItemBase> target) {
  if (target) storeData = target->Data();
  const StoreConfig* row = storeData;
  const ItemConfig* item = row ? ItemConfig::_()->GetData(row->itemId) : nullptr;
  if (!item) return;
  UtilGame::CreateItem(imgItemConfirm, row->itemId, row->itemCount, false);
  ShowBonusMarks(*row);
  txtCountConfirm->SetText(std::to_string(Count));
  txtItemTypeConfirm->SetText(item->ItemTypeName());
  txtItemNameConfirm->SetText(item->Name());
  if (const ItemConfig* currency = ItemConfig::_()->GetData(row->currencyId())) {
    UtilGame::ShowImage(imgConfirmCurrency, currency->Icon + "_s");
  }
  txtHaveNum->SetText(std::to_string(PlayerResources::Instance()->GetItemCount(row->itemId)));
  // Only store mode has an action, so a quick buy never shows this note, whatever the offer's
  // Mode.
  ShowIf(txtByEmail, onConfrimAction && row->Mode == 1);
  ShowDescription(*item);
  ShowIf(imgLimitConfirm, row->buyCount != 0);
  // The cell's label already reads as sold out or as the remaining limit, so it is copied rather
  // than worked out a second time.
  if (row->buyCount != 0 && target) txtLimitConfirm->SetText(target->txtLimit->GetText());
  ShowFullPrice(*row);
  FoldCountChooser(*row, *item);
  ShowCountDown(*row);
}

// The two marks exclude each other, and the first-purchase one wins. With firstExtraCount 60 and
// extraCount 10, an offer not yet bought shows 60; once boughtCount is 1 it shows 10.
void StoreItemDetailPanel::ShowBonusMarks(const StoreConfig& row) {
  const bool firstDouble = row.firstExtraCount != 0 && row.boughtCount == 0;
  ShowIf(imgFirstDouble, firstDouble);
  if (firstDouble) {
    ShowIf(imgFreebie, false);
    txtFirstDouble->SetText(std::to_string(row.firstExtraCount));
    if (row.firstExtraItem) UtilGame::ShowImage(imgFirstDoubleIcon, row.firstExtraItem->SmallIcon());
    return;
  }
  ShowIf(imgFreebie, row.extraCount != 0);
  if (row.extraCount == 0) return;
  txtFreebie->SetText(std::to_string(row.extraCount));
  if (row.extraItem) UtilGame::ShowImage(imgFreebieIcon, row.extraItem->SmallIcon());
}

void StoreItemDetailPanel::ShowDescription(const ItemConfig& item) {
  // The template hides the weapon's box and the plain one; each kind shows its own.
  const bool pack = item.ItemType == ItemType::GOODS_TYPE_GIFTPACK;
  ShowIf(package, pack);
  if (pack) {
    const GiftPackConfig* contents = GiftPackConfig::_()->GetData(item.ItemID);
    // A pack without a config still hands the grid a list, an empty one, instead of leaving the
    // grid without a call.
    srvPackage->SetData(
        contents ? GiftPackConfig::_()->GetGiftItemList(contents) : std::vector<std::shared_ptr<GiftConfig>>(), 0);
  } else if (IsWeapon(item)) {
    ShowIf(weaponDes, true);
    ShowWeapon(item);
  } else {
    ShowIf(normalDes, true);
    // The offer's own description, a key to translate, goes before the item's general one. Reading
    // storeData is sound here because Fresh has already found it to be set.
    txtItemDesc->SetText(storeData->itemDesc.empty() ? item.Des() : ToI18n(storeData->itemDesc));
    CoroutineMgr::Instance()->MyStartCoroutine(FitDescription(this));
  }
}

// Static, and given a handle instead of using this, because the panel may be gone when the
// coroutine resumes in the next frame.
Routine StoreItemDetailPanel::FitDescription(Handle<StoreItemDetailPanel> self) {
  // The lines are known once the text has been laid out.
  co_await engine::NextFrame();
  // The handle is tested after the wait, before any part of the panel is touched.
  if (!self) co_return;
  const engine::Text& text = *self->txtItemDesc;
  // With a line height of 30 and 4 lines, the box becomes 30 * (4 + 2) = 180 high.
  SetHeight(self->normalDes, text.LineHeight() * static_cast<float>(text.LineCount() + kDescriptionSpareLines));
}

// The description and the hidden kind name need only the item; the class, attack, trait and slot
// rows need the weapon's config and are left as they are without it. Each row is looked up by its
// name in the template, so renaming one there makes its part disappear from the filling without an
// error.
void StoreItemDetailPanel::ShowWeapon(const ItemConfig& item) {
  txtWeaponDes->SetText(item.Des());
  txtItemTypeConfirm->GetGameObject()->SetActive(false);
  const WeaponConfig* weapon = WeaponConfig::_()->GetData(item.ItemID);
  if (!weapon) return;
  const Handle<Transform> box = weaponDes->GetTransform();
  if (const Handle<Transform> classImage = box->Find("rtfmClass/imgWeaponClass")) {
    UtilGame::ShowImage(classImage->GetComponent<engine::Image>(), weapon->ImgClassRes());
  }
  if (const Handle<engine::Text> className = TextAt(weaponDes, "rtfmClass/txtWeaponClassName")) {
    className->SetText(weapon->ClassName());
  }
  ShowItem(box->Find("item1"), ToI18n("PropName-atk"), weapon->attack.ToString());
  if (const Handle<Transform> trait = box->Find("item3")) {
    // The row is switched both ways, so a weapon that cannot have a trait does not show the row of
    // an earlier one.
    trait->GetGameObject()->SetActive(weapon->CanSoul());
    if (weapon->CanSoul()) {
      if (const Handle<engine::Text> name = TextAt(trait, "txtName")) name->SetText(weapon->TraitLockName());
      const std::optional<Xeno> first = Xeno::GetWeaponTrait(weapon->SkillID, 1);
      const Handle<engine::Text> des = TextAt(trait, "txtDes");
      if (des && first && first->config) des->SetText(first->config->desc());
    }
  }
  if (const Handle<Transform> slots = box->Find("item4")) {
    const WeaponStarConfig* star = weapon->StarInfo();
    // A weapon without star info and one whose star info describes no slots both end as an empty
    // text, which hides the row.
    const std::string slotText = star ? star->SlotRandomDes().value_or("") : "";
    slots->GetGameObject()->SetActive(!slotText.empty());
    if (!slotText.empty()) ShowItem(slots, ToI18n("tips_demcount"), slotText);
  }
}

// Shown only where the full price differs from the price to pay; equal prices hide the text and
// leave the old wording in it.
void StoreItemDetailPanel::ShowFullPrice(const StoreConfig& row) {
  const bool discounted = row.orinCurrencyCount() != row.currencyCount();
  ShowIf(txtItemOrinPriceConfirm, discounted);
  if (!discounted) return;
  const std::string text = ToI18n("OrinPrice") + std::to_string(row.orinCurrencyCount());
  txtItemOrinPriceConfirm->SetText(text);
  // The line through the price is a text stretched sideways by the number of UTF-16 units, plus 2
  // to reach past both ends. A text of 8 units gives a scale of 10.
  txtStrikethroughConfirm->GetTransform()->SetLocalScale({static_cast<float>(Utf16::Length(text) + 2), 1, 1});
}

// Only an offer sold in batches shows the chooser. A weapon sold singly changes neither the box
// nor the confirm button, so it keeps the layout it has.
void StoreItemDetailPanel::FoldCountChooser(const StoreConfig& row, const ItemConfig& item) {
  ShowIf(imgCount, row.batchBuy);
  const Handle<RectTransform> box = imgBg->GetRectTransform();
  if (row.batchBuy) {
    SetAnchoredY(box, kUnfoldedBoxY);
    SetHeight(box, kUnfoldedBoxHeight);
  } else if (!IsWeapon(item)) {
    SetAnchoredY(btnConfirm->GetRectTransform(), kFoldedConfirmY);
    SetAnchoredY(box, kFoldedBoxY);
    SetHeight(box, kFoldedBoxHeight);
  }
}

void StoreItemDetailPanel::ShowCountDown(const StoreConfig& row) {
  ShowIf(tansCountDown, row.Operation != 0);
  if (row.Operation == 0) return;
  if (const OperationConfig* activity = OperationConfig::_()->GetData(row.Operation)) {
    txtCountDown->SetText(StoreListItemBase::CountDownText(*activity));
  }
}

// Needed in quick-buy mode only. A buyCount of 0 means no limit; with a limit of 3, a boughtCount
// of 3 or more reads as sold out.
void StoreItemDetailPanel::ShowQuickBuyLimit(const StoreConfig& row) {
  ShowIf(imgLimitConfirm, row.buyCount != 0);
  if (row.buyCount == 0) return;
  txtLimitConfirm->SetText(row.boughtCount >= row.buyCount ? ToI18n("SoldOut") : row.strLimit());
}

// Every change of the count ends here, so the total, its colour and the buttons stay in step.
// Without an offer nothing is drawn and the result is false.
bool StoreItemDetailPanel::FreshConfirm(int count) {
  const StoreConfig* row = storeData;
  if (!row) return false;
  const int64_t have = PlayerResources::Instance()->ShopGetItemCount(row->currencyId());
  // Every unit is priced as the next purchase; wide enough for any count of any price.
  const int64_t total = int64_t{count} * row->currencyCount();
  txtItemPriceAll->SetText(std::to_string(total));
  txtCountConfirm->SetText(std::to_string(Count));
  const bool soldOut = row->buyCount != 0 && row->boughtCount >= row->buyCount;
  // Confirming depends on the limit and the lock, not on the balance; a total out of reach is told
  // by the red price and the result.
  SetInteractable(btnConfirm, !soldOut && !StoreConfig::_()->Lock(row));
  // Holding 100 at a price of 40, a count of 3 costs 120: the total turns red and plus and max are
  // switched off. Minus is left alone, so the count can come down to 2, where 80 is within reach
  // and the code below switches them on again.
  if (have < total) {
    SetInteractable(btnMax, false);
    SetInteractable(btnPlus, false);
    txtItemPriceAll->SetColor(kShortColour);
    return false;
  }
  imgConfirmCurrency->SetColor(Color::kWhite);
  txtItemPriceAll->SetColor(Color::kWhite);
  SetInteractable(btnMax, true);
  SetInteractable(btnPlus, true);
  SetInteractable(btnMinus, true);
  return true;
}

void StoreItemDetailPanel::OnPlus() {
  const StoreConfig* row = storeData;
  if (!row) return;
  // With a limit of 5 and 3 already bought, 1 + 3 < 5 lets the count rise to 2, and 2 + 3 stops it
  // there.
  if (row->buyCount == 0 || Count + row->boughtCount < row->buyCount) ++Count;
  FreshConfirm(Count);
}

void StoreItemDetailPanel::OnMinus() {
  // The floor of 1 also lifts the 0 that OnMax can leave back to 1.
  Count = std::max(Count - 1, 1);
  FreshConfirm(Count);
}

void StoreItemDetailPanel::OnMax() {
  const StoreConfig* row = storeData;
  if (!row) return;
  const bool limited = row->buyCount != 0;
  const int left = row->buyCount - row->boughtCount;
  // Nothing is left to buy, so the count stays and only the display is drawn again. This also
  // keeps a negative remainder out of the minimum below.
  if (limited && left <= 0) return void(FreshConfirm(Count));
  const int price = row->currencyCount();
  // A free offer is bounded by its limit alone. One that the player cannot pay for even once gives a count of 0, and
  // so does a balance below nothing, which a broken server can push: its quotient would be a negative purchase.
  const int held = std::max(0, PlayerResources::Instance()->GetItemCount(row->currencyId()));
  int affordable = price > 0 ? held / price : (limited ? left : 1);
  // Holding 250 at a price of 60 affords 4; a limit of 5 with 2 bought leaves 3, so the count
  // becomes 3. Without a limit it would be 4, and a free offer without a limit gives 1.
  Count = limited ? std::min(left, affordable) : affordable;
  FreshConfirm(Count);
}

// The callback is moved into the lambda, which refers to nothing of the panel. The refresh runs
// after a refusal as well as after a success.
Action<Command&, ErrCode> StoreItemDetailPanel::QuickBuyAnswer(Action<> refresh) {
  return [refresh = std::move(refresh)](Command&, ErrCode errcode) {
    if (errcode != ErrCode::SUCCESS) PopTipsPanel::Show(ToI18n("Buy_Faild"), nullptr);
    refresh();
  };
}

// A stored action takes precedence over the quick buy. PanelFreshCallback is passed by value, so
// the answer has its copy before Close runs.
void StoreItemDetailPanel::OnConfirmClick() {
  if (onConfrimAction) {
    onConfrimAction(Count);
  } else if (storeData) {
    UtilGame::StoreConfirm(*storeData, Count, QuickBuyAnswer(PanelFreshCallback), true);
  }
  Close();
}

void StoreItemDetailPanel::PanelFresh(Command& cmd, ErrCode errcode) {
  QuickBuyAnswer(PanelFreshCallback)(cmd, errcode);
}

void StoreItemDetailPanel::onConfirm(int count) {
  const StoreConfig* row = storeData;
  if (!row) return;
  const int currency = row->currencyId();
  // SendBuy only builds the action. For these two currencies it is handed to the second
  // confirmation; for others the trailing call runs it at once.
  if (currency != GOODS_ID_RMB && currency != GOODS_ID_PENGLAISHI) return SendBuy(*row, count)();
  const int64_t total = int64_t{row->currencyCount()} * count;
  UtilGame::ReconfirmBuy(currency, static_cast<int>(total), SendBuy(*row, count));
}

Action<> StoreItemDetailPanel::SendBuy(const StoreConfig& row, int count) const {
  // The id is copied out of the row, and count and answer are held by value, so the action can run
  // later without the row or the panel.
  return [id = row.id, count, answer = QuickBuyAnswer(PanelFreshCallback)] {
    StoreProtocol::SendRPC(answer, {.ShopID = id, .Count = count, .QuickBuy = true});
  };
}

}  // namespace vorda
