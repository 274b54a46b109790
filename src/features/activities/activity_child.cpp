/*
 * Binds activity pages to an activity, draws its first display row and leads the player on to its
 * target. SetOperationID clears the drawn state and runs the OnSetOperationID hook, which in the
 * usual page binds the go-to button and calls Refresh. Refresh also runs on each show and
 * activation, but _initImage lets it draw once per binding. The button handlers look up their data
 * when clicked, so they follow the page to its next activity.
 */
#include "features/activities/activity_child.h"

#include <utility>

#include "assets/pictures.h"
#include "design/activities/operation_config.h"
#include "design/activities/operation_show_config.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/ui/canvas/image.h"
#include "features/activities/activity_panel.h"
#include "player/activities/activity_helper.h"
#include "script/vorda_lua.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/navigation.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/help/help_info.h"

namespace vorda {
namespace {

constexpr int kBaseLayout = 1100;
constexpr int kChildLayout = 7;
constexpr int kGachaActivity = 2;

}  // namespace

// ActivityBaseChild

void ActivityBaseChild::SetOperationID(int value) {
  if (value == _OperationID) return;
  // Stored before the hook runs, since overrides read OperationID() to find their rows and jumps.
  _OperationID = value;
  // A page shared by two activities draws each one's own rows.
  _initImage = false;
  _showConf = nullptr;
  OnSetOperationID();
}

Handle<ActivityPanel> ActivityBaseChild::parentPanel() {
  // A panel that is not found is looked up again at the next call; one that is found is kept.
  if (!_parentPanel) _parentPanel = CBGameUIManager::Instance()->GetPanel<ActivityPanel>();
  return _parentPanel;
}

void ActivityBaseChild::SetAcivityParent(Handle<RectTransform> parent) { GetRectTransform()->SetParent(parent, false); }

void ActivityBaseChild::GoToJump(int operationID, int jumpID, bool gachaAware) {
  const OperationConfig* activity = OperationConfig::_()->GetData(operationID);
  // A closed activity leaves the screen open and shows its lock text, if it has a configuration.
  if (!ActivityHelper::IsActivityOpen(operationID)) {
    if (activity) TipsToolPanel::Show(activity->LockTips, -1);
    return;
  }
  CBGameUIManager::Instance()->CloseWindow("ActivityPanel");
  // Here the first entry of the jump list is used and jumpID is ignored.
  if (gachaAware && activity->OType == kGachaActivity) {
    VordaLua::Globals().GetInPath<LuaFunction>("util.gotoLottery").Call(activity->JumpList.front());
  } else {
    UtilGame::GoToPanel(jumpID);
  }
}

void ActivityBaseChild::OnSetOperationID() {}

int ActivityBaseChild::GetLayout() const { return kBaseLayout; }

// ActivityChild

void ActivityChild::OnReady() {
  ActivityBaseChild::OnReady();
  btnHelp->UnRegisterEvent(CBEventView::CLICK);
  // Bound once for the life of the page: the row is read at the click, and without a row the click
  // does nothing.
  btnHelp->AddClickEvent(Bind(this, [this] {
    if (_showConf) HelpInfoPanel::Show(ToI18n(_showConf->Tips), nullptr);
  }));
}

void ActivityChild::OnShow() {
  ActivityBaseChild::OnShow();
  Refresh();
}

void ActivityChild::onActive() {
  ActivityBaseChild::onActive();
  Refresh();
}

int ActivityChild::GetLayout() const { return kChildLayout; }

void ActivityChild::OnSetOperationID() {
  ActivityBaseChild::OnSetOperationID();
  const OperationConfig* activity = OperationConfig::_()->GetData(OperationID());
  const bool leads = activity && !activity->JumpList.empty();
  // Without a way onwards the button stays as the template has it, but a page shared with an activity that leads
  // somewhere keeps no way there for one that does not: its click reads the jumps of the activity shown now.
  if (leads || std::exchange(_gotoBound, false)) btnGoto->Source()->SetActive(leads);
  if (leads) {
    _gotoBound = true;
    // This runs for every binding that leads somewhere, so the former handler goes first;
    // otherwise handlers would pile up on a shared page.
    btnGoto->UnRegisterEvent(CBEventView::CLICK);
    btnGoto->AddClickEvent(Bind(this, [this] {
      const OperationConfig* shown = OperationConfig::_()->GetData(OperationID());
      if (shown) GoToJump(OperationID(), shown->JumpList.front(), true);
    }));
  }
  // The call is virtual, so a derived page draws its own content here, with the new ID already in
  // place.
  Refresh();
}

void ActivityChild::Refresh() {
  // IDs below 1 count as unbound and leave the flag clear, so a later binding still draws.
  if (_initImage || OperationID() < 1) return;
  // Set before the lookup: an activity without rows is not looked up again on each show, only
  // after another binding.
  _initImage = true;
  const std::vector<OperationShowConfig*> rows =
      OperationShowConfig::GetOperationShowConfig(OperationID()).value_or(std::vector<OperationShowConfig*>{});
  if (rows.empty()) return;
  _showConf = rows.front();
  if (btnHelp) btnHelp->Source()->SetActive(!_showConf->Tips.empty());
  if (!_showConf->ImagePath.empty()) {
    const Handle<engine::Sprite> picture = UtilGame::LoadAtlasSprite(BgImage, _showConf->ImagePath);
    BgImage->SetSprite(picture);
    // Hides the image object when no sprite was loaded, and shows it again when a later activity
    // has one.
    BgImage->GetGameObject()->SetActive(picture != nullptr);
  }
}

}  // namespace vorda
