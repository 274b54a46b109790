// The portrait panel: opening and closing, its buttons, the favor block and the touch lock.
#include "features/portrait/panel/painting_panel.h"

#include "core/events/world_event.h"
#include "core/text/format.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/favor_config.h"
#include "design/heroes/hero_config.h"
#include "design/interface/panel_configs.h"
#include "engine/object/global.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "features/portrait/favor/favor_scripts.h"
#include "features/portrait/favor/favor_up_panel.h"
#include "features/portrait/favor/favor_walk.h"
#include "features/portrait/painting/painting_fsm.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/ports.h"
#include "player/function_ids.h"
#include "player/hero.h"
#include "player/kitchen/food.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "ui/displays/prop_view.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/view/update_handle.h"
#include "ui/help/help_info.h"

namespace vorda {
namespace {

constexpr char kHeroDataEvent[] = "hero_data_event";
constexpr char kPokeTouchEvent[] = "Update_By_PokeTouch";
constexpr float kBarSeconds = 0.25f;

// Null when the manager has no instance, which callers must expect: hiding and disposal run
// through here too, when the portrait may already be gone.
Handle<PaintingMgr> Painting() { return PaintingMgr::HasInstance() ? PaintingMgr::Instance() : nullptr; }

std::string Divided(int a, int b) { return Format("{0}/{1}", a, b); }

}  // namespace

PaintingPanel::PaintingPanel()
    : loveEffects{"Effect/Prefabe/uieffect_meiwei_other", "Effect/Prefabe/uieffect_chaomeiwei_other",
                  "Effect/Prefabe/uieffect_weimiao_other"},
      likeHateEffect{"Effect/Prefabe/uieffect_meiwei", "Effect/Prefabe/uieffect_chaomeiwei",
                     "Effect/Prefabe/uieffect_weimiao"},
      _TmpFlyStartPos{Vector2(500, -300), Vector2(500, -500), Vector2(600, -400), Vector2(700, -300),
                      Vector2(700, -500)} {}

PaintingPanel::~PaintingPanel() = default;

int PaintingPanel::GetLayout() const { return 2; }

// The ID and the hero change together here. Many methods read the hero without looking it up again
// and test it for null, because the ID may match none.
void PaintingPanel::SetHeroID(int value) {
  heroID = value;
  hero = PlayerResources::Instance()->GetHero(value);
}

// Life cycle.

void PaintingPanel::OnReady() {
  _trans = Source()->GetTransform();
  _groupPanel = Source()->GetOrAddComponent<engine::CanvasGroup>();
  m_flowers = {hua1, hua2, hua3, hua4, hua5};
  btnBack->onClick.Add(Bind(this, &PaintingPanel::BackBtnClick));
  gridFood->OnClick = Bind(this, &PaintingPanel::OnFoodClick);
  pokeInfo->UpdateDelegete = Bind(this, &PaintingPanel::OnPokeUpdate);
  gridFavor->OnClick = Bind(this, &PaintingPanel::OnFavorSelect);
  btnFoodBox->onClick.Add(Bind(this, &PaintingPanel::OnEnterFeed));
  btnCloseFoodList->onClick.Add(Bind(this, &PaintingPanel::OnExitFeed));
  btnFeedHelp->onClick.Add(Bind(this, &PaintingPanel::OnFeedHelp));
  btnLikeHelp->onClick.Add(Bind(this, &PaintingPanel::OnLikeHelp));
  btnFavorDetail->onClick.Add(Bind(this, [this] {
    favorDetailTrans->GetGameObject()->SetActive(!favorDetailTrans->GetGameObject()->IsActiveSelf());
  }));
  btnFavorTips->AddClickEvent(Bind(this, [this] { ShowHelp(btnFavorTips->FullName()); }));
  DialogFastCloseBtn->onClick.Add(Bind(this, &PaintingPanel::OnDialogFastCloseBtn));
}

// Clears what the last opening left behind, as the panel can come back from the cache with its
// fields intact. The touch lock's saved areas go too, so an EnableAllUITouch after this restores
// none.
void PaintingPanel::ResetDatas() {
  SetHeroID(0);
  _favorUpEffect = _favorLevelUpEffect = _favorUpSliderEffect = m_playFeedResultEffect = nullptr;
  isOpenFavor = isOpenFeed = _isFeedState = false;
  status = 0;
  CurrentFood = nullptr;
  curFoodConfig = loveFood = nullptr;
  foodList.clear();
  _isFeedFavorShow = isShow = false;
  _preTouchArea.reset();
}

void PaintingPanel::OnShow() {
  // The reset sets the hero ID to 0 and the open flags to false, so a heroine has to be set after
  // this point, or the choice is lost.
  ResetDatas();
  // Dropped before they are added, so a second show without a hide in between does not leave two
  // registrations of one handler.
  UnRegisterEvents();
  WorldEvent::RegisterEvent(kHeroDataEvent, Bind(this, &PaintingPanel::OnHeroDdata));
  WorldEvent::RegisterEvent(kPokeTouchEvent, Bind(this, &PaintingPanel::OnUpdateByPokeTouch));
  DialogFastCloseBtn->GetGameObject()->SetActive(false);
  engine::Global<PortraitPorts>().blockHomeDrag(true);
  HideFoodList();
  favorTitle->SetText(ExtentionNorra::ToI18n("favor-name"));
  fatigueTitle->SetText(ExtentionNorra::ToI18n("honjin_tired_value"));
  const auto ui = CBGameUIManager::Instance();
  if (!ui->GetPanel("LotteryPanel") && !ui->GetPanel("GrowRoadDetailPanel")) ResetPaintingLayer();
  if (const auto painting = Painting()) painting->bodyWrapTrans->GetGameObject()->SetActive(true);
  engine::Global<PortraitPorts>().pauseHome(nullptr);
}

void PaintingPanel::OnHide() {
  const PortraitPorts& home = engine::Global<PortraitPorts>();
  home.resumeHome();
  home.blockHomeDrag(false);
  if (const auto painting = Painting(); painting && painting->bodyWrapTrans) {
    painting->bodyWrapTrans->GetGameObject()->SetActive(false);
  }
  UnRegisterEvents();
}

void PaintingPanel::UnRegisterEvents() {
  WorldEvent::UnRegisterEvent(kHeroDataEvent, Bind(this, &PaintingPanel::OnHeroDdata));
  WorldEvent::UnRegisterEvent(kPokeTouchEvent, Bind(this, &PaintingPanel::OnUpdateByPokeTouch));
}

void PaintingPanel::OnShowFromCache() {
  CBBridgePanelBase::OnShowFromCache();
  OnShow();
}

void PaintingPanel::OnHideFromCache() {
  CBBridgePanelBase::OnHideFromCache();
  OnHide();
}

// Glows are stopped on both edges, here and in onUnActive, so none left over from before shows
// when the panel becomes active again.
void PaintingPanel::onActive() {
  CBBridgePanelBase::onActive();
  StopFavorUpEffect();
  StopFavorLevelUpEffect();
}

void PaintingPanel::onUnActive() {
  CBBridgePanelBase::onUnActive();
  StopFavorUpEffect();
  StopFavorLevelUpEffect();
}

void PaintingPanel::OnDispose() {
  UnRegisterEvents();
  // The level-up routine spends seconds waiting and then uses the panel, so it must not outlive
  // it. The handle is emptied before the stop, which leaves nothing to stop twice.
  if (_favorLevelupCoroutineID) engine::StopRoutine(std::exchange(_favorLevelupCoroutineID, nullptr));
  if (const auto painting = Painting()) painting->OnPaintingPanelDispose();
  engine::Global<PlayerPorts>().raiseTutorialTriggerCancel(PanelName());
  PortraitEffects::Forget(m_playFeedResultEffect);
  CBBridgePanelBase::OnDispose();
}

// The favor view.

void PaintingPanel::Show(int showHeroID, bool openFavor, bool openFeed, int) {
  // Leaving the feed state also reopens the portrait's touch areas, which a previous feeding may
  // have closed.
  SetIsFeedState(false);
  SetHeroID(showHeroID);
  _cleanDragLengthSum = 0;
  isOpenFavor = openFavor;
  isOpenFeed = openFeed;
  Show();
  _favorRootTrans->GetGameObject()->SetActive(openFavor);
}

void PaintingPanel::Show() {
  // The flag is read and set in one step, so repeated calls leave a back button that was hidden
  // meanwhile as it is; ResetDatas clears it for the next opening.
  if (std::exchange(isShow, true)) return;
  btnBack->GetGameObject()->SetActive(true);
}

void PaintingPanel::SetBackVisible(bool visible) { btnBack->GetGameObject()->SetActive(visible); }

void PaintingPanel::ShowHeroFavorInfo(int infoHeroID, bool bShowFoodCon) {
  SetHeroID(infoHeroID);
  if (const HeroConfig* row = HeroConfig::_()->GetData(infoHeroID)) heroName->SetText(row->HeroName);
  _favorRootTrans->GetGameObject()->SetActive(true);
  btnCloseFoodList->GetGameObject()->SetActive(false);
  if (const auto tips = _favorRootTrans->Find("tips")) tips->GetGameObject()->SetActive(false);
  // ShowFavorUpNow hides the children of this root one by one, so the block needed here is
  // switched on again by name.
  if (const auto info = _favorRootTrans->Find("topLeftInfo")) info->GetGameObject()->SetActive(true);
  RefreshFavorInfo(false, false, true);
  ShowFatigue();
  // The box needs both the caller's wish and the unlocked function; the fullness text below asks
  // for the first alone.
  const bool foodBox = bShowFoodCon && PlayerResources::Instance()->IsFunctionOpen(FunctionID::FunctionID_Feed);
  btnFoodBox->GetGameObject()->SetActive(foodBox);
  if (bShowFoodCon && hero) foodcon->SetText(Divided(hero->CurrentFullPoint(), hero->MaxFullPoint));
}

void PaintingPanel::ShowFatigue() {
  if (!hero) return;
  fatigueRateText->SetText(Divided(hero->Fatigue, hero->FatigueMax));
  // Any fatigue over a cap of 0 fills the bar.
  fatigueSlider->SetValue(static_cast<float>(hero->Fatigue) / static_cast<float>(hero->FatigueMax));
}

// Feeding and touching the portrait exclude each other. Entering hides the poke widget and the
// dialog and closes the touch areas; leaving opens the standard ones and does not bring the dialog
// back.
void PaintingPanel::SetIsFeedState(bool value) {
  _isFeedState = value;
  const auto painting = Painting();
  if (!value) {
    if (painting) painting->SetTouchArea(PaintingMgr::kShownAreas);
    return;
  }
  HidePoke();
  if (painting) {
    painting->HideDialog(false, false);
    painting->SetTouchArea(PaintingMgr::AllClose);
  }
}

void PaintingPanel::SetDialogFastCloseBtnEnable(bool enable) { DialogFastCloseBtn->GetGameObject()->SetActive(enable); }

void PaintingPanel::ResetPaintingLayer() {
  CBGameUIManager::Instance()->ResetPaintingLayer(_favorRootTrans->GetGameObject(), 0);
}

// The favor block.

Handle<engine::Image> PaintingPanel::FavorBar() const {
  const auto bar = _favorRootTrans->Find("topLeftInfo/favorNew/favorSlider");
  return bar ? bar->GetComponent<engine::Image>() : nullptr;
}

void PaintingPanel::SetLevelText(int level) {
  if (const auto text = _favorRootTrans->Find("topLeftInfo/favorNew/favorIcon/favorLevel")) {
    text->GetComponent<engine::Text>()->SetText(std::to_string(level));
  }
}

void PaintingPanel::SetRateText(const std::string& rate) {
  if (const auto text = _favorRootTrans->Find("topLeftInfo/favorNew/favorDetail/favorRate")) {
    text->GetComponent<engine::Text>()->SetText(rate);
  }
}

// Moves the bar to a rate from 0 to 1. With wrap it first runs full, drops to 0 and climbs again,
// which shows a level being passed: from 0.8 to 0.3 it goes 0.8, 1, 0, 0.3. Without wrap the same
// change would run backwards.
void PaintingPanel::TweenBar(float rate, bool wrap) {
  const Handle<engine::Image> bar = FavorBar();
  if (!bar) return;
  if (!wrap) {
    engine::Tweens::FillAmount(bar, rate, kBarSeconds);
    return;
  }
  engine::Tweens::FillAmount(bar, 1, kBarSeconds)->OnComplete([bar, rate] {
    // The bar may have been destroyed during the first sweep.
    if (!bar) return;
    bar->SetFillAmount(0);
    engine::Tweens::FillAmount(bar, rate, kBarSeconds);
  });
}

// Fills level, numbers and bar from the hero. With showCompleteFavorNum they are the present
// values; without it the critical bonus is taken off first, so that a later call can add it as a
// step of its own.
void PaintingPanel::RefreshFavorInfo(bool showAnimation, bool isFavorLevelup, bool showCompleteFavorNum) {
  if (!hero) return;
  SetLevelText(hero->FavorLevel);
  imgFavorMax->GetGameObject()->SetActive(hero->FavorLevel >= hero->FavorLevelMax);
  // A walk back of 0 serves as a probe: no row means there is nothing further to fill, so the bar
  // is shown full.
  const FavorBefore next = WalkBackFavor(*hero, 0, false);
  const Handle<engine::Image> bar = FavorBar();
  if (!next.row) {
    if (bar) bar->SetFillAmount(1);
    SetRateText("0/0");
  } else {
    float rate = hero->FavorExpPercent();
    int num = hero->FavorNum;
    if (showCompleteFavorNum) {
      SetRateText(hero->FavorExpProgress());
    } else {
      // Before the critical bonus is counted.
      const FavorBefore before = WalkBackFavor(*hero, hero->CriticalAddFavorNum, true);
      num = before.num;
      SetLevelText(before.level);
      SetRateText(Divided(before.num, before.Need()));
      rate = before.Fill();
    }
    if (!showAnimation) {
      if (bar) bar->SetFillAmount(rate);
    } else {
      // Without the bonus a passed level has to be worked out: progress smaller than the gain
      // means part of the gain went into the level below. With a gain of 50, 20 of it critical,
      // progress 10 is under 30 and wraps, while progress 40 is not and runs straight up.
      TweenBar(rate, showCompleteFavorNum ? isFavorLevelup : num < hero->AddFavorNum - hero->CriticalAddFavorNum);
    }
  }
  FavorScripts::ShowFavorLev(hero->FavorLevel, imgFavorstage);
}

// Shows the state before the latest gain, which gives the bar a place to animate from when
// PlayFavorUpEffect follows.
void PaintingPanel::ShowPreFavorInfo() {
  if (!hero) return;
  ShowFatigue();
  const int pre = hero->PreFavorLevel();
  SetLevelText(pre);
  const int favorType = hero->Config ? hero->Config->FavorType : 0;
  const Handle<engine::Image> bar = FavorBar();
  // A missing row above, or a level already at the cap, counts as full.
  if (const FavorConfig* above = FavorConfig::GetData(favorType, pre + 1); above && pre < hero->FavorLevelMax) {
    FavorBefore before = WalkBackFavor(*hero, hero->AddFavorNum, false);
    // The bar is that of the level above the one shown, until the walk steps below her present level.
    if (before.level == hero->FavorLevel) before.row = above;
    SetRateText(Divided(before.num, before.Need()));
    if (bar) bar->SetFillAmount(before.Fill());
  } else {
    SetRateText("0/0");
    if (bar) bar->SetFillAmount(1);
  }
}

// Events and buttons.

void PaintingPanel::OnHeroDdata(const CBEvent&) {
  if (hero) foodcon->SetText(Divided(hero->CurrentFullPoint(), hero->MaxFullPoint));
}

void PaintingPanel::OnUpdateByPokeTouch(const CBEvent& event) {
  if (!PlayerResources::Instance()->IsFunctionOpen(FunctionID::FunctionID_Feed) || !isOpenFavor || !isOpenFeed) return;
  btnFoodBox->GetGameObject()->SetActive(event.IntBody != 0);
}

void PaintingPanel::BackBtnClick() {
  // Back is ignored while the level-up screen is open, as closing underneath it would cut the show
  // off.
  if (CBGameUIManager::Instance()->GetPanel<FavorUpPanel>()) return;
  if (const auto painting = Painting()) {
    const PaintingState state = painting->GetFSMState();
    // In this state back leaves the poke mode and keeps the panel open.
    if (state == PaintingState::PreTouchState) {
      painting->ExistPokeTouchMode();
      return;
    }
    if (state == PaintingState::PokeFullState) return;
  }
  // The portrait goes first, then the panel over it.
  PaintingMgr::SafeClose();
  Close();
}

void PaintingPanel::OnDialogFastCloseBtn() {
  const auto painting = Painting();
  if (painting && painting->GetFSMState() == PaintingState::PreTouchState) return;
  if (painting) painting->HideDialog(false, true);
  DialogFastCloseBtn->GetGameObject()->SetActive(false);
}

void PaintingPanel::OnFeedHelp() { ShowHelp("PaintingPanel.btnFeedHelp"); }

void PaintingPanel::OnLikeHelp() { ShowHelp("PaintingPanel.btnLikeHelp"); }

void PaintingPanel::ShowHelp(const std::string& key) {
  const HelpInfoConfig* row = HelpInfoConfig::_()->GetData(key);
  // Leaving before the pause matters: the state machine is resumed when the help closes, so
  // pausing without a help panel would leave it stopped.
  if (!row) return;
  if (const auto painting = Painting()) painting->PauseFSMSystem();
  HelpInfoPanel::Show(ToI18n(row->content), Bind(this, &PaintingPanel::OnHelpInfoPanelClosed));
  PaintingMgr::SafeSetTouchArea(PaintingMgr::AllClose);
}

// Undoes ShowHelp: the areas are reopened, then the state machine goes on. The areas go back to
// the standard set, not to what they were before the help.
void PaintingPanel::OnHelpInfoPanelClosed() {
  PaintingMgr::SafeSetTouchArea(PaintingMgr::kShownAreas);
  if (const auto painting = Painting()) painting->ResumeFSMSystem();
}

// The touch lock.

void PaintingPanel::DisableAllUITouch() {
  _groupPanel->blocksRaycasts = false;
  const auto painting = Painting();
  if (!painting) return;
  // A lock inside a lock keeps the areas of the first, or the portrait would stay untouchable afterwards.
  if (!_preTouchArea) _preTouchArea = painting->GetTouchArea();
  painting->SetTouchArea(PaintingMgr::AllCloseIncludeBlank);
}

// Locks are not counted: one call ends them, however often DisableAllUITouch ran. Without saved
// areas the portrait is left as it is.
void PaintingPanel::EnableAllUITouch() {
  if (_groupPanel) _groupPanel->blocksRaycasts = true;
  if (!_preTouchArea) return;
  // The saved value is emptied as it is read, so a second call cannot put old areas back.
  PaintingMgr::SafeSetTouchArea(*std::exchange(_preTouchArea, std::nullopt));
}

}  // namespace vorda
