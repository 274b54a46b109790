// The job chooser of the errand board: the area tabs, the jobs of the area, and each job's tiers, unlocked by the
// job's finishes or by the player's level.
#include <algorithm>
#include <tuple>

#include "assets/pictures.h"
#include "core/util/ordering.h"
#include "core/util/values.h"
#include "design/framework/locale/to_i18n.h"
#include "design/home/gaiden_configs.h"
#include "design/home/hon_jin_zone_config.h"
#include "design/items/item_config.h"
#include "engine/ui/canvas/image.h"
#include "features/dispatch/detail/dispatch_parts.h"
#include "features/dispatch/princess_daily_panel.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using dispatch::Part;
using JobCell = PrincessDailyPanel::GaidenConfigCellView;

// Fills the job chooser from the tier table and hands the chosen tier to the heroine chooser. A
// tap on an area tab stores the area and rebuilds the list, with one entry per job id. Each cell
// then walks its job's tiers in order and derives the level, threshold and finishes that the bar
// and the progress dialog share. An open tier calls OpenGaidenSD with position 0, so the slot
// position already in the center's draft, AddGsr, stays. Closing without success clears that
// position.
constexpr uint32_t kLockedTint = 0x6B6B6BFF;
constexpr uint32_t kOpenTint = 0xFFFFFFFF;
constexpr int kByPlayerLevel = 2;

struct Tab {
  const char* name;
  int function;
  int index;
};
constexpr Tab kTabs[] = {{"honjin1", FunctionID::FunctionID_Honjin1, 1},
                         {"honjin2", FunctionID::FunctionID_Honjin2, 2},
                         {"honjin3", FunctionID::FunctionID_Honjin3, 3}};

bool IsByFinishes(const HonjinGaidenConfig& tier) { return tier.UnlockType == 0 || tier.UnlockType == 1; }

// A job without a history record counts as 0 finishes, so a tier whose UnlockParam is 0 is open
// from the start.
int FinishesOf(int gaidenid) {
  const Game::GaidenHistory* history = GaidenCenter::Instance()->IsDoing(gaidenid);
  return history ? history->FinishNum : 0;
}

/// The threshold of the tier before, or 0 for the first.
int ThresholdBefore(const std::vector<const HonjinGaidenConfig*>& tiers, int i) {
  // The thresholds are totals, not steps: with 0, 3 and 8, the tier at index 2 asks for 8 - 3 = 5
  // finishes more than the one before.
  return i > 0 ? tiers[i - 1]->UnlockParam : 0;
}

/// The picture of a tier: its time option at the tier's own place; none for a tier beyond its options.
const ItemConfig* TierPicture(const HonjinGaidenConfig& tier, int i) {
  if (i >= std::ssize(tier.AwardID)) return nullptr;
  const HonjinGaidenAwardConfig* award = HonjinGaidenAwardConfig::_()->GetData(tier.AwardID[i]);
  if (!award || award->ItemID.empty()) return nullptr;
  return ItemConfig::_()->GetData(award->ItemID.front());
}

}  // namespace

// The tabs

void PrincessDailyPanel::BindTabs() {
  for (const Handle<Transform> tab : honjingroup->Children()) {
    const std::string name = tab->GetGameObject()->Name();
    for (const Tab& known : kTabs) {
      if (name == known.name && known.index > 1) {
        dispatch::Show(tab->GetGameObject(), "imageClock",
                       !PlayerResources::Instance()->IsFunctionOpen(known.function));
      }
    }
    dispatch::OnTap(tab->GetGameObject(), "", Bind(this, [this, name] { OnTab(name); }));
  }
}

void PrincessDailyPanel::OnTab(const std::string& name) {
  std::string shown = name;
  for (const Tab& known : kTabs) {
    if (name != known.name) continue;
    // A locked area returns before tabindex and the check marks change, so the chooser goes on
    // showing the area it showed before.
    if (PlayerResources::Instance()->IsFunctionLocked(known.function, true)) return;
    tabindex = known.index;
  }
  for (const Handle<Transform> tab : honjingroup->Children()) {
    dispatch::Show(tab->GetGameObject(), "Background/Checkmark", tab->GetGameObject()->Name() == shown);
  }
  OpenGaidenChoose();
}

// Opening and closing

void PrincessDailyPanel::OpenGaidenChoose() {
  neizhi->SetActive(false);
  xuanneizhiRoot->SetActive(true);
  xuanneizhibtnBack->SetActive(true);
  std::vector<GaidenConfigCell> jobs;
  const GaidenCenter& center = *GaidenCenter::Instance();
  for (const HonjinGaidenConfig* row : HonjinGaidenConfig::_()->Rows()) {
    if (row->HonjinTabIndex != tabindex) continue;
    // The tiers of one job share its ID across rows: only the first row makes an entry, and its
    // HonjinTabOrder places the job.
    if (std::ranges::any_of(jobs, [row](const GaidenConfigCell& job) { return job._GaidenID == row->ID; })) continue;
    jobs.push_back({._GaidenID = row->ID,
                    ._Order = row->HonjinTabOrder,
                    ._isdoing = center.IsDDDDD(row->ID),
                    ._islock = center.IsLock(row->ID)});
  }
  SortSafely(jobs, [](const GaidenConfigCell& a, const GaidenConfigCell& b) { return a.CompareTo(b) < 0; });
  xuanneizhi->SetData(std::move(jobs), -1);
}

void PrincessDailyPanel::CloseGaidenChoose(bool success) {
  xuanneizhiRoot->SetActive(false);
  xuanneizhibtnBack->SetActive(false);
  neizhi->SetActive(true);
  if (!success) GaidenCenter::Instance()->AddGsr.Pos = -1;
  for (int i = 0; i < xuanneizhi->dataList.Count(); ++i) {
    if (const Handle<JobCell> cell = xuanneizhi->GetItem(i)) cell->ClearTierActions();
  }
}

int PrincessDailyPanel::GaidenConfigCell::CompareTo(const GaidenConfigCell& other) const {
  // false sorts before true, so a free job with order 5 comes before one in progress with order 1,
  // and both come before a locked one with order 0.
  const auto order = std::tuple(_islock, _isdoing, _Order) <=> std::tuple(other._islock, other._isdoing, other._Order);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// A job's cell

void JobCell::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  // The cell may have shown a job with more tiers, so every item is hidden first and the loop
  // shows those that have a tier.
  for (const Handle<Transform> item : daily_chose->Children()) item->GetGameObject()->SetActive(false);
  // The loop writes these only for tiers opened by finishes; without the reset, a job with none
  // would keep the numbers of the job bound before.
  level = 1;
  threshold = 0;
  finishes = 0;
  int gap = 0;
  const std::vector<const HonjinGaidenConfig*> tiers = GaidenCenter::GetGaidenConfigCellArray(data._GaidenID);
  // With thresholds 0, 3 and 8 and 5 finishes, tiers 0 and 1 are open and leave level 2 and
  // threshold 3. Tier 2 is locked and sets the gap to 8 - 3 = 5, so the bar fills to (5 - 3) / 5 =
  // 0.4.
  for (int i = 0; i < static_cast<int>(tiers.size()); ++i) {
    const Handle<GameObject> item = Part(daily_chose->GetGameObject(), "item" + std::to_string(i));
    if (!item) continue;
    const HonjinGaidenConfig* row = tiers[i];
    const HonjinGaidenConfig& tier = *row;
    ShowHeader(tier);
    item->SetActive(true);
    const Handle<GameObject> clock = Part(item, "clock");
    if (tier.UnlockType == kByPlayerLevel) {
      // Reaching the level is enough: with UnlockParam 20, level 19 is locked and level 20 is
      // open. These tiers leave level, threshold and gap alone, so they do not move the bar.
      const bool locked = PlayerResources::Instance()->PlayerLevel() < tier.UnlockParam;
      if (locked) {
        dispatch::SetText(clock, "txtDes", _ToI18nFormate("gaiden_PlayerLevel_UnLock", tier.UnlockParam));
        dispatch::Show(clock, "txtDes", true);
      }
      clock->SetActive(locked);
      // A cell bound before to a tier locked by finishes has hidden the button of an open tier.
      if (!locked) dispatch::Show(item, "btnSelect", true);
      const Action<> select = Bind(this, [this, row] {
        if (parentPanel) parentPanel->OpenGaidenSD(row, 0);
      });
      // The empty action replaces one left by an earlier binding, which held another tier's row.
      dispatch::OnTap(item, "btnSelect", locked ? Action<>() : select);
      dispatch::OnTap(clock, "btnClock", nullptr);
      continue;
    }
    if (!IsByFinishes(tier)) {
      dispatch::OnTap(item, "btnSelect", nullptr);
      dispatch::OnTap(clock, "btnClock", nullptr);
      continue;
    }
    finishes = FinishesOf(data._GaidenID);
    const Handle<engine::Image> picture = dispatch::ImageAt(item, "Image");
    if (const ItemConfig* shown = TierPicture(tier, i)) UtilGame::ShowImage(picture, shown->Icon);
    const bool locked = finishes < tier.UnlockParam;
    if (picture) picture->SetColor(ExtentionNorra::ToColor(locked ? kLockedTint : kOpenTint));
    clock->SetActive(locked);
    dispatch::Show(item, "btnSelect", !locked);
    if (locked) {
      // The bar measures the way to the next tier only, so once the gap is set, later locked tiers
      // leave it.
      if (gap == 0) gap = tier.UnlockParam - ThresholdBefore(tiers, i);
      dispatch::Show(clock, "txtDes", false);
      dispatch::OnTap(clock, "btnClock", Bind(this, [this, i] { ShowProgressDialog(i); }));
      dispatch::OnTap(item, "btnSelect", nullptr);
    } else {
      level = i + 1;
      threshold = tier.UnlockParam;
      dispatch::OnTap(item, "btnSelect", Bind(this, [this, row] {
                        if (parentPanel) parentPanel->OpenGaidenSD(row, 0);
                      }));
    }
  }
  // Set after the tiers, so that a job with none opened by finishes shows the first level, not the last job's.
  dispatch::SetText(imgNormal, "txtAddProficiency", std::to_string(level));
  // With no tier left to unlock by finishes, the bar is full.
  const float progress = gap != 0 ? static_cast<float>(finishes - threshold) / static_cast<float>(gap) : 1.0f;
  if (const Handle<engine::Image> bar = dispatch::ImageAt(imgNormal, "_track/processimg")) bar->SetFillAmount(progress);
  imgDoing->SetActive(data._isdoing);
  imglock->SetActive(data._islock);
}

void JobCell::ShowHeader(const HonjinGaidenConfig& tier) {
  UtilGame::ShowImage(dispatch::ImageAt(imglock, "icon"), tier.Icon);
  UtilGame::ShowImage(dispatch::ImageAt(imgNormal, "icon"), tier.Icon);
  dispatch::SetText(imgNormal, "txtTitle", ToI18n(tier.Title));
  dispatch::SetText(imglock, "txtTitle", ToI18n(tier.Title));
  const HonJinZoneConfig* zone = HonJinZoneConfig::_()->GetData(tier.HonjinArea);
  dispatch::SetText(imglock, "txtPlace", zone ? ToI18n(zone->Title) : "");
  dispatch::SetText(imglock, "txtNormal (3)",
                    _ToI18nFormate("_txt_PrincessDailyPanel_onLockByPlayerLevel", tier.NeedPlayerLevel));
}

// Tells how far the player is on the way to a locked tier, from the numbers that OnData left in
// the cell. With thresholds 0, 3, 8 and 15 and 5 finishes, index 2 reads as tier 3 with 2 of 5
// made, and index 3 as tier 4 with 0 of 7.
void JobCell::ShowProgressDialog(int tierIndex) const {
  const std::vector<const HonjinGaidenConfig*> tiers = GaidenCenter::GetGaidenConfigCellArray(data._GaidenID);
  // A script may call it with any index: one outside the tiers would read past them.
  if (tierIndex < 0 || tierIndex >= static_cast<int>(tiers.size())) return;
  const HonjinGaidenConfig& tier = *tiers[tierIndex];
  const auto first = std::ranges::find_if(
      tiers, [&tier](const HonjinGaidenConfig* other) { return other->UnlockParam == tier.UnlockParam; });
  // Tiers with equal thresholds are named by the first of them. The tier matches itself, so the
  // search finds at least that one.
  const int k = first == tiers.end() ? 0 : static_cast<int>(first - tiers.begin());
  // level is one more than the index of the last open tier, which makes it the index of the next
  // one. That tier gets the finishes beyond the threshold, and a later one gets 0.
  const int made = k <= level ? finishes - threshold : 0;
  const std::string text = _ToI18nFormate("_txt_PrincessDailyPanel_txtDes", ToI18n(tier.Title), k + 1, made,
                                          tier.UnlockParam - ThresholdBefore(tiers, tierIndex));
  DialogPanel::Show(text, ToI18n("common-ok"), std::nullopt, nullptr, nullptr, "");
}

void JobCell::ClearTierActions() {
  for (const Handle<Transform> item : daily_chose->Children()) {
    dispatch::OnTap(item->GetGameObject(), "btnSelect", nullptr);
    dispatch::OnTap(item->GetGameObject(), "clock/btnClock", nullptr);
  }
}

}  // namespace vorda
