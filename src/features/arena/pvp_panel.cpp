/*
 * Draws the arena from the player's stored state and from opponents asked of the server, and
 * carries the player from there into a fight, the rankings, the shop or the team editor. Each show
 * fills the player's side at once, while the opponents' side waits for the answer that ends in
 * GetTargets. Choosing an opponent sets curSelectIndex, which the fight later reads, and
 * forceRefresh lets the same index be drawn again after new opponents arrive. The refresh
 * countdown runs as a routine on its own text, and the reward box is worked out afresh from the
 * store whenever it is drawn or pressed.
 */
#include "features/arena/pvp_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "battle/lineup/lineup_panel.h"
#include "battle/stage/stage_loading.h"
#include "battle/stage/team_prefs.h"
#include "core/text/format.h"
#include "core/time/util_time.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item.h"
#include "design/shop/store_type_configs.h"
#include "design/stages/chapter_config.h"
#include "design/stages/pvp_rank_config.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/arena/pvp_rank_panel.h"
#include "home/hub/hon_jin_god.h"
#include "net/requests/battle_protocols.h"
#include "platform/sound/sound_manager.h"
#include "player/arena/pvp_model.h"
#include "player/arena/pvp_player_resources.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "story/panels/story_panel.h"
#include "story/runner/c_process.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/reward_panels.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// Cue 14 of the music, the arena's.
constexpr int kArenaMusic = 14;
/// The pre-battle scene loads this many seconds after the fight is granted.
constexpr float kArenaLoadDelay = 3;
// The last days of the week that take the warning colour: with 3, that is Friday (3 left),
// Saturday (2) and Sunday (1).
constexpr int kRedDays = 3;
// The float divisor keeps the fraction that integer division would drop: 196 becomes about 0.77.
// Alpha is fixed at 1, so these colours are opaque.
constexpr Color Bytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
constexpr Color kTitleColor = Bytes(255, 251, 253);
constexpr Color kDaysColor = Bytes(255, 196, 68);
constexpr Color kFewDaysColor = Bytes(221, 26, 3);

Handle<PlayerResources> Store() { return PlayerResources::Instance(); }

}  // namespace

// The outputs are reset first, so a caller may pass anything in. The branches go from all claimed,
// to something to claim, to nothing yet. Rewards are claimed one rank at a time: a player in rank
// 4 who has claimed up to 2 is offered 3, then 4, and after that sees the next rank's reward with
// canGet false.
void PVPPanel::GetPVPRankStatus(int& showRankID, bool& canGet, bool& isMax) {
  showRankID = 0;
  canGet = false;
  isMax = false;
  const PVPRankConfig* row = PVPRankConfig::_()->GetConfigByScore(Store()->Score);
  const int claimed = Store()->PvPRankReward;
  const int maxRank = PVPRankConfig::MaxRank;
  // Tested before the claim branch, so a player who has claimed the top reward is never offered an
  // id past MaxRank.
  if (claimed >= maxRank) {
    showRankID = maxRank;
    isMax = true;
  } else if (claimed < row->id) {
    showRankID = claimed + 1;
    canGet = true;
  } else if (const PVPRankConfig* next = row->GetNextConfig()) {
    showRankID = next->id;
  } else {
    // Only a table whose top rank is not its highest id gets here: the top rank's reward is all there is to show.
    showRankID = row->id;
  }
}

// DayOfWeek counts from 0 on Sunday, which ends the arena week and so needs its own case: 8 - 0
// would give 8. Monday is 8 - 1 = 7 and Saturday 8 - 6 = 2. Today counts as a day left, so the
// result stays within 1 to 7.
int PVPPanel::DaysLeftInWeek(const DateTime& now) {
  const int day = now.DayOfWeek();
  return day == 0 ? 1 : 8 - day;
}

void PVPPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  Btn_Back->AddClickEvent(Bind(this, &PVPPanel::onBtnBackClick));
  btnRewards->AddClickEvent(Bind(this, &PVPPanel::OnRewardBox));
  btnReady->AddClickEvent(Bind(this, &PVPPanel::OnFight));
  changeTeamBtn->AddClickEvent(Bind(this, &PVPPanel::OnChangeTeam));
  btnShop->AddClickEvent(Bind(this, &PVPPanel::OnShop));
  btnRank->AddClickEvent(Bind(this, &PVPPanel::OnRank));
  btnRefresh->AddClickEvent(Bind(this, &PVPPanel::OnRefreshClick));
  for (int i = 0; i < targets->Count(); ++i) {
    // The index is captured by value, so each button keeps its own slot number after the loop has
    // moved on.
    targets->Item(i)->btn->AddClickEvent(Bind(this, [this, i] { OnClickTarget(i); }));
  }
  ShowLeftDays();
}

void PVPPanel::ShowLeftDays() {
  const int days = DaysLeftInWeek(Store()->Now());
  leftTimeDay->SetText(std::to_string(days));
  leftTimeTitle->SetColor(kTitleColor);
  leftTimeDay->SetColor(days > kRedDays ? kDaysColor : kFewDaysColor);
}

// The order matters. The arena's team id is set before ShowSelfInfo reads the current team, and
// ShowSelfInfo sets _config, which ShowSeasonRewards dereferences without a check.
void PVPPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  StageLoading::Instance()->StageConfig = nullptr;
  TeamPrefs::_()->TeamID = ChapterConfig::_()->PVP()->teamID;
  ShowSelfInfo();
  ShowSeasonRewards();
  // The back button is hidden while the story's main process has entered its battle. With no story
  // panel or no process it is left as it was.
  if (const Handle<StoryPanel> story = CBGameUIManager::Instance()->GetPanel<StoryPanel>()) {
    if (const Handle<CProcess> process = story->CurrentMainProcess()) {
      Btn_Back->Source()->SetActive(!process->HasEnteredBattle());
    }
  }
  GetPVPTargetProtocol::SendRPC(Bind(this, &PVPPanel::GetTargets), true);
  // On a first show the opponents' part is still inactive, and GetTargets starts the countdown
  // when it reveals it. On later shows the part is already active and GetTargets skips that step,
  // so the countdown is started here.
  if (EnemyPart->GetGameObject()->IsActiveSelf()) StartRefreshCountdown();
}

void PVPPanel::OnUnlock() {
  // Without this the redraw would stop in OnClickTarget whenever the first opponent was already
  // the chosen one.
  forceRefresh = true;
  OnShow();
}

void PVPPanel::ShowSelfInfo() {
  const std::vector<std::shared_ptr<Card>>& team = TeamPrefs::_()->curTeam()->heroList;
  // OnFight compares this count with kTeamSize, so a changed team must pass through here before a
  // fight can be judged by it.
  selectCount = static_cast<int>(team.size());
  for (int i = 0; i < selfTeam->Count(); ++i) {
    const Handle<PVPLineupHeroCard> slot = selfTeam->Item(i);
    const bool filled = i < selectCount;
    slot->SetData(filled ? team[i].get() : nullptr);
    // Only an empty slot leads to the team editor. A filled one is given an empty action, which
    // also removes the link that the slot held while it was empty.
    slot->emptyClick = filled ? Action<>() : Bind(this, &PVPPanel::OnChangeTeam);
  }
  const std::vector<int16_t>& marks = Store()->PvPWins;
  // Bounded by the shorter of the two, so neither a short history nor a long one reads past its
  // end.
  for (int i = 0; i < std::min(results->Count(), static_cast<int>(marks.size())); ++i) results->Item(i)->Show(marks[i]);
  const int score = Store()->Score;
  _config = PVPRankConfig::_()->GetConfigByScore(score);
  totalScore->SetText(std::to_string(score));
  gradeLevelUpText->SetText(_config->GetSliderText(score));
  imgFill->SetFillAmount(_config->GetSliderProgressValue(score));
  UtilGame::ShowImage(gradeImg, _config->RankGradeImgPath());
  RefreshRewardBoxTitle();
}

void PVPPanel::ShowSeasonRewards() { ShowRankRewards(*seasonRewards, _config->rewardIDs, _config->rewardCounts); }

void PVPPanel::GetTargets() {
  // The answer can come in the frame that closed the arena, whose views are gone by then.
  if (IsDisposed()) return;
  // Runs for the first answer only. Later answers find the part active and just replace the
  // opponents' data.
  if (!EnemyPart->GetGameObject()->IsActiveSelf()) {
    EnemyPart->GetGameObject()->SetActive(true);
    StartRefreshCountdown();
  }
  for (int i = 0; i < targets->Count(); ++i) targets->Item(i)->SetData(PVPModel::GetPVPTargetIDs(i));
  // Every answer leads back to the first opponent. If that one is already chosen, its team is
  // redrawn only when forceRefresh is set.
  OnClickTarget(0);
}

// Choosing the chosen opponent again does nothing unless forceRefresh is set, and that flag serves
// for one call. The index starts at -1, so the first choice always gets through and has no earlier
// cell to deselect. Moving from 2 to 0 deselects cell 2, stores 0, then selects cell 0 and draws
// its team.
void PVPPanel::OnClickTarget(int index) {
  if (index == curSelectIndex && !forceRefresh) return;
  forceRefresh = false;
  if (curSelectIndex >= 0) targets->Item(curSelectIndex)->SetSelected(false);
  curSelectIndex = index;
  const Handle<PVPTarget> cell = targets->Item(index);
  cell->SetSelected(true);
  ShowTargetInfo(cell->data);
}

void PVPPanel::ShowTargetInfo(const std::shared_ptr<PVPPlayerResources>& targetData) {
  for (int i = 0; i < teamPositionList->Count(); ++i) {
    // An opponent with a short team, or none, leaves the slots that it does not fill empty.
    const std::shared_ptr<Card> card = targetData ? targetData->TeamCard(i) : nullptr;
    // Positions are numbered from 1 while the slots count from 0. Without an opponent the lead id
    // is 0 and each slot gets a null card.
    teamPositionList->Item(i)->SetData(card.get(), targetData ? targetData->Lineup.LeadID : 0, i + 1);
  }
}

// The text owns the routine, so StopAllRoutines on that same text, in ShowTime and on the way
// back, is what ends it.
void PVPPanel::StartRefreshCountdown() { txtRefreshTime->StartRoutine(RefreshCountdown()); }

engine::Routine PVPPanel::RefreshCountdown() {
  co_await UtilTime::UpdateTimePerSecond(Store()->PvPRefreshTime, Bind(this, &PVPPanel::ShowTime), "{1:00}:{0:00}");
  // The count ends on the refresh time itself, which a refresh must still wait past: the screen then says that it may.
  while (!(Store()->PvPRefreshTime < UtilTime::GetCurServerTime())) co_await engine::Seconds(1);
  // The refresh time has passed by now, so ShowTime takes its first branch and does not draw the
  // text passed here.
  ShowTime("");
}

void PVPPanel::ShowTime(const std::string& text) {
  // The same strict comparison as in OnRefreshClick, so the label and the button agree: at the
  // refresh time itself both still say to wait, and only past it is a refresh allowed.
  if (Store()->PvPRefreshTime < UtilTime::GetCurServerTime()) {
    txtRefreshTime->StopAllRoutines();
    txtRefreshTime->SetText(ToI18n("_txt_can_refresh"));
  } else {
    txtRefreshTime->SetText(_ToI18nFormate("_txt_will_refresh", text));
  }
}

void PVPPanel::OnRefreshClick() {
  if (Store()->PvPRefreshTime < UtilTime::GetCurServerTime()) {
    PVPRefreshProtocol::SendRPC(Bind(this, &PVPPanel::OnRefreshed));
  } else {
    PopTipsPanel::Show(ToI18n("_txt_time_not_to"), nullptr);
  }
}

void PVPPanel::OnRefreshed() {
  StartRefreshCountdown();
  // Set before the request, because its answer ends in OnClickTarget(0), which would otherwise
  // keep the old opponent's team on screen when the first was already chosen.
  forceRefresh = true;
  GetPVPTargetProtocol::SendRPC(Bind(this, &PVPPanel::GetTargets), false);
}

// The checks run from the team, to the opponent, to the ticket, and nothing is sent unless all
// pass. A short team gets a tip, a missing ticket opens the ways to gain one, and a missing
// opponent, as before the first answer has come, ends the press silently.
void PVPPanel::OnFight() {
  if (selectCount != kTeamSize) {
    PopTipsPanel::Show(ToI18n("Lineup_not_enough_cant_fight"), nullptr);
    return;
  }
  const std::shared_ptr<PVPPlayerResources> target =
      curSelectIndex >= 0 ? targets->Item(curSelectIndex)->data : nullptr;
  if (!target) return;
  if (Store()->GetItemCount(kTicketItem) < 1) {
    UtilGame::ShowGainWay(kTicketItem);
    return;
  }
  PVPStartProtocol::SendRPC(Bind(this, &PVPPanel::OnFightStarted), target->PlayerId());
  SoundManager::Instance()->PlayMusic(kArenaMusic, 0, 0);
}

// Runs once the server has granted the fight. The score and marks are put in the loader now
// because PVPFinishPanel compares them with the state after the battle. EnterArena comes last,
// when the loader already holds the opponent and these values.
void PVPPanel::OnFightStarted() {
  HonJinGod::Instance()->LockBattleBack("PVPPanel");
  CBGameUIManager::Instance()->OpenWindow("StageLoadingPanel");
  const Handle<StageLoading> loader = StageLoading::Instance();
  const Handle<PlayerResources> store = Store();
  loader->StageConfig = nullptr;
  loader->preScore = store->Score;
  loader->pvpRes = targets->Item(curSelectIndex)->data;
  loader->prePvPWins = store->PvPWins;
  store->seasonUpdate = false;
  loader->EnterArena(kArenaLoadDelay);
}

void PVPPanel::OnChangeTeam() {
  // Both flags are static, so they are set before the panel is opened rather than on an instance
  // of it.
  LineupPanel::onlySetTeam = true;
  LineupPanel::fromPvp = true;
  GotoPanel("LineupPanel");
}

void PVPPanel::OnShop() {
  // Over the arena, which stays beneath: after a fight nothing else is under it for the shop's way back to reveal.
  UtilGame::OpenShopPage(static_cast<int>(StoreType::PVP), -1, Name(), 0);
}

void PVPPanel::OnRank() { GetPVPRankProtocol::SendRPC(&PVPPanel::GetRankTargets); }

// Static, so the answer needs nothing from the arena panel that asked. The window is opened first
// and then given its list, and if it does not open the list is dropped.
void PVPPanel::GetRankTargets(const std::vector<Game::PvPPlayerDataWrap>& targetsData, int selfRank) {
  if (const Handle<PVPRankPanel> rankings = CBGameUIManager::Instance()->OpenWindow<PVPRankPanel>()) {
    rankings->InitWithData(targetsData, selfRank);
  }
}

Handle<PvpModel> PVPPanel::Model() { return CBM::Value<PvpModel>(); }

// The countdown is stopped while the text is still there, and after Close no view of this panel is
// touched.
void PVPPanel::onBtnBackClick() {
  txtRefreshTime->StopAllRoutines();
  Model()->ClearZaku();
  Close();
  // After a fight the arena opens alone over the home base; the way back is to the chapter map that it belongs to.
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  if (!ui->GetPanel("BattleMapPanel")) ui->OpenWindow("BattleMapPanel");
}

void PVPPanel::RefreshRewardBoxTitle() {
  int showRankID = 0;
  bool canGet = false;
  bool isMax = false;
  GetPVPRankStatus(showRankID, canGet, isMax);
  // The rank id is part of the text's key: rank 3 looks up PVPRewardRankTitle3.
  rewardBoxTitle->SetText(ToI18n(Format("PVPRewardRankTitle{0}", showRankID)));
  if (canGet) {
    PlayCanGetRewardAnimation();
  } else {
    StopCanGetRewardAnimation();
  }
}

void PVPPanel::PlayCanGetRewardAnimation() { rewardAnim->Play("pvp_box"); }

void PVPPanel::StopCanGetRewardAnimation() { rewardAnim->Play("pvp_normal"); }

// Works the status out again after a claim, so the box moves on to the next reward or stops its
// animation.
void PVPPanel::OnSendGetRewardCallback() { RefreshRewardBoxTitle(); }

void PVPPanel::OnRewardBox() {
  int showRankID = 0;
  bool canGet = false;
  bool isMax = false;
  GetPVPRankStatus(showRankID, canGet, isMax);
  // A claimable reward is asked for at once, without a dialog. Otherwise the press only previews
  // what the rank gives.
  if (canGet) {
    PVPGetRewardProtocol::SendRPC(showRankID, Bind(this, &PVPPanel::OnSendGetRewardCallback));
    return;
  }
  const PVPRankConfig* rank = PVPRankConfig::_()->GetData(showRankID);
  itemList.clear();
  if (!rank) return;
  // Stops at the shorter list, so an id without a count is not shown.
  for (std::size_t i = 0; i < rank->rankRewardIDs.size() && i < rank->rankRewardCounts.size(); ++i) {
    itemList.push_back(std::make_shared<Item>(rank->rankRewardIDs[i], rank->rankRewardCounts[i]));
  }
  // When all is claimed the dialog says so and gets no confirm label. Otherwise the status names
  // the rank to reach.
  const std::string status = isMax ? ToI18n("PVPRewardHasGot") : _ToI18nFormate("PVPRewardStatus", showRankID);
  RewardDialogPanel::Show(itemList, ToI18n("PVPRewardTitle"), status, nullptr,
                          isMax ? std::nullopt : std::optional<std::string>(ToI18n("common-ok")), std::nullopt,
                          nullptr);
}

}  // namespace vorda
