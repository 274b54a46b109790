// The arena: three opponents on offer and the chosen one's team, the player's own arena team, her recent results, her
// rank with its season rewards and rank reward box, and the fight.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/lineup/lineup_panel_model.h"
#include "engine/scene/routine.h"
#include "features/arena/pvp_cells.h"
#include "features/arena/pvp_reward_tips.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Game {
struct PvPPlayerDataWrap;
}

namespace vorda {

class CBBridgeButton;
class Item;
class PVPPlayerResources;
class PVPRankConfig;
class DateTime;

/// The arena screen's model: the lineup's, under a name of its own.
class PvpModel : public LineupPanelModel {};

/// Asks for the opponents each time it shows, and draws them when the opponent push has come.
class PVPPanel : public CBBridgePanelBase {
 public:
  static constexpr int kTeamSize = 3;
  static constexpr int kTicketItem = 7;

  /// Which rank reward the box shows: the one to claim next, or the next rank's to reach, or the last one claimed.
  static void GetPVPRankStatus(int& showRankID, bool& canGet, bool& isMax);
  static Handle<PvpModel> Model();
  /// The days left in the arena week: 1 on a Sunday, 7 on a Monday.
  static int DaysLeftInWeek(const DateTime& now);

  void GetTargets();
  void OnClickTarget(int index);
  void ShowTargetInfo(const std::shared_ptr<PVPPlayerResources>& targetData);
  void ShowSelfInfo();
  void ShowSeasonRewards();
  void ShowTime(const std::string& text);
  void OnChangeTeam();
  void onBtnBackClick();
  void RefreshRewardBoxTitle();
  void OnSendGetRewardCallback();
  void PlayCanGetRewardAnimation();
  void StopCanGetRewardAnimation();
  static void GetRankTargets(const std::vector<Game::PvPPlayerDataWrap>& targetsData, int selfRank);

  /// The window's own back button, which the back key presses too.
  BIND_NAMED("btnBack") Handle<CBBridgeButton> Btn_Back;
  BIND Handle<CBBridgeButton> btnReady;
  BIND Handle<CBBridgeButton> changeTeamBtn;
  BIND Handle<CBBridgeButton> btnShop;
  BIND Handle<CBBridgeButton> btnRank;
  BIND Handle<CBBridgeButton> btnRefresh;
  BIND Handle<CBBridgeButton> btnRewards;
  BIND Handle<UList<PVPTarget>> targets;
  BIND Handle<UList<PVPTargetTeamPosition>> teamPositionList;
  BIND Handle<UList<PVPLineupHeroCard>> selfTeam;
  BIND Handle<UList<PVPResult>> results;
  BIND Handle<UList<CBView>> seasonRewards;
  BIND Handle<engine::Image> imgFill;
  BIND Handle<engine::Text> gradeLevelUpText;
  BIND Handle<engine::Text> totalScore;
  BIND Handle<engine::Image> gradeImg;
  BIND_INACTIVE Handle<RectTransform> EnemyPart;
  BIND Handle<engine::Text> leftTimeTitle;
  BIND Handle<engine::Text> leftTimeDay;
  BIND Handle<engine::Text> rewardBoxTitle;
  BIND Handle<engine::Animator> rewardAnim;
  BIND Handle<engine::Text> txtRefreshTime;
  /// What a rank gives; the scripts show it.
  BIND_INACTIVE Handle<PVPRewardTips> rewardTips;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnUnlock() override;

 private:
  void OnFight();
  void OnFightStarted();
  void OnRefreshClick();
  void OnRefreshed();
  void OnShop();
  void OnRank();
  void OnRewardBox();
  void StartRefreshCountdown();
  engine::Routine RefreshCountdown();
  void ShowLeftDays();

  int curSelectIndex = -1;
  int selectCount = 0;
  const PVPRankConfig* _config = nullptr;
  bool forceRefresh = false;
  std::vector<std::shared_ptr<Item>> itemList;
};

}  // namespace vorda
