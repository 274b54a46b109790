/*
 * Lists the heroines' bathrobes and runs the purchase dialog opened from a cell. A cell hands
 * itself to TryBuy, which remembers its entry in selectData and fills the dialog; RefreshDialog
 * then offers either the purchase or the way to the shop, depending on what the player owns. A
 * successful purchase shows a tip, whose callback closes the dialog and rebuilds the list.
 */
#include "features/spa/bathrobe_panel.h"

#include "assets/pictures.h"
#include "core/text/text.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "net/requests/spa_protocols.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

enum Status { kToBuy = 1, kLocked = 2, kBought = 3 };

// An entry may lack a cost item or its config; the dialog's texts are then formatted with an empty
// name.
std::string CostName(const HeroBathrobe& entry) {
  return entry.costItem && entry.costItem->Config ? entry.costItem->Config->Name() : "";
}

}  // namespace

// The cells.

void BathrobePanel::BathrobeView::OnReady() {
  GridItem::OnReady();
  btnBuy->AddClickEvent(Bind(this, [this] {
    if (parentPanel) parentPanel->TryBuy(this);
  }));
}

void BathrobePanel::BathrobeView::OnData() {
  GridItem::OnData();
  if (!HasData() || !data) return;
  const HeroConfig& heroine = *data->config;
  UtilGame::ShowImage(imgIcon, heroine.bathrobeRes);
  UtilGame::ShowImage(imgCost, data->costItem && data->costItem->Config ? data->costItem->Config->Icon : "");
  txtCost->SetText(std::to_string(heroine.costItemCount));
  txtName->SetText(heroine.HeroName);
}

void BathrobePanel::BathrobeView::OnRefresh() {
  if (!data) return;
  // A locked entry keeps its buy button: status 2 shows the lock and the button, status 3 only the
  // bought mark.
  rtfmLock->GetGameObject()->SetActive(data->status == kLocked);
  btnBuy->SetActive(data->status != kBought);
  imgBought->GetGameObject()->SetActive(data->status == kBought);
}

// The panel.

void BathrobePanel::OnReady() {
  CBBridgePanelBase::OnReady();
  // A full screen of the kit is left by its back button; without it the player could not leave the list.
  btnBack->AddClickEvent(Bind(this, [this] { Back(); }));
  btnOk->AddClickEvent(Bind(this, &BathrobePanel::Buy));
  btnGoShop->AddClickEvent(Bind(this, &BathrobePanel::GoShop));
  btnCancel->AddClickEvent(Bind(this, &BathrobePanel::HideDialog));
  btnBlank->AddClickEvent(Bind(this, &BathrobePanel::HideDialog));
}

void BathrobePanel::OnShow() {
  CBBridgePanelBase::OnShow();
  RefreshList();
}

void BathrobePanel::OnUnlock() { RefreshDialog(); }

void BathrobePanel::BackShow() { RefreshDialog(); }

void BathrobePanel::RefreshList() { gridBathrobe->SetData(HeroConfig::_()->BathrobeList(), 0); }

void BathrobePanel::TryBuy(Handle<BathrobeView> view) {
  if (!view || !view->Data()) return;
  selectData = view->Data();
  // The icons are copied from the tapped cell's image, so the dialog shows the same sprite without
  // looking it up again.
  imgIconTips1->SetSprite(view->imgCost->GetSprite());
  imgIconTips2->SetSprite(view->imgCost->GetSprite());
  txtCostTips->SetText(ExtentionNorra::ParseNewline(
      _ToI18nFormate("BathrobeCostTips", CostName(*selectData), selectData->config->costItemCount)));
  // Runs before the dialog appears, so it opens with the right count and button.
  RefreshDialog();
  rtfmDialog->GetGameObject()->SetActive(true);
}

// Also called from OnUnlock and BackShow, when nothing may have been chosen yet, hence the early
// return. It doesn't open the dialog, and it reads the owned count anew each time, so a change
// made elsewhere shows up.
void BathrobePanel::RefreshDialog() {
  if (!selectData) return;
  const int owned = selectData->costItem ? selectData->costItem->Own() : 0;
  txtnOwnTips->SetText(ExtentionNorra::ParseNewline(_ToI18nFormate("BathrobeOwnTips", CostName(*selectData), owned)));
  // Exactly one of the two buttons is active. An entry without a cost item counts as not
  // affordable, so btnOk stays hidden.
  const bool enough = selectData->costItem && selectData->costItem->MeetNeed();
  btnGoShop->SetActive(!enough);
  btnOk->SetActive(enough);
}

void BathrobePanel::HideDialog() { rtfmDialog->GetGameObject()->SetActive(false); }

void BathrobePanel::Buy() {
  if (!selectData) return;
  // The request names the heroine, not the item. The dialog stays up until the tip's callback
  // runs, and only then is the list fetched again with the new state.
  BathrobeBuyProtocol::SendRPC(Bind(this,
                                    [this] {
                                      PopTipsPanel::Show(ExtentionNorra::ToI18n("BathrobeBuySuccess"),
                                                         Bind(this, [this] {
                                                           HideDialog();
                                                           RefreshList();
                                                         }));
                                    }),
                               selectData->config->HeroID);
}

void BathrobePanel::GoShop() {
  if (selectData && selectData->costItem) UtilGame::GoToShop(selectData->costItem->ItemID, "BathrobePanel");
}

}  // namespace vorda
