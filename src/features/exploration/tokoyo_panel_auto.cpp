// Automatic exploration: a count-down, a step, the point resolved with shorter waits, and the next count-down.
#include <cmath>

#include "assets/pictures.h"
#include "core/visuals/looks.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/items/item_config.h"
#include "engine/object/time.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/exploration/tokoyo_panel.h"
#include "player/player_resources.h"
#include "player/progress/tokoyo_layer_wrap.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

void FloatingTip(const std::string& key) { PopTipsPanel::Show(ExtentionNorra::ToI18n(key), nullptr); }

// Rounds up, so 2.3 seconds left reads as 3 and the text stays at 1 until the time has run out.
std::string CountDownText(float seconds) {
  return ExtentionNorra::_ToI18nFormate("TokoyoAutoCD", static_cast<int>(std::ceil(seconds)));
}

void SetUsable(Handle<CBBridgeButton> button, bool usable) {
  ExtentionNorra::SetUIGrey(button->Source()->GetTransform(), !usable);
  button->GetButton()->SetInteractable(usable);
}

}  // namespace

void TokoyoPanel::RefreshAuto() {
  const std::shared_ptr<Item> charm = GlobalDesignConfig::TokoyoAutoItem;
  // Below one met condition the button is only greyed here, not made untouchable, so a tap can
  // still reach OnAuto, which answers with the lock tip.
  if (Layer()->meetCount < 1) {
    ExtentionNorra::SetUIGrey(btnAuto->Source()->GetTransform(), true);
  } else {
    RefrshAutoGrey();
  }
  if (const ItemConfig* row = ItemConfig::_()->GetData(charm->ItemID)) UtilGame::ShowImage(imgAutoIcon, row->Icon);
  txtAutoCount->SetText(std::to_string(charm->Count));
}

// Both buttons follow the one IsTokoyoAuto flag, so a caller must set the flag before calling
// this.
void TokoyoPanel::RefrshAutoGrey() {
  const bool usable = !PlayerResources::Instance()->IsTokoyoAuto;
  SetUsable(btnAuto, usable);
  SetUsable(btnExplore, usable);
}

void TokoyoPanel::OnAuto() {
  if (Layer()->meetCount < 1) return FloatingTip("TokoyoLayerLock");
  if (!CanAuto(true)) return;
  PlayerResources::Instance()->IsTokoyoAuto = true;
  RefrshAutoGrey();
  StartAuto();
}

// The item is checked first, and its dialog stands in for whatever CanExplore would have shown.
// ContinueAuto passes false to test without any message.
bool TokoyoPanel::CanAuto(bool isShowTips) {
  if (GlobalDesignConfig::TokoyoAutoItem->MeetNeed()) return CanExplore(isShowTips);
  if (isShowTips) ShowAutoItemDialog();
  return false;
}

void TokoyoPanel::ShowAutoItemDialog() {
  DialogPanel::Show(ExtentionNorra::ToI18n("TokoyoAutoItemNotEnoughDes"), &TokoyoPanel::GetAutoItem, nullptr);
}

void TokoyoPanel::GetAutoItem() { CBGameUIManager::Instance()->OpenWindow("TokoyoTowerPanel", "", true, true); }

void TokoyoPanel::StartAuto() {
  btnAutoMask->Source()->SetActive(true);
  SetActiveUpdate(true);
  autoCD = kAutoSeconds;
  txtAutoCD->SetText(CountDownText(autoCD));
  rtfmAutoCD->SetActive(true);
}

void TokoyoPanel::onUpdate() {
  CBBridgePanelBase::onUpdate();
  // The test comes before the subtraction, so the step is requested on the update after the one
  // that used up the time. Updates are turned off before CallRPC, so one count-down asks for one
  // step.
  if (autoCD <= 0) {
    btnAutoMask->Source()->SetActive(false);
    SetActiveUpdate(false);
    rtfmAutoCD->SetActive(false);
    CallRPC(true);
    return;
  }
  txtAutoCD->SetText(CountDownText(autoCD));
  autoCD -= engine::Time::Delta();
}

// Stops the count-down and gives the buttons back. ContinueAuto and AfterUnlockNew end here too,
// so the cancel tip also appears when the run stops without a tap on the mask.
void TokoyoPanel::OnAutoMask() {
  SetActiveUpdate(false);
  PlayerResources::Instance()->IsTokoyoAuto = false;
  RefrshAutoGrey();
  FloatingTip("TokoyoAutoCancel");
  btnAutoMask->Source()->SetActive(false);
  rtfmAutoCD->SetActive(false);
}

void TokoyoPanel::ContinueAuto() {
  if (CanAuto(false)) return StartAuto();
  OnAutoMask();
}

}  // namespace vorda
