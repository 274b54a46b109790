/*
 * Builds the journal's list of lines and the activity bar above it, and gives each visible line
 * its text. FreshLog, reached through ReFresh or the log tab, collects finished records and
 * running delegations, sorts them, puts date lines between the days and hands the result to the
 * grid. Each LogView then picks the date, entry or blank look in OnData and leaves the wording of
 * entries to its writer. One running time, passed from step to step, keeps running delegations and
 * the closing blanks behind the finished records, so the order of the collecting steps matters.
 */
#include "home/screens/hon_jin_journal_panel.h"

#include <algorithm>
#include <string>

#include "core/events/world_event.h"
#include "core/util/ordering.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/home/hon_jin_config.h"
#include "engine/anim/animator.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "features/portrait/painting/painting_mgr.h"
#include "home/gaiden/gaiden_center.h"
#include "home/incidents/hh_map_cell.h"
#include "home/incidents/red_alert.h"
#include "net/records/constants.h"
#include "net/requests/home_protocols.h"
#include "net/session/player_net_work.h"
#include "net/transport/request_codes.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// Registering and unregistering must use this same name, or the handler would stay registered
// after the panel is gone.
constexpr char kRedPointEvent[] = "gaiden_red_point";
constexpr char kDispatchPanel[] = "PrincessDailyPanel";
constexpr int kLayout = 100;
/// The points at which the claim button starts to wave, whatever the maximum.
constexpr int kWavingPoints = 100;
/// Past this offline maximum the marker's label would run off the bar's end.
constexpr int kRulerTipShiftAbove = 70;
// A local x that replaces the label's own, not an offset added to it, so setting it again on a
// later refresh moves nothing further.
constexpr float kRulerTipShiftedX = -40;

int ActivityPoints() { return PlayerResources::Instance()->GetItemCount(Game::GOODS_ID::GOODS_ID_ACTIVITY); }

}  // namespace

int HonJinJournalPanel::GetLayout() const { return kLayout; }

// Every toggle of the group gets the same handler, which asks the group what is on rather than
// trusting its argument. While the journal is open the painting takes no touches; OnDispose gives
// them back.
void HonJinJournalPanel::OnReady() {
  for (const Handle<engine::Toggle> toggle : _ToggleGroup->GetComponentsInChildren<engine::Toggle>()) {
    toggle->onValueChanged.Add(Bind(this, &HonJinJournalPanel::onValueChanged));
  }
  btnBack->AddClickEvent(Bind(this, &HonJinJournalPanel::Leave));
  draw->AddClickEvent(Bind(this, &HonJinJournalPanel::ClickDraw));
  btnseesb->AddClickEvent(Bind(this, &HonJinJournalPanel::ClickSeeSb));
  if (PaintingMgr::HasInstance()) PaintingMgr::Instance()->SetTouchArea(PaintingMgr::AllClose);
  WorldEvent::RegisterEvent(kRedPointEvent, Bind(this, &HonJinJournalPanel::UpdateGaidenRed));
  // Called once by hand, since the mark must be right before the first event arrives.
  UpdateGaidenRed(CBEvent(kRedPointEvent));
}

// Restores a fixed set of touch areas, not the one found on opening. Both here and in OnReady the
// painting manager is touched only if it already exists.
void HonJinJournalPanel::OnDispose() {
  CBBridgePanelBase::OnDispose();
  WorldEvent::UnRegisterEvent(kRedPointEvent, Bind(this, &HonJinJournalPanel::UpdateGaidenRed));
  if (PaintingMgr::HasInstance()) {
    PaintingMgr::Instance()->SetTouchArea(PaintingMgr::Body | PaintingMgr::Drag | PaintingMgr::Special);
  }
}

void HonJinJournalPanel::ReFresh() { FreshLog(); }

void HonJinJournalPanel::UpdateGaidenRed(const CBEvent& /*e*/) {
  pop->SetActive(GaidenCenter::Instance()->IsAnyFinish());
}

// A switch of tabs can report both the toggle going off and the one coming on, so the name of the
// active toggle decides. With none on, the name is empty and nothing is rebuilt.
void HonJinJournalPanel::onValueChanged(bool /*select*/) {
  const Handle<engine::Toggle> on = _ToggleGroup->ActiveToggle();
  const std::string tab = on ? on->GetGameObject()->Name() : "";
  if (tab == "ToggleLog") FreshLog();
}

void HonJinJournalPanel::Leave() {
  Close();
  // Over the screen that opened it, closing shows that screen again. The dispatch screen closes as it opens the
  // journal, which then stands over nothing and reopens the screen that it was given to go back to.
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  if (!PrePanelName().empty() && !ui->GetPanel(PrePanelName())) ui->OpenWindow(PrePanelName());
}

// Reaching the maximum is enough: with a maximum of 100, 100 points leave the journal and 99 show
// the tip.
void HonJinJournalPanel::ClickDraw() {
  if (ActivityPoints() >= GlobalDesignConfig::ActivityOnlineMax()) {
    Leave();
  } else {
    TipsToolPanel::Show(ExtentionNorra::ToI18n("ActivityNotEnough"), -1);
  }
}

void HonJinJournalPanel::ClickSeeSb() {
  // The true asks for the lock tip, so a locked function explains itself and the journal stays
  // open.
  if (PlayerResources::Instance()->IsFunctionLocked(FunctionID::FunctionID_Gaiden, true)) return;
  Close();
  CBGameUIManager::Instance()->OpenWindow(kDispatchPanel, "HonJinPanel", false, true);
}

// The log

void HonJinJournalPanel::FreshLog() {
  log->SetActive(true);
  ShowActivity();

  std::vector<std::shared_ptr<LogData>> lines;
  // The newest time so far, raised by each step below. If the newest record has time 1000 and two
  // delegations are running, these get 1001 and 1002, and the two blanks 1003 and 1004.
  int64_t last = 0;
  CollectFinished(lines, last);
  CollectUnderWay(lines, last);
  // Two lines without a record, which LogView draws as empty rows. Their times put them at the
  // very end after sorting.
  lines.push_back(std::make_shared<LogData>(last + 1, false, false));
  lines.push_back(std::make_shared<LogData>(last + 2, false, false));
  // Must come before the date lines go in: each line is compared only with the day before it, so
  // unsorted lines would repeat dates.
  SortNaturally(lines);

  std::vector<std::shared_ptr<LogData>> shown;
  // A start day in the distant past, so that the first record gets a date line of its own.
  DateTime lastDT{1970, 1, 1};
  for (std::shared_ptr<LogData>& line : lines) {
    // The time is read before the line is moved away, and the date line, if one is due, enters the
    // list ahead of the line it belongs to.
    lastDT = Insetddd(shown, lastDT, line->longtime);
    shown.push_back(std::move(line));
  }
  // The last index, so the log opens at its newest end. It has to be taken before the move empties
  // the list, and the two blanks keep it from falling below 1.
  const int selected = static_cast<int>(shown.size()) - 1;
  gridCard->SetData(std::move(shown), selected);
  // Sent each time the log is built, even when nothing in it was unread.
  PlayerNetWork::Instance()->SendRPC(ServerCSCmdsCodes::READHONJIN_FINISHED, {}, true);
}

DateTime HonJinJournalPanel::Insetddd(std::vector<std::shared_ptr<LogData>>& list, DateTime lastDT, int64_t lllll) {
  return InsertDateLine(list, lastDT, lllll);
}

// Two values share one scale, the online maximum: the bar fills by the points held now, and the
// marker stands at the offline maximum. With a maximum of 200, 50 points fill a quarter of the
// bar, and an offline maximum of 70 puts the marker at 0.35 of the way.
void HonJinJournalPanel::ShowActivity() {
  const int points = ActivityPoints();
  const int max = GlobalDesignConfig::ActivityOnlineMax();
  activityprogress->SetText(std::to_string(points) + "/" + std::to_string(max));
  // Without a maximum in the table the bar and its marker stay at the start: a division by it would give no number.
  activityvalue->SetFillAmount(max == 0 ? 0 : static_cast<float>(points) / static_cast<float>(max));
  if (const Handle<engine::Animator> waving =
          draw->Source()->GetTransform()->Find("chaxie")->GetComponent<engine::Animator>()) {
    // Set both ways, so a refresh after the points have dropped stops the wave again: 99 points
    // stop it, 100 start it.
    waving->SetEnabled(points >= kWavingPoints);
  }
  const int offline = PlayerResources::Instance()->_LimitData.MaxOfflineActivity;
  // Clamped so that an offline maximum above the online one leaves the marker at the bar's end
  // instead of beyond it.
  const float fraction = max == 0 ? 0 : std::clamp(static_cast<float>(offline) / static_cast<float>(max), 0.0f, 1.0f);
  const Handle<Transform> marker = ruler->GetTransform();
  Vector3 at = marker->Position();
  // Only x moves, between the world positions of the two end markers, so the marker keeps its own
  // height and depth.
  at.x = std::lerp(begin->GetTransform()->Position().x, end->GetTransform()->Position().x, fraction);
  marker->SetPosition(at);
  // Exactly 70 leaves the label where it is; 71 shifts it.
  if (offline > kRulerTipShiftAbove) {
    Vector3 tip = rulertip->GetTransform()->LocalPosition();
    tip.x = kRulerTipShiftedX;
    rulertip->GetTransform()->SetLocalPosition(tip);
  }
}

// The record is marked first and the answer kept in its line, so the line can still look new in
// this build although the record now counts as read. The next build shows it as an ordinary entry.
void HonJinJournalPanel::CollectFinished(std::vector<std::shared_ptr<LogData>>& lines, int64_t& last) {
  for (const std::shared_ptr<Game::HonjinFinishedDate>& record : RedAlert::_().listhonjinfinish) {
    const bool isnew = MarkRead(*record);
    lines.push_back(std::make_shared<LogData>(record, true, isnew));
    last = std::max(last, record->HonjinFinishTime);
  }
}

// Must run after CollectFinished, since it counts on from the newest finished time. A map adds at
// most one line, and only for a received delegation at the location it holds.
void HonJinJournalPanel::CollectUnderWay(std::vector<std::shared_ptr<LogData>>& lines, int64_t& last) {
  for (const auto& [owner, map] : RedAlert::_().dicherohonjin) {
    std::shared_ptr<HHEventCell> cell;
    // The lookup fills the cell, so the tests below may read it only once this line has passed.
    if (map->IsRunMap() || !map->TryGetValue(map->GetOldHonjinId(), cell)) continue;
    if (!cell->hjc || !cell->hjd || cell->hjc->EventType != HonJinConfigType::HonjinEventType_Delegation) continue;
    if (cell->hjd->HonjinState != static_cast<int16_t>(Game::HonjinTaskState::HonjinTaskState_Received)) continue;
    // A delegation under way has no finished record, so one is made up for display. It belongs to
    // this line alone and is not added to the shared list; its time only fixes its place in the
    // order.
    const auto record = std::make_shared<Game::HonjinFinishedDate>(Game::HonjinFinishedDate{
        .Type = Game::HonjinFinishedType::HonjinFinishedType_Honjin,
        .ID = cell->hjc->HonjinID,
        .HonjinFinishTime = ++last,
        .TargetHero = cell->hjc->HID,
    });
    lines.push_back(std::make_shared<LogData>(record, false, false));
  }
}

// Lines

void HonJinJournalPanel::LogView::OnReady() {
  // The base goes first; the writer is then given this view, whose builders below pass their work
  // on to it.
  GridItem::OnReady();
  writer = JournalLineWriter::For(JournalLineWriter::Style::Journal, *this);
}

// Every look sets both the entry part and the date part, so nothing of a line shown earlier in the
// same view remains. The date test comes first because a date line needs no record. A blank keeps
// its row active and hides only the detail inside it.
void HonJinJournalPanel::LogView::OnData() {
  GridItem::OnData();
  if (!HasData() || !Data()) return;
  const LogData& line = *Data();
  if (line.showday) {
    tData->SetActive(false);
    tDate->SetActive(true);
    // For the fifth of March this gives 3, the word for month, 5 and the word for day.
    tDatecontent->SetText(std::to_string(line.dt.Month()) + ExtentionNorra::ToI18n("TIME_MONTH") +
                          std::to_string(line.dt.Day()) + ExtentionNorra::ToI18n("TIME_DAY"));
    return;
  }
  tData->SetActive(true);
  tDate->SetActive(false);
  if (line.cell) {
    entry->GetGameObject()->SetActive(true);
    ShowHonjinFinishedDate();
  } else {
    entry->GetGameObject()->SetActive(false);
    ShowCost();
  }
}

void HonJinJournalPanel::LogView::ShowHonjinFinishedDate() {
  if (HasData() && Data()) writer.ShowHonjinFinishedDate(*Data());
}

// This builder and those below need a record, so on a date line, a blank or an empty view they do
// nothing.
void HonJinJournalPanel::LogView::Honjin() {
  if (HasData() && Data() && Data()->cell) writer.Honjin(*Data());
}

void HonJinJournalPanel::LogView::Tale() {
  if (HasData() && Data() && Data()->cell) writer.Tale(*Data());
}

void HonJinJournalPanel::LogView::Prize() {
  if (HasData() && Data() && Data()->cell) writer.Prize(*Data());
}

void HonJinJournalPanel::LogView::Faker() {
  if (HasData() && Data() && Data()->cell) writer.Faker(*Data());
}

void HonJinJournalPanel::LogView::Tryst() {
  if (HasData() && Data() && Data()->cell) writer.Tryst(*Data());
}

void HonJinJournalPanel::LogView::ValueShow() {
  if (HasData() && Data() && Data()->cell) writer.ValueShow(*Data());
}

}  // namespace vorda
