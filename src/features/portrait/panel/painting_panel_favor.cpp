// The portrait panel's celebration of favor: hearts into the bar, the bar filling, and the level-up sequence.
#include "core/events/world_event.h"
#include "core/time/coroutine_mgr.h"
#include "design/cards/card_series_design.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "design/home/hon_jin_config.h"
#include "engine/object/global.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "features/portrait/favor/add_favor_pop_panel.h"
#include "features/portrait/favor/favor_up_panel.h"
#include "features/portrait/favor/portrait_effects.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/panel/painting_panel.h"
#include "features/portrait/ports.h"
#include "platform/sound/sound_manager.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/scene_flags.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr char kHeartGroup[] = "topLeftInfo/favorNew/uiEffectGroup";
constexpr char kHeartPrefix[] = "uieffect_jibanshengji_feixing_";
constexpr char kFavorUpGlow[] = "Effect/Prefabe/uieffect_haogandu";
constexpr char kBondUpFlash[] = "Effect/Prefabe/uieffect_jibanshengji_putong";
constexpr char kBondLevelFlash[] = "Effect/Prefabe/uieffect_jibanshengji_dengjitishen";
constexpr char kBarFlash[] = "Effect/Prefabe/uieffect_jibanshengji_jingdutiaoman";
constexpr char kCriticalHearts[] = "Effect/Prefabe/uieffect_tongyong_aixin";
constexpr char kHeartShower[] = "Effect/Prefabe/uieffect_xinyixiangtong_duoaixin";
// The hearts fly for the same time, so they land together and heart 0 can stand for the group.
constexpr float kHeartFlight = 1.5f;

Handle<PaintingMgr> Painting() { return PaintingMgr::Instance(); }

/// Pauses the home base behind its blur and goes on once the blur is up. A blur already under way answers at once and
/// again when it is up, so `then` is kept to one run.
void BlurHomeThen(Action<> then) {
  engine::Global<PortraitPorts>().pauseHome([then, ran = std::make_shared<bool>(false)](bool) {
    // Set before the call, so an answer that comes while then is still running is dropped as well.
    if (!std::exchange(*ran, true)) then();
  });
}

const PaintingConfig* NormalRowOf(const Hero& hero) {
  return hero.CurrentSeriesConf ? PaintingConfig::_()->GetData(hero.CurrentSeriesConf->PaintingID, SceneType::Normal)
                                : nullptr;
}

}  // namespace

Handle<Transform> PaintingPanel::HeartGroup() const { return _favorRootTrans->Find(kHeartGroup); }

// The four entries.

void PaintingPanel::ShowFavorUp(int addFavor, int upHeroID, SceneType sceneType, int, const std::string& clothes) {
  const Action<> show = Bind(
      this, [this, addFavor, upHeroID, sceneType, clothes] { ShowFavorUpNow(addFavor, upHeroID, sceneType, clothes); });
  if (engine::Global<PortraitPorts>().hasHome()) {
    BlurHomeThen(show);
  } else {
    show();
  }
}

void PaintingPanel::ShowFavorUpNow(int addFavor, int upHeroID, SceneType sceneType, const std::string& clothes) {
  _isFeedFavorShow = false;
  Painting()->ShowHeroPainting(upHeroID, sceneType, -1, clothes, "", true, {}, PaintingMgr::InitPaintingLayer, {},
                               false, true);
  SetHeroID(upHeroID);
  if (!hero) return;
  hero->HeroEvent = Game::HeroEventType::HeroEventType_None;
  Show();
  // Show turns the back button on, so it has to be hidden afterwards; a player leaving midway
  // would break off the show.
  btnBack->GetGameObject()->SetActive(false);
  _favorRootTrans->GetGameObject()->SetActive(true);
  // Clears the root first and then switches on the one block that the show needs, so leftovers of
  // another view do not appear.
  for (const auto& child : _favorRootTrans->Children()) child->GetGameObject()->SetActive(false);
  if (const auto info = _favorRootTrans->Find("topLeftInfo")) info->GetGameObject()->SetActive(true);
  if (hero->CurrentSeriesConf) heroName->SetText(hero->CurrentSeriesConf->showName);
  // Closed directly rather than by DisableAllUITouch, so no areas are saved here and
  // EnableAllUITouch has none from this step to reopen.
  Painting()->SetTouchArea(PaintingMgr::AllClose);
  // The bar has to stand at the old state before the tip, as the effect moves it on from there.
  ShowPreFavorInfo();
  const std::string name = hero->CurrentSeriesConf ? hero->CurrentSeriesConf->showName : "";
  PopTipsPanel::Show(ExtentionNorra::_ToI18nFormate("TipContent_Hero_Favor_To", name, addFavor),
                     Bind(this, [this] { PlayFavorUpEffect(std::nullopt, {}, false); }));
}

void PaintingPanel::ShowFavorLevelUp(int upHeroID, SceneType sceneType, int, Action<> overcb) {
  const Action<> show =
      Bind(this, [this, upHeroID, sceneType, overcb] { ShowFavorLevelUpNow(upHeroID, sceneType, overcb); });
  // The main city is not paused for it.
  if (!UtilGame::IsMainCity() && engine::Global<PortraitPorts>().isHomeActive()) {
    BlurHomeThen(show);
  } else {
    show();
  }
}

void PaintingPanel::ShowFavorLevelUpNow(int upHeroID, SceneType sceneType, Action<> overcb) {
  _isFeedFavorShow = false;
  Painting()->ShowHeroPainting(upHeroID, sceneType, -1, "", "", true, {}, PaintingMgr::InitPaintingLayer, {}, false,
                               true);
  SetHeroID(upHeroID);
  if (!hero) return;
  hero->HeroEvent = Game::HeroEventType::HeroEventType_None;
  Show();
  DisableAllUITouch();
  // Touch is unlocked first, the panel is taken down next and the caller hears of it last, when
  // home base and portrait are already released.
  OpenFavorUpPanel(Bind(this, [this, overcb] {
    EnableAllUITouch();
    FavorUpShowOverCallback();
    if (overcb) overcb();
  }));
}

void PaintingPanel::OnHeroFavorUpdate(bool isFeed) {
  if (hero) {
    AddFavorPopPanel::Show(hero->AddFavorNum, heroID, {}, false, 0);
    // Emptied once the pop-up has been given the number, so the same gain is not announced again.
    hero->AddFavorNum = 0;
  }
  _isFeedFavorShow = true;
  PlayFavorUpEffect(std::nullopt, {}, isFeed);
}

void PaintingPanel::PlayAddFavorEffect(std::optional<std::vector<Vector2>> flyStartPos, Action<> OnFinished) {
  DisableAllUITouch();
  _isFeedFavorShow = true;
  PlayFavorUpEffect(std::move(flyStartPos), std::move(OnFinished), false);
}

// The effect.

void PaintingPanel::PlayFavorUpEffect(std::optional<std::vector<Vector2>> startPos, Action<> OnFinished, bool isFeed) {
  if (!hero) return;
  // Reading it consumes the cached level-up, so it is read once here.
  const bool isFavorLevelup = hero->IsFavorLevelup();
  _favorUpEffect = PortraitEffects::Play(kFavorUpGlow, 2, _favorRootTrans);
  PortraitEffects::Play(kBondUpFlash, 0, _favorRootTrans);
  PortraitEffects::Play(kBondLevelFlash, 0, _favorRootTrans);
  SoundManager::Instance()->PlayUISFX(UI::ui_character);

  const Handle<Transform> group = HeartGroup();
  std::vector<Vector2> points(_TmpFlyStartPos.begin(), _TmpFlyStartPos.end());
  // A given list replaces the defaults as a whole: two points send at most two hearts.
  if (startPos && !startPos->empty()) points = *startPos;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto heart = group ? group->Find(kHeartPrefix + std::to_string(i)) : nullptr;
    if (!heart) continue;
    heart->SetLocalPosition({points[i], 0});
    heart->GetGameObject()->SetActive(true);
    PortraitEffects::ToEffectLayer(heart->GetGameObject());
    const auto flight = engine::Tweens::LocalMove(heart, {0, 0, 0}, kHeartFlight);
    // The rest of the show hangs on heart 0, which therefore has to be in the template; the others
    // merely vanish on landing.
    if (i == 0) {
      flight->OnComplete(Bind(
          this, [this, isFeed, isFavorLevelup, OnFinished] { OnHeartArrived(isFeed, isFavorLevelup, OnFinished); }));
    } else {
      flight->OnComplete([heart] {
        if (heart) heart->GetGameObject()->SetActive(false);
      });
    }
  }
}

void PaintingPanel::OnHeartArrived(bool isFeed, bool isFavorLevelup, Action<> OnFinished) {
  const Handle<Transform> group = HeartGroup();
  if (const auto heart = group->Find(std::string(kHeartPrefix) + "0")) heart->GetGameObject()->SetActive(false);
  const auto container = group->Find("sliderEffect").As<RectTransform>();
  if (container) container->SetAnchoredPosition(isFeed ? s_feed_slider_pos : s_favorUp_slider_pos);
  _favorUpSliderEffect = PortraitEffects::Play(kBarFlash, 1, container, Bind(this, [this, isFavorLevelup, OnFinished] {
                                                 OnBarFlashDone(isFavorLevelup, OnFinished);
                                               }));
  PortraitEffects::ToEffectLayer(_favorUpSliderEffect);
  // On a critical level-up the bar stops where the gain without the bonus ends, and
  // FavorLevelupCoroutine moves it on to the full value later. With a gain of 50, 20 of it
  // critical, it shows the first 30 now and the last 20 in the close-up.
  const bool critical = isFavorLevelup && hero->IsCriticalFavorLevelup;
  RefreshFavorInfo(true, isFavorLevelup, !critical);
  engine::Tweens::Value(fatigueSlider, static_cast<float>(hero->Fatigue) / static_cast<float>(hero->FatigueMax), 0.25f);
  fatigueRateText->SetText(std::to_string(hero->Fatigue) + "/" + std::to_string(hero->FatigueMax));
}

void PaintingPanel::OnBarFlashDone(bool isFavorLevelup, Action<> OnFinished) {
  // The flash takes time, and the panel may have been reset to no hero since.
  if (!hero) return;
  if (isFavorLevelup && hero->IsCriticalFavorLevelup) {
    const auto container = HeartGroup()->Find("sliderEffect");
    PortraitEffects::ToEffectLayer(PortraitEffects::Play(kCriticalHearts, 1, container));
  }
  if (isFavorLevelup) {
    // Kept so that OnDispose can stop the routine during its waits.
    _favorLevelupCoroutineID =
        CoroutineMgr::Instance()->MyStartCoroutine(FavorLevelupCoroutine(this, isFavorLevelup, std::move(OnFinished)));
    return;
  }
  EndFavorShow(std::move(OnFinished));
}

void PaintingPanel::EndFavorShow(Action<> OnFinished) {
  // Touch comes back before OnFinished, which may therefore lock it again for a step of its own.
  // Closing comes last, as it takes the panel down.
  EnableAllUITouch();
  OnFinished();
  if (!_isFeedFavorShow) FavorUpShowOverCallback();
}

void PaintingPanel::PlayFavorLevelUpEffect() {
  _favorLevelUpEffect = PortraitEffects::Play(kFavorUpGlow, 2, _favorRootTrans);
}

void PaintingPanel::StopFavorUpEffect() {
  PortraitEffects::Stop(_favorUpEffect);
  PortraitEffects::Stop(_favorUpSliderEffect);
}

void PaintingPanel::StopFavorLevelUpEffect() { PortraitEffects::Stop(_favorLevelUpEffect); }

void PaintingPanel::OpenFavorUpPanel(Action<> onClose) {
  // No hero or no series leaves the row null, and the screen then opens without a line of dialog.
  const PaintingConfig* row = hero ? NormalRowOf(*hero) : nullptr;
  const auto screen = CBGameUIManager::Instance()->OpenWindow<FavorUpPanel>(false, true);
  if (!screen) {
    // Without the screen its close would never come: the show ends here, or touch would stay locked for good.
    onClose();
    return;
  }
  screen->Show(hero, row ? row->GetRandomFavorUpDialog() : nullptr, std::move(onClose));
}

/// The close-up of a critical level-up, then the level-up screen. Each step waits in game time.
Routine PaintingPanel::FavorLevelupCoroutine(Handle<PaintingPanel> self, bool isFavorLevelup, Action<> OnFinished) {
  const auto painting = Painting();
  // A plain level-up skips the close-up, whose waits add up to 12.45 seconds.
  if (isFavorLevelup && self->hero->IsCriticalFavorLevelup) {
    const Hero& heroine = *self->hero;
    const PaintingConfig* row = NormalRowOf(heroine);
    const std::string line =
        ExtentionNorra::_ToI18nFormate("favorup_tips_somebody_dialog", heroine.Config ? heroine.Config->HeroName : "");
    painting->ShowDialog(line, PlayerResources::Instance()->PlayerName(), {}, false, 3);
    co_await engine::Seconds(3);
    painting->HideDialog(false, false);
    co_await engine::Seconds(0.5f);
    self->ShowPinkBack();
    if (const auto info = self->_favorRootTrans->Find("topLeftInfo")) {
      self->criticalCanvas = info->GetGameObject()->GetOrAddComponent<engine::Canvas>();
      // Without the override a nested canvas follows its parent, and the order set below would
      // have no effect.
      self->criticalCanvas->SetOverrideSorting(true);
      self->criticalCanvas->SetSortingOrder(15);
    }
    co_await engine::Seconds(1);
    const HonjinAssConfig* place = row ? HonjinAssConfig::_()->GetData(row->id) : nullptr;
    const float scale = place ? place->FavorCriticalUp_Scale : 1;
    // Adding the scaled head height back gives -3.75 + ratio * 7.5, so the ratio alone decides how
    // high the head stands, whatever the size of the portrait. Head height 5, scale 1.2 and ratio
    // 0.5 give -3.75 - 6 + 3.75 = -6, which puts the head at 0.
    const float posY =
        -3.75f - painting->GetHeadBoneHeight() * scale + (place ? place->FavorCriticalUp_ScreenRatio : 0) * 7.5f;
    painting->SetCharacterScale({scale, scale});
    painting->MoveInScreen({10, posY}, {5.5f, posY}, 0.1f);
    co_await engine::Seconds(0.1f);
    painting->AddLayer(10);
    co_await engine::Seconds(0.7f);
    // Starts at the x where the first move ended, so the portrait does not jump. The wait after it
    // is 0.15 seconds longer than the move, which lets it come to rest before the animation.
    painting->MoveInScreen({5.5f, posY}, {0, posY}, 1.5f);
    co_await engine::Seconds(1.65f);
    painting->PlayPaintingAnimation("happy_01", false, 1, 0, false);
    co_await engine::Seconds(1);
    painting->ShowDialog(row ? row->GetRandomFavorCritDialog() : nullptr, {});
    co_await engine::Seconds(1);
    PortraitEffects::Play(kHeartShower, 0, self->_favorRootTrans);
    co_await engine::Seconds(2.5f);
    // The bonus held back in OnHeartArrived is shown here: the bar runs full, starts over and ends
    // at the present value.
    self->RefreshFavorInfo(true, true, true);
    co_await engine::Seconds(1);
    // From here the close-up is undone: portrait, backdrop and canvas, so the normal view is back
    // when the level-up screen opens.
    painting->SwitchToFarCharacter();
    self->HidePinkBack();
    if (self->criticalCanvas) engine::Destroy(std::exchange(self->criticalCanvas, nullptr));
  }
  // Even without a close-up the routine waits once. Were it run at once on being started, it would
  // otherwise empty the handle below before OnBarFlashDone had stored it.
  co_await engine::NextFrame();
  // Emptied while still running, so that a dispose during the level-up screen does not stop a
  // finished routine.
  self->_favorLevelupCoroutineID = nullptr;
  self->OpenFavorUpPanel(Bind(self, [self, OnFinished] { self->EndFavorShow(OnFinished); }));
}

void PaintingPanel::FavorUpShowOverCallback() {
  const PortraitPorts& home = engine::Global<PortraitPorts>();
  home.resumeHome();
  home.endHomeInteraction();
  PaintingMgr::SafeClose();
  Close();
  // Sent after the closing, so listeners find the show already over.
  WorldEvent::Dispatcher("update_favor_finish");
  const auto ui = CBGameUIManager::Instance();
  if (ui->IsHideAllUI()) ui->RestoreAllUI();
  // Asked for anew after Close, because the layer is reset just when a portrait panel is still
  // there.
  if (const auto still = ui->GetPanel<PaintingPanel>())
    ui->ResetPaintingLayer(still->_favorRootTrans->GetGameObject(), 0);
}

}  // namespace vorda
