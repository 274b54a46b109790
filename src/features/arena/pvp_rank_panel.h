// The arena's rankings: the best players with their teams and the player's own place, and two tables of what every
// rank gives, at the season's end and on reaching it.
#pragma once

#include <memory>
#include <vector>

#include "features/arena/pvp_cells.h"
#include "net/records/arena_records.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_view_item.h"
#include "ui/widgets/panels/grid_view_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class ButtonGroupEx;
class CBBridgeButton;
class PVPRankConfig;
class PVPRankPanel;
class UIClipMask;

/// One player of the ranking list. Names are other players' own, and show as typed, tags and all.
class PVPRankItem : public GridViewItem<std::shared_ptr<Game::PvPPlayerDataWrap>, PVPRankPanel> {
 public:
  BIND Handle<engine::Text> txtname;
  BIND Handle<engine::Text> score;
  BIND Handle<engine::Text> txtLevel;
  BIND Handle<engine::Text> rank;
  BIND Handle<engine::Image> grading;
  BIND Handle<engine::Image> imgIcon;
  BIND Handle<engine::Image> imgRarity;
  BIND Handle<UList<PVPLineupHeroCard>> team;
  /// The ranking list's clip mask, found on first use.
  TRANSIENT Handle<UIClipMask> clip;

 protected:
  void OnData(const std::shared_ptr<Game::PvPPlayerDataWrap>& data) override;
};

/// One rank of a reward table: its lowest score, its emblem, and the rewards of the table's kind.
class PVPGradeItem : public GridViewItem<const PVPRankConfig*, PVPRankPanel> {
 public:
  BIND Handle<engine::Text> score;
  BIND Handle<engine::Image> grading;
  BIND Handle<UList<CBView>> rewards;

 protected:
  void OnData(const PVPRankConfig* const& row) override;
};

/// Opened with the ranking list that the server sent; tab 0 is the list, 1 the season rewards, 2 the rank rewards.
class PVPRankPanel : public CBBridgePanelBase {
 public:
  static constexpr int kRankingTab = 0;
  static constexpr int kSeasonTab = 1;
  static constexpr int kRankRewardTab = 2;

  void InitWithData(const std::vector<Game::PvPPlayerDataWrap>& targetsData, int selfRank);
  /// The ranking place of an entry of the list shown, found by identity; 0 for one that it does not hold.
  int GetIndex(const std::shared_ptr<Game::PvPPlayerDataWrap>& data) const;
  void OnBtnGroupClick(int index);
  void ShowHideTab(int index, bool isActive);
  int TabIndex() const;
  void onBtnBackClick();
  int GetLayout() const override;

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<engine::Text> timeText;
  BIND Handle<engine::Text> selfname;
  BIND Handle<engine::Text> selfscore;
  BIND Handle<engine::Text> selfLevel;
  BIND Handle<engine::Text> selfrank;
  BIND Handle<engine::Image> selfgrading;
  BIND Handle<engine::Image> selfIcon;
  BIND Handle<engine::Image> selfBorder;
  BIND Handle<GridViewPanel<PVPRankItem>> gridRankItems;
  /// Hidden until a reward tab is chosen.
  BIND_INACTIVE Handle<GridViewPanel<PVPGradeItem>> gridGradeItems;
  BIND Handle<ButtonGroupEx> btn_group;
  BIND Handle<engine::Image> imgGray;

 protected:
  void OnReady() override;
  void OnShow() override;

 private:
  void ShowSeasonTimeLeft();
  /// Every rank that has rewards of that kind, in table order.
  void ShowRewardTable(std::vector<int> PVPRankConfig::*rewardIDs, bool isActive);

  std::vector<const PVPRankConfig*> _configs;
  int tabIndex = 0;
  SharedList<std::shared_ptr<Game::PvPPlayerDataWrap>> _datas;
};

}  // namespace vorda
