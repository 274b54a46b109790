/*
 * Drives the stage selection screen, one scrollable map that shows either the chapter list or the
 * stages of a single chapter. Whether gridMap is enabled tells the two apart, and it flips half a
 * second after the animation between them starts. The members chapter and isHard say which stages,
 * markers and star chests are on show, so they are set before ChangeMapPoint and RefreshStar read
 * them. Taps on cells move the map and choose a stage, and the lineup button then starts either
 * its battle or its story. The cell, chest and story-line views defined towards the end draw
 * player and config data, and a chest view also claims its own reward.
 */
#include "features/stage/battle_map_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "battle/lineup/lineup_panel.h"
#include "battle/lineup/potion_panel.h"
#include "battle/stage/stage_loading.h"
#include "core/text/format.h"
#include "core/visuals/looks.h"
#include "core/visuals/rects.h"
#include "design/cards/card_config.h"
#include "design/exploration/tokoyo_layer_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item.h"
#include "design/items/reward_config.h"
#include "design/stages/chapter_config.h"
#include "design/stages/stage_config.h"
#include "design/stories/story_config.h"
#include "engine/anim/animator.h"
#include "engine/object/global.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "features/guide/guide_manager.h"
#include "features/ports.h"
#include "features/stage/stage_detail.h"
#include "home/hub/hon_jin_god.h"
#include "net/requests/battle_protocols.h"
#include "net/requests/excursion_protocols.h"
#include "platform/sound/sound_manager.h"
#include "player/activities/activity_helper.h"
#include "player/function_ids.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "player/progress/chapter_wrap.h"
#include "player/progress/tokoyo_layer_wrap.h"
#include "script/excute_lua_on_start.h"
#include "script/vorda_lua.h"
#include "story/runner/c_process.h"
#include "story/runner/c_story_model.h"
#include "ui/dialogs/level_up_panels.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/effect_loading.h"
#include "ui/displays/info_tips_panels.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/reward_panels.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/buttons.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/choices/button_group.h"
#include "ui/widgets/drag/drag_move_tool.h"
#include "ui/widgets/holders/holders.h"

namespace vorda {
namespace {

using TriggerType = GuideEnums::TriggerType;

/// Whether the player's heroine of the card has her home base open already.
bool HasHomeBase(const CardConfig& card) {
  // A hero the player does not have counts as having no open home base, so Claim can report a
  // first card as opening it.
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(card.HeroId);
  return hero && hero->OpenHonjin;
}

constexpr char kPanelName[] = "BattleMapPanel";
constexpr int kStaminaItem = 4;
constexpr int kArenaTicketItem = 7;
constexpr float kInfoYInStages = -400;
/// The map's scale over the chapter list, which its animations zoom to.
constexpr float kChapterScale = 0.65f;
// The two move times do not follow the two lists: opening the map and tapping a stage take
// kChapterMoveTime, while going back and switching to the hard stages take kStageMoveTime.
constexpr float kChapterMoveTime = 1;
constexpr float kStageMoveTime = 0.5f;
// The wait between starting either transition animation and switching gridMap. InStageList keeps
// its former answer during this half second.
constexpr float kStateChangeTime = 0.5f;
/// The story line turns 2.5 steps a second, and slides away or back in 0.3 s.
constexpr float kStoryTurnSpeed = 2.5f;
constexpr float kStorySlideTime = 0.3f;

// Once the guide is over, neither triggers nor cancels are sent, so callers need no check of their
// own.
void RaiseGuide(const char* key) {
  if (!GuideManager::IsGuideOver()) GuideManager::RaiseTrigger(TriggerType::InitOver, key);
}

void CancelGuide(const char* key) {
  if (!GuideManager::IsGuideOver()) GuideManager::RaiseTriggerCancel(key);
}

void ShowParent(Handle<Component> child, bool shown) {
  child->GetTransform()->Parent()->GetGameObject()->SetActive(shown);
}

void ShowParent(Handle<GameObject> child, bool shown) {
  child->GetTransform()->Parent()->GetGameObject()->SetActive(shown);
}

/// How far the content may move on each axis: its scaled size beyond the viewport, less the offset, never below 0.
Vector2 GetScrollClamp(Handle<engine::ScrollView> scroll, Vector2 boundOffset, float scale) {
  // For example, content 2000 wide at scale 0.65 is 1300; less a viewport of 1000 and an offset of
  // 100, it leaves 200, which MoveMap splits into 100 to each side. Content smaller than the
  // viewport gives 0 and keeps the map centred on that axis.
  const Vector2 extent = scroll->content->Size() * scale - scroll->Viewport()->Size() - boundOffset;
  return glm::max(extent, Vector2(0));
}

// No stage, or a stage without a map row, yields the origin, so callers can move the map without
// checking first.
Vector2 PointOf(const StageConfig* stage) {
  return stage && stage->MapPoint() ? stage->MapPoint()->offset : Vector2(0);
}

}  // namespace

// Places a marker at the same offset that PointOf gives for moving the map. SetNativeSize follows
// ShowImage because it takes its size from the picture the image holds.
void MapPoint::Fresh(const MapPointConfig& row) {
  txtName->SetText(row.Name());
  UtilGame::ShowImage(imgIcon, row.icon);
  imgIcon->SetNativeSize();
  GetGameObject()->GetComponent<RectTransform>()->SetAnchoredPosition(row.offset);
}

namespace {

/// The selection screen for a new explorer, or the layer where she stands; a team waiting at a start or an end point
/// retreats first.
void EnterExploration(int level, std::shared_ptr<TokoyoLayerWrap> layer, const char* selectPanel, const char* playPanel,
                      const Action<std::shared_ptr<TokoyoLayerWrap>>& hold) {
  const auto open = [](const char* panel) { CBGameUIManager::Instance()->OpenWindow(panel, kPanelName, true, true); };
  if (level < 1 || !layer) return open(selectPanel);
  const TokoyoWayPointConfig* point = layer->CurPoint;
  // Only status 0 on a start or end point leads to a retreat. With another status, or on a point
  // in between, she resumes where she stands.
  if (layer->wayPointEvent.status == 0 && point && (point->IsStartPoint() || point->IsEndPoint())) {
    // The reply arrives after this function has returned, so the callback owns its copy of the
    // name. It uses nothing of the map panel and works even if that has closed by then.
    const std::string select = selectPanel;
    TokoyoRetreatProtocol::SendRPC(
        [select] { CBGameUIManager::Instance()->OpenWindow(select, kPanelName, true, true); }, layer->config->id);
    return;
  }
  // OpenWindow is given only names and flags, so the layer is handed over through the port before
  // the play panel opens.
  hold(layer);
  open(playPanel);
}

}  // namespace

void BattleMapPanel::GotoTokoyo() {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  EnterExploration(player->dailyTokoyoLevel, player->DailyTokoyoDefault(), "PlayTokoyoSelect", "PlayTokoyoPanel",
                   engine::Global<ModePorts>().holdDailyExplorationLayer);
}

void BattleMapPanel::GotoTokoyOperation() {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  EnterExploration(player->operationTokoyoLevel, player->OperationTokoyoDefault(), "OperationTokoyoSelect",
                   "OperationTokoyoPanel", engine::Global<ModePorts>().holdFestivalExplorationLayer);
}

// The scroll view is enabled over the chapter list and disabled over the stages, so its flag
// serves as the mode and no second one has to be kept in step.
bool BattleMapPanel::InStageList() const { return !gridMap->IsEnabled(); }

// Three conditions must hold: the function is open to the player, a chapter is chosen, and that
// chapter has hard stages at all. A chapter without them keeps its hard tab locked even for a
// player who has the function.
bool BattleMapPanel::IsUnlockHard() const {
  return PlayerResources::Instance()->IsFunctionOpen(FunctionID::FunctionID_StageHard) && chapter &&
         !chapter->config->HardStages().empty();
}

StageConfig* BattleMapPanel::SelectedStage() const { return gridStage->selectedData; }

void BattleMapPanel::After(float seconds, Action<> then) {
  // A map closed in the meantime has let go of the views that the call would move.
  engine::Tweens::DelayedCall(seconds, Bind(this, [this, then = std::move(then)] {
                                if (!IsDisposed()) then();
                              }));
}

void BattleMapPanel::OnReady() {
  gridChapter->OnClick = Bind(this, &BattleMapPanel::OnChapter);
  gridStage->OnClick = Bind(this, &BattleMapPanel::OnStage);
  btnGroup->OnClick = Bind(this, &BattleMapPanel::OnGroupClick);
  btnWeapon->AddClickEvent(Bind(this, &BattleMapPanel::OnWeapon));
  btnFood->AddClickEvent(Bind(this, &BattleMapPanel::OnFood));
  btnPVP->AddClickEvent(Bind(this, &BattleMapPanel::OnPVP));
  btnTokoyo->AddClickEvent(Bind(this, &BattleMapPanel::OnTokoyo));
  btnLineup->AddClickEvent(Bind(this, &BattleMapPanel::OnLineup));
  btnStoryGuide->AddClickEvent(Bind(this, &BattleMapPanel::OnStoryGuide));
  btnSGDetail->AddClickEvent(Bind(this, &BattleMapPanel::OnSGDetail));
  // The sign is the direction handed to the drag tool: -1 for the previous story, 1 for the next.
  btnPre->AddClickEvent(Bind(this, [this] { TurnStoryDes(-1); }));
  btnNext->AddClickEvent(Bind(this, [this] { TurnStoryDes(1); }));
  btnBackStory->AddClickEvent(Bind(this, &BattleMapPanel::OnBackStory));
  InitStoryCarousel();
}

void BattleMapPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  // The star chests belong to a single chapter, so their row stays hidden until OnChapter shows
  // it.
  ShowParent(rewardList->Source(), false);
  UpdatePlays();
  RefreshChapterList();
  // The last listed chapter is the newest one and may be the locked one that RefreshChapterList
  // leaves at the end.
  chapter = chapterList.empty() ? nullptr : chapterList.back();
  // The map starts from its centre, so the move to the chapter below begins at the same place on
  // each showing.
  rectMap->SetAnchoredPosition(Vector2(0));
  animatorEvent->Play("zoomIn");
  // The tip and the guide trigger wait one second, the same time the map takes to reach the
  // chapter.
  After(1, Bind(this, [this] {
          rectTipsChapter->GetGameObject()->SetActive(true);
          RaiseGuide("chapterListShow");
        }));
  // Both limits have to be in place before the first MoveToChapter, because MoveMap clamps its
  // target to them. The stage list is shown at full scale and therefore gets the wider limit.
  clamp->limitChapter = GetScrollClamp(gridMap, clamp->boundOffset, kChapterScale);
  clamp->limitStage = GetScrollClamp(gridMap, clamp->boundOffset, 1.0f);
  if (chapter && chapter->config->MapPoint()) MoveToChapter(chapter->config->MapPoint()->offset, kChapterMoveTime);
  ActivityHelper::CheckActivityChapterShowByType(nullptr, isHard, true);
  // Paired with UnRegist in OnDispose; a change to one needs the same change to the other.
  PotionPanel::Regist(btnPotion);
  RefreshStoryGuide();
}

void BattleMapPanel::onActive() {
  CBBridgePanelBase::onActive();
  PlayerLevelUpPanel::TryShowLimited();
}

void BattleMapPanel::OnUnlock() {
  CBBridgePanelBase::OnUnlock();
  // During the way back to the chapter list gridMap is still disabled, so InStageList still says
  // yes. Without this check an unlock in that half second would rebuild the stage list and show
  // its markers again.
  if (isTweening) return;
  if (InStageList()) ChangeMapPoint();
  RefreshStar();
}

void BattleMapPanel::OnDispose() {
  CBBridgePanelBase::OnDispose();
  PotionPanel::UnRegist(btnPotion);
  // The far shore's button answers one last click, with only what its template gives it.
  if (const auto button = btnTokoyo->Source()->GetComponent<engine::Button>()) {
    button->onClick.Clear();
    button->onClick.Raise();
  }
  m_luaTable = {};
  // The map can close from either list, so the triggers of both are cancelled.
  CancelGuide("chapterListShow");
  CancelGuide("stageListShow");
}

void BattleMapPanel::RefreshChapterList() {
  chapterList.clear();
  for (const std::shared_ptr<ChapterWrap>& entry : PlayerResources::Instance()->chapterList) {
    chapterList.push_back(entry);
    // One locked chapter shows what comes next.
    if (!entry->config->IsOpen()) break;
  }
  const bool lastLocked = !chapterList.empty() && !chapterList.back()->config->IsOpen();
  // The index handed over is that of the last open chapter. With three open chapters and a locked
  // fourth the list has 4 entries and the index is 4 - 2 = 2; with three open and none locked it
  // is 3 - 1 = 2.
  gridChapter->SetData(chapterList, std::ssize(chapterList) - (lastLocked ? 2 : 1));
}

// Goes from the chapter list to the stages of the tapped chapter. onBack undoes the steps in
// reverse, so a view shown here needs its counterpart there.
void BattleMapPanel::OnChapter(Handle<ChapterView> cell) {
  CancelGuide("chapterListShow");
  btnInfo->SetAnchoredPosition({btnInfo->AnchoredPosition().x, kInfoYInStages});
  // Set before the tabs are touched, since the tab handler OnGroupClick and the methods it calls
  // work on this chapter.
  chapter = cell->Data();
  rectTipsChapter->GetGameObject()->SetActive(false);
  rectTipsStage->GetGameObject()->SetActive(true);
  btnGroup->SetTags(0);
  ShowParent(rewardList->Source(), true);
  animatorEvent->Play("chapter2Stage");
  After(kStateChangeTime, Bind(this, [this] {
          // From here on InStageList says yes, and the back button returns to the chapters instead
          // of closing the map.
          gridMap->SetEnabled(false);
          RaiseGuide("stageListShow");
        }));
}

// Tab 0 is normal and tab 1 is hard. A refused switch puts the tab back and returns before isHard
// changes, so the stages on show stay as they were.
void BattleMapPanel::OnGroupClick(int index) {
  if (index == 1 && !IsUnlockHard()) {
    btnGroup->SetState(0);
    PopTipsPanel::Show(ExtentionNorra::ToI18n("Unlock_Hard_Stage_Tips"), nullptr);
    return;
  }
  // ChangeMapPoint, the activity check and RefreshStar all depend on this flag, so it is set
  // before them.
  isHard = index != 0;
  ChangeMapPoint();
  ActivityHelper::CheckActivityChapterShowByType(chapter ? chapter->config : nullptr, isHard, true);
  RefreshStar();
}

Handle<RectTransform> BattleMapPanel::MarkerContainer(bool hard) {
  // A reference into the chapter, so the assignment below stores the container there for the next
  // call. The chapter is shared with PlayerResources and can outlive this panel, hence the test
  // before the container is reused.
  Handle<RectTransform>& kept = hard ? chapter->rectHard : chapter->rectNormal;
  if (kept) return kept;
  // The id keeps the containers of different chapters apart: chapter 12 has "12-Normal" and
  // "12-Hard" side by side under the same parent.
  const std::string name = Format(hard ? "{0}-Hard" : "{0}-Normal", chapter->config->id);
  kept = UtilNorra::GetOrCreateChildRect(mapPoint->GetTransform()->Parent(), name);
  return kept;
}

// Redraws the stage side for the current chapter and mode, and needs chapter to be set. It may run
// repeatedly, after a tab switch, an unlock or a closed story, and adds only what is not there
// yet.
void BattleMapPanel::ChangeMapPoint() {
  // The chapter is refreshed first, before its new marks, stage lists and indexes are read below.
  chapter->Refresh();
  imgNewNormal->SetActive(chapter->HasNewNormal());
  imgNewHard->SetActive(chapter->HasNewHard());
  const Handle<RectTransform> shown = MarkerContainer(isHard);
  // Both containers share one parent, so the other mode's markers are hidden whenever this mode's
  // are shown.
  MarkerContainer(!isHard)->GetGameObject()->SetActive(false);
  shown->GetGameObject()->SetActive(true);
  const std::vector<StageConfig*>& stages = isHard ? chapter->hardStages : chapter->normalStages;
  for (const StageConfig* stage : stages) {
    const MapPointConfig* row = stage->MapPoint();
    // A marker is named after its stage id, and that name is how an earlier call's marker is
    // recognised. Without this test each redraw would stack another copy on the same point. Stages
    // without a map row get no marker.
    if (!row || shown->Find(std::to_string(stage->id))) continue;
    const Handle<GameObject> marker = engine::Instantiate(mapPoint->GetGameObject(), shown);
    marker->SetName(std::to_string(stage->id));
    // A clone takes over the active state of its template, so it is switched on explicitly.
    marker->SetActive(true);
    marker->GetComponent<MapPoint>()->Fresh(*row);
  }
  const Handle<GameObject> hardTab = btnGroup->Item(1)->GetGameObject();
  if (isHard) {
    gridStage->SetData(chapter->hardStages, chapter->hardIndex);
    MoveToStage(PointOf(chapter->hardLatest()), kStageMoveTime);
  } else {
    // The grey look marks the tab only; the refusal itself is in OnGroupClick, which tests the
    // same IsUnlockHard. A null look is passed when the tab is unlocked.
    ExtentionNorra::SetUIGray(hardTab, IsUnlockHard() ? nullptr : PlayerResources::Instance()->Gray());
    gridStage->SetData(chapter->normalStages, chapter->normalIndex);
  }
  RefreshStoryGuide();
}

void BattleMapPanel::MoveToChapter(Vector2 point, float time) {
  // The tip sits on the point itself, while the map is moved by the point plus centerOffset and
  // may stop short at its limit.
  rectTipsChapter->SetAnchoredPosition(point);
  MoveMap(point + clamp->centerOffset, clamp->limitChapter, time, false);
}

void BattleMapPanel::MoveToStage(Vector2 point, float time) {
  rectTipsStage->SetAnchoredPosition(point);
  MoveMap(point + clamp->centerOffset, clamp->limitStage, time, true);
}

// Brings a point of the map into view by moving the map the opposite way. The limit is the whole
// range, half of it on each side of the centre: with a limit of (400, 200) a target of (300, -50)
// is clamped to (200, -50), and the map goes to (-200, 50).
void BattleMapPanel::MoveMap(Vector2 target, Vector2 limit, float time, bool easeOut) {
  target = glm::clamp(target, -limit / 2.0f, limit / 2.0f);
  // A move still under way is stopped first, or two tweens would pull the map to different places.
  if (tweener) tweener->Kill();
  tweener = engine::Tweens::AnchoredMove(rectMap, -target, time);
  if (easeOut) tweener->SetEase(engine::Ease::OutCirc);
}

void BattleMapPanel::OnStage(Handle<StageView> cell) {
  const StageConfig* stage = cell->Data();
  // A battle story shows the lineup picture and the cost like an open stage, although OnLineup
  // plays its story first because the stage itself is not open yet.
  const bool fights = stage->IsOpen() || stage->IsBattleStory();
  imgLineup->SetActive(fights);
  imgStory->SetActive(!fights);
  ShowParent(txtCost, fights);
  if (fights) txtCost->SetText(std::to_string(stage->allEnergy()));
  // The button is only greyed and can still be tapped, so OnLineup repeats the CanDoning test.
  ExtentionNorra::SetUIGray(btnLineup->Source(), stage->CanDoning() ? nullptr : PlayerResources::Instance()->Gray());
  MoveToStage(PointOf(stage), kChapterMoveTime);
}

// Starts what the selected stage offers. The checks run from cheapest to last, and each failed one
// returns before anything is sent or locked, so a refused start leaves no state behind.
void BattleMapPanel::OnLineup() {
  StageConfig* stage = SelectedStage();
  if (!stage || !stage->CanDoning()) return;
  if (!stage->IsOpen()) return PlayStory(*stage);
  const Handle<PlayerResources> player = PlayerResources::Instance();
  for (const std::shared_ptr<Item>& item : stage->needItemList) {
    // The first item in short supply ends the check, so several missing items give a single tip.
    if (!item->MeetNeed()) return TipsToolPanel::Show(ExtentionNorra::ToI18n("ItemNotEnough"), -1);
  }
  // The first clear's stamina is shown but not required.
  if (player->Stamina < stage->costEnergy) return UtilGame::ShowGainWay(kStaminaItem);
  // The lineup window is opened by name alone, so the stage and the action that starts the battle
  // are left where they can be picked up before it opens.
  StageLoading::Instance()->StageConfig = stage;
  LineupPanel::OnFormateReady = PlayStages::StartAction();
  HonJinGod::Instance()->LockBattleBack(kPanelName);
  BattlePlayProtocol::SendRPC(stage->id);
  GotoPanel("LineupPanel", true, true, true);
}

void BattleMapPanel::PlayStory(const StageConfig& stage) {
  // A running story blocks a second one. OnStoryFinish and OnStoryClose clear _curProc, and a
  // story can start again only after one of them has run.
  if (_curProc || !stage.NextStory) return;
  const StoryConfig& story = *stage.NextStory;
  const Handle<CStoryModel> stories = CStoryModel::Instance();
  const auto finish = Bind(this, [this](Handle<CProcess>) { OnStoryFinish(); });
  const auto close = Bind(this, [this](Handle<CProcess>) { OnStoryClose(); });
  // The order matters for a story that carries both flags: it plays as AVG. A story with neither
  // creates no process, and the tap then has no effect.
  if (HasFlag(story.storyType, StoryType::AVG)) {
    _curProc = stories->CreateAVGStory(Game::StoryClass::StoryClass_Main, story.storyId, finish, close, false);
  } else if (HasFlag(story.storyType, StoryType::Living)) {
    _curProc =
        stories->CreateLivingStory(Game::StoryClass::StoryClass_Main, story.storyId, finish, close, false, false);
  }
  if (_curProc) _curProc->LockPanelBackHonjin(kPanelName);
}

// Leaves the stage list alone; the rebuild belongs to OnStoryClose.
void BattleMapPanel::OnStoryFinish() {
  HonJinGod::Instance()->EndRun();
  _curProc = nullptr;
}

void BattleMapPanel::OnStoryClose() {
  HonJinGod::Instance()->EndRun();
  // The way home from a battle lost in the story closes the map before the story ends: it has no list to rebuild.
  if (!IsDisposed() && InStageList()) ChangeMapPoint();
  _curProc = nullptr;
}

void BattleMapPanel::RefreshStar() {
  if (!chapter) return;
  // Normal and hard chests share one dictionary, with the hard ones shifted by kHardOffset. The
  // same key goes to each chest view, which uses it to claim its reward and to look itself up
  // again.
  const int key = chapter->config->id + (isHard ? ChapterConfig::kHardOffset : 0);
  const auto found = PlayerResources::Instance()->chapterStarDict.find(key);
  const bool shown = found != PlayerResources::Instance()->chapterStarDict.end();
  // A chapter and mode without an entry has no chests, so the whole row is hidden and the old
  // progress texts may stay as they are.
  rewardList->Source()->SetActive(shown);
  if (!shown) return;
  const ChapterStarChest& chests = *found->second;
  imgProgress->SetFillAmount(chests.percent);
  txtProgress->SetText(Format("{0}/{1}", chests.ownStar, chests.totalStar));
  // A chapter may have fewer chests than the row has views, as the hard chapters do: the views past its last chest
  // would otherwise go on showing another chapter's or mode's.
  for (int i = 0; i < rewardList->Count(); ++i) {
    const bool hasChest = i < std::ssize(chests.starChestList);
    rewardList->Item(i)->Source()->SetActive(hasChest);
    if (!hasChest) continue;
    rewardList->Item(i)->map = this;
    rewardList->Item(i)->Update(chests.starChestList[i], key, i);
  }
}

void BattleMapPanel::OnWeapon() { OpenPlay(imgNewWeapon, FunctionID::FunctionID_StageEquip, "WantedPanel"); }

void BattleMapPanel::OnFood() { OpenPlay(imgNewFood, FunctionID::FunctionID_StageFood, "PlayFoodPanel"); }

void BattleMapPanel::OnPVP() { OpenPlay(imgNewPVP, FunctionID::FunctionID_StagePVP, "PVPPanel"); }

void BattleMapPanel::OnTokoyo() {
  CBGameUIManager::Instance()->OpenWindow("TokoyoPlaysPanel", kPanelName, false, true);
}

// A play mode's function is also its play id.
void BattleMapPanel::OpenPlay(Handle<GameObject> newMark, int playID, const char* panelName) {
  // The mark itself remembers whether the entry is still new. The id is sent only while the mark
  // shows, and hiding it at once keeps a second tap from sending it again.
  if (newMark->IsActiveSelf()) {
    BattlePlayProtocol::SendRPC(playID);
    newMark->SetActive(false);
  }
  CBGameUIManager::Instance()->OpenWindow(panelName, kPanelName, false, true);
}

void BattleMapPanel::UpdatePlays() {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  const auto showEntry = [&player](Handle<CBBridgeButton> button, Handle<GameObject> newMark, int functionID) {
    const bool open = player->IsFunctionOpen(functionID);
    button->Source()->SetActive(open);
    // Being open is part of the condition, so an entry that is still closed cannot show a mark
    // without its button.
    newMark->SetActive(open && !player->NewFinishedHash.contains(functionID));
  };
  showEntry(btnWeapon, imgNewWeapon, FunctionID::FunctionID_StageEquip);
  showEntry(btnFood, imgNewFood, FunctionID::FunctionID_StageFood);
  showEntry(btnPVP, imgNewPVP, FunctionID::FunctionID_StagePVP);
  btnTokoyo->Source()->SetActive(player->IsFunctionOpen(FunctionID::FunctionID_Tokoyo));
  imgNewTokoyo->SetActive(player->IsDailyTokoyoNew());
  imgTokoyoRed->SetActive(player->IsDailyTokoyoRed());
  // Gives "4,7" when the arena is open and "4" otherwise, so arena tickets appear in the resource
  // bar only for players who can use them.
  const std::string shownItems = player->IsFunctionOpen(FunctionID::FunctionID_StagePVP)
                                     ? Format("{0},{1}", kStaminaItem, kArenaTicketItem)
                                     : std::to_string(kStaminaItem);
  if (const auto bar = gridRes->GetComponent<ExcuteLuaOnStart>()) bar->Call(shownItems, true);
  m_luaTable = VordaLua::Load("UIMain/BattleMapPanelPlays");
  // The script is optional: without the table or the function, the entries stay as they were set
  // above.
  if (const auto refresh = m_luaTable ? m_luaTable.TryGet<LuaFunction>("RefreshPlays") : std::nullopt) {
    refresh->Call(Handle<BattleMapPanel>(this), btnTokoyo->Source()->GetTransform()->Parent());
  }
}

void BattleMapPanel::RefreshStoryGuide() {
  const StoryConfig* story = PlayerResources::Instance()->NextMainStory();
  // Stories count their chapters differently from the chapter table, and the offset turns one id
  // into the other. The result is null when there is no next story, when it wants no guide, or
  // when the table has no such chapter.
  const ChapterConfig* storyChapter =
      story && story->needShowGuide ? ChapterConfig::_()->GetData(story->chapterID + StoryConfig::kChapterIdOffset)
                                    : nullptr;
  btnStoryGuide->Source()->SetActive(storyChapter != nullptr);
  // A refresh always starts from the short form, even if the detailed one was open.
  btnSGDetail->Source()->SetActive(false);
  if (!storyChapter) return;
  txtSGTitle->SetText(Format("{0}   {1}", storyChapter->IndexName(), storyChapter->Name()));
  // story needs no test here, because a chapter was found only through an existing story.
  txtSGDigest->SetText(ExtentionNorra::ToI18n(story->storyGuideTips));
  ShowParent(imgSGIcon, !story->stroyIcon.empty());
  if (!story->stroyIcon.empty()) UtilGame::ShowImage(imgSGIcon, story->stroyIcon);
}

void BattleMapPanel::OnStoryGuide() {
  // The story is looked up anew, since the player's progress may have moved on after the short
  // form was filled.
  const StoryConfig* story = PlayerResources::Instance()->NextMainStory();
  if (!story) return;
  btnStoryGuide->Source()->SetActive(false);
  btnSGDetail->Source()->SetActive(true);
  txtSGDetail->SetText(story->StoryGuideDesc());
  txtSGTips->SetText(ExtentionNorra::_ToI18nFormate("StoryGuidTips", story->storyOrder));
}

void BattleMapPanel::OnSGDetail() {
  btnSGDetail->Source()->SetActive(false);
  btnStoryGuide->Source()->SetActive(true);
}

// Over the chapter list this leaves for the home screen; over the stages it returns to the
// chapters and the panel stays open.
void BattleMapPanel::onBack() {
  if (CloseProtect()) return;
  CancelGuide("stageListShow");
  if (!InStageList()) {
    // Releases the lock that OnLineup may have set under this panel's name, before the panel
    // closes.
    HonJinGod::Instance()->UnlockBattleBack();
    Close();
    CBGameUIManager::Instance()->OpenWindow("HonJinPanel");
    return;
  }
  rectTipsStage->GetGameObject()->SetActive(false);
  storyDes->GetGameObject()->SetActive(false);
  rectTipsChapter->GetGameObject()->SetActive(true);
  RefreshChapterList();
  // The map stays near the stage last looked at: the chapter tip takes over the stage tip's
  // position, and the move is clamped to the narrower chapter limits.
  MoveToChapter(rectTipsStage->AnchoredPosition(), kStageMoveTime);
  // Set until the delayed call below, so that OnUnlock leaves the stage list alone while it is
  // animated away.
  isTweening = true;
  animatorEvent->Play("stage2Chapter");
  After(kStateChangeTime, Bind(this, [this] {
          isTweening = false;
          ShowParent(rewardList->Source(), false);
          gridMap->SetEnabled(true);
          if (chapter) {
            // chapter still names the chapter being left, because RefreshChapterList does not
            // change it. Both modes are hidden, as either may have been on show.
            MarkerContainer(false)->GetGameObject()->SetActive(false);
            MarkerContainer(true)->GetGameObject()->SetActive(false);
          }
          RaiseGuide("chapterListShow");
        }));
  ActivityHelper::CheckActivityChapterShowByType(nullptr, true, true);
  ActivityHelper::CheckActivityChapterShowByType(nullptr, false, true);
}

// The story line: a carousel of the stories of a chapter, which the scripts show.

void BattleMapPanel::InitStoryCarousel() {
  dragMoveTool = Source()->AddComponent<DragMoveTool>();
  dragMoveTool->Init(DragViewport, nullptr, Bind(this, &BattleMapPanel::OnFinishMove), nullptr);
  dragMoveTool->timeScale = kStoryTurnSpeed;
  // The line has a first and a last story and does not wrap round.
  dragMoveTool->endless = false;
  const Handle<Transform> strip = DragViewport->GetTransform();
  for (const Handle<Transform> place : strip->Children()) place->GetGameObject()->SetActive(true);
  transVarsList = dragMoveTool->CreatePositions<StoryDesTransVars>(strip, 0);
}

// Fills the story line for a chapter and stands it on the last story. The places share one static
// list, so only one story line can be filled at a time.
void BattleMapPanel::InitStoryDes(int chapterId) {
  storyChapterID = chapterId;
  dataList = StoryConfig::GetDataListByChatperID(chapterId);
  engine::ForgetAtReset<StoryDesTransVars::listData>();
  StoryDesTransVars::listData = dataList;
  for (const Handle<StoryDesTransVars>& place : transVarsList) {
    place->dataLen = static_cast<int>(dataList.size());
    // Forced, because a place may already show the same index from the previous chapter, where it
    // stood for another story.
    place->Show(0, true);
  }
  // Five stories give index 4. The size is cast before 1 is taken off, so an empty list gives -1,
  // raised to 0, instead of a huge unsigned number.
  dragMoveTool->ChangeHead(std::max(static_cast<int>(dataList.size()) - 1, 0));
}

void BattleMapPanel::TurnStoryDes(int direction) {
  // With one story or none there is nothing to turn to.
  if (dataList.size() > 1) dragMoveTool->ChangeNext(direction);
}

void BattleMapPanel::OnFinishMove() {
  // A chapter without stories has no entry to name, and a line of fewer than two places no middle one: the texts are
  // emptied rather than read past the end.
  if (dataList.empty() || transVarsList.size() < 2) {
    txtIndex->SetText("");
    txtPage->SetText("");
    return;
  }
  // The place at index 1 is the middle one, and its entry is the story that the texts describe.
  const int index = transVarsList[1]->GetDataOffset(0);
  txtIndex->SetText(dataList[index]->Name);
  // Only the last digit of the chapter id is shown, so 13 reads as 3.
  txtChapter->SetText(Format(ToI18n("chapter_tips"), storyChapterID % 10));
  // The index counts from 0 and the page from 1: index 2 of 5 stories reads "3/5".
  txtPage->SetText(Format("{0}/{1}", index + 1, dataList.size()));
}

void BattleMapPanel::OnBackStory() {
  // The target is worked out from the current position, which must therefore be one of the two
  // ends. A tap in mid-slide would otherwise send the line to a point in between.
  if (isMoving) return;
  isMoving = true;
  // newPos is the sum of the two end positions, so taking off the current one gives the other, and
  // the same call slides both ways. With a sum of -500, a line at -100 goes to -400 and the next
  // time back to -100. The image's angle below works in the same way.
  engine::Tweens::AnchoredMove(storyDes, newPos - storyDes->AnchoredPosition(), kStorySlideTime)
      ->SetEase(engine::Ease::Linear)
      ->OnComplete(Bind(this, [this] { isMoving = false; }));
  engine::Tweens::LocalRotate(storyDesImage, newEulerPos - storyDesImage->LocalEulerAngles(), kStorySlideTime)
      ->SetEase(engine::Ease::Linear);
}

// Reaches any place through the tool's shared list, since a place also writes to the labels of its
// neighbours.
Handle<BattleMapPanel::StoryDesTransVars> BattleMapPanel::StoryDesTransVars::Place(int index) const {
  return Handle<DragMoveObj>(dargTool->dragObjList.at(index).get()).As<StoryDesTransVars>();
}

void BattleMapPanel::StoryDesTransVars::ReadVars(Handle<Transform> transform) {
  label = transform->GetComponentInChildren<engine::Text>();
  // Keeps the label's resting position. Lerp moves labels between these positions, so they must be
  // read before the first move.
  position = label->GetTransform()->LocalPosition();
}

void BattleMapPanel::StoryDesTransVars::Show(int direction, bool force) {
  if (listData.empty()) return;
  const int index = GetDataOffset(direction);
  // Spares the text a redraw when the entry has not changed; force overrides this after the list
  // itself was replaced.
  if (index == showData && !force) return;
  showData = index;
  Place(GetObjOffset(direction))->label->SetText(listData.at(index)->storyShow);
}

void BattleMapPanel::StoryDesTransVars::Lerp(float percent, int direction, Handle<DragMoveObj> other) {
  DragMoveObj::Lerp(percent, direction, other);
  const Handle<Transform> moving = Place(GetObjOffset(0))->label->GetTransform();
  // A label that leaves one end of the row comes in at the other.
  const bool leavesRow = (direction == -1 && objIndex == 0) || (direction == 1 && objIndex == objLen - 1);
  // Index i mirrors to objLen - i - 1: in a row of three, the label leaving at 0 jumps to the
  // position of 2, and the one leaving at 2 to that of 0. Sliding it instead would draw it across
  // the whole row.
  if (leavesRow) return moving->SetLocalPosition(Place(objLen - objIndex - 1)->position);
  // Unclamped, so a percent beyond 0 to 1 carries the label past its neighbour's position instead
  // of stopping there.
  moving->SetLocalPosition(engine::LerpUnclamped(position, other.As<StoryDesTransVars>()->position, percent));
}

// The chapter cell.

void BattleMapPanel::ChapterView::OnReady() {
  GridItem::OnReady();
  if (imgSelect) selectComponent = imgSelect->GetTransform();
  btn->AddClickEvent(Bind(this, &ChapterView::OnTap));
}

void BattleMapPanel::ChapterView::OnRefresh() {
  const ChapterConfig& config = *Data()->config;
  txtName->SetText(config.Name());
  UtilGame::ShowImage(imgIcon, config.icon);
  imgLock->SetActive(!config.IsOpen());
  imgNewChapter->SetActive(Data()->HasNewStage());
}

void BattleMapPanel::ChapterView::OnTap() {
  // Only an open chapter passes its tap on to the panel; a locked one explains how to open it and
  // the map stays where it is.
  if (Data()->config->IsOpen()) return Click();
  PopTipsPanel::Show(Data()->config->UnlockTips(), nullptr);
}

// The stage cell.

void BattleMapPanel::StageView::OnReady() {
  GridItem::OnReady();
  btnFolder->AddClickEvent(Bind(this, &StageView::Click));
  btnBoss->AddClickEvent(Bind(this, &StageView::OnBoss));
}

void BattleMapPanel::StageView::Select() {
  GridItem::Select();
  // The sound manager may be absent, in which case the cell is selected silently.
  if (const Handle<SoundManager> sound = SoundManager::Instance()) sound->PlayUISFX(UI::ui_battle_slide);
}

void BattleMapPanel::StageView::OnRefresh() {
  const StageConfig& stage = *Data();
  imgNormal->SetActive(!parentPanel->isHard);
  imgHard->SetActive(parentPanel->isHard);
  const std::string order = std::to_string(stage.OrderInChapter);
  txtOrderFolder->SetText(order);
  txtOrderUnfolder->SetText(order);
  // An open stage shows its own details, and a battle story those of the stage inside its next
  // story. Other stages skip this and show only the story texts below.
  if (stage.IsOpen()) {
    ShowDetails(stage);
  } else if (stage.IsBattleStory()) {
    txtBattleStoryName->SetText(stage.NextStory->Name);
    if (const StageConfig* storyStage = stage.NextStory->stage()) ShowDetails(*storyStage);
  }
  // The text is chosen in three steps: the next story's name if the stage can be done now,
  // otherwise the first main story's unlock tip, otherwise the stage's own tip. With none of them
  // it is empty.
  std::string storyName = stage.UnlockTips.empty() ? "" : ExtentionNorra::ToI18n(stage.UnlockTips);
  if (stage.CanDoning() && stage.NextStory) {
    storyName = stage.NextStory->Name;
  } else if (!stage.mainStorys.empty()) {
    storyName = stage.mainStorys.front()->UnlockTips();
  }
  txtStoryNameFolder->SetText(storyName);
  txtStoryNameUnfolder->SetText(storyName);
  if (IsSelected) {
    ShowUnfolded(stage);
  } else {
    ShowFolded(stage);
  }
}

// Used for both the folded and the unfolded form, which differ only in the views passed in. The
// lock is the exact opposite of the two other marks.
void BattleMapPanel::StageView::ShowStoryState(const StageConfig& stage, Handle<GameObject> newMark,
                                               Handle<GameObject> lock, Handle<GameObject> unlockText) {
  const bool canDo = stage.CanDoning();
  newMark->SetActive(canDo);
  unlockText->SetActive(canDo);
  lock->SetActive(!canDo);
}

// Folded, a battle story still counts as a story, because only an open stage gets the stage look.
// ShowUnfolded treats it as a fight.
void BattleMapPanel::StageView::ShowFolded(const StageConfig& stage) {
  btnFolder->Source()->SetActive(true);
  rectUnfold->SetActive(false);
  stageFolder->SetActive(stage.IsOpen());
  storyFolder->SetActive(!stage.IsOpen());
  if (stage.IsOpen()) {
    imgNewStage->SetActive(stage.isNew());
  } else {
    ShowStoryState(stage, imgNewStory, imgLockFolder, txtUnlockFold);
  }
}

void BattleMapPanel::StageView::ShowUnfolded(const StageConfig& stage) {
  btnFolder->Source()->SetActive(false);
  rectUnfold->SetActive(true);
  const bool battleStory = !stage.IsOpen() && stage.IsBattleStory();
  const bool fights = stage.IsOpen() || battleStory;
  stageUnfolder->SetActive(fights);
  storyUnfolder->SetActive(!fights);
  if (fights) {
    // A battle story shows its name in the place where an open stage shows its order number.
    ShowParent(txtBattleStoryName, battleStory);
    ShowParent(txtOrderUnfolder, !battleStory);
    imgNewStageUnfold->SetActive(battleStory || stage.isNew());
  } else {
    ShowStoryState(stage, imgNewStoryUnfold, imgLockUnfold, txtUnlockUnfold);
  }
}

void BattleMapPanel::StageView::ShowDetails(const StageConfig& stage) {
  UtilGame::ShowImage(imgBoss, stage.bossPicture);
  txtNameFolder->SetText(stage.Name());
  txtNameUnfolder->SetText(stage.Name());
  txtStageCost->SetText(std::to_string(stage.allEnergy()));
  txtBossLevel->SetText(std::to_string(stage.bossLevel));
  // The stars are looked up under the cell's own stage, while the details come from the argument,
  // which for a battle story is a different stage.
  const auto passed = PlayerResources::Instance()->passedStageDic.find(Data()->id);
  // Cells are filled again with other stages, so every star is switched off before the right ones
  // are lit.
  for (const Handle<Transform> stars : {rtfmStarDone, rtfmStarUndone}) {
    for (const Handle<Transform> star : stars->Children()) star->GetGameObject()->SetActive(false);
  }
  // Each star lights in one of two rows at the same index: awards of true, false, true light 0 and
  // 2 in the done row and 1 in the undone row. A stage never passed, or an award list that is too
  // short, counts as not earned.
  for (int i = 0; i < rtfmStarDone->ChildCount(); ++i) {
    const bool earned = passed != PlayerResources::Instance()->passedStageDic.end() &&
                        i < std::ssize(passed->second.StarAward) && passed->second.StarAward[i];
    const Handle<Transform> stars = earned ? rtfmStarDone : rtfmStarUndone;
    if (i < stars->ChildCount()) stars->Child(i)->GetGameObject()->SetActive(true);
  }
  txtItem->SetText(ExtentionNorra::ToI18n("drop_list"));
  for (int i = 0; i < itemList->ChildCount(); ++i) {
    const Handle<GameObject> slot = itemList->Child(i)->GetGameObject();
    // Slots beyond the last reward are hidden, and rewards beyond the last slot are not shown.
    const bool filled = i < std::ssize(stage.normalRewardList);
    slot->SetActive(filled);
    if (filled) UtilGame::CreateItem(slot->GetComponent<RectTransform>(), stage.normalRewardList[i]->ItemID, 0);
  }
  ActivityHelper::CheckActivityShow(4, -1);
  ActivityHelper::CheckActivityShow(5, -1);
}

void BattleMapPanel::StageView::OnBoss() {
  const StageConfig& stage = *Data();
  // A stage that is not open shows the one inside its next story. If that story has no stage, the
  // cell's own is used, so the tip panel always gets one.
  const StageConfig* shown = stage.IsOpen() || !stage.NextStory ? &stage : stage.NextStory->stage();
  StageTipsPanel::Show(shown ? shown : &stage);
}

// The star chest.

void BattleMapPanel::RewardView::OnReady() { btnClick->AddClickEvent(Bind(this, &RewardView::OnClick)); }

Handle<engine::Animator> BattleMapPanel::RewardView::BoxAnimator() const {
  return rewardBox->GetGameObject()->GetComponent<engine::Animator>();
}

// The key already includes the hard offset, so it is not always a plain chapter id. Together with
// the index it identifies the chest both in the request and in the player's store.
void BattleMapPanel::RewardView::Update(std::shared_ptr<RewardWrap> chest, int chestKey, int chestIndex) {
  reward = std::move(chest);
  chapterID = chestKey;
  index = chestIndex;
  rewardBox->SetState(static_cast<int>(reward->state));
  txtStarCount->SetText(std::to_string(reward->StarCount));
  // Only a chest ready to be taken is animated; one already taken and one not yet earned both
  // stand idle.
  if (reward->state != RewardState::CanGet) return ShowIdle();
  if (const Handle<engine::Animator> animator = BoxAnimator()) animator->Play("box_act");
  // The effect is created once per view and afterwards only shown or hidden, so repeated updates
  // do not pile up copies.
  if (rfmEffect->ChildCount() == 0) UtilGame::ShowEffectAtUiScale(rfmEffect, effectPath);
  rfmEffect->GetGameObject()->SetActive(true);
}

// Replaces the chest held here with the one now in the player's store, which may be another object
// after a claim. If the chapter or the index is no longer found, the old chest is kept, so reward
// does not become null.
void BattleMapPanel::RewardView::TakeChestFromStore() {
  const auto& stored = PlayerResources::Instance()->chapterStarDict;
  const auto found = stored.find(chapterID);
  if (found != stored.end() && index < std::ssize(found->second->starChestList)) {
    reward = found->second->starChestList[index];
  }
}

void BattleMapPanel::RewardView::ShowIdle() {
  if (const Handle<engine::Animator> animator = BoxAnimator()) animator->Play("box_act", 0, 0.0f);
  rfmEffect->GetGameObject()->SetActive(false);
}

void BattleMapPanel::RewardView::OnClick() {
  // map is assigned by RefreshStar; until then the wording for normal chapters is used.
  const bool hard = map && map->isHard;
  switch (reward->state) {
    case RewardState::Got:
      RewardDialogPanel::Show(reward->config->itemList, ExtentionNorra::ToI18n("ChapterStarRewardTitle"),
                              ExtentionNorra::ToI18n("StarRewardReceived"), nullptr,
                              ExtentionNorra::ToI18n("common-ok"), std::nullopt, nullptr);
      break;
    case RewardState::None:
      RewardDialogPanel::Show(
          reward->config->itemList, ExtentionNorra::ToI18n("ChapterStarRewardTitle"),
          ExtentionNorra::_ToI18nFormate(hard ? "ChapterStarRewardHardTips" : "ChapterStarRewardNormalTips",
                                         reward->StarCount),
          nullptr, ExtentionNorra::ToI18n("common-ok"), std::nullopt, nullptr);
      break;
    case RewardState::CanGet: Claim(); break;
  }
}

void BattleMapPanel::RewardView::Claim() {
  const RewardConfig* row = reward->config;
  // A chest that holds a card presents the first one in place of the reward popup. Whether she is new, and whether
  // she opens her home base, is known only before the chest is taken.
  const std::vector<const CardConfig*> cards = UtilGame::ParseCard(row->itemList);
  const CardConfig* card = cards.empty() ? nullptr : cards.front();
  const bool isNewCard = card && PlayerResources::Instance()->CheckNewCard(card->CardId);
  // A home base is announced only for a card that is new, is not of the Battle rarity, and whose
  // heroine has none open yet.
  const bool isUnlockFunc = isNewCard && card->cardRarityType != CardRarityType::Battle && !HasHomeBase(*card);
  // The callback holds a handle instead of this, so it can tell whether the view still exists when
  // the reply comes.
  const Handle<RewardView> view = this;
  // The reward's row and the card facts are captured by value, so showing the reward does not
  // depend on the view. Only the redraw of the chest does, and it is skipped when the view is
  // gone.
  ChapterStarAwardProtocol::SendRPC(
      [row, card, isNewCard, isUnlockFunc, view] {
        // The reward shows even when the map has closed meanwhile.
        if (card) {
          engine::Global<ModePorts>().showGainedCard(card->CardId, isNewCard, isUnlockFunc, nullptr);
        } else {
          RewardPanel::ShowReward(row, nullptr);
        }
        if (!view) return;
        // The chest is fetched again before its state is read, or the box could be drawn with the
        // state from before the claim.
        view->TakeChestFromStore();
        view->rewardBox->SetState(static_cast<int>(view->reward->state));
        view->ShowIdle();
      },
      chapterID, index);
}

}  // namespace vorda
