/*
 * Drives the two celebration panels. For a gained level, a static entry compares the player's
 * level with PreLevel and opens the panel, whose OnReady fills in the story and the functions.
 * PreLevel moves up only after Open returns, because ShowFunctions reads it as the lower end of
 * the levels it lists. For a function that has just opened, PlayEffect picks the button to fly to,
 * the clip event starts the light, and Finish marks the function open and closes the panel.
 */
#include "ui/dialogs/level_up_panels.h"

#include <array>

#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "core/events/world_event.h"
#include "core/objects/hierarchy.h"
#include "core/objects/search.h"
#include "core/text/format.h"
#include "core/text/text.h"
#include "design/framework/locale/to_i18n.h"
#include "design/interface/open_function_config.h"
#include "design/stories/story_config.h"
#include "engine/anim/animator.h"
#include "engine/object/global.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/player_resources.h"
#include "script/binding/lua_table.h"
#include "script/vorda_lua.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_animator_base.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/scripted/cb_lua_panel.h"
#include "ui/widgets/animation/animator_event.h"

namespace vorda {
namespace {

/// Screens of a battle, over which no level is celebrated.
constexpr std::array<std::string_view, 8> kBattleScreens{"LineupPanel",      "BattlePanel",      "BattleWarnningPanel",
                                                         "BattleBonusPanel", "BattleShowPanel",  "PlayTokoyoPanel",
                                                         "OllaPanel",        "StageLoadingPanel"};

/// The menus that hide the buttons of the home base, by the buttons' names.
constexpr std::pair<std::string_view, std::string_view> kFoldingMenus[] = {
    {"btnWeapon", "btnBuild"},  {"btnSpa", "btnBuild"},     {"btnFood", "btnBuild"},     {"btnDojo", "btnBuild"},
    {"btnHero", "btnUnfold"},   {"btnPalace", "btnUnfold"}, {"btnLottery", "btnUnfold"}, {"btnDaily", "btnUnfold"},
    {"btnFetter", "btnUnfold"}, {"btnStore", "btnUnfold"}};

constexpr float kFlightSeconds = 0.75f;

// Dereferences the instance directly, so the player's resources must exist before a panel here
// asks for the level.
const PlayerResources& Player() { return *PlayerResources::Instance(); }

// A missing animator skips the clip, so the texts and lists are still filled on a template that
// has none.
void Play(Handle<engine::Animator> animator, std::string_view state) {
  if (animator) animator->Play(state);
}

}  // namespace

// LevelUnlockItem

void LevelUnlockItem::OnReady() { CBItemCell::OnReady(); }

void LevelUnlockItem::onActive() { CBItemCell::onActive(); }

void LevelUnlockItem::onTemplate(const OpenFunctionConfig* const& row) {
  CBItemCell::onTemplate(row);
  // A null row is how ShowFunctions empties a spare cell: the cell hides and keeps its old icon
  // and name unseen.
  SetActive(row != nullptr);
  if (!row) return;
  UtilGame::ShowImage(icon, row->unlockPic);
  itemName->SetText(row->UnlockTips());
}

// PlayerLevelUpPanel

bool PlayerLevelUpPanel::TryShowLimited() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  // One opening covers several levels: with PreLevel 10 and a player at 12 the panel opens once,
  // and PreLevel then becomes 12.
  if (!ui || Player().PlayerLevel() <= PreLevel) return false;
  const Handle<ICBPanel> top = ui->TopPanel();
  // Returning here leaves PreLevel alone, so a level gained in battle stays pending and a later
  // call can still celebrate it. Only the top panel is compared with the list.
  if (top && std::ranges::find(kBattleScreens, top->PanelName()) != kBattleScreens.end()) return false;
  ui->Open<PlayerLevelUpPanel>();
  PreLevel = Player().PlayerLevel();
  return true;
}

bool PlayerLevelUpPanel::TryShow(Action<> backHomeCallback) {
  if (Player().PlayerLevel() <= PreLevel) return false;
  if (const auto panel = CBGameUIManager::Instance()->Open<PlayerLevelUpPanel>()) {
    // The callback arrives after Open has returned, so OnReady must not count on it;
    // OnBackHomeClick is what takes it.
    panel->_backHomeCallback = std::move(backHomeCallback);
  }
  PreLevel = Player().PlayerLevel();
  return true;
}

int PlayerLevelUpPanel::GetLayout() const { return 2; }

void PlayerLevelUpPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  _Animator = Source()->GetComponent<engine::Animator>();
  _CBAnimatorBase = Source()->GetComponent<CBAnimatorBase>();
  anyClickClose->AddClickEvent(Bind(this, &PlayerLevelUpPanel::OnAnyClick));
  btnBackHome->AddClickEvent(Bind(this, &PlayerLevelUpPanel::OnBackHomeClick));
  btnBackHome->text->SetText(ToI18n("back_main_city"));
  const int playerLevel = Player().PlayerLevel();
  level->SetText(std::to_string(playerLevel));
  ShowStory(playerLevel);
  ShowFunctions(playerLevel);
}

void PlayerLevelUpPanel::ShowStory(int playerLevel) {
  const std::vector<int> stories = StoryConfig::GetUnlockedList(playerLevel).value_or(std::vector<int>{});
  // A missing list has become an empty one above, and a first id below 1 also counts as no story.
  // Only the first story of the list is shown.
  const bool hasStory = !stories.empty() && stories.front() >= 1;
  unlock01->SetActive(hasStory);
  if (!hasStory) return;
  const StoryConfig* story = StoryConfig::_()->GetData(stories.front());
  // An id without a row in the story table shows as the bare number.
  if (!story) return unlockStoryText->SetText(std::to_string(stories.front()));
  unlockStoryText->SetText(
      ExtentionBase::NotEmpty(story->storyOrder) ? Format("{0} {1}", story->storyOrder, story->Name) : story->Name);
}

void PlayerLevelUpPanel::ShowFunctions(int playerLevel) {
  // Keyed by id, so a function that comes up twice is listed once, at its first place but with its
  // last row: ids 7, 3, 7 give 7, 3.
  tsl::ordered_map<int, const OpenFunctionConfig*> opened;
  // Only the levels that open something are walked: a pushed level may lie far above the last one shown, and counting
  // up to it level by level would hold the frame for as long and pass the top of the range.
  for (const OpenFunctionConfig* row : OpenFunctionConfig::GetConfigsBetween(PreLevel, playerLevel))
    opened[row->id] = row;
  std::vector<const OpenFunctionConfig*> shown;
  for (const auto& [id, row] : opened) {
    // Rows dropped here never reach the MustBackHome line, so a function that is not shown as open
    // cannot force the way home.
    if (row->displayType == DisplayType::None || !Player().IsFunctionOpen(id, false, false)) continue;
    shown.push_back(row);
    // One such row is enough, and later rows cannot clear the flag. OnAnimatorEvent reads it to
    // choose the exit.
    _mustBackHome = _mustBackHome || row->MustBackHome;
  }
  unlock02->SetActive(!shown.empty());
  if (shown.empty()) return Play(_Animator, "finishLevelUp01");
  // Walks the cells, not the functions. With 6 cells and 4 functions, cells 4 and 5 get null and
  // hide; with 8 functions the last two have no cell, though their MustBackHome has been counted.
  for (int i = 0; i < unlockItemList->Count(); ++i) {
    unlockItemList->Item(i)->SetTemplate(i < std::ssize(shown) ? shown[i] : nullptr);
  }
  Play(_Animator, "finishLevelUp02");
}

void PlayerLevelUpPanel::OnShow() { CBBridgePanelBase::OnShow(); }

void PlayerLevelUpPanel::OnDispose() { CBBridgePanelBase::OnDispose(); }

void PlayerLevelUpPanel::onActive() {
  CBBridgePanelBase::onActive();
  if (_CBAnimatorBase) _CBAnimatorBase->_CBBridgePanelBase = this;
}

void PlayerLevelUpPanel::OnAnimatorEvent(const std::string& eventName) {
  CBBridgePanelBase::OnAnimatorEvent(eventName);
  if (eventName != "_OnOpenCat") return;
  // Leaves one way out: the home button when a function demands it, otherwise the tap anywhere
  // with its hint. The choice waits for this event, by which time ShowFunctions must have set the
  // flag.
  btnBackHome->SetActive(_mustBackHome);
  anyClickClose->SetActive(!_mustBackHome);
  _txt_continue->SetActive(!_mustBackHome);
}

void PlayerLevelUpPanel::OnUnlock() {
  CBBridgePanelBase::OnUnlock();
  // unlock02 is active only if ShowFunctions found something to list, so a level without functions
  // does not get the list's clip.
  if (!unlock02->IsActiveSelf()) return;
  if (!_Animator) _Animator = Source()->GetComponent<engine::Animator>();
  Play(_Animator, "finishLevelUp02");
}

void PlayerLevelUpPanel::OnAnyClick(const CBEvent& /*e*/) { Close(); }

void PlayerLevelUpPanel::OnBackHomeClick(const CBEvent& /*e*/) {
  VordaLua::Globals().GetInPath<LuaFunction>("util.forceBackHome").Call();
  // The script's way home runs first. The callback is then taken out of its field before it is
  // called, so a second tap cannot run it again.
  const Action<> callback = std::exchange(_backHomeCallback, nullptr);
  if (callback) callback();
}

void PlayerLevelUpPanel::OnHide() {
  CBBridgePanelBase::OnHide();
  // Sent on hiding rather than from a tap handler, so listeners hear of the end whichever way the
  // player left.
  WorldEvent::Dispatcher("update_levelup_finish");
}

// UnlockPanel

int UnlockPanel::GetLayout() const { return 900; }

void UnlockPanel::OnReady() {
  // Made once and kept hidden until the clip event. If the prefab cannot be made, onClipEvent
  // skips the flight and finishes at once.
  goEffect = AssetBundleManager::Instance()->InstantiatePrefab(fxLigntBall);
  if (goEffect) {
    ExtentionNorra::SetUIParent(goEffect, Source()->GetTransform());
    // Local position and scale are relative to the parent, so they are set after the light has
    // been put under the panel.
    goEffect->GetTransform()->SetLocalPosition(Vector3(0));
    goEffect->GetTransform()->SetLocalScale(Vector3(1));
    goEffect->SetActive(false);
  }
  btnBlank->AddClickEvent(Bind(this, &UnlockPanel::onBlank));
  animatorEvent->clipEvent = Bind(this, &UnlockPanel::onClipEvent);
  animatorEvent->SetState("open", 0);
}

void UnlockPanel::Show(std::shared_ptr<OpenFunction> openFunction) {
  // If no panel opens, nothing is played and the function's status stays as it was.
  if (const auto panel = CBGameUIManager::Instance()->Open<UnlockPanel>()) panel->PlayEffect(std::move(openFunction));
}

void UnlockPanel::PlayEffect(std::shared_ptr<OpenFunction> openFunction) {
  _openFunction = std::move(openFunction);
  // The function and its config must both be present, as they are read without a check.
  const OpenFunctionConfig& row = *_openFunction->config;
  const Handle<CBLuaPanel> home = CBGameUIManager::Instance()->GetLuaPanel("HonJinPanel");
  // Null when the home screen is absent, the row names no button or the name is not found. There
  // is then no flight, and onClipEvent goes straight to Finish.
  const Handle<Transform> button =
      home && !row.btnName.empty() ? ExtentionNorra::FindTransform(home->Source(), row.btnName) : nullptr;
  _targetTrans = button;
  // A folded menu hides the button: the light flies to the menu instead.
  if (button && !button->GetGameObject()->IsActiveInHierarchy()) {
    // For example, a hidden "btnSpa" sends the light to "btnBuild" and a hidden "btnHero" to
    // "btnUnfold". A hidden button outside the table leaves no target, so nothing flies.
    const auto menu =
        std::ranges::find(kFoldingMenus, std::string_view(row.btnName), [](const auto& m) { return m.first; });
    _targetTrans =
        menu == std::end(kFoldingMenus) ? nullptr : ExtentionNorra::FindTransform(home->Source(), menu->second);
  }
  UtilGame::ShowImage(imgIcon, row.unlockPic);
  // The display type picks at most one of the three frames. A type outside these four hides them
  // all, and the icon shows alone.
  const bool isFunction = row.displayType == DisplayType::Popout || row.displayType == DisplayType::Honjin;
  const bool isArea = row.displayType == DisplayType::AreaChange;
  rfmFunc->SetActive(isFunction);
  rfmPlay->SetActive(row.displayType == DisplayType::BattlePlay);
  rfmArea->SetActive(isArea);
  if (isFunction) txtFuncName->SetText(row.UnlockTips());
  if (isArea) txtAreaName->SetText(row.UnlockTips());
  animatorEvent->Play("open", nullptr, 0);
}

void UnlockPanel::onClipEvent(const std::string&) {
  if (!_targetTrans || !goEffect) return Finish();
  // The start is a world position, as is the target's, so the tween runs between two points of the
  // same space.
  goEffect->GetTransform()->SetPosition(Vector3(0));
  goEffect->SetActive(true);
  engine::Tweens::Move(goEffect->GetTransform(), _targetTrans->Position(), kFlightSeconds)
      ->OnComplete(Bind(this, &UnlockPanel::Finish));
}

void UnlockPanel::onBlank() {
  animatorEvent->Play("close", Bind(this, [this] {
                        // With a target, the finish is left to onClipEvent, which calls it at the
                        // end of the flight, or at once when there is no light.
                        if (!_targetTrans) Finish();
                      }));
}

void UnlockPanel::Finish() {
  // The status is set first, so that HonJinShow runs when the function already counts as open.
  _openFunction->status = FunctionStatus::Open;
  Close();
  PlayerResources::Instance()->HonJinShow();
}

// UnlockPanelMono

Routine UnlockPanelMono::Delay(float delay, Action<> action, Handle<CBBridgePanelBase> /*panel*/) {
  // The coroutine holds its own copies of the delay and the action, taken by value, so the
  // caller's may be gone when the wait ends.
  co_await engine::Seconds(delay);
  if (action) action();
}

}  // namespace vorda
