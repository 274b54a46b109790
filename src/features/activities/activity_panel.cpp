/*
 * Fills a grid with the running activities and swaps the page beside it. ShowList builds the list
 * and picks the entry; a click in the grid leads to ShowChildActivity, which switches the current
 * page off, finds or opens the next, binds it to the activity and switches it on. Pages are cached
 * by activity id until OnDispose closes them.
 */
#include "features/activities/activity_panel.h"

#include <algorithm>

#include "core/text/text.h"
#include "core/util/queries.h"
#include "design/activities/operation_config.h"
#include "design/activities/operation_show_config.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "features/activities/activity_child.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/scripted/cb_lua_panel.h"

namespace vorda {
namespace {

constexpr int kLayout = 3;

/// The running activities that the screen lists, in their order.
std::vector<std::shared_ptr<Activity>> ListedActivities() {
  std::vector<std::shared_ptr<Activity>> list;
  for (const int id : OperationShowConfig::GetValidOperation()) list.push_back(std::make_shared<Activity>(id));
  return list;
}

}  // namespace

void ActivityPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  if (const auto bind = VordaLua::Globals().GetInPath<LuaFunction>("util.addTopBtnClick")) {
    bind.Call(btnClose, Action<>(Bind(this, &ActivityPanel::ClosePanel)), PanelName());
  }
  gridActivity->OnClick = Bind(this, &ActivityPanel::OnClick);
}

void ActivityPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  // Unless an entry has the id 0, the search finds nothing and the index stays at the first.
  ShowList(0);
}

void ActivityPanel::JumpOpration(int id) { ShowList(id); }

/// Selects the last entry of that activity, or else the first, which shows its page.
void ActivityPanel::ShowList(int operationID) {
  const std::vector<std::shared_ptr<Activity>> list = ListedActivities();
  int index = 0;
  for (int i = 0; i < std::ssize(list); ++i) {
    if (list[i]->OperationID == operationID) index = i;
  }
  gridActivity->SetData(list, index);
}

void ActivityPanel::OnClick(Handle<ActivityView> cell) {
  const std::shared_ptr<Activity> activity = cell->Data();
  ShowChildActivity(activity->OperationID);
  if (activity->config) activity->config->OnSlectActivity();
  // Comes after OnSlectActivity, so that the grid and the hub refresh from the state it leaves.
  UpdateSelect();
}

void ActivityPanel::UpdateSelect() {
  gridActivity->RefreshSelect();
  if (const Handle<CBLuaPanel> hub = CBGameUIManager::Instance()->GetLuaPanel("HonJinPanel")) {
    hub->ExcAction("RefreshActivity");
  }
}

// The old page is let go before the lookup, so an activity without a display row, or whose panel
// does not open, leaves no page current.
Handle<ActivityBaseChild> ActivityPanel::ShowChildActivity(int operationID) {
  if (m_curActivityChild) m_curActivityChild->UnActive();
  m_curActivityChild = nullptr;
  Handle<ActivityBaseChild> page = _Get(m_dicActivityChilds, operationID);
  if (page) {
    // A cached page is bound again, since another activity that names the same panel may have
    // taken it in between.
    page->SetOperationID(operationID);
  } else {
    const std::vector<OperationShowConfig*> rows =
        OperationShowConfig::GetOperationShowConfig(operationID).value_or(std::vector<OperationShowConfig*>{});
    if (rows.empty()) return nullptr;
    const std::string& name = rows.front()->PanelName;
    const Handle<CBGameUIManager> manager = CBGameUIManager::Instance();
    // A panel already open under that name is taken before a new one is opened. This is how two
    // activities come to share a page, with a map entry for each id.
    page = manager->GetPanel(name).As<ActivityBaseChild>();
    if (!page) page = manager->OpenWindow(name, false, false, nullptr, false, -1, PanelName()).As<ActivityBaseChild>();
    if (!page) return nullptr;
    page->SetOperationID(operationID);
    page->SetAcivityParent(child);
    m_dicActivityChilds[operationID] = page;
  }
  RefreshDateTime(operationID);
  page->Active();
  m_curActivityChild = page;
  // Has to follow the parenting, because it looks for canvases under `child`.
  FixCloseLayer();
  return page;
}

// The text comes from the activity and the leave to show it from its first display row; if either
// is lacking, the whole date block hides.
void ActivityPanel::RefreshDateTime(int operationID) {
  const OperationConfig* activity = OperationConfig::_()->GetData(operationID);
  const std::vector<OperationShowConfig*> rows =
      OperationShowConfig::GetOperationShowConfig(operationID).value_or(std::vector<OperationShowConfig*>{});
  const bool shown = activity && !rows.empty() && !activity->ShowTime.empty() && rows.front()->HasDateTime;
  dateTime->GetGameObject()->SetActive(shown);
  if (shown) txtDateTime->SetText(activity->ShowTime);
}

void ActivityPanel::FixCloseLayer() {
  // Canvases at 5 and 12 put the button at 13; with none above 0 it gets 1.
  int highest = 0;
  for (const Handle<engine::Canvas> canvas : child->GetGameObject()->GetComponentsInChildren<engine::Canvas>(true)) {
    highest = std::max(highest, canvas->SortingOrder());
  }
  if (const Handle<engine::Canvas> own = btnClose->Source()->GetComponent<engine::Canvas>()) {
    own->SetSortingOrder(highest + 1);
  }
}

void ActivityPanel::ClosePanel() {
  Close();
  // Reading the flag also clears it, so one automatic opening carries the pop-ups on once.
  if (std::exchange(IS_AUTO_TRIGGER, false)) PlayerResources::Instance()->HonJinShow();
}

void ActivityPanel::OnDispose() {
  CBBridgePanelBase::OnDispose();
  for (const auto& [id, page] : m_dicActivityChilds) {
    if (page) page->Close();
  }
  m_dicActivityChilds.clear();
}

int ActivityPanel::GetLayout() const { return kLayout; }

// ActivityView

void ActivityPanel::ActivityView::OnReady() {
  GridItem::OnReady();
  selectComponent = comSelected;
  btn->AddClickEvent(Bind(this, &ActivityView::Click));
}

void ActivityPanel::ActivityView::OnData() {
  GridItem::OnData();
  if (!HasData() || !Data()->config) return;
  txtName->SetText(Data()->config->Name.value_or(""));
  txtName1->SetText(Data()->config->Name.value_or(""));
  OnRefresh();
}

void ActivityPanel::ActivityView::OnRefresh() {
  if (HasData() && Data()->config) redpoint->SetActive(Data()->config->ShowRedPoint());
}

}  // namespace vorda
