/*
 * Greets the returning player with the time away, the activity gained, the four side-story slots
 * and a log of what finished since the last logout. Showing the panel fills the slots, builds the
 * log and then starts a timed presentation, in that order, because building the log also works out
 * the earlier point total that the presentation animates from. Later updates refresh the slots
 * without replaying their animation. A log cell hands its line to a shared writer, which calls
 * back into the cell's own builders. The last offline time and points are kept in HonJinGod, and
 * read marks are set on the records that RedAlert holds.
 */
#include "home/screens/honjin_welcome_panel.h"

#include <algorithm>
#include <string>

#include "core/time/coroutine_mgr.h"
#include "core/time/util_time.h"
#include "core/util/ordering.h"
#include "design/framework/locale/time_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/home/gaiden_configs.h"
#include "engine/anim/animator.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_bar.h"
#include "engine/ui/widgets/scroll_view.h"
#include "features/portrait/painting/painting_mgr.h"
#include "home/gaiden/gaiden_center.h"
#include "home/hub/hon_jin_god.h"
#include "home/incidents/red_alert.h"
#include "net/records/constants.h"
#include "net/session/player_net_work.h"
#include "net/transport/request_codes.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

constexpr int kLayout = 1999;
constexpr int kSlotCount = 4;
/// The list is filled out with blank lines to this many.
constexpr int kShownLines = 5;
constexpr int kArrowFromLines = 4;
constexpr float kArrowHiddenAtOrBelow = 0.05f;
constexpr char kFinishAnimation[] = "welcom_finish";
// A slot object needs a child of every name here, since ShowOnly switches all of them on each
// call.
constexpr const char* kSlotParts[] = {"unlock", "normal", "finish", "empty"};

int ActivityPoints() { return PlayerResources::Instance()->GetItemCount(Game::GOODS_ID::GOODS_ID_ACTIVITY); }
int ActivityMax() { return GlobalDesignConfig::ActivityOnlineMax(); }
/// A table without a maximum leaves the bar empty, where the quotient would give the bar no fill it can draw.
float Fill(int64_t points) { return ActivityMax() == 0 ? 0 : static_cast<float>(points) / ActivityMax(); }

// Neither figure is capped, so a total above the maximum is shown as it is, such as 130/100.
std::string OfMax(int64_t points) { return std::to_string(points) + "/" + std::to_string(ActivityMax()); }

// Gives null when the path leads nowhere. FinishMarks uses that to pass over a slot; SetText and
// ShowOnly use the result directly, so their paths must exist.
Handle<GameObject> Child(Handle<GameObject> root, std::string_view path) {
  const Handle<Transform> found = root->GetTransform()->Find(path);
  return found ? found->GetGameObject() : nullptr;
}

void SetText(Handle<GameObject> root, std::string_view path, const std::string& text) {
  Child(root, path)->GetComponent<engine::Text>()->SetText(text);
}

/// The animators of the four slots' finished marks, under `neizhi`.
std::vector<Handle<engine::Animator>> FinishMarks(Handle<GameObject> neizhi) {
  std::vector<Handle<engine::Animator>> marks;
  // Slot objects are numbered from 1, so the paths run from t1 to t4. A slot without the mark adds
  // nothing, and the result can be shorter than four.
  for (int pos = 1; pos <= kSlotCount; ++pos) {
    const std::string path = "t" + std::to_string(pos) + "/finish/img_wancheng";
    if (const Handle<GameObject> mark = Child(neizhi, path)) marks.push_back(mark->GetComponent<engine::Animator>());
  }
  return marks;
}

}  // namespace

int HonjinWelcomePanel::LogData::CompareTo(const LogData& other) const {
  // The operands are swapped against the base's CompareTo, which turns its oldest-first order into
  // newest first: a line at 200 against one at 100 gives -1. This hides the base method rather
  // than overriding it, so the static type of the line decides which order applies.
  return UtilGame::CompareDateTime(other.dt, dt);
}

int HonjinWelcomePanel::GetLayout() const { return kLayout; }

void HonjinWelcomePanel::OnReady() {
  CBBridgePanelBase::OnReady();
  closeButton->AddClickEvent(Bind(this, &HonjinWelcomePanel::OnClose));
  // `huoyuedu` and `neizhi` stay hidden until _dis shows them, after its first and second waits.
  huoyuedu->SetActive(false);
  active->SetActive(false);
  neizhi->SetActive(false);
  if (PaintingMgr::HasInstance()) PaintingMgr::Instance()->HideDialog(false, false);
  _Scrollbar = gridCard->Source()->GetComponent<engine::ScrollView>()->VerticalScrollBar();
  // Without a vertical bar the arrow keeps the state that FreshLog gives it.
  if (_Scrollbar) _Scrollbar->onValueChanged.Add(Bind(this, &HonjinWelcomePanel::OnScroll));
}

void HonjinWelcomePanel::OnShow() {
  CBBridgePanelBase::OnShow();
  // _dis reads this time and the points that FreshLog stores in HonJinGod, so both must be written
  // before the coroutine starts.
  opendservertime = PlayerResources::Instance()->CurServerTime();
  Data(false);
  FreshLog();
  _Coroutine = CoroutineMgr::Instance()->MyStartCoroutine(_dis(this));
}

void HonjinWelcomePanel::onUpdate() { Data(true); }

void HonjinWelcomePanel::OnScroll(float value) { arrow->SetActive(value > kArrowHiddenAtOrBelow); }

// Slots

void HonjinWelcomePanel::Data(bool update) {
  // Positions in the dictionary start at 1 and this array at 0, hence `pos - 1` below.
  const Handle<GameObject> views[kSlotCount] = {t1, t2, t3, t4};
  const auto& slots = GaidenCenter::Instance()->dicHonjinGaiden;
  int finished = 0, busy = 0;
  for (int pos = 1; pos <= kSlotCount; ++pos) {
    const auto found = slots.find(pos);
    const Game::HonjinGaiden* slot = found == slots.end() ? nullptr : found->second.get();
    // A finished slot counts in both numbers and one under way only in the second: two finished
    // and one under way read 2/3.
    if (slot && slot->State == static_cast<int16_t>(GaidenCenter::GaidenCellT::Finished)) ++finished, ++busy;
    if (slot && slot->State == static_cast<int16_t>(GaidenCenter::GaidenCellT::Doing)) ++busy;
    DataGaiden(views[pos - 1], slot, update);
  }
  txtprocess->SetText(std::to_string(finished) + "/" + std::to_string(busy));
}

void HonjinWelcomePanel::DataGaiden(Handle<GameObject> root, const Game::HonjinGaiden* hg, bool update) {
  // A position without an entry shows `unlock`; `empty` is for an entry that is neither finished
  // nor running, or has no config row.
  if (!hg) return ShowOnly(root, "unlock");
  const HonjinGaidenConfig* row = HonjinGaidenConfig::_()->GetData({hg->GaidenID, hg->SeriesID});
  // Without its row a slot cannot name its side story, so it shows as free.
  if (!row) return ShowOnly(root, "empty");
  if (hg->State == static_cast<int16_t>(GaidenCenter::GaidenCellT::Finished)) {
    ShowOnly(root, "finish");
    SetText(root, "finish/txttitle", ExtentionNorra::ToI18n(row->Title));
    // Played when the panel is shown but not on updates, which would otherwise start it again each
    // time.
    if (!update) Child(root, "finish/img_wancheng")->GetComponent<engine::Animator>()->Play(kFinishAnimation);
  } else if (GaidenCenter::Instance()->IsDDDDD(hg->GaidenID)) {
    ShowOnly(root, "normal");
    SetText(root, "normal/txttitle", ExtentionNorra::ToI18n(row->Title));
    const auto now = static_cast<int32_t>(PlayerResources::Instance()->CurServerTime());
    // Need plus start minus now: 600 needed, started at 1000, now 1200, leaves 400. The sum is
    // done unsigned because it may pass the signed 32-bit range, where wrapping is defined and
    // signed overflow is not.
    const auto left = static_cast<int32_t>(static_cast<uint32_t>(hg->GaidenNeedTime) +
                                           static_cast<uint32_t>(hg->GaidenStartTime) - static_cast<uint32_t>(now));
    SetText(root, "normal/txtlasttiem", UtilGame::SecondsCeil2(left, false));
  } else {
    ShowOnly(root, "empty");
  }
}

void HonjinWelcomePanel::ShowOnly(Handle<GameObject> root, const char* part) const {
  // Compared by text, not by pointer. A name outside kSlotParts would hide all four parts.
  for (const char* each : kSlotParts) Child(root, each)->SetActive(std::string_view(each) == part);
}

// The list

void HonjinWelcomePanel::FreshLog() {
  const int64_t since = HonJinGod::Instance()->_LastOfflineTime;
  std::vector<std::shared_ptr<LogData>> lines;
  int64_t gained = 0;
  int64_t last = 0;
  for (const std::shared_ptr<Game::HonjinFinishedDate>& record : RedAlert::_().listhonjinfinish) {
    // A record that finished in the very second of the logout is kept.
    if (record->HonjinFinishTime < since) continue;
    const bool isnew = MarkRead(*record);
    lines.push_back(std::make_shared<LogData>(record, true, isnew));
    gained += record->ActivityAdd;
    last = std::max(last, record->HonjinFinishTime);
  }
  // Sorting comes before the blanks are added: their times lie after the latest entry's, so in a
  // newest-first order they would rise to the top.
  SortNaturally(lines);
  for (int k = 0; k < kShownLines - static_cast<int>(lines.size()); ++k) {
    lines.push_back(std::make_shared<LogData>(last + 1 + k, false, false));
  }
  // Counted before the move below, after which the size of `lines` can't be relied on.
  const int count = static_cast<int>(lines.size());
  gridCard->SetData(std::move(lines), 0);
  arrow->SetActive(count >= kArrowFromLines);
  PlayerNetWork::Instance()->SendRPC(ServerCSCmdsCodes::READHONJIN_FINISHED, {}, true);
  txtaddactive->SetText("+" + std::to_string(gained));
  // The total before these gains, where the bar starts: 120 points now with 30 gained gives 90,
  // and _dis then raises the bar from 90 to 120.
  HonJinGod::Instance()->_LastOfflineActive = ActivityPoints() - gained;
}

DateTime HonjinWelcomePanel::Insetddd(std::vector<std::shared_ptr<LogData>>& list, DateTime lastDT, int64_t lllll) {
  return InsertDateLine(list, lastDT, lllll);
}

// The handle is taken by value so that it lives in the coroutine's frame across the waits. The
// time away and the old points are set at once, `huoyuedu` appears after 0.5 s, the bar starts
// rising and `neizhi` appears at 1.0 s, and the marks start at 1.3 s.
Routine HonjinWelcomePanel::_dis(Handle<HonjinWelcomePanel> panel) {
  const Handle<HonJinGod> home = HonJinGod::Instance();
  const auto offlineduring = static_cast<int>(panel->opendservertime - home->_LastOfflineTime);
  panel->txtleavetime->SetText(UtilGame::SecondsCeil2(offlineduring, true));
  panel->txtactive->SetText(OfMax(home->_LastOfflineActive));
  const std::vector<Handle<engine::Animator>> marks = FinishMarks(panel->neizhi);
  // Held still while their parent is hidden, and released 0.3 s after it appears.
  for (const Handle<engine::Animator>& mark : marks) mark->SetEnabled(false);
  const float oldfillamount = Fill(home->_LastOfflineActive);
  panel->slideactive->SetFillAmount(oldfillamount);
  co_await engine::Seconds(0.5f);
  // The panel can go away during a wait, so the handle is tested after each one before it is used
  // again.
  if (!panel) co_return;

  panel->SetActiveUpdate(true);
  panel->huoyuedu->SetActive(true);
  co_await engine::Seconds(0.5f);
  if (!panel) co_return;

  const float nowfillmount = Fill(ActivityPoints());
  const Handle<engine::Text> points = panel->txtactive;
  // The label keeps the old total while the bar moves and changes when the tween ends. The
  // callback holds the text's own handle and so has no need of the panel.
  engine::Tweens::FillAmount(panel->slideactive, nowfillmount, 0.5f)->OnComplete(Bind(points.Get(), [points] {
    points->SetText(OfMax(ActivityPoints()));
  }));
  panel->neizhi->SetActive(true);
  co_await engine::Seconds(0.3f);
  if (!panel) co_return;

  for (const Handle<engine::Animator>& mark : marks) {
    if (mark) mark->SetEnabled(true);
  }
}

void HonjinWelcomePanel::OnClose() {
  // The flag is static and thus shared by all instances: once set, closing another panel does not
  // call HonJinShow again.
  if (!HonJinGod::_is_opened) {
    PlayerResources::Instance()->HonJinShow();
    HonJinGod::_is_opened = true;
  }
  // The checks in _dis only ask whether the panel still exists, so a panel that is closed but not
  // destroyed needs this stop.
  if (_Coroutine) CoroutineMgr::Instance()->MyStopCoroutine(_Coroutine);
  Back();
}

// Lines

void HonjinWelcomePanel::LogView::OnReady() {
  GridItem::OnReady();
  // The writer copies the handles of the parts as they are now, but keeps the addresses of the
  // colour fields. A colour changed later therefore takes effect, and the cell must stay at the
  // same address.
  writer = JournalLineWriter::For(JournalLineWriter::Style::Welcome, *this);
}

void HonjinWelcomePanel::LogView::OnData() {
  GridItem::OnData();
  if (!HasData() || !Data()) return;
  const LogData& line = *Data();
  // Blank lines are not done, so they show `tDate` and leave before anything is written.
  const bool finished = line.isDone && !line.showday;
  tData->SetActive(finished);
  tDate->SetActive(!finished);
  if (!finished) return;
  entry->GetGameObject()->SetActive(line.cell != nullptr);
  ShowHonjinFinishedDate();
}

void HonjinWelcomePanel::LogView::ShowHonjinFinishedDate() {
  // No test of `cell` here, as the writer returns on a line without a record. The builders below
  // test it because the writer's versions read the record straight away.
  if (HasData() && Data()) writer.ShowHonjinFinishedDate(*Data());
}

void HonjinWelcomePanel::LogView::Honjin() {
  if (HasData() && Data() && Data()->cell) writer.Honjin(*Data());
}

void HonjinWelcomePanel::LogView::Tale() {
  if (HasData() && Data() && Data()->cell) writer.Tale(*Data());
}

void HonjinWelcomePanel::LogView::Prize() {
  if (HasData() && Data() && Data()->cell) writer.Prize(*Data());
}

void HonjinWelcomePanel::LogView::Faker() {
  if (HasData() && Data() && Data()->cell) writer.Faker(*Data());
}

void HonjinWelcomePanel::LogView::Tryst() {
  if (HasData() && Data() && Data()->cell) writer.Tryst(*Data());
}

void HonjinWelcomePanel::LogView::ValueShow() {
  if (HasData() && Data() && Data()->cell) writer.ValueShow(*Data());
}

}  // namespace vorda
