/*
 * Shows the wanted tasks of one difficulty and leads from a task to its battle. The player's task
 * list is grouped by difficulty into wantedDic, and updateTaskListUI copies the chosen group into
 * taskData, which feeds the cards and the refresh warning. Opening the board, stepping and tapping
 * a level all pass through updateTaskLev, which sets the difficulty before anything is drawn. Task
 * events regroup through showTask, which leaves the screen alone while the level-up window is
 * open.
 */
#include "features/wanted/wanted_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "battle/lineup/lineup_panel.h"
#include "battle/stage/stage_loading.h"
#include "battle/stage/stage_manager.h"
#include "core/events/cb_event.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/time/coroutine_mgr.h"
#include "core/util/values.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/interface/guide_enums.h"
#include "design/items/item_config.h"
#include "design/stages/reward_task_config.h"
#include "design/stages/stage_config.h"
#include "design/weapons/weapon_forging_config.h"
#include "engine/object/time.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/guide/guide_manager.h"
#include "home/hub/hon_jin_god.h"
#include "net/requests/battle_protocols.h"
#include "player/activities/activity_helper.h"
#include "player/player_resources.h"
#include "script/excute_lua_on_start.h"
#include "ui/badges/red_point_helper.h"
#include "ui/dialogs/choice_dialogs.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/reward_panels.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr char kPanelName[] = "WantedPanel";
constexpr char kGuideKey[] = "wantedPanelOpenUpdate";
/// The entry of a level's rows that describes the level itself.
constexpr int kLevelEntry = 1;
/// The script's rule for the marks of the drop-raising activities.
constexpr int kDropActivity = 8;
/// The red dots of the wanted tasks.
constexpr int kWantedRedPoint = 1;
constexpr float kBattleDelay = 3;
/// A task of this rarity or above is worth a warning before its set is refreshed away.
constexpr int kPreciousRarity = 3;

// Returned by reference, so each call reads the player's present state rather than a copy taken
// earlier.
const Game::MufuStateData& Mufu() { return PlayerResources::Instance()->mufuStateData; }
int MaxLevel() { return RewardTaskConfig::_()->maxLevel; }
int RefreshLevel() { return GlobalDesignConfig::WantedUpateLev; }

void FloatingTip(const std::string& key) { PopTipsPanel::Show(ExtentionNorra::ToI18n(key), nullptr); }
void Toast(const std::string& text) { TipsToolPanel::Show(text, -1); }

bool LevelUpIsOpen() { return bool(CBGameUIManager::Instance()->GetPanel("WantedLevelUp")); }

}  // namespace

void WantedLevItem::OnReady() {
  GridItem::OnReady();
  btn->AddClickEvent(Bind(this, &WantedLevItem::Click));
}

void WantedLevItem::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  const int lev = Data().lev;
  level->SetText(std::to_string(lev));
  const Handle<WantedPanel> panel = CBGameUIManager::Instance()->GetPanel(kPanelName).As<WantedPanel>();
  // Levels start at 1, so -1 matches none and no item is highlighted while the board cannot be
  // found.
  const int shown = panel ? panel->difficulty : -1;
  bg1->SetActive(lev != shown);
  bg2->SetActive(lev == shown);
  imgLock->SetActive(Mufu().MufuLevel < lev);
  Up->SetActive(false);
  // The highlighted item registers itself, so that the next tap in ClickItem knows which one to
  // redraw, even when the highlight came from an arrow and not from a tap.
  if (panel && lev == shown) panel->lastClickItem = this;
}

void WantedPanel::OnReady() {
  levList->OnClick = Bind(this, &WantedPanel::ClickItem);
  btnLeft->AddClickEvent(Bind(this, [this] { Step(-1); }));
  btnRight->AddClickEvent(Bind(this, [this] { Step(1); }));
  // The window's own back button, which the back key presses, leads to the chapter map that opens the board:
  // unbound, it would leave the player no way off a screen that covers everything.
  btnBack->AddClickEvent(Bind(this, [] { CBGameUIManager::Instance()->OpenWindow("BattleMapPanel"); }));
  btnGoWeapon->AddClickEvent(Bind(this, &WantedPanel::OnForgeTap));
  btnNextUpdate->AddClickEvent(Bind(this, [this] { ShowBubble(false); }));
  btnUpdate->AddClickEvent(Bind(this, &WantedPanel::OnRefreshTap));
  btnBox->AddClickEvent(Bind(this, &WantedPanel::OnGiftTap));
  btnCostPlus->AddClickEvent(
      Bind(this, [this] { UtilGame::ShowBuyItem(UpdateCostItemID, Bind(this, &WantedPanel::ShowCounts), true); }));
  // Level lev sits at index lev - 1, which updateTaskLev relies on when it positions the list.
  for (int lev = 1; lev <= MaxLevel(); ++lev) levData.push_back({lev});
  levList->SetData(levData, 0);
  SetActiveUpdate(true);
  WorldEvent::RegisterEvent(EventConfig::Sakura_EVENT, Bind(this, &WantedPanel::updateStamina));
  WorldEvent::RegisterEvent(EventConfig::UPDATE_WANTEDTASK, Bind(this, &WantedPanel::OnTaskUpdate));
}

void WantedPanel::OnDispose() {
  WorldEvent::UnRegisterEvent(EventConfig::Sakura_EVENT, Bind(this, &WantedPanel::updateStamina));
  WorldEvent::UnRegisterEvent(EventConfig::UPDATE_WANTEDTASK, Bind(this, &WantedPanel::OnTaskUpdate));
  for (const engine::RoutineHandle& flip : coList) CoroutineMgr::Instance()->MyStopCoroutine(flip);
  coList.clear();
  // Withdraws the trigger that showUI may have raised under the same key.
  if (!GuideManager::IsGuideOver()) GuideManager::RaiseTriggerCancel(kGuideKey);
  CBBridgePanelBase::OnDispose();
}

void WantedPanel::onActive() {
  CBBridgePanelBase::onActive();
  showUI();
}

// A board taken from the cache goes through the same full redraw as a newly active one, since
// levels, tasks and counts may have changed meanwhile.
void WantedPanel::OnShowFromCache() {
  CBBridgePanelBase::OnShowFromCache();
  showUI();
}

void WantedPanel::Step(int by) {
  // The sum may leave the range, as updateTaskLev clamps it: a step down from 1 asks for 0 and
  // stays at 1.
  if (canTouch) updateTaskLev(difficulty + by, true);
}

void WantedPanel::showUI() {
  // showTask regroups without an event only when the map is empty, so clearing it here makes the
  // board read the player's list again.
  wantedDic.clear();
  // A working copy of the free refreshes: UpdateTimes lowers it after each refresh, and the next
  // showUI replaces it with the player's figure.
  updateNum = Mufu().MufuRefreshNum;
  ShowBubble(true);
  const bool atTop = Mufu().MufuLevel >= MaxLevel();
  const auto [row, shownExp] = RewardTaskConfig::BarOf(Mufu());
  levelConfig = row;
  // Without a row the needed amount is 0, which the fill below turns into an empty bar instead of
  // dividing by it. With 30 of 120 the bar fills to 0.25.
  const int needed = levelConfig ? levelConfig->Exp : 0;
  levelNow->SetText(std::to_string(Mufu().MufuLevel));
  exp->SetText(std::to_string(shownExp) + "/" + std::to_string(needed));
  expBar->SetFillAmount(needed < 1 ? 0 : static_cast<float>(shownExp) / static_cast<float>(needed));
  expBar->SetColor(UtilGame::FormatColor(atTop ? "FA12F5FF" : "FFA049FF"));
  ShowCounts();
  // -1 means that no difficulty has been chosen yet. A locked one, which the arrows can reach for
  // a look, also falls back to the player's level when the board opens again.
  if (difficulty == -1 || difficulty > Mufu().MufuLevel) difficulty = Mufu().MufuLevel;
  updateTaskLev(difficulty, true);
  // A claimed count of 0 does not open the window by itself: level 4 with 3 claimed does, level 4
  // with 0 claimed needs the extra reward.
  if (Mufu().MufuExtraReward || (Mufu().MufuGiftNum >= 1 && Mufu().MufuGiftNum < Mufu().MufuLevel)) {
    CBGameUIManager::Instance()->OpenWindow("WantedLevelUp");
  }
  // What a battle leaves over the screen on its way back.
  CBGameUIManager::Instance()->CloseWindow("StageLoadingPanel");
  CBGameUIManager::Instance()->CloseWindow("BlackFadeInPanel");
  const bool refreshes = Mufu().MufuLevel >= RefreshLevel();
  update->SetActive(refreshes);
  if (refreshes && !GuideManager::IsGuideOver()) {
    GuideManager::RaiseTrigger(GuideEnums::TriggerType::InitOver, kGuideKey);
  }
}

// Passing -1 keeps the present difficulty and redraws it. The difficulty must be settled first,
// because the list items and the task list both read it while they are filled.
void WantedPanel::updateTaskLev(int lev, bool setPos) {
  // The upper bound is held at 1 or above: a table without levels would give std::clamp an upper bound below its lower
  // one, which is undefined.
  if (lev != -1) difficulty = std::clamp(lev, 1, std::max(MaxLevel(), 1));
  // ClickItem passes false: the tapped item is already in view, and it redraws just the two items
  // that change.
  if (setPos) levList->SetData(levData, difficulty - 1);
  showTask(nullptr);
  // Forced, because showTask stops after grouping while the level-up window is open, and the cards
  // would keep the tasks of the former difficulty.
  updateTaskListUI(true);
  btnLeft->Source()->SetActive(difficulty > 1);
  btnRight->Source()->SetActive(difficulty < MaxLevel());
  // Has to follow showTask, whose ShowBubble(true) turns this button on whatever the level.
  btnNextUpdate->Source()->SetActive(Mufu().MufuLevel >= RefreshLevel() && lev >= RefreshLevel());
}

void WantedPanel::OnTaskUpdate(const CBEvent& e) { showTask(&e); }

void WantedPanel::showTask(const CBEvent* e) {
  // The event serves only as a signal that the tasks changed; its content is not read. Without
  // one, an existing grouping is reused, so stepping between difficulties does not group again.
  if (e || wantedDic.empty()) {
    wantedDic.clear();
    for (const Game::MufuData& task : PlayerResources::Instance()->wantedTaskList) {
      wantedDic[task.MufuDiffLevel].push_back(task);
    }
  }
  // The groups above are current even when this returns; the cards catch up at the next
  // updateTaskLev, such as the one made when the level-up reward closes.
  if (LevelUpIsOpen()) return;
  imgForginRed->SetActive(WeaponForgingConfig::IsForgingRed());
  updateTaskListUI(false);
  ShowBubble(true);
}

void WantedPanel::ShowCounts() {
  // Exactly one of the two displays is visible: the free refreshes while any remain, else the
  // player's stock of the refresh item.
  const bool free = updateNum >= 1;
  updateCount->GetGameObject()->SetActive(free);
  updateCostItem->GetGameObject()->SetActive(!free);
  if (free) {
    updateCount->SetText(std::to_string(updateNum));
  } else {
    updateCostItemNum->SetText(std::to_string(PlayerResources::Instance()->GetItemCount(UpdateCostItemID)));
  }
}

void WantedPanel::updateStamina(const CBEvent&) { ShowCounts(); }

void WantedPanel::updateTaskListUI(bool force) {
  if (!CBGameUIManager::Instance()->GetPanel(kPanelName)) return;
  // Without force the cards stay as they are behind the celebration.
  if (!force && LevelUpIsOpen()) return;
  ShowCounts();
  auto found = wantedDic.find(difficulty);
  // A difficulty that has no tasks borrows those of difficulty 1, while the rewards and the unlock
  // hint below still follow the chosen one.
  if (found == wantedDic.end()) found = wantedDic.find(1);
  // With no tasks of the first difficulty either, the list is empty, where looking that difficulty up would raise.
  if (found != wantedDic.end()) std::ranges::sort(found->second, {}, &Game::MufuData::MufuPos);
  // A copy, so clearing wantedDic later leaves the cards' data and NeedConfirm's input intact
  // until the next redraw.
  taskData = found != wantedDic.end() ? found->second : std::vector<Game::MufuData>{};
  update->SetActive(Mufu().MufuLevel >= RefreshLevel());
  RedPointHelper::_().checkRedPoint(kWantedRedPoint);
  taskList->SetData(taskData, 0);
  updateList = false;
  if (const RewardTaskConfig* row = RewardTaskConfig::_()->GetData({difficulty, kLevelEntry})) {
    gridRes->Call(row->ResShow, true);
    // The hint shows only for a difficulty above the player's level: at level 3 it appears from
    // difficulty 4 on.
    tips->SetActive(Mufu().MufuLevel < difficulty);
    tipsTxt->SetText(ExtentionNorra::ToI18n(row->UnlockTips));
  } else {
    // A difficulty without its level row has no unlock hint of its own: the hint is hidden rather than left showing the
    // text of the difficulty shown before.
    tips->SetActive(false);
  }
  ActivityHelper::CheckActivityShow(kDropActivity, -1);
}

void WantedPanel::ShowBubble(bool show) {
  isShowBubble = show;
  btnNextUpdate->Source()->SetActive(show);
  // Hiding leaves the old text in place, which does no harm to the display because each showing
  // writes it anew.
  if (!show) return;
  txtNextUpdate->SetText(Mufu().MufuRemainNum != 0
                             ? ExtentionNorra::_ToI18nFormate("WantedNextUpdate", Mufu().MufuRemainNum)
                             : ExtentionNorra::ToI18n("WantedNextUpdate2"));
}

bool WantedPanel::NeedConfirm() const {
  // Looks only at the tasks on show. One with a nonzero status does not count, nor does one whose
  // detail row is missing.
  return std::ranges::any_of(taskData, [](const Game::MufuData& task) {
    const RewardTaskDetailConfig* row = RewardTaskDetailConfig::_()->GetData(task.MufuID);
    return row && !task.MufuStatus && row->RareShow >= kPreciousRarity;
  });
}

void WantedPanel::OnRefreshTap() {
  // The means are checked before the level, so a player with neither a free refresh nor an item is
  // shown where to get one, even on a locked difficulty.
  if (updateNum < 1 && PlayerResources::Instance()->GetItemCount(UpdateCostItemID) < 1) {
    return UtilGame::ShowGainWay(UpdateCostItemID);
  }
  if (difficulty > Mufu().MufuLevel) return Toast(ExtentionNorra::ToI18n("WantedLevelNotEnough"));
  // Both cases ask for confirmation; a rare task that would be lost only changes the wording.
  const char* warning = NeedConfirm() ? "WantedTaskLevelWarnning" : "WantedTaskUpdateWarnning";
  DecomposeDialog2::Show(Bind(this, &WantedPanel::UpdateTimes), nullptr, ExtentionNorra::ToI18n(warning), true,
                         "WantedUpdate");
}

void WantedPanel::UpdateTimes() {
  WantedUpdateProtocol::SendRPC(Bind(this,
                                     [this] {
                                       // Lowered in the reply's callback, not on the tap. A
                                       // refresh paid with an item takes it from 0 to -1, which
                                       // ShowCounts treats like 0.
                                       --updateNum;
                                       ShowCounts();
                                     }),
                                Game::MufuRefreshData{.MufuDiffLevel = difficulty});
  // Emptied so that the next showTask groups the tasks afresh, whether or not an event brings it.
  wantedDic.clear();
  updateList = true;
  ShowBubble(true);
}

void WantedPanel::OnGiftTap() {
  const bool atTop = Mufu().MufuLevel >= MaxLevel();
  // Held at 1 or above for a table of one level, as in `updateTaskLev`.
  const int level =
      atTop ? RewardTaskConfig::LoopLevel : std::clamp(Mufu().MufuGiftNum, 1, std::max(MaxLevel() - 1, 1));
  const RewardTaskConfig* row = RewardTaskConfig::_()->GetData({level, kLevelEntry});
  const std::string text = atTop ? ExtentionNorra::ToI18n("WantedGiftTipsLoop")
                                 : ExtentionNorra::_ToI18nFormate("WantedGiftTips", level + 1);
  // A missing row still opens the dialog, with an empty item list.
  RewardDialogPanel::Show(row ? row->items : ItemList{}, ExtentionNorra::ToI18n("RewardTask-Title"), text, nullptr,
                          ExtentionNorra::ToI18n("common-ok"), std::nullopt, nullptr);
}

void WantedPanel::OnForgeTap() {
  if (!WeaponForgingConfig::IsForgeUnlock()) return FloatingTip("ForgeLockTips");
  CBGameUIManager::Instance()->OpenWindow("WeaponForgingPanel", kPanelName, false, true);
}

void WantedPanel::ClickItem(Handle<WantedLevItem> item) {
  if (!canTouch || !item || !item->HasData()) return;
  // Comes before the refreshes, since each item compares its level with the board's difficulty to
  // choose its background.
  updateTaskLev(item->Data().lev, false);
  // Kept aside because lastClickItem is overwritten next, and the former item must be redrawn to
  // lose its highlight.
  const Handle<WantedLevItem> previous = lastClickItem;
  lastClickItem = item;
  if (previous) previous->Refresh();
  item->Refresh();
}

void WantedPanel::ClickTask(Handle<WantedTaskItem> item) {
  if (!item || !item->HasData() || !item->config || !item->config->Stage) return;
  StageConfig* stage = item->config->Stage;
  // A closed stage and a lack of stamina both return before anything shared is touched, so a
  // refused tap leaves the stage chosen for loading as it was.
  if (!stage->IsOpen()) return Toast(ExtentionNorra::ToI18n(stage->UnlockTips));
  if (PlayerResources::Instance()->Stamina < stage->allEnergy()) return UtilGame::ShowGainWay(UpdateStaminaItemID);
  HonJinGod::Instance()->LockBattleBack(kPanelName);
  StageLoading::Instance()->StageConfig = stage;
  // The lineup's start outlives this screen, which closes; it holds the task by value.
  const Game::MufuData task = item->Data();
  // Set before the lineup opens, so the start of the battle is in place when the player confirms
  // there. The task is not started until this callback sends the request.
  LineupPanel::OnFormateReady = [task] {
    WantedStartProtocol::SendRPC(
        [task] {
          if (StageManager::HasInstance()) StageManager::Instance()->IsWantedBattle = true;
          // The task is stored before the loading screen opens and the stage is entered, so
          // whatever reads it from then on finds the one being fought.
          PlayerResources::Instance()->mufuData = task;
          CBGameUIManager::Instance()->OpenWindow("StageLoadingPanel");
          StageLoading::Instance()->Enter(kBattleDelay);
        },
        Game::MufuStartData{.MufuID = task.MufuID, .MufuDiffLevel = task.MufuDiffLevel, .MufuPos = task.MufuPos});
  };
  GotoPanel("LineupPanel", true, true, true);
}

void WantedPanel::onUpdate() {
  CBBridgePanelBase::onUpdate();
  Update();
}

void WantedPanel::Update() {
  for (const Handle<WantedTaskItem> card : taskList->GetItemList()) {
    // Cards without a finish time have no countdown and are skipped in this per-frame pass.
    if (card->HasData() && card->Data().MufuFinishTime > 0) card->UpdateTime();
  }
}

// Maps an angle from 0 to 360 onto -180 to 180: 350 becomes -10, while 180 stays. It takes off a
// single turn, so 730 would give 370.
float WantedPanel::CheckAngle(float value) { return value > 180 ? value - 360 : value; }

engine::Routine WantedPanel::Rotate(float time, Vector3 rotation, Handle<Transform> trans, Action<> callBack) {
  if (!trans) co_return;
  const Vector3 start = trans->LocalEulerAngles();
  float elapsed = 0;
  while (true) {
    // Tested before the next step, so the final pose stays for a frame before the callback runs.
    // It also precedes the test for a lost transform: a turn that has run its time still calls
    // back, one cut short does not.
    if (elapsed >= time) {
      if (callBack) callBack();
      co_return;
    }
    if (!trans) co_return;
    elapsed += engine::Time::Delta();
    const float progress = time > 0 ? std::min(elapsed / time, 1.0f) : 1.0f;
    // Worked out from the starting angles each frame, so rounding does not build up and the
    // wrapping of y does not feed back into the turn. From 0 to 90 over 0.5 seconds, 0.25 seconds
    // give 45.
    Vector3 angles = start + (rotation - start) * progress;
    angles.y = CheckAngle(angles.y);
    trans->SetLocalEulerAngles(angles);
    co_await engine::EndOfFrame();
  }
}

}  // namespace vorda
