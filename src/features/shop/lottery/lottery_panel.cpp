/*
 * Connects the gacha screen to its script and carries a draw from the button to the result.
 * DoLottery checks the cost and either offers a way to get the ticket or goes on, after a question
 * for the premium one, to StartDraw. That opens the reveal and gives the script a callback, which
 * runs Send. The answer comes back to ProtocolCallback, which fills the reveal, or to OnRefused,
 * which closes it. The click mask goes up in Send and comes down on refusal, when the reveal
 * closes, or when the answer finds no reveal.
 */
#include "features/shop/lottery/lottery_panel.h"

#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/shop/lottery_configs.h"
#include "engine/object/global.h"
#include "engine/ui/text/text.h"
#include "features/guide/guide_manager.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/panel/painting_panel.h"
#include "features/shop/lottery/lottery_get_panel.h"
#include "net/requests/shop_protocols.h"
#include "player/player_resources.h"
#include "script/binding/lua_table.h"
#include "script/lua_env_manager.h"
#include "script/vorda_lua.h"
#include "ui/dialogs/choice_dialogs.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/entry_bridges.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// The ticket that the shop sells, and the premium ticket, whose draws are confirmed once a day.
constexpr int kShopTicket = 10103;
constexpr int kPremiumTicket = 10102;

// The function is looked up by name on each call and its result is dropped, so this suits
// notifications only.
template <class... Args>
void CallScript(std::string_view function, const Args&... arguments) {
  VordaLua::Globals().GetInPath<LuaFunction>(function).Call(arguments...);
}

}  // namespace

int LotteryPanel::GetLayout() const { return 1200; }

void LotteryPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  GMGO->SetActive(false);
  MarkFullScreen();
  // The script starts last, when the base is ready and the panel is marked as full screen.
  CallScript("LotteryPanelLua.start", Handle<LotteryPanel>(this));
}

void LotteryPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  CallScript("LotteryPanelLua.show", Handle<LotteryPanel>(this));
}

void LotteryPanel::OnShowFromCache() {
  CBBridgePanelBase::OnShowFromCache();
  // The extra word tells the script's show function how the panel came back; OnShow passes none.
  CallScript("LotteryPanelLua.show", Handle<LotteryPanel>(this), std::string("cacheShow"));
}

// In place of the base's, which announces the panel as opened again.
void LotteryPanel::BackShow() {
  // While the reveal exists, the return to this screen is not reported to the script.
  if (CBGameUIManager::Instance()->GetPanel("LotteryGetPanel")) return;
  CallScript("LotteryPanelLua.show", Handle<LotteryPanel>(this), std::string("backShow"));
}

void LotteryPanel::OnHide() {
  // The script hears of the hiding first, while the painting and its panel have not yet been
  // closed from here.
  CallScript("LotteryPanelLua.hide", Handle<LotteryPanel>(this));
  PaintingMgr::SafeClose();
  CBGameUIManager::Instance()->CloseWindow<PaintingPanel>();
  CBBridgePanelBase::OnHide();
}

void LotteryPanel::OnHideFromCache() {
  CallScript("LotteryPanelLua.hide", Handle<LotteryPanel>(this));
  CBBridgePanelBase::OnHideFromCache();
}

void LotteryPanel::onUnActive() {
  CBBridgePanelBase::onUnActive();
  lotteryOffset = 0;
}

void LotteryPanel::OnDispose() {
  CBBridgePanelBase::OnDispose();
  CallScript("LotteryPanelLua.close", Handle<LotteryPanel>(this));
  if (!GuideManager::IsGuideOver()) GuideManager::RaiseTriggerCancel("LotteryActive");
}

void LotteryPanel::OnOneClick() { DoLottery(false); }

void LotteryPanel::OnTenClick() { DoLottery(true); }

void LotteryPanel::DoLottery(bool ten) {
  const LotteryConfig* row = ten ? dataTen : dataOne;
  // The rows come from the script and may still be null. Only the first cost of a row is checked,
  // so a second one would not hold back the draw here.
  if (!row || row->CostList.empty() || !row->CostList.front().item) return;
  const int costItem = row->CostList.front().item->ItemID;
  const int price = row->CostList.front().num;
  // Owning exactly the price is enough. Below it no draw starts, and the kind of ticket decides
  // which way to more of it is offered.
  if (PlayerResources::Instance()->GetItemCount(costItem) < price) {
    if (costItem == kShopTicket) {
      UtilGame::ShowBuyItem(kShopTicket, nullptr, false);
    } else if (costItem == kPremiumTicket) {
      // The price is stored before the window opens, so it is already there when the window
      // starts.
      LuaEnvManager::_->WritePlayerData("QuickBuyLotteryPanel_BtnType", std::to_string(price));
      CBGameUIManager::Instance()->OpenWindow("QuickBuyLotteryPanel", false, -1);
    } else {
      UtilGame::ShowGainWay(costItem);
    }
    return;
  }
  // The row is captured instead of read again from dataOne or dataTen. If the script changes the
  // pool while the question is open, the draw still goes to the row whose cost was checked.
  const Action<> draw = Bind(this, [this, row] { StartDraw(row); });
  if (costItem == kPremiumTicket) {
    DecomposeDialog2::Show(draw, nullptr, ExtentionNorra::ToI18n("LotteryConfirm"), true, "LotteryConfirm");
  } else {
    draw();
  }
}

void LotteryPanel::StartDraw(const LotteryConfig* row) {
  // The reveal opens before anything is sent, and the request waits until the script calls the
  // callback. That is why a refusal has to close a window that is already up.
  const Handle<LotteryGetPanel> reveal = CBGameUIManager::Instance()->OpenWindow<LotteryGetPanel>();
  const Action<> send = Bind(this, [this, row] { Send(row); });
  CallScript("LotteryAnimation.onReady", reveal, send);
}

void LotteryPanel::Send(const LotteryConfig* row) {
  // The mask goes up before the request leaves, so that presses on the covered buttons cannot ask
  // for another draw during the wait.
  DisableClick();
  LotteryProtocol::SendRPC(row->LotteryType, false, false, Bind(this, &LotteryPanel::ProtocolCallback),
                           Bind(this, &LotteryPanel::OnRefused));
}

void LotteryPanel::OnRefused() {
  EnableClick();
  // The reveal was opened for a result that will not come; left up, it would cover the screen with nothing to show.
  CBGameUIManager::Instance()->CloseWindow("LotteryGetPanel");
}

void LotteryPanel::ProtocolCallback(int lotteryType, const Game::LotteryDataList& itemList) {
  const LotteryConfig* row = LotteryConfig::_()->GetData(lotteryType);
  // The test comes first because front() on an empty list is undefined.
  if (!itemList.LotteryDatas.empty()) GMCard->SetValue(std::to_string(itemList.LotteryDatas.front().ItemID));
  const Handle<LotteryGetPanel> reveal = CBGameUIManager::Instance()->GetPanel<LotteryGetPanel>();
  if (PaintingMgr::HasInstance()) PaintingMgr::Instance()->HideDialog(false, false);
  // If the reveal is gone, its closing callback will never run, so the mask has to be lifted here.
  if (!reveal) return EnableClick();
  // The reveal receives two ways back: one starts another single draw, the other lifts the mask
  // when it closes.
  reveal->Init(row, itemList, Bind(this, &LotteryPanel::OnOneClick), Bind(this, &LotteryPanel::OnGetPanelClose));
}

void LotteryPanel::DisableClick() { clickmask->SetActive(true); }

void LotteryPanel::EnableClick() { clickmask->SetActive(false); }

void LotteryPanel::OnGetPanelClose() { EnableClick(); }

// The cost question

void DialogPanelLottery::Show(int cost_num, Action<> onOk, Action<> onCancel) {
  const Handle<DialogPanelLottery> dialog = CBGameUIManager::Instance()->Open<DialogPanelLottery>();
  // If the dialog does not open, both callbacks are dropped and neither runs.
  if (!dialog) return;
  dialog->onOk = std::move(onOk);
  dialog->onCancel = std::move(onCancel);
  dialog->cost->SetText("-" + std::to_string(cost_num));
}

int DialogPanelLottery::GetLayout() const { return 1000; }

void DialogPanelLottery::OnReady() {
  CBBridgePanelBase::OnReady();
  // The handlers read the callbacks at the press, not when they are bound, so Show can set them
  // after opening. An empty callback is skipped and the dialog still closes.
  btnCancel->AddClickEvent(Bind(this, [this] {
    if (onCancel) onCancel();
    Close();
  }));
  btnSubmitSakura->AddClickEvent(Bind(this, [this] {
    if (onOk) onOk();
    Close();
  }));
}

void DialogPanelLottery::ToolText(const std::string& msg) { txtContent->SetText(msg); }

}  // namespace vorda
