/*
 * Shows the items handed in by the opener and collects them with one request. The opener stores
 * the list and its callback in statics before the window opens, since OnReady() fills the grid
 * from them through FreshAct(). Confirming sends the request, and its reply ends in OnClose(), as
 * the close button does. OnClose() hands out the callback if it is still held, clears the list and
 * goes back.
 */
#include "features/spa/reward_item_panel.h"

#include <algorithm>

#include "core/util/ordering.h"
#include "engine/object/global.h"
#include "net/requests/spa_protocols.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

void RewardItemPanel::ActView::OnReady() {
  GridItem::OnReady();
  selectComponent = selectItem;
  btn->AddClickEvent(Bind(this, &ActView::click));
}

void RewardItemPanel::ActView::click() {
  parentPanel->onClick(this);
  Click();
}

void RewardItemPanel::ActView::OnData() {
  GridItem::OnData();
  if (HasData()) UtilGame::CreateItem(ItemView, data.Itemid, data.Num, false);
}

void RewardItemPanel::OpenRewardItemPanel(const std::vector<Game::HangDoveOPItem>& list, Action<bool> isget) {
  engine::ForgetAtReset<_isget>();
  _list = list;
  _isget = std::move(isget);
  CBGameUIManager::Instance()->OpenWindow<RewardItemPanel>(false, true);
}

void RewardItemPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  BtnClose->AddClickEvent(Bind(this, &RewardItemPanel::OnClose));
  BtnConfim->AddClickEvent(Bind(this, &RewardItemPanel::OnConfim));
  gridSelectItem->autoSelect = false;
  FreshAct();
}

void RewardItemPanel::FreshAct() {
  std::vector<ActData> shown;
  // Filled again on top of the last fill, the reward popup would show every item twice.
  itemList.clear();
  for (const Game::HangDoveOPItem& item : _list) {
    shown.push_back({.Itemid = item.ItemId, .Num = item.ItemCnt});
    itemList.push_back(std::make_shared<Item>(item.ItemId, item.ItemCnt));
  }
  SortSafely(shown, [](const ActData& x, const ActData& y) { return x.CompareTo(y) < 0; });
  gridSelectItem->SetData(shown, 0);
}

void RewardItemPanel::onClick(Handle<ActView> view) {
  if (!view->HasData()) return;
  m_acData = view->Data();
  // Off since OnReady(). ActView::click() calls this before Click(), so the flag is already on
  // when the grid handles the first tap.
  gridSelectItem->autoSelect = true;
}

void RewardItemPanel::OnConfim() {
  ShowerGelRewardProtocol::SendRPC(Bind(this, [this](Command&, ErrCode result) {
    if (result == ErrCode::SUCCESS) {
      RewardPanel::ShowReward(itemList);
      // The exchange empties `_isget` before the call, so the OnClose() below finds nothing left
      // to call and the opener is not told twice.
      if (const Action<bool> told = std::exchange(_isget, nullptr)) told(true);
    }
    OnClose();
  }));
}

void RewardItemPanel::OnClose() {
  if (const Action<bool> told = std::exchange(_isget, nullptr)) told(true);
  _list.clear();
  Back();
}

}  // namespace vorda
