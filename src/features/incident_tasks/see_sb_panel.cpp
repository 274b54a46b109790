/*
 * Lists the player's home-base tasks on tabs and shows the chosen one beside its giver's figure.
 * RedAlert supplies the list; ShowItemData stores it, fills the tabs and loads the first entry,
 * and later choices run through LoadIndex, which hands the shared task to SeeSbInfo::Fresh. The
 * detail then sets its buttons and rewards, and reaches the panel through CBGameUIManager to close
 * or leave it. Tab positions, tab names and positions in taskList must agree, since a click is
 * resolved by name and a tab is filled by position.
 */
#include "features/incident_tasks/see_sb_panel.h"

#include <charconv>

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/objects/hierarchy.h"
#include "core/visuals/looks.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "design/home/hon_jin_config.h"
#include "design/home/task_configs.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "home/hub/hon_jin_god.h"
#include "home/incidents/incident_mgr.h"
#include "home/incidents/red_alert.h"
#include "net/records/constants.h"
#include "net/records/home_records.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/info_tips_panels.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/portraits.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/help/help_info.h"

namespace vorda {
namespace {

// Has to match the saward fields of SeeSbInfo, which NormalAward gathers into an array of this
// size.
constexpr int kRewardSlots = 5;

int Made(const Game::HonjinTaskData& task) { return task.TaskProcessData.Param; }
int Needed(const Game::HonjinTaskData& task) { return task.TaskFinishData.Param; }
/// Done as the hand-in counts it: an overshot task is done too.
bool IsDone(const Game::HonjinTaskData& task) { return Made(task) >= Needed(task); }

const CardConfig* DefaultCardOf(const TaskConfig& task) {
  const HeroConfig* giver = task.Hero();
  return giver ? giver->DefaultCard() : nullptr;
}

/// A tab's name is its index.
std::optional<int> IndexOf(const std::string& name) {
  int index = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  // The whole name has to be a number: "3" gives 3, while an empty name, "tab3" and "3b" give
  // nothing.
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return index;
}

std::vector<Handle<engine::Toggle>> TabsOf(const Handle<engine::ToggleGroup>& group) {
  std::vector<Handle<engine::Toggle>> tabs;
  for (const Handle<Transform> child : group->GetTransform()->Children()) {
    if (const Handle<engine::Toggle> tab = child->GetComponent<engine::Toggle>()) tabs.push_back(tab);
  }
  return tabs;
}

/// Greyed and silent, or as the template has it.
void EnableHandIn(const Handle<CBBridgeButton>& button, bool enabled) {
  ExtentionNorra::SetUIGray(button->Source(), enabled ? nullptr : PlayerResources::Instance()->Gray());
  button->GetButton()->SetInteractable(enabled);
}

}  // namespace

// The detail.

void SeeSbInfo::OnReady() {
  CBView::OnReady();
  btnGo->AddClickEvent(Bind(this, &SeeSbInfo::onGoClick));
  btnSubmitNormal->AddClickEvent(Bind(this, &SeeSbInfo::onSubmitClickNormal));
  btnSubmitSakura->AddClickEvent(Bind(this, &SeeSbInfo::onSubmitClickSakura));
}

Handle<SeeSbPanel> SeeSbInfo::Panel() const { return CBGameUIManager::Instance()->GetPanel<SeeSbPanel>(); }

void SeeSbInfo::Fresh(std::shared_ptr<Game::HonjinTaskData> task) {
  if (!task) {
    detail->SetActive(false);
    return;
  }
  config = TaskConfig::_()->GetData(task->TaskID);
  if (!config) return;
  // From here on config and _HonjinTaskData describe the same task. ShowAward relies on it: it
  // checks only config before it reads the task.
  _HonjinTaskData = std::move(task);
  const TaskFinishConfig* finish = TaskFinishConfig::_()->GetData(_HonjinTaskData->TaskFinishID);
  const Game::HonjinTaskData& data = *_HonjinTaskData;
  txtProgress->GetTransform()->Parent()->GetGameObject()->SetActive(true);
  txtProgress->SetText(std::to_string(Made(data)) + " / " + std::to_string(Needed(data)));
  // A need of 0 would divide by zero, so the slider is then left as it stands. Otherwise 3 made of
  // 4 sets it to 0.75.
  if (Needed(data) > 0) _Slider->SetValue(static_cast<float>(Made(data)) / static_cast<float>(Needed(data)));
  txtTitle->SetText(ToI18n(config->Title));
  tasktarget->SetText(ToI18n(config->Desc));
  txtContent->SetText(config->ContentDes());
  txtName->SetText(config->Hero() ? config->Hero()->HeroName : "");
  if (const CardConfig* card = DefaultCardOf(*config)) UtilGame::ShowImage(imgName, card->ArtNameImage());
  if (finish) UtilGame::ShowImage(tasktype, finish->TaskFinishTypeIcon());
  activityadd->SetText("+" + std::to_string(config->ActivityAdd));
  detail->SetActive(true);
  ShowAward();
}

// One of three states comes out. Done: hand-in enabled, btnGo hidden. Not done, with a stage:
// btnGo takes the place of hand-in. Not done, without a stage: hand-in stays visible but grey.
// Hand-in is switched on first, because a task shown earlier may have left it hidden or grey.
void SeeSbInfo::ShowAward() {
  if (!config) return;
  EnableHandIn(btnSubmitNormal, true);
  btnSubmitNormal->SetActive(true);
  NormalAward();
  if (IsDone(*_HonjinTaskData)) {
    btnGo->SetActive(false);
  } else if (config->GetXmlIdStageID != 0) {
    btnGo->SetActive(true);
    btnSubmitNormal->SetActive(false);
  } else {
    btnGo->SetActive(false);
    EnableHandIn(btnSubmitNormal, false);
  }
}

// The slots are emptied first, or the last task's rewards would stay among these. Favor goes in
// before the items: with favor and five items, favor takes saward1, the first four items take the
// rest, and put drops the fifth.
void SeeSbInfo::NormalAward() {
  const std::array<Handle<RectTransform>, kRewardSlots> slots{saward1, saward2, saward3, saward4, saward5};
  for (const Handle<RectTransform>& slot : slots) ExtentionNorra::ClearChild(slot);
  size_t next = 0;
  const auto put = [&](int itemid, int count) {
    if (next < slots.size()) UtilGame::CreateItem(slots[next++], itemid, count);
  };
  const TaskAwardFavorConfig* favor =
      TaskAwardFavorConfig::_()->GetData({config->AwardFavorKind, PlayerResources::Instance()->PlayerLevel()});
  if (favor && favor->AddFavor >= 1) put(Game::GOODS_ID::GOODS_ID_FAVOR, favor->AddFavor);
  const TaskAwardConfig* award = config->AwardID > 0 ? TaskAwardConfig::_()->GetItem(config->AwardID) : nullptr;
  if (!award) return;
  const std::shared_ptr<Hero> giver = PlayerResources::Instance()->GetHero(config->HeroID);
  // The InviteEx lists replace the ordinary ones rather than add to them, and only for a Task1
  // task whose giver the player has with UnlockInviteEx true.
  const bool invited = config->TaskType == TaskTypeEnum::Task1 && giver && giver->UnlockInviteEx();
  const std::vector<int>& ids = invited ? award->InviteExItemID : award->ItemID;
  const std::vector<int>& counts = invited ? award->InviteExNum : award->Num;
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) put(ids[i], counts[i]);
}

void SeeSbInfo::onGoClick() {
  if (!config) return;
  // Looked up before ReadyBattle, so that the panel closed afterwards is the one that stood here,
  // whatever that call opens.
  const Handle<SeeSbPanel> panel = Panel();
  IncidentMgr::Instance()->ReadyBattle(*config, "SeeSbPanel");
  if (panel) panel->Close();
}

void SeeSbInfo::onSubmitClickNormal() {
  if (!_HonjinTaskData) return;
  IncidentMgr::Instance()->TaaaaaaaaaaaskAward(_HonjinTaskData->TaskID, 0, Game::TaskAwardType::TaskAwardType_None);
  if (const Handle<SeeSbPanel> panel = Panel()) panel->Back();
}

void SeeSbInfo::onSubmitClickSakura() {
  if (!_HonjinTaskData || !config) return;
  // Too little Sakura ends here with a tip: no award is asked for and the panel stays open. Having
  // exactly the cost is enough.
  if (PlayerResources::Instance()->Sakura < config->SakuraCost) {
    TipsToolPanel::Show(ToI18n("SakuraItemNotEnough"), -1);
    return;
  }
  IncidentMgr::Instance()->TaaaaaaaaaaaskAward(_HonjinTaskData->TaskID, 0, Game::TaskAwardType::TaskAwardType_Sakura);
  if (const Handle<SeeSbPanel> panel = Panel()) panel->Back();
}

// The panel.

int SeeSbPanel::GetLayout() const { return 1200; }

void SeeSbPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBlank->AddClickEvent(Bind(this, &SeeSbPanel::GoBack));
  btnClose->AddClickEvent(Bind(this, &SeeSbPanel::GoBack));
  btnGiveUp->AddClickEvent(Bind(this, &SeeSbPanel::OnGiveUp));
  bgGoldCoin->AddClickEvent(Bind(this, &SeeSbPanel::OnRecoveryTip));
  for (const Handle<engine::Toggle>& tab : TabsOf(_ToggleGroup))
    tab->onValueChanged.Add(Bind(this, &SeeSbPanel::onValueChanged));
  ShowSakura();
  HelpInfoManager::Instance().Regist(btnHelp);
  WorldEvent::RegisterEvent(EventConfig::Sakura_EVENT, Bind(this, &SeeSbPanel::RefreshSakura));
}

void SeeSbPanel::OnDispose() {
  // Mirrors the registration in OnReady, with the same object and method. Left registered, the
  // event would still call into a disposed panel.
  WorldEvent::UnRegisterEvent(EventConfig::Sakura_EVENT, Bind(this, &SeeSbPanel::RefreshSakura));
  CBBridgePanelBase::OnDispose();
}

// Each showing reloads and selects the first tab, so a ShowTask call made earlier would lose its
// selection.
void SeeSbPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  ShowItemData();
}

void SeeSbPanel::ShowSakura() {
  const PlayerResources& player = *PlayerResources::Instance();
  txtGoldCoin->SetText(std::to_string(player.Sakura) + "/" + std::to_string(player._LimitData.MaxSakura));
}

void SeeSbPanel::RefreshSakura(const CBEvent& /*event*/) { ShowSakura(); }

void SeeSbPanel::OnRecoveryTip() {
  const PlayerResources& player = *PlayerResources::Instance();
  RecoveryTipsPanel::Show1(bgGoldCoin->Source()->GetTransform()->Position(),
                           player.SakuraTicketTotalTime - player.CurServerTime());
}

void SeeSbPanel::ShowTask(int taskid) {
  ShowItemData();
  for (size_t i = 0; i < taskList.size(); ++i) {
    if (taskList[i]->TaskID == taskid) return LoadIndex(static_cast<int>(i));
  }
}

void SeeSbPanel::ShowItemData() {
  taskList = RedAlert::_().GetTask();
  FillTabs();
  const std::vector<Handle<engine::Toggle>> tabs = TabsOf(_ToggleGroup);
  // Set without notifying: otherwise onValueChanged could run for these toggles and load tasks in
  // the middle of the refill.
  for (const Handle<engine::Toggle>& tab : tabs) tab->SetIsOnWithoutNotify(false);
  if (!tabs.empty()) tabs.front()->SetIsOnWithoutNotify(true);
  // Called for an empty list too: index 0 is then past the end, and LoadIndex hides the detail.
  LoadIndex(0);
  Empty->SetActive(taskList.empty());
}

void SeeSbPanel::FillTabs() {
  const std::vector<Handle<engine::Toggle>> tabs = TabsOf(_ToggleGroup);
  for (size_t i = 0; i < tabs.size(); ++i) {
    const Handle<Transform> tab = tabs[i]->GetTransform();
    if (i >= taskList.size()) {
      // Spare tabs are shrunk to nothing, not deactivated: with three tasks and five tabs, the
      // last two get scale 0, and a longer list later brings them back with scale 1.
      tab->SetLocalScale(Vector3(0));
      continue;
    }
    tab->SetLocalScale(Vector3(1));
    const Game::HonjinTaskData& task = *taskList[i];
    const TaskConfig* row = TaskConfig::_()->GetData(task.TaskID);
    const CardConfig* card = row ? DefaultCardOf(*row) : nullptr;
    if (!card) continue;
    const Handle<engine::Image> icon = tab->Find("Image/imgIcon")->GetComponent<engine::Image>();
    icon->SetSprite(UtilGame::LoadAtlasSprite(icon, card->IconHead()));
    const Handle<engine::Image> mark = tab->Find("Sta")->GetComponent<engine::Image>();
    mark->SetSprite(UtilGame::LoadAtlasSprite(mark, row->TaskShowTypeIcon(Made(task) == Needed(task) ? 2 : 1)));
    mark->SetNativeSize();
  }
}

void SeeSbPanel::LoadIndex(int index) {
  if (index >= static_cast<int>(taskList.size())) {
    leftInfo->Fresh(nullptr);
    return;
  }
  const std::vector<Handle<engine::Toggle>> tabs = TabsOf(_ToggleGroup);
  if (index < static_cast<int>(tabs.size())) tabs[index]->SetIsOnWithoutNotify(true);
  _Index = index;
  leftInfo->Fresh(taskList[index]);
  const TaskConfig* row = TaskConfig::_()->GetData(taskList[index]->TaskID);
  const CardConfig* card = row ? DefaultCardOf(*row) : nullptr;
  if (!card) return;
  // Her own painting, numbered as she is, at the placement of her default card's.
  const HonjinAssConfig* ass = HonjinAssConfig::_()->GetData(card->PaintingID());
  // Without a HonjinAssConfig row the scale and the ratio fall back to 1. A time scale of 0 holds
  // the figure still, like a picture.
  UtilGame::SetCharater(Content->GetTransform(), row->HeroID, ass ? ass->Seesb_Scale : 1,
                        ass ? ass->Seesb_ScreenRatio : 1, "", SceneType::Normal,
                        [](Handle<engine::SkeletonGraphic> figure) {
                          if (figure) figure->timeScale = 0;
                        });
}

// A switch between tabs can report the one turned off as well as the one turned on, so the flag is
// ignored and the first active tab that is on gets loaded.
void SeeSbPanel::onValueChanged(bool /*isOn*/) {
  for (const Handle<engine::Toggle>& tab : TabsOf(_ToggleGroup)) {
    if (!tab->IsOn() || !tab->GetGameObject()->IsActiveInHierarchy()) continue;
    if (const std::optional<int> index = IndexOf(tab->GetGameObject()->Name())) LoadIndex(*index);
    return;
  }
}

void SeeSbPanel::OnGiveUp() {
  if (_Index == -1) return;
  DialogPanel::Show(ToI18n("DropTaskDialog"),
                    Bind(this,
                         [this] {
                           // Checked again because taskList may have been reloaded shorter while
                           // the dialog was open. _Index is read only now, so the task given up is
                           // the one selected when this callback runs.
                           if (_Index < 0 || _Index >= static_cast<int>(taskList.size())) return;
                           IncidentMgr::Instance()->GiveUp(taskList[_Index]->TaskID);
                           ShowItemData();
                         }),
                    nullptr);
}

void SeeSbPanel::GoBack() {
  // A predecessor known only by name is enough for Back. With neither, the panel closes and the
  // home base's window has to be brought back explicitly.
  if (PrePanel() || !PrePanelName().empty()) {
    Back();
    return;
  }
  Close();
  HonJinGod::Instance()->RevertHonjinWindow();
}

}  // namespace vorda
