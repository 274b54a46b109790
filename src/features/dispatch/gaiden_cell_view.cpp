// A slot of the errand board: its four faces, its countdown, its actions, and its companion part.
#include "core/events/event_config.h"
#include "core/time/coroutine_mgr.h"
#include "core/time/util_time.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/home/gaiden_configs.h"
#include "design/home/hon_jin_zone_config.h"
#include "engine/object/time.h"
#include "engine/scene/routine.h"
#include "features/dispatch/detail/dispatch_parts.h"
#include "features/dispatch/princess_daily_panel.h"
#include "net/records/constants.h"
#include "player/player_resources.h"
#include "ui/dialogs/choice_dialogs.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/displays/reward_panels.h"
#include "ui/displays/shop_buying.h"

namespace vorda {
namespace {

using dispatch::Part;
using dispatch::SetText;
using enum GaidenCenter::GaidenCellT;
using Cell = PrincessDailyPanel::GaidenCellView;

// The arguments print in reverse order, each padded to two digits: 5, 4, 3 becomes 03:04:05.
constexpr char kTimeFormat[] = "{2:00}:{1:00}:{0:00}";
constexpr char kFinishNowTag[] = "FinishNowPrincessDailyPanel";
// In seconds, from the server's reply to the reward popup.
constexpr float kRewardDelay = 1.5f;

// The row's key is the pair of job and series. The result is null when the tables have no such
// row, so callers test it.
const HonjinGaidenConfig* TierOf(const Game::HonjinGaiden& slot) {
  return HonjinGaidenConfig::_()->GetData({slot.GaidenID, slot.SeriesID});
}

}  // namespace

void Cell::OnReady() {
  GridItem::OnReady();
  SetActiveUpdate(true);
  // Bound once per cell and not per job: the handlers read the cell's data at the moment of the
  // tap, so a reused cell acts on the slot it shows now.
  dispatch::OnTap(imgEmpty, "btnAdd", Bind(this, &Cell::OnAdd));
  dispatch::OnTap(imgNormal, "btnGiveup", Bind(this, &Cell::OnGiveUp));
  dispatch::OnTap(imgNormal, "btnNowFinish", Bind(this, &Cell::OnFinishNow));
  dispatch::OnTap(imgFinish, "btnAward", Bind(this, &Cell::OnClaim));
  dispatch::OnTap(imgCan, "btn", Bind(this, &Cell::onCanClick));
  dispatch::OnTap(imgCan, "close", Bind(this, &Cell::OnRecall));
}

void Cell::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  // All faces go off first, since a reused cell may still show the one of its former state; the
  // switch then turns one on.
  for (const Handle<GameObject> face : {imgNormal, imgFinish, imglock, imgEmpty}) face->SetActive(false);
  // Filled again by ShowFinished alone. Left over, it would make a later claim announce the items
  // of another job.
  claimList.clear();
  const GaidenCell& cell = data;
  // The running and finished faces read the slot's record, so a cell in those states must carry
  // one. The empty and locked faces work without.
  switch (cell._GaidenCellT) {
    case Normal: ShowEmpty(); break;
    case Doing: ShowRunning(*cell._LocalHangData); break;
    case Finished: ShowFinished(*cell._LocalHangData); break;
    case Lock: ShowLocked(); break;
  }
  OnDataCan();
  TellGuide();
}

// Reports the empty and the running state, each with the button that the tutorial should point at.
// An empty slot sends "PrincessDailyPanel_start".
void Cell::TellGuide() const {
  const std::string panel = dispatch::kPanelName;
  if (data._GaidenCellT == Normal) {
    dispatch::TellGuide(EventConfig::GUIDE_TRIGGER_EVENT, panel + "_start", Part(imgEmpty, "btnAdd"));
  } else if (data._GaidenCellT == Doing) {
    dispatch::TellGuide(EventConfig::GUIDE_TRIGGER_EVENT, panel + "_finish", Part(imgNormal, "btnNowFinish"));
  }
}

// The faces

void Cell::ShowEmpty() {
  imgEmpty->SetActive(true);
  SetText(imgEmpty, "txtNormal", ToI18n("gaiden_empty_hint"));
}

// Shared by the running and finished faces, whose templates must therefore use the same part
// names. The place comes from the zone that the tier's HonjinArea refers to.
void Cell::ShowJob(Handle<GameObject> face, const Game::HonjinGaiden& slot) {
  if (const HonjinGaidenConfig* tier = TierOf(slot)) {
    SetText(face, "txtNormal", ToI18n(tier->Title));
    if (const HonJinZoneConfig* zone = HonJinZoneConfig::_()->GetData(tier->HonjinArea)) {
      SetText(face, "txtPlace", ToI18n(zone->Title));
    }
  }
  dispatch::ShowHead(dispatch::ImageAt(face, "mask/head"), slot.HonjinID);
}

void Cell::ShowRunning(const Game::HonjinGaiden& slot) {
  imgNormal->SetActive(true);
  ShowJob(imgNormal, slot);
  // Despite its name, _beginTime holds the seconds left: onUpdate takes each frame's time off it.
  // The cast drops the fraction, so 59.9 shows as 59 seconds.
  SetText(imgNormal, "txtTime", UtilTime::GetMinutsAndSecondsString(static_cast<int>(data._beginTime), kTimeFormat));
  // A rebound cell must not keep the rewards of the job that it showed before.
  NormalRewarditemList->SetActive(false);
  const HonjinGaidenAwardConfig* award = HonjinGaidenAwardConfig::_()->GetData(slot.AwardID);
  // An award that adds favor has no items listed, in line with ShowFinished.
  if (award && award->FavorAdd == 0 && !award->rewardList.empty()) {
    NormalRewarditemList->SetActive(true);
    GaidenCenter::IsHalfRewardList(*NormalRewarditemList, award->rewardList, slot.FatigueModity);
  }
}

void Cell::ShowFinished(const Game::HonjinGaiden& slot) {
  imgFinish->SetActive(true);
  ShowJob(imgFinish, slot);
  const HonjinGaidenAwardConfig* award = HonjinGaidenAwardConfig::_()->GetData(slot.AwardID);
  // A missing award row is treated like a favor award. claimList stays empty on this path, so the
  // claim later shows no item popup.
  if (!award || award->FavorAdd != 0) {
    TxtRewardFavor->SetActive(true);
    FinishRewarditemList->SetActive(false);
    const HonjinGaidenConfig* tier = TierOf(slot);
    // An ActivityAdd of 20 reads "+20"; without a tier it reads "+0".
    SetText(TxtRewardFavor, "txtTime", "+" + std::to_string(tier ? tier->ActivityAdd : 0));
    return;
  }
  // A rebound cell must not keep what the job that it showed before gave.
  TxtRewardFavor->SetActive(false);
  FinishRewarditemList->SetActive(!award->rewardList.empty());
  if (award->rewardList.empty()) return;
  // Keeps the items as they were listed for the player, so that OnClaim announces the same ones.
  claimList = GaidenCenter::IsHalfRewardList(*FinishRewarditemList, award->rewardList, slot.FatigueModity);
}

void Cell::ShowLocked() {
  imglock->SetActive(true);
  const HonjinGaidenSlotConfig* row = HonjinGaidenSlotConfig::_()->GetData(data._Pos);
  SetText(imglock, "txtNormal", row ? ToI18n(row->Des) : "");
}

void Cell::onUpdate() {
  const GaidenCenter::Slot& slot = data._LocalHangData;
  // Stops at zero without touching the state: the cell turns to its finished face when it is bound
  // to new data, not here.
  if (!HasData() || !slot || slot->State != static_cast<int16_t>(Doing) || data._beginTime <= 0) return;
  // The last step may pass zero: 0.010 less a frame of 0.016 leaves -0.006, which the cast below
  // turns into 0.
  data._beginTime -= engine::Time::Delta();
  SetText(imgNormal, "txtTime", UtilTime::GetMinutsAndSecondsString(static_cast<int>(data._beginTime), kTimeFormat));
}

// The actions

void Cell::OnAdd() {
  if (!HasData() || !parentPanel) return;
  // The position goes into the shared request before the chooser opens, because OpenGaidenChoose
  // is not told which slot it is for.
  GaidenCenter::Instance()->AddGsr.Pos = data._Pos;
  parentPanel->OpenGaidenChoose();
}

void Cell::OnGiveUp() {
  if (!HasData() || !data._LocalHangData) return;
  // Copied out, since the cell may show another slot by the time the player confirms.
  const int pos = data._LocalHangData->Pos;
  DialogPanel::Show(
      ToI18n("gaiden_Giveup_tip"), ToI18n("gaiden_Giveup_yes"), ToI18n("gaiden_Giveup_no"),
      [pos] { GaidenCenter::Instance()->StartGiveUp(pos); }, nullptr, "");
}

void Cell::OnFinishNow() {
  if (!HasData() || !data._LocalHangData) return;
  // Held for the confirmation below, so that it finishes the job the player was asked about even
  // if the cell has been rebound.
  const GaidenCenter::Slot slot = data._LocalHangData;
  const HonjinGaidenConfig* tier = TierOf(*slot);
  if (!tier) return;
  const int hourglass = GlobalDesignConfig::SandClock;
  const int owned = PlayerResources::Instance()->GetItemCount(hourglass);
  // With 3 needed and 2 owned the player is shown where to get more; with exactly 3 the
  // confirmation opens.
  if (owned < tier->FinishNeedItemCnt) {
    UtilGame::ShowGainWay(hourglass);
    return;
  }
  const std::string text = _ToI18nFormate(kFinishNowTag, tier->FinishNeedItemCnt, owned);
  DecomposeDialog2::Show(
      Bind(this,
           [this, slot] {
             GaidenCenter& center = *GaidenCenter::Instance();
             center.AwardGsr.HonjinID = slot->HonjinID;
             const HonjinGaidenAwardConfig* award = HonjinGaidenAwardConfig::_()->GetData(slot->AwardID);
             ItemList rewards;
             // A time option that counts favor gives the tier's activity and none of its items, as its claim does:
             // the popup must not show items that the finish does not give.
             if (award && award->FavorAdd == 0) {
               // Worked out here because claimList is empty while the job still runs.
               rewards = GaidenCenter::IsHalfRewardList(*FinishRewarditemList, award->rewardList, slot->FatigueModity);
             }
             // The reply may come after the cell is gone, so the callback holds a handle and tests
             // it before use.
             const Handle<Cell> cell = this;
             center.StartAward(Game::GaidenAwardReq{.Pos = slot->Pos, .UseItem = true}, [cell, rewards] {
               if (cell) cell->Gaiden_AWARD(rewards);
             });
           }),
      nullptr, text, true, kFinishNowTag);
}

void Cell::OnClaim() {
  if (!HasData() || !data._LocalHangData) return;
  GaidenCenter& center = *GaidenCenter::Instance();
  center.AwardGsr.HonjinID = data._LocalHangData->HonjinID;
  // Copied before the request: a refresh that rebinds the cell clears claimList, possibly before
  // the reply arrives.
  const ItemList rewards = claimList;
  const Handle<Cell> cell = this;
  center.StartAward(data._LocalHangData->Pos, [cell, rewards] {
    if (cell) cell->Gaiden_AWARD(rewards);
  });
}

void Cell::Gaiden_AWARD(ItemList rewardList) {
  // Runs on the shared manager, not on the cell.
  CoroutineMgr::Instance()->MyStartCoroutine(_award(std::move(rewardList)));
}

// Takes the list by value so that it lives in the coroutine's own frame; a reference could dangle
// once the wait below suspends it.
Routine Cell::_award(ItemList rewardList) {
  co_await engine::Seconds(kRewardDelay);
  // Favor awards arrive with an empty list and get no popup.
  if (!rewardList.empty()) RewardPanel::ShowReward(rewardList, nullptr, false, false, false);
}

// The companion part

void Cell::OnDataCan() {
  for (const char* mark : {"empty", "lock", "info", "close", "doing", "done"}) dispatch::Show(imgCan, mark, false);
  const GaidenCell& cell = data;
  // Set before the companion's state is looked at, because a companion at work hides this button
  // again further down.
  dispatch::Show(imgCan, "btn", cell._GaidenCellT != Lock);
  const GaidenCenter::Slot& companion = cell._CanData;
  if (!companion) {
    dispatch::Show(imgCan, "lock", true);
    const bool open = cell._LocalHangData && cell._LocalHangData->State != static_cast<int16_t>(Lock);
    const auto& slots = GaidenCenter::Instance()->dicHonjinGaiden;
    // Places are offered in order: the first ones at once, while position 3 needs an entry for
    // position 2, stored under 2 + GaidenAwaidPos_Begin.
    const bool inTurn = cell._Pos < 2 || slots.contains(cell._Pos - 1 + Game::GaidenAwaidPos::GaidenAwaidPos_Begin);
    imgCan->SetActive(open && inTurn);
    return;
  }
  // A place bought stays in view, whatever an earlier binding of this cell showed.
  imgCan->SetActive(true);
  // The place is owned but nobody stands in it.
  if (companion->HonjinID < 1) {
    dispatch::Show(imgCan, "empty", true);
    return;
  }
  dispatch::Show(imgCan, "info", true);
  dispatch::Show(imgCan, "close", true);
  dispatch::ShowHead(dispatch::ImageAt(imgCan, "info/mask/imgIcon"), companion->HonjinID);
  // Finished and working companions lose the recall button; one merely placed, in any other state,
  // keeps it.
  if (companion->State == static_cast<int16_t>(Finished)) {
    dispatch::Show(imgCan, "done", true);
    dispatch::Show(imgCan, "close", false);
  } else if (companion->State == static_cast<int16_t>(Doing)) {
    dispatch::Show(imgCan, "doing", true);
    dispatch::Show(imgCan, "close", false);
    dispatch::Show(imgCan, "btn", false);
  }
}

void Cell::onCanClick() {
  if (!HasData() || !parentPanel) return;
  const GaidenCell& cell = data;
  // A companion's position is its slot's own plus a fixed offset, the same sum that OnDataCan and
  // OnRecall use.
  const int companionPos = cell._Pos + Game::GaidenAwaidPos::GaidenAwaidPos_Begin;
  // No record means that the place has not been bought, so the tap leads to the purchase.
  if (!cell._CanData) {
    parentPanel->Openbestbuy(companionPos);
    return;
  }
  const HonjinGaidenConfig* tier = cell._LocalHangData ? TierOf(*cell._LocalHangData) : nullptr;
  // A companion is chosen for a known job, hence the tier. If that does not apply and the slot
  // itself is still empty, the tap starts with choosing its job instead.
  if (cell._CanData->State == static_cast<int16_t>(Normal) && tier) {
    parentPanel->OpenGaidenSD(tier, companionPos);
  } else if (cell._LocalHangData && cell._LocalHangData->State == static_cast<int16_t>(Normal)) {
    GaidenCenter::Instance()->AddGsr.Pos = cell._Pos;
    parentPanel->OpenGaidenChoose();
  }
}

void Cell::OnRecall() {
  if (!HasData()) return;
  // Uses the same request as giving up a job, told apart by the offset position, and asks for no
  // confirmation.
  GaidenCenter::Instance()->StartGiveUp(data._Pos + Game::GaidenAwaidPos::GaidenAwaidPos_Begin);
}

}  // namespace vorda
