/*
 * Runs two check-in pages whose cells claim their own rewards. Binding a cell whose day is open
 * plays its stamp, and the stamp's clip event sends the claim; the callback then stops the
 * animator, refreshes the hub and shows the rewards. ActivitySignOp works out its cells' states
 * from the player's record and lets a missed day be made up for a price, confirmed in a dialog
 * before the stamp runs. WeeklySignPanel asks the player about each day instead.
 */
#include "features/activities/activity_sign_op.h"

#include "assets/pictures.h"
#include "design/activities/operation_config.h"
#include "design/activities/operation_feature_configs.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/tasks/daily_configs.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "net/records/activity_records.h"
#include "net/requests/task_protocols.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/displays/reward_panels.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/scripted/cb_lua_panel.h"
#include "ui/widgets/animation/animation_event_controller.h"

namespace vorda {
namespace {

using State = ActivitySignOp::DateSignState;

constexpr int kSignLayout = 4;
constexpr int kWeek = 7;
/// The stamp's state, whose clip event claims the day.
constexpr char kStamp[] = "get";
/// Claiming this day ends the weekly check-in.
constexpr int kLastWeeklyDay = 8;

void RefreshHubActivity() {
  if (const Handle<CBLuaPanel> hub = CBGameUIManager::Instance()->GetLuaPanel("HonJinPanel")) {
    hub->ExcAction("RefreshActivity");
  }
}

// Goes by the cells, not the rewards: spare cells get null, and rewards past the last cell are not
// shown.
void ShowRewards(const UList<ItemTips>& cells, const ItemList& rewards) {
  for (int i = 0; i < cells.Count(); ++i)
    cells.Item(i)->Fresh(i < std::ssize(rewards) ? rewards[i].get() : nullptr, false);
}

/// Plays the stamp from its start; its clip event then runs `claim`.
void PlayStamp(Handle<AnimationEventController> stamp, Action<> claim) {
  stamp->GetGameObject()->SetActive(true);
  // The claim callbacks switch the animator off, so a cell that stamps again needs it back on.
  stamp->Anim()->SetEnabled(true);
  stamp->Play(kStamp, 0);
  // A cell can be stamped more than once; without clearing, the earlier claim would run as well.
  stamp->ClearAnimationClipEvent();
  stamp->AddAnimationClipEvent([claim](int) { claim(); });
}

}  // namespace

// ActivitySignOp

std::vector<State> ActivitySignOp::SignStates(const Game::OpSignData& record, int days) {
  // A day still open today follows the signed ones; the first missed day after them can be made up. With none signed
  // and today's day closed, the first day is that missed day, not a signed one: it is the day that a make-up takes.
  const int firstMissed = record.SignDay + (record.SignFlag ? 1 : 0);
  // Take SignDay 2, MaxSignDay 5 and 7 days. With SignFlag set, the states are Signed, Signed,
  // Sign, CanRemedy, Remedy, NotSign, NotSign. Without it, the third day is CanRemedy and the
  // fourth and fifth are Remedy.
  std::vector<State> states;
  for (int i = 0; i < days; ++i) {
    if (i < record.SignDay) {
      states.push_back(State::Signed);
    } else if (record.SignFlag && i == record.SignDay) {
      // Tested before MaxSignDay, so the open day is Sign even when it lies at or past that bound.
      states.push_back(State::Sign);
    } else if (i < record.MaxSignDay) {
      states.push_back(i == firstMissed ? State::CanRemedy : State::Remedy);
    } else {
      states.push_back(State::NotSign);
    }
  }
  return states;
}

int ActivitySignOp::GetLayout() const { return kSignLayout; }

void ActivitySignOp::Refresh() {
  ActivityChild::Refresh();
  BgImage->GetGameObject()->SetActive(true);
  SetSignData(PlayerResources::Instance()->GetSignOpData(OperationID()));
  // Must be set before FreshTis, which does nothing without it.
  _OpConfig = OperationConfig::_()->GetData(OperationID());
  FreshTis();
  btnCancel->UnRegisterEvent(CBEventView::CLICK);
  // Refresh can run again on the same page, so the old handler is removed before this one is
  // added.
  btnCancel->AddClickEvent(Bind(this, [this] { RemedyTips->GetGameObject()->SetActive(false); }));
}

// Reads the record again and rebuilds the grid, which is why the claim callbacks end by calling
// it.
void ActivitySignOp::FreshTis() {
  SetSignData(PlayerResources::Instance()->GetSignOpData(OperationID()));
  if (!_SignData || !_OpConfig) return;
  const std::vector<SignData> list = GetSignDataList();
  const bool twoWeeks = list.size() > kWeek;
  gridDayReward2Week->Source()->SetActive(twoWeeks);
  gridDayReward1Week->Source()->SetActive(!twoWeeks);
  (twoWeeks ? gridDayReward2Week : gridDayReward1Week)->SetData(list, 0);
  // GetSignDataList above has just filled _SignConfig, so the total counts real days without
  // filler.
  txtSigned->SetText(_ToI18nFormate("ActivitySigned", _SignData->SignDay, _SignConfig.size()));
}

std::vector<ActivitySignOp::SignData> ActivitySignOp::GetSignDataList() {
  _SignConfig = OperationSignConfig::_()->GetSignList(OperationID());
  const int days = static_cast<int>(_SignConfig.size());
  const std::vector<State> states = SignStates(*_SignData, days);
  std::vector<SignData> list;
  for (int i = 0; i < days; ++i) list.push_back({.config = _SignConfig[i], .state = states[i]});
  // Filler cells complete a week, or two; seven days or more than thirteen need none.
  const int cells = days < kWeek ? kWeek : days > kWeek && days < 2 * kWeek ? 2 * kWeek : days;
  // The added entries have no config, by which WeekView knows them. Five days become 7 cells, ten
  // become 14 and fifteen stay 15.
  list.resize(cells);
  return list;
}

void ActivitySignOp::FreshRemedyTips(Action<> comfirmCallback) {
  // The store replaces its records with each push and each login, so the page takes the one that holds now.
  SetSignData(PlayerResources::Instance()->GetSignOpData(OperationID()));
  if (!_SignData) return;
  // The price follows RemedyNum and the rewards follow SignDay: with 1 and 3, the cost comes from
  // row 2 and the rewards from row 4.
  const OperationSignConfig* price = OperationSignConfig::_()->GetData({OperationID(), _SignData->RemedyNum + 1});
  const OperationSignConfig* day = OperationSignConfig::_()->GetData({OperationID(), _SignData->SignDay + 1});
  if (!price || !day || price->RemedyItemID.empty() || price->RemedyItemCnt.empty()) return;
  const int itemID = price->RemedyItemID.front();
  const int cost = price->RemedyItemCnt.front();
  const ItemConfig* item = ItemConfig::_()->GetData(itemID);
  txtRemedyCost->SetText(_ToI18nFormate("ActivityRemedyNeedCount", cost));
  if (item) UtilGame::ShowImage(imgRemedyCost, item->SmallIcon());
  ShowRewards(*itemTrans, day->rewardList);
  txtRemind->SetText(_ToI18nFormate("ActivityRemedyRemind", item ? item->Name() : ""));
  // The old handler holds the callback of the cell that asked before, which would otherwise be
  // stamped too.
  btnConfirm->UnRegisterEvent(CBEventView::CLICK);
  btnConfirm->AddClickEvent(Bind(this, [this, itemID, cost, comfirmCallback] {
    // Counted at click time, as the amount may have changed while the dialog was open. Too little
    // leads to the ways of gaining the item, and the dialog stays.
    if (PlayerResources::Instance()->GetItemCount(itemID) < cost) return UtilGame::ShowGainWay(itemID);
    comfirmCallback();
    RemedyTips->GetGameObject()->SetActive(false);
  }));
  RemedyTips->GetGameObject()->SetActive(true);
}

// WeekView

void ActivitySignOp::WeekView::OnReady() {
  GridViewItem::OnReady();
  btnRemedy->AddClickEvent([] { PopTipsPanel::Show(ToI18n("ActivityCannotRemedy"), nullptr); });
  btnCanRemedy->AddClickEvent(Bind(this, &WeekView::onRemedy));
}

void ActivitySignOp::WeekView::OnData(const SignData& entry) {
  GridViewItem::OnData(entry);
  if (!HasData()) return;
  // A cell that only fills the week shows its plain back and nothing else; what it does not touch stays as bound.
  if (!entry.config) {
    imgBgNo->SetActive(true);
    txtDay->GetGameObject()->SetActive(false);
    itemList->Source()->SetActive(false);
    return;
  }
  imgReceived->GetGameObject()->SetActive(entry.state == State::Signed || entry.state == State::Sign);
  // Each bind in this state starts the stamp again, and its clip event sends a request, so
  // rebuilding the list is not without effect.
  if (entry.state == State::Sign) BindAnimCallback(Bind(this, &WeekView::OnAnimFinishSign));
  imgBgYes->SetActive(entry.state != State::NotSign);
  btnCanRemedy->Source()->SetActive(entry.state == State::CanRemedy);
  txtDay->SetText(entry.config->Date());
  ShowRewards(*itemList, entry.config->rewardList);
}

void ActivitySignOp::WeekView::BindAnimCallback(Action<> act) { PlayStamp(imgReceived, std::move(act)); }

void ActivitySignOp::WeekView::OnAnimFinishSign() {
  // Kept for the callback, so the rewards shown are those of the stamped day even if the cell is
  // bound to other data meanwhile. The request carries just the activity's id.
  const OperationSignConfig* day = Data().config;
  ActivitySignProtocol::SendRPC(Bind(this,
                                     [this, day] {
                                       imgReceived->Anim()->SetEnabled(false);
                                       RefreshHubActivity();
                                       RewardPanel::ShowReward(day->rewardList,
                                                               [] { PlayerResources::Instance()->ShowSignActivity(); });
                                       if (parentPanel) parentPanel->FreshTis();
                                     }),
                                day->OpID);
}

void ActivitySignOp::WeekView::onRemedy() {
  // Runs once the dialog is confirmed with enough of the item in hand. The button hides at once,
  // so that it cannot open the dialog again while the stamp plays.
  parentPanel->FreshRemedyTips(Bind(this, [this] {
    BindAnimCallback(Bind(this, &WeekView::OnAnimFinishRemedy));
    btnCanRemedy->Source()->SetActive(false);
  }));
}

void ActivitySignOp::WeekView::OnAnimFinishRemedy() {
  const OperationSignConfig* day = Data().config;
  ActivitySignRemedyProtocol::SendRPC(Bind(this,
                                           [this, day] {
                                             imgReceived->Anim()->SetEnabled(false);
                                             RefreshHubActivity();
                                             RewardPanel::ShowReward(day->rewardList);
                                             if (parentPanel) parentPanel->FreshTis();
                                             // Repeated after FreshTis, because binding the cell
                                             // anew can show the button again.
                                             btnCanRemedy->Source()->SetActive(false);
                                           }),
                                      day->OpID);
}

// WeeklySignPanel

int WeeklySignPanel::GetLayout() const { return kSignLayout; }

void WeeklySignPanel::OnShow() {
  ActivityChild::OnShow();
  BgImage->GetGameObject()->SetActive(true);
  gridDayReward->SetData(WeeklySignConfig::_()->AutoSignList, 0);
}

void WeeklySignPanel::DayView::OnReady() {
  GridItem::OnReady();
  // Added once for the cell, where WeekView adds its handler at each play. Claim therefore reads
  // the day from the cell when the event comes.
  imgReceived->AddAnimationClipEvent(Bind(this, [this](int) { Claim(); }));
}

void WeeklySignPanel::DayView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  const WeeklySignConfig& day = *Data();
  const Handle<PlayerResources> player = PlayerResources::Instance();
  // Asked first, so a day already claimed shows its stamp without playing it, and no new claim
  // follows.
  if (player->isWeeklySigned(day.id)) {
    imgReceived->GetGameObject()->SetActive(true);
  } else if (player->CanWeeklySign(day.id)) {
    imgReceived->GetGameObject()->SetActive(true);
    imgReceived->Play(kStamp, 0);
  } else {
    imgReceived->GetGameObject()->SetActive(false);
  }
  txtDay->SetText(day.Dayth());
  ShowRewards(*itemList, day.rewardList);
}

void WeeklySignPanel::DayView::Claim() {
  // The handler belongs to the cell and not to a day, so the cell may be empty when it runs.
  if (!HasData()) return;
  const WeeklySignConfig* day = Data();
  WeeklyProtocol::SendRPC(Bind(this,
                               [this, day] {
                                 // The weekly record goes before the hub refresh and the rewards,
                                 // so both run without it; claiming a day other than 8 leaves it
                                 // in place.
                                 if (day->id == kLastWeeklyDay) PlayerResources::Instance()->weeklyData.reset();
                                 imgReceived->Anim()->SetEnabled(false);
                                 RefreshHubActivity();
                                 RewardPanel::ShowReward(day->rewardList,
                                                         [] { PlayerResources::Instance()->ShowSignActivity(); });
                               }),
                          day->id);
}

}  // namespace vorda
