// The purchase of a slot's companion place, with its not-enough panel; and the binding of the chooser's controls.
#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "design/framework/locale/to_i18n.h"
#include "design/home/gaiden_configs.h"
#include "design/items/item_config.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"
#include "features/dispatch/detail/dispatch_parts.h"
#include "features/dispatch/princess_daily_panel.h"
#include "net/requests/side_story_protocols.h"
#include "player/player_resources.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using dispatch::Part;
using dispatch::SetText;

/// What the purchase panel shows in its holder.
constexpr int kShownItem = 903;
/// Where the shop sells what the places are bought with.
constexpr int kPassShop = 5;
constexpr int kPassShopPage = 501;

}  // namespace

// Meant to run once per panel: OnTap replaces what a button had, but the toggle and scroll
// listeners are added, so a second run would make them fire twice.
void PrincessDailyPanel::Regbestbuy() {
  dispatch::OnTap(bestbuy, "btnbestbuyClose", Bind(this, &PrincessDailyPanel::Closebestbuy));
  dispatch::OnTap(bestbuy, "Panel/cancel", Bind(this, &PrincessDailyPanel::Closebestbuy));
  // Its close button, which the back key presses: unbound, the key would leave the offer standing over the board.
  dispatch::OnTap(bestbuy, "Panel/btnClose", Bind(this, &PrincessDailyPanel::Closebestbuy));
  dispatch::OnTap(bestbuy, "Panel/buy", Bind(this, &PrincessDailyPanel::OnBuy));
  for (const Handle<Transform> option : timegroup->Children()) {
    // Children without a toggle are passed over, so the group may hold decoration too.
    if (const Handle<engine::Toggle> toggle = option->GetComponent<engine::Toggle>()) {
      toggle->onValueChanged.Add(Bind(this, &PrincessDailyPanel::TimegrouponValueChanged));
    }
  }
  bestbuyselectdone->AddClickEvent(Bind(this, &PrincessDailyPanel::DoneGaidenSD));
  if (const auto scroll = xuanrengridCard->Source()->GetComponent<engine::ScrollView>()) {
    scroll->onValueChanged.Add(Bind(this, &PrincessDailyPanel::OnScroll));
  }
}

void PrincessDailyPanel::Openbestbuy(int pos) {
  // Kept with the price row for OnBuy, which takes no arguments. The position is the companion's,
  // with the offset already added by the cell.
  _bestbuypos = pos;
  bestbuy->SetActive(true);
  _bestbuyposfcc = HonjinGaidenPosUnlockConfig::_()->GetData(pos);
  const Handle<GameObject> holder = Part(bestbuy, "Panel/itemRoot");
  // The item is built at the first opening; later ones find it there, where building again would
  // pile up copies.
  if (holder && holder->GetTransform()->ChildCount() == 0) {
    UtilGame::CreateItem(holder->GetTransform().As<RectTransform>(), kShownItem, 0);
  }
  SetText(bestbuy, "Panel/title", ToI18n("Gaiden_Buy_Title"));
  SetText(bestbuy, "Panel/txtItemPrice", ToI18n("Gaiden_Buy_Des"));
  const HonjinGaidenPosUnlockConfig* price = _bestbuyposfcc;
  // Without a price row the panel stays open with its texts, and OnBuy does nothing.
  if (!price) return;
  if (const ItemConfig* paid = ItemConfig::_()->GetData(price->NeedItemID)) {
    UtilGame::ShowImage(dispatch::ImageAt(bestbuy, "Panel/buy/item"), paid->Icon);
  }
  dispatch::Show(bestbuy, "Panel/buy/Image", !price->Onsale.empty());
  if (!price->Onsale.empty()) UtilGame::ShowImage(dispatch::ImageAt(bestbuy, "Panel/buy/Image"), price->Onsale);
  SetText(bestbuy, "Panel/buy/value", std::to_string(price->NeedItemCnt));
  // An OriginItemCnt of 0 means no former price and hides all three parts; 300 shows them with
  // "300".
  const bool formerPrice = price->OriginItemCnt >= 1;
  for (const char* part : {"Panel/buy/txtStrikethrough", "Panel/buy/txtItemOrinTitle", "Panel/buy/txtItemOrinPrice"}) {
    dispatch::Show(bestbuy, part, formerPrice);
  }
  if (formerPrice) SetText(bestbuy, "Panel/buy/txtItemOrinPrice", std::to_string(price->OriginItemCnt));
}

void PrincessDailyPanel::OnBuy() {
  const HonjinGaidenPosUnlockConfig* price = _bestbuyposfcc;
  if (!price) return;
  // Owning exactly the price is enough: with a price of 10, 9 leads to the not-enough panel and 10
  // to the confirmation.
  if (PlayerResources::Instance()->GetItemCount(price->NeedItemID) < price->NeedItemCnt) {
    OpenGoumaiConfig(_bestbuypos);
    return;
  }
  // Copied because opening the offer for another place changes the field while the confirmation is
  // still waiting.
  const int pos = _bestbuypos;
  UtilGame::ReconfirmBuy(price->NeedItemID, price->NeedItemCnt, Bind(this, [this, pos] {
                           HonjinGaidenUnlockProtocol::StartUnlock(pos, Bind(this, &PrincessDailyPanel::buycallback));
                         }));
}

void PrincessDailyPanel::OpenGoumaiConfig(int pos) {
  goumai->SetActive(true);
  const HonjinGaidenPosUnlockConfig* price = HonjinGaidenPosUnlockConfig::_()->GetData(pos);
  // A position without a price row counts as owning none.
  const int owned = price ? PlayerResources::Instance()->GetItemCount(price->NeedItemID) : 0;
  SetText(goumai, "Panel/value",
          ToI18n("_txt_PrincessDailyPanel_txtItemPrice_(1)") + _ToI18nFormate("Gaiden_Count", owned));
  // Bound at each opening, which does not add up because OnTap clears the button first.
  dispatch::OnTap(goumai, "Panel/buy", Bind(this, [this] {
                    UtilGame::GoToShop(kPassShop, kPassShopPage, "", 0);
                    // Hides this panel alone; the offer that led here is not closed by this
                    // action.
                    goumai->SetActive(false);
                  }));
  // Its close button, which the back key presses, leaves it as its cancel does: unbound, the key would leave the
  // pass offer standing over the board.
  for (const char* way : {"Panel/cancel", "Panel/btnClose"}) {
    dispatch::OnTap(goumai, way, Bind(this, [this] { goumai->SetActive(false); }));
  }
}

void PrincessDailyPanel::Closebestbuy() { bestbuy->SetActive(false); }

void PrincessDailyPanel::buycallback(bool suc) {
  // A failed purchase leaves the offer open, with its position and price kept, so the player can
  // try again.
  if (suc) Closebestbuy();
}

}  // namespace vorda
