/*
 * Fills the rankings window from a list handed in by its opener and from the rank table.
 * InitWithData keeps the entries and gives them to the ranking grid, whose cells ask the panel
 * back for their place. The two reward tabs share one grid, and its cells ask the panel which tab
 * is current to know which rewards to draw. So the panel's list and tab index must be up to date
 * before a grid is filled.
 */
#include "features/arena/pvp_rank_panel.h"

#include "assets/pictures.h"
#include "core/text/format.h"
#include "core/time/date_time.h"
#include "core/time/util_time.h"
#include "design/framework/locale/to_i18n.h"
#include "design/stages/pvp_rank_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/arena/pvp_reward_tips.h"
#include "player/player_resources.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/widgets/choices/button_group.h"
#include "ui/widgets/effects/ui_masks.h"

namespace vorda {
namespace {

/// The panels of this layout close one another; the rankings open over the arena, which stays.
constexpr int kLayout = 2;

// Dereferences the lookup unchecked, so the table must have a rank for any score passed in.
const PVPRankConfig& RankOf(int score) { return *PVPRankConfig::_()->GetConfigByScore(score); }

}  // namespace

// The base call comes first, as HasData is asked right after it. A cell without an entry returns
// before touching its views.
void PVPRankItem::OnData(const std::shared_ptr<Game::PvPPlayerDataWrap>& entry) {
  GridViewItem::OnData(entry);
  if (!HasData() || !entry) return;
  // Looked up once and then kept, since grid cells are reused for many entries.
  if (!clip && parentPanel) clip = parentPanel->gridRankItems->Source()->GetComponent<UIClipMask>();
  if (clip) clip->updateMask = true;
  txtname->SetText(entry->UserName);
  score->SetText(std::to_string(entry->Score));
  txtLevel->SetText(std::to_string(entry->Level));
  for (int i = 0; i < team->Count(); ++i) {
    // A recycled cell's slots that this entry's team does not reach are emptied: they would go on showing the heroines
    // of the entry that had the cell before.
    const Handle<PVPLineupHeroCard> slot = team->Item(i);
    if (i < static_cast<int>(entry->Cards.size())) {
      // The second argument marks the leader, found by comparing the card's id with the entry's
      // LeaderID.
      slot->SetData(entry->Cards[i], entry->LeaderID == entry->Cards[i].CardID);
    } else {
      slot->SetData(nullptr);
    }
  }
  const int place = parentPanel ? parentPanel->GetIndex(entry) : 0;
  // At least two digits: place 3 shows as 03 and place 12 as 12. An entry that the panel does not
  // hold, or a cell without a panel, gives 00.
  rank->SetText(Format("{0:D2}", place));
  UtilGame::ShowImage(grading, RankOf(entry->Score).RankGradeSmallImgPath());
  UtilGame::UpdateHeadInfoByID(imgIcon, imgRarity, entry->IconID, entry->IconBorderID);
}

void PVPGradeItem::OnData(const PVPRankConfig* const& row) {
  GridViewItem::OnData(row);
  if (!HasData() || !row) return;
  score->SetText(std::to_string(row->minScore));
  // Both reward tables use this cell, and only the panel's current tab tells them apart. A cell
  // without a panel shows the rank rewards.
  const bool season = parentPanel && parentPanel->TabIndex() == PVPRankPanel::kSeasonTab;
  if (season) {
    ShowRankRewards(*rewards, row->rewardIDs, row->rewardCounts);
  } else {
    ShowRankRewards(*rewards, row->rankRewardIDs, row->rankRewardCounts);
  }
  UtilGame::ShowImage(grading, row->RankGradeSmallImgPath());
}

int PVPRankPanel::GetLayout() const { return kLayout; }

void PVPRankPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBack->AddClickEvent(Bind(this, &PVPRankPanel::onBtnBackClick));
  btn_group->Init();
  btn_group->OnClick = Bind(this, &PVPRankPanel::OnBtnGroupClick);
}

// Fills the player's own row from the store, except for her place, which comes with the ranking
// list and is set by InitWithData.
void PVPRankPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  const Handle<PlayerResources> store = PlayerResources::Instance();
  selfname->SetText(store->PlayerName());
  selfscore->SetText(std::to_string(store->Score));
  selfLevel->SetText(std::to_string(store->PlayerLevel()));
  UtilGame::ShowImage(selfgrading, RankOf(store->Score).RankGradeSmallImgPath());
  ShowSeasonTimeLeft();
  UtilGame::UpdateHeadInfo(selfIcon, selfBorder);
  btn_group->SetTags(kRankingTab);
}

void PVPRankPanel::ShowSeasonTimeLeft() {
  const Handle<PlayerResources> store = PlayerResources::Instance();
  // Measured against the store's own clock. With 2 days and 5 hours left the text gives 2 and the
  // word for days; with 5 hours and 30 minutes it gives 5 and the word for hours.
  const TimeSpan left = UtilGame::ConvertIntDateTime(static_cast<double>(store->seasonEndTime)) - store->Now();
  // Both truncate toward zero, so an ended season counts down below zero.
  const bool underADay = left.Days() == 0;
  timeText->SetText(
      _ToI18nFormate("day_left", underADay ? left.Hours() : left.Days(), ToI18n(underADay ? "Hours" : "Day")));
}

void PVPRankPanel::InitWithData(const std::vector<Game::PvPPlayerDataWrap>& targetsData, int selfRank) {
  // Places start at 1, so 0 or less means that the player is not ranked.
  selfrank->SetText(selfRank < 1 ? ToI18n("pvp_no_rank") : std::to_string(selfRank));
  std::vector<std::shared_ptr<Game::PvPPlayerDataWrap>> entries;
  for (const Game::PvPPlayerDataWrap& entry : targetsData) {
    // Each entry is copied into an object of its own, so the list does not depend on how long the
    // caller's vector lives, and each entry has an address that GetIndex can find it by.
    entries.push_back(std::make_shared<Game::PvPPlayerDataWrap>(entry));
  }
  // Stored before the grid gets it, because a cell being filled calls GetIndex, which searches
  // _datas.
  _datas = SharedList(std::move(entries));
  gridRankItems->SetData(_datas, 0);
}

int PVPRankPanel::GetIndex(const std::shared_ptr<Game::PvPPlayerDataWrap>& data) const {
  for (int i = 0; i < _datas.Count(); ++i) {
    // Compares pointers, not contents, so two players with equal data still get their own places.
    // The first entry is place 1, which leaves 0 free to mean not found.
    if (_datas.At(i) == data) return i + 1;
  }
  return 0;
}

// The old tab is hidden before the new one is shown. Going from tab 1 to tab 2, both calls act on
// the same grid, and in the other order the hiding would switch off the table just shown. The
// index changes between the two, so each filling of the grid sees the tab that it belongs to.
void PVPRankPanel::OnBtnGroupClick(int index) {
  if (index == tabIndex) return;
  if (tabIndex >= 0) ShowHideTab(tabIndex, false);
  tabIndex = index;
  ShowHideTab(index, true);
}

void PVPRankPanel::ShowHideTab(int index, bool isActive) {
  switch (index) {
    case kRankingTab: gridRankItems->Source()->SetActive(isActive); break;
    case kSeasonTab: ShowRewardTable(&PVPRankConfig::rewardIDs, isActive); break;
    case kRankRewardTab: ShowRewardTable(&PVPRankConfig::rankRewardIDs, isActive); break;
    default: break;
  }
}

// The member pointer only decides which ranks are listed; which rewards a row draws is decided in
// PVPGradeItem from the tab index. The two must name the same kind. The rows are rebuilt on hiding
// as well as on showing.
void PVPRankPanel::ShowRewardTable(std::vector<int> PVPRankConfig::*rewardIDs, bool isActive) {
  _configs.clear();
  for (const PVPRankConfig* row : PVPRankConfig::_()->Rows()) {
    if (!(row->*rewardIDs).empty()) _configs.push_back(row);
  }
  gridGradeItems->SetData(SharedList(_configs), 0);
  gridGradeItems->Source()->SetActive(isActive);
}

int PVPRankPanel::TabIndex() const { return tabIndex; }

void PVPRankPanel::onBtnBackClick() { Close(); }

}  // namespace vorda
