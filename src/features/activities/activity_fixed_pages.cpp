#include "features/activities/activity_fixed_pages.h"

#include <array>
#include <utility>

#include "assets/pictures.h"
#include "design/activities/operation_config.h"
#include "design/activities/operation_show_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/activities/activity_page_view.h"
#include "features/ports.h"
#include "player/activities/activity_helper.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/help/help_info.h"

namespace vorda {
namespace {

constexpr int kPictures = 3;
constexpr char kWeeklyHelp[] = "btnWeeklyHelp";

void Rebind(Handle<CBBridgeButton> button, Action<> action) {
  button->UnRegisterEvent(CBEventView::CLICK);
  button->AddClickEvent(std::move(action));
}

/// Dots for every row, a picture for each of the first three, and the first row with a help text, if any.
const OperationShowConfig* DrawStrip(int operationID, const std::array<Handle<engine::Image>, kPictures>& pictures,
                                     Handle<ActivityDotIndicator> dots, Handle<ActivityPageView> strip) {
  const std::vector<OperationShowConfig*> rows =
      OperationShowConfig::GetOperationShowConfig(operationID).value_or(std::vector<OperationShowConfig*>{});
  if (rows.empty()) return nullptr;
  dots->SetCount(static_cast<int>(rows.size()));
  dots->SetIndexSelectd(0);
  strip->pageTo(0);
  const OperationShowConfig* help = nullptr;
  for (int i = 0; i < std::ssize(rows); ++i) {
    if (!help && !rows[i]->Tips.empty()) help = rows[i];
    if (i < kPictures && !rows[i]->ImagePath.empty()) {
      pictures[i]->SetSprite(UtilGame::LoadAtlasSprite(pictures[i], rows[i]->ImagePath));
    }
  }
  return help;
}

}  // namespace

// ActivityRewardCell

void ActivityRewardCell::OnData(const std::shared_ptr<Item>& item) {
  GridViewItem::OnData(item);
  if (!HasData()) return;
  num->SetText(std::to_string(item->Count));
  itemList->Fresh(item.get(), false);
}

// ActivityItemPanelTmp

void ActivityItemPanelTmp::OnReady() {
  ActivityChild::OnReady();
  for (const Handle<CBBridgeButton> help : {btnHelp1, btnHelp2, btnHelp3}) {
    help->AddClickEvent([] { HelpInfoPanel::ShowHelp(kWeeklyHelp, nullptr); });
  }
  // The page stays open beneath, to come back to.
  btnGoto12->AddClickEvent(Bind(this, [this] { GotoPanel("WeaponPanel", false); }));
  btnGoto21->AddClickEvent([] {});
  btnGoto22->AddClickEvent([] {});
  ScrollView->OnPageChanged = Bind(this, &ActivityItemPanelTmp::OnPageChangedCallback);
}

void ActivityItemPanelTmp::OnPageChangedCallback(int index) { Points->SetIndexSelectd(index); }

void ActivityItemPanelTmp::OnSetOperationID() {
  // Each activity brings its own pictures: a page drawn once in its life would show the first activity's pictures and
  // rewards for every activity that shares it.
  m_initImage = false;
  ActivityChild::OnSetOperationID();
  RefreshImage();
}

void ActivityItemPanelTmp::OnShow() {
  ActivityChild::OnShow();
  RefreshImage();
}

void ActivityItemPanelTmp::onActive() {
  ActivityChild::onActive();
  RefreshImage();
  ScrollView->pageTo(0);
}

void ActivityItemPanelTmp::OnHide() { ActivityChild::OnHide(); }

void ActivityItemPanelTmp::onUnActive() { ActivityChild::onUnActive(); }

void ActivityItemPanelTmp::OnDispose() { ActivityChild::OnDispose(); }

int ActivityItemPanelTmp::GetLayout() const { return ActivityChild::GetLayout(); }

void ActivityItemPanelTmp::RefreshImage() {
  if (m_initImage || OperationID() < 1) return;
  m_initImage = true;
  const std::vector<OperationShowConfig*> rows =
      OperationShowConfig::GetOperationShowConfig(OperationID()).value_or(std::vector<OperationShowConfig*>{});
  if (rows.size() < kPictures) return;
  Points->SetCount(static_cast<int>(rows.size()));
  Points->SetIndexSelectd(0);
  ScrollView->pageTo(0);
  UtilGame::ShowImage(BgImage1, rows[0]->ImagePath);
  gridDay1->SetData(rows[0]->Items, 0);
  UtilGame::ShowImage(BgImage2, rows[1]->ImagePath);
  UtilGame::ShowImage(BgImage3, rows[2]->ImagePath);
  gridDay3->SetData(rows[2]->Items, 0);
}

// ActivityStripOp

bool ActivityStripOp::DrawStripOnce() {
  if (_initImage || OperationID() < 1) return false;
  _initImage = true;
  _showConf = DrawStrip(OperationID(), {BgImage1, BgImage2, BgImage3}, Points, ScrollView);
  // Without a help row the button keeps its state, the template's at first; the help of an activity before is no
  // longer this page's to show.
  if (btnHelp && (_showConf || m_helpShown)) btnHelp->Source()->SetActive(_showConf != nullptr);
  m_helpShown = _showConf != nullptr;
  return true;
}

// ActivityHiddenTreasureOp

void ActivityHiddenTreasureOp::OnReady() {
  ActivityChild::OnReady();
  ScrollView->OnPageChanged = Bind(this, &ActivityHiddenTreasureOp::OnPageChangedCallback);
}

void ActivityHiddenTreasureOp::OnPageChangedCallback(int index) { Points->SetIndexSelectd(index); }

void ActivityHiddenTreasureOp::onActive() {
  ActivityChild::onActive();
  ScrollView->pageTo(0);
}

void ActivityHiddenTreasureOp::OnSetOperationID() { ActivityChild::OnSetOperationID(); }

void ActivityHiddenTreasureOp::Refresh() { DrawStripOnce(); }

// ActivityExtraDailyTaskOp

void ActivityExtraDailyTaskOp::Refresh() {
  ActivityChild::Refresh();
  const bool hasItems = _showConf && !_showConf->ItemIDs.empty();
  gridDay->Source()->SetActive(hasItems);
  if (hasItems) gridDay->SetData(_showConf->Items, 0);
}

// ActivityFudai

void ActivityFudai::Refresh() {
  ActivityChild::Refresh();
  if (!OperationConfig::_()->GetData(OperationID())) return;
  btnGoto_1->Source()->SetActive(true);
  Rebind(btnGoto_1, Bind(this, [this] {
           const OperationConfig* activity = OperationConfig::_()->GetData(OperationID());
           if (!ActivityHelper::IsActivityOpen(OperationID())) {
             if (activity) TipsToolPanel::Show(activity->LockTips, -1);
             return;
           }
           CBGameUIManager::Instance()->CloseWindow("ActivityPanel");
           // The fortune bag's own pool is the gacha's fourth page.
           engine::Global<ModePorts>().openGachaPage(3);
         }));
}

// ActivityEventPvpOp

void ActivityEventPvpOp::OnReady() {
  ActivityChild::OnReady();
  ScrollView->OnPageChanged = Bind(this, &ActivityEventPvpOp::OnPageChangedCallback);
}

void ActivityEventPvpOp::OnPageChangedCallback(int index) { Points->SetIndexSelectd(index); }

void ActivityEventPvpOp::onActive() {
  ActivityChild::onActive();
  ScrollView->pageTo(0);
}

void ActivityEventPvpOp::OnSetOperationID() { ActivityChild::OnSetOperationID(); }

void ActivityEventPvpOp::Refresh() {
  if (!DrawStripOnce()) return;
  // An activity without display rows offers no further ways.
  const bool drawn = OperationShowConfig::GetOperationShowConfig(OperationID()).has_value();
  const OperationConfig* activity = OperationConfig::_()->GetData(OperationID());
  const Handle<CBBridgeButton> buttons[] = {btnGoto1, btnGoto2};
  // The second and third jumps; a button that an activity does not call for stays as the template has it. A page
  // bound again to another activity hides the ways of the one before: shown, they would lead to that activity's
  // screens.
  for (int i = 0; i < 2; ++i) {
    const bool leads = drawn && activity && i + 1 < std::ssize(activity->JumpList);
    if (leads || std::exchange(m_furtherShown[i], false)) buttons[i]->Source()->SetActive(leads);
    if (!leads) continue;
    m_furtherShown[i] = true;
    const int jumpID = activity->JumpList[i + 1];
    Rebind(buttons[i], Bind(this, [this, jumpID] { GoToJump(OperationID(), jumpID, false); }));
  }
}

}  // namespace vorda
