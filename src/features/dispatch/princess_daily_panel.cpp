// The board itself: its life, the slot list, the journal button, and the start, finish and activity presentations.
#include "features/dispatch/princess_daily_panel.h"

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/objects/hierarchy.h"
#include "core/time/coroutine_mgr.h"
#include "design/framework/locale/to_i18n.h"
#include "design/home/gaiden_configs.h"
#include "engine/anim/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/dispatch/detail/dispatch_parts.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/sd_stage_agent.h"
#include "home/hub/hon_jin_god.h"
#include "home/screens/hon_jin_journal_panel.h"
#include "net/records/constants.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "ui/effects/effect_group.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using dispatch::TellGuide;
using enum GaidenCenter::GaidenCellT;

// Runs the board from opening to closing and plays its timed presentations. RefreshData turns the
// center's slot records into the list, on showing and again after each presentation. A start runs
// ShowPreStage, then _start with ShowStage and LiftChibi; ShowStartTip later plays the closing
// through DelayDone. A claim runs ShowClaim, which shows the finish and then the activity gain
// that ShowActiveAdd stored. Both end in CloseChoosers. The coroutines test their panel handle
// again after a wait, because the panel may be gone by then.
constexpr char kBackpackEvent[] = "honjin_backpack_read";
constexpr char kStartOver[] = "starttipOver";
constexpr char kFinishOver[] = "finishtipOver";
constexpr float kPreStage = 0.42f;
constexpr float kStartClosing = 1.333f;
/// Where the start presentation's chibi and her effect draw until she is lifted over the board.
constexpr int kStageChibiOrder = 121;
// Below the chibi's order, so the effect draws behind her.
constexpr int kStageEffectOrder = 119;
/// How long the finish of a claim shows before its activity gain.
constexpr float kFinishTipShown = 1.5f;

Handle<PrincessDailyPanel> OpenPanel() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  return ui ? ui->GetPanel<PrincessDailyPanel>() : nullptr;
}

void SetShown(Handle<GameObject> part, bool shown) {
  if (part) part->SetActive(shown);
}

void EnableAnimator(Handle<GameObject> part, bool enabled) {
  if (!part) return;
  if (const Handle<engine::Animator> animator = part->GetComponent<engine::Animator>()) animator->SetEnabled(enabled);
}

}  // namespace

// The slot list's items

PrincessDailyPanel::GaidenCell PrincessDailyPanel::GaidenCell::At(int pos) {
  GaidenCell cell{._Pos = pos};
  const auto& slots = GaidenCenter::Instance()->dicHonjinGaiden;
  const auto found = slots.find(pos);
  if (found == slots.end()) return cell;
  cell._LocalHangData = found->second;
  cell._GaidenCellT = static_cast<GaidenCenter::GaidenCellT>(found->second->State);
  // Need time plus start time minus server time: a job of 3600 seconds started at 1000 has 3000
  // left at 1600, and the result is negative once the end has passed. The first term is widened so
  // that the sum is not made in 32 bits.
  const int64_t left = int64_t{found->second->GaidenNeedTime} + found->second->GaidenStartTime -
                       PlayerResources::Instance()->CurServerTime();
  cell._beginTime = static_cast<float>(left);
  // The companion's record lies in the same map, at the slot's number plus a fixed offset. A slot
  // without a record of its own has already returned and gets none.
  const auto companion = slots.find(pos + Game::GaidenAwaidPos::GaidenAwaidPos_Begin);
  if (companion != slots.end()) cell._CanData = companion->second;
  return cell;
}

// Life

PrincessDailyPanel::PrincessDailyPanel() = default;

void PrincessDailyPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  // The board fills the screen: without its back button the player could not leave it.
  btnBack->AddClickEvent(Bind(this, [this] { Back(); }));
  btnTryst->AddClickEvent(Bind(this, &PrincessDailyPanel::OnTryst));
  SetShown(xuanneizhiRoot, false);
  xuanneizhibtnBack->SetActive(false);
  xuanneizhibtnBack->AddClickEvent(Bind(this, [this] { CloseGaidenChoose(false); }));
  xuanrenbtnBlank->AddClickEvent(Bind(this, [this] { CloseGaidenSD(false); }));
  btclose->AddClickEvent(Bind(this, [this] { CloseGaidenSD(false); }));
  btnxuanrenhelp->AddClickEvent(Bind(this, [this] { OpenChooseSDHelp(GaidenCenter::Instance()->AddGsr.GaidenID); }));
  btnxuanrenbangzhuClose->AddClickEvent(Bind(this, &PrincessDailyPanel::CloseChooseSDHelp));
  WorldEvent::RegisterEvent(kBackpackEvent, Bind(this, &PrincessDailyPanel::UpdateItem));
  BindTabs();
  Regbestbuy();
}

void PrincessDailyPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  RefreshData();
  TellGuide(EventConfig::GUIDE_TRIGGER_EVENT, kStartOver);
}

void PrincessDailyPanel::OnHide() {
  CBBridgePanelBase::OnHide();
  CancelGuides();
  WorldEvent::UnRegisterEvent(kBackpackEvent, Bind(this, &PrincessDailyPanel::UpdateItem));
}

void PrincessDailyPanel::CancelGuides() {
  for (const std::string text :
       {std::string(kStartOver), std::string(kFinishOver), std::string(dispatch::kPanelName) + "_start",
        std::string(dispatch::kPanelName) + "_finish"}) {
    TellGuide(EventConfig::GUIDE_TRIGGER_CANCEL_EVENT, text);
  }
}

void PrincessDailyPanel::UpdateItem(const CBEvent& /*e*/) {}

// The slot list

void PrincessDailyPanel::RefreshData() {
  const int slots = static_cast<int>(HonjinGaidenSlotConfig::_()->Rows().size());
  std::vector<GaidenCell> cells;
  cells.reserve(slots);
  // Positions start at 1, and the slot table's row count gives the last one. A position without a
  // record still gets a cell, which At leaves in the Lock state.
  for (int pos = 1; pos <= slots; ++pos) cells.push_back(GaidenCell::At(pos));
  neizhi->SetData(std::move(cells), 0);
}

void PrincessDailyPanel::OnTryst() {
  // Tested before Close, so that a locked journal leaves the board open.
  if (PlayerResources::Instance()->IsFunctionLocked(FunctionID::FunctionID_DailyRecord, true)) return;
  Close();
  const Handle<ICBPanel> opened = CBGameUIManager::Instance()->OpenWindow("HonJinJournalPanel", "HonJinPanel");
  if (const Handle<HonJinJournalPanel> journal = opened.As<HonJinJournalPanel>()) journal->ReFresh();
}

// The start presentation

float PrincessDailyPanel::ShowPreStage() {
  SetShown(xuanren, false);
  SetShown(startpreplay, true);
  // Returned so that the caller can pass it straight to _start: the picture changes at once, and
  // the coroutine waits out its length.
  return kPreStage;
}

Routine PrincessDailyPanel::_start(float wait) {
  const Handle<PrincessDailyPanel> panel = OpenPanel();
  if (!panel) co_return;
  co_await engine::Seconds(wait);
  if (!panel) co_return;
  panel->ShowStage();
  // LiftChibi has to come after the chibi's first step, which sets her order; lifted in the same
  // frame, she would be put back under the board.
  co_await engine::NextFrame();
  if (!panel) co_return;
  // StartGaiden showed this block before it sent the request, so it stays up until the stage
  // stands.
  SetShown(panel->starttipblock, false);
  panel->LiftChibi();
}

void PrincessDailyPanel::LiftChibi() {
  // Her tree's first step gives her the order of every chibi shown inside a screen, and her shadow the one under it,
  // both under the board's canvas: the presentation would show no chibi. Lifted over that canvas, both stand over the
  // picture.
  const Handle<GameObject> stage = dispatch::Part(starttip, "Imagechar");
  if (!stage) return;
  for (const Handle<Transform> chibi : stage->GetTransform()->Children()) {
    CBGameUIManager::Instance()->ResetEffectLayer(chibi->GetGameObject(), 1, true);
  }
}

void PrincessDailyPanel::ShowStage() {
  EnableAnimator(startplay, false);
  SetShown(startplay, false);
  const Handle<GameObject> tip = starttip;
  dispatch::Show(tip, "img_weituowancheng", false);
  SetShown(tip, true);
  // The draft still names the job and the heroine, because Gaiden_Start closes the chooser with
  // true; with false, HonjinID would be -1 here.
  const Game::GaidenStartReq& draft = GaidenCenter::Instance()->AddGsr;
  if (const HonjinGaidenConfig* tier = HonjinGaidenConfig::_()->GetData({draft.GaidenID, draft.SeriesID})) {
    UtilGame::ShowImage(dispatch::ImageAt(tip, "mask/ImageAnimationOne"), tier->bgpath);
  }
  const Handle<GameObject> stage = dispatch::Part(tip, "Imagechar");
  const Handle<SDAgent> chibi = HonJinGod::Instance()->NewPrincessSDAgent(draft.HonjinID, Vector3(0));
  if (chibi && stage) {
    const Handle<Transform> figure = chibi->GetTransform();
    figure->SetParent(stage->GetTransform(), false);
    figure->SetLocalPosition(Vector3(0));
    // The chibi is made for the home base's world, where a hundred pixels are a unit.
    figure->SetLocalScale(figure->LocalScale() * 100.0f);
    ExtentionNorra::SetAsParentLayer(chibi->GetGameObject());
    if (const Handle<engine::Renderer> renderer = chibi->GetComponent<engine::Renderer>()) {
      renderer->sortingOrder = kStageChibiOrder;
    }
    if (chibi->effect) ExtentionNorra::RunTimeSetting(chibi->effect, kStageEffectOrder, figure->Position().z);
    chibi->Birth();
  }
  dispatch::Show(tip, "endrightnow", true);
  const Handle<SDAgent> held = chibi;
  // The action keeps a handle to this chibi and tests it at the tap, since DelayDone may have
  // cleared her by then. The button hides itself afterwards, so it works once per start.
  dispatch::OnTap(tip, "endrightnow", Bind(this, [this, held] {
                    if (!held) return;
                    if (const auto princess = held->GetComponent<SDPricessAgent>()) princess->PrincessDone(0);
                    dispatch::Show(starttip, "endrightnow", false);
                  }));
}

void PrincessDailyPanel::ShowStartTip() { CoroutineMgr::Instance()->MyStartCoroutine(DelayDone(kStartClosing)); }

Routine PrincessDailyPanel::DelayDone(float wait) {
  const Handle<PrincessDailyPanel> panel = this;
  SetShown(panel->startplay, true);
  EnableAnimator(panel->startplay, true);
  co_await engine::Seconds(wait);
  if (!panel) co_return;
  // The chibi goes when the closing has played. Left there, she would stand beside the next one,
  // since ShowStage adds a new figure each time.
  if (const Handle<GameObject> stage = dispatch::Part(panel->starttip, "Imagechar")) {
    ExtentionNorra::ClearChild(stage->GetTransform());
  }
  SetShown(panel->starttip, false);
  TellGuide(EventConfig::GUIDE_TRIGGER_EVENT, kStartOver);
  panel->CloseChoosers();
}

void PrincessDailyPanel::CloseChoosers() {
  CloseGaidenSD(true);
  CloseGaidenChoose(true);
  RefreshData();
}

// The finish presentation and the activity badge

void PrincessDailyPanel::ShowFinishTip(bool flag) {
  // Hiding also tells the guide that the finish is over. Showing needs AwardGsr to name the
  // heroine already, since her head is drawn from it.
  if (!flag) {
    SetShown(finishTip, false);
    TellGuide(EventConfig::GUIDE_TRIGGER_EVENT, kFinishOver);
    return;
  }
  dispatch::ShowHead(dispatch::ImageAt(finishTip, "mask/head"), GaidenCenter::Instance()->AwardGsr.HonjinID);
  SetShown(finishTip, true);
}

// Stores the gain without showing it; _ShowAA does that later. A second call before then replaces
// the first number and does not add to it.
void PrincessDailyPanel::ShowActiveAdd(int numadd) { _numadd = numadd; }

Routine PrincessDailyPanel::_ShowAA() {
  const Handle<PrincessDailyPanel> panel = this;
  co_await engine::NextFrame();
  // The frame waited above lets a gain stored in the same frame still count. With 0 or less the
  // routine ends here, so a claim without a gain shows no badge.
  if (!panel || panel->_numadd <= 0) co_return;
  SetShown(panel->activAdd, true);
  dispatch::SetText(panel->activAdd, "Image/txtadd", "+" + std::to_string(panel->_numadd));
  co_await engine::Seconds(1);
  if (!panel) co_return;
  SetShown(panel->activAdd, false);
  co_await engine::NextFrame();
  // Reset so that the next claim does not show this gain again.
  if (panel) panel->_numadd = -1;
}

Routine PrincessDailyPanel::ShowClaim() {
  const Handle<PrincessDailyPanel> panel = OpenPanel();
  if (!panel) {
    co_await engine::NextFrame();
    co_return;
  }
  co_await engine::NextFrame();
  if (!panel) co_return;
  panel->ShowFinishTip(true);
  co_await engine::Seconds(kFinishTipShown);
  if (!panel) co_return;
  // Awaited, so the finish tip stays up under the badge: 1.5 seconds alone, then about 1 second
  // more when there is a gain to show.
  co_await panel->_ShowAA();
  if (!panel) co_return;
  panel->ShowFinishTip(false);
  panel->CloseChoosers();
}

}  // namespace vorda
