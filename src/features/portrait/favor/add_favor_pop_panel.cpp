/*
 * Shows a favor gain either as a lone rising tip or as a timed card. `Show` settles whether there
 * is anything to pop, opens the panel and takes one of the two paths. The card runs as a routine
 * on a shared host, whose handle is kept so that `Stop` can end it. It draws the favor twice,
 * first as it was before the gain and then as it is now, working the earlier state out by walking
 * back from the heroine's present one. The gain must therefore already be in her data when the
 * card is shown.
 */
#include "features/portrait/favor/add_favor_pop_panel.h"

#include "core/objects/hierarchy.h"
#include "core/text/format.h"
#include "core/time/coroutine_mgr.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/portrait/favor/favor_scripts.h"
#include "features/portrait/favor/favor_walk.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr int kLayout = 3000;

std::string TipText(int addFavor) { return Format("{0} +{1}", ExtentionNorra::ToI18n("attribute_enum_99"), addFavor); }

// A path that is not found is passed over quietly.
void SetText(Handle<Transform> under, std::string_view path, const std::string& text) {
  if (const auto found = under->Find(path)) found->GetComponent<engine::Text>()->SetText(text);
}

}  // namespace

int AddFavorPopPanel::GetLayout() const { return kLayout; }

RoutineHandle AddFavorPopPanel::_showCoroutineId = engine::FirstValue<_showCoroutineId>();

void AddFavorPopPanel::Show(int addFavor, int heroID, Action<> onOk, bool showFavorInfo, float waitSeconds) {
  const auto hero = PlayerResources::Instance()->GetHero(heroID);
  if (!hero) return;
  // Nothing is popped for a gain of zero or less, nor for a heroine at her top level, who gets a
  // general tip if there was a gain. The caller goes on at once in both cases.
  if (addFavor <= 0 || hero->FavorLevel >= hero->FavorLevelMax) {
    if (addFavor > 0) PopTipsPanel::Show(ExtentionNorra::ToI18n("127"), {});
    onOk();
    return;
  }
  const auto panel = CBGameUIManager::Instance()->OpenWindow<AddFavorPopPanel>(false, false);
  if (!panel) return;
  if (showFavorInfo) {
    _showCoroutineId = CoroutineMgr::Instance()->MyStartCoroutine(
        panel->ShowFavorInfoCoroutine(heroID, addFavor, TipText(addFavor), std::move(onOk), waitSeconds));
  } else {
    panel->PopTip(TipText(addFavor), [panel, onOk] {
      onOk();
      // Checked again because `onOk` has just run and may have closed the panel itself.
      if (panel) panel->Close();
    });
  }
}

void AddFavorPopPanel::Stop() {
  // The handle is cleared as it is read, so a second call does nothing. A lone tip never sets it
  // and is not ended from here.
  const RoutineHandle running = std::exchange(_showCoroutineId, nullptr);
  if (!running) return;
  CoroutineMgr::Instance()->MyStopCoroutine(running);
  CBGameUIManager::Instance()->CloseWindow("AddFavorPopPanel");
}

Routine AddFavorPopPanel::ShowFavorInfoCoroutine(int heroID, int addFavor, std::string tips, Action<> onOk,
                                                 float waitSeconds) {
  return FavorInfoSequence(this, heroID, addFavor, std::move(tips), std::move(onOk), waitSeconds);
}

Routine AddFavorPopPanel::FavorInfoSequence(Handle<AddFavorPopPanel> self, int heroID, int addFavor, std::string tips,
                                            Action<> onOk, float waitSeconds) {
  // The panel may be destroyed during any wait, so the handle is tested after each one before it
  // is used.
  if (!self) co_return;
  self->favorNew->alpha = 1;
  self->favorNew->GetGameObject()->SetActive(true);
  // Puts the old level and fill in place, from which the later call with false sets the bar
  // moving.
  self->RefreshFavorInfo(heroID, addFavor, true);
  co_await engine::NextFrame();
  if (waitSeconds > 0) co_await engine::Seconds(waitSeconds);
  if (!self) co_return;
  self->PopTip(tips, {});
  co_await engine::Seconds(1);
  if (!self) co_return;
  self->RefreshFavorInfo(heroID, addFavor, false);
  // Long enough for the bar's longest course, two tweens of 0.25 seconds each.
  co_await engine::Seconds(0.5f);
  if (!self) co_return;
  engine::Tweens::Fade(self->favorNew, 0, 0.5f);
  co_await engine::Seconds(0.5f);
  // Called without a test of the panel: once the fade has begun, the caller is told even if the
  // panel has gone meanwhile.
  onOk();
  if (self) self->Close();
  _showCoroutineId = nullptr;
}

void AddFavorPopPanel::PopTip(const std::string& text, Action<> done) {
  // Working on a copy leaves the template untouched for the next tip; the copy is destroyed when
  // its show ends.
  const auto copy = ExtentionNorra::CloneComponent(tipTemplate, tipTemplate).As<PopTipsPanelMono>();
  copy->Show(text, [copy, done] {
    if (copy) engine::Destroy(copy->GetGameObject());
    done();
  });
}

Handle<engine::Image> AddFavorPopPanel::Bar() const {
  const auto bar = favorNew->GetTransform()->Find("favorSlider");
  return bar ? bar->GetComponent<engine::Image>() : nullptr;
}

void AddFavorPopPanel::ShowLevel(int level, int favorNum, int need, int favorLevelMax) {
  SetText(favorNew->GetTransform(), "favorIcon/favorLevel", std::to_string(level));
  SetText(favorNew->GetTransform(), "favorDetail/favorRate", Format("{0}/{1}", favorNum, need));
  FavorScripts::ShowFavorLev(level, imgFavorstage);
  imgFavorMax->GetGameObject()->SetActive(level >= favorLevelMax);
}

void AddFavorPopPanel::RefreshFavorInfo(int heroID, int addFavor, bool showPreFavor) {
  const auto hero = PlayerResources::Instance()->GetHero(heroID);
  if (!hero) return;
  fatigueRateText->SetText(Format("{0}/{1}", hero->Fatigue, hero->FatigueMax));
  const FavorBefore before = WalkBackFavor(*hero, addFavor, false);
  const Handle<engine::Image> bar = Bar();
  if (showPreFavor) {
    ShowLevel(before.level, before.num, before.Need(), hero->FavorLevelMax);
    bar->SetFillAmount(before.Fill());
    return;
  }
  // Walking back by 0 stays at the present favor, and serves here to get the amount that the
  // present level needs.
  const FavorBefore now = WalkBackFavor(*hero, 0, false);
  const Action<> showNow =
      Bind(this, [this, hero, now] { ShowLevel(hero->FavorLevel, hero->FavorNum, now.Need(), hero->FavorLevelMax); });
  const float progress = hero->FavorExpPercent();
  // From level 3 at 0.8 to level 5 at 0.3, the bar fills from 0.8 to 1, the texts change to level
  // 5, the bar drops to 0 and then fills to 0.3. Within one level it moves straight to its new
  // fill, and the texts change when it arrives.
  if (before.level < hero->FavorLevel) {
    // Over the top once, however many levels she rose, then from the bottom to where she is.
    engine::Tweens::FillAmount(bar, 1, kBarSeconds)->OnComplete(Bind(this, [bar, progress, showNow] {
      showNow();
      bar->SetFillAmount(0);
      engine::Tweens::FillAmount(bar, progress, kBarSeconds);
    }));
  } else {
    engine::Tweens::FillAmount(bar, progress, kBarSeconds)->OnComplete(showNow);
  }
}

}  // namespace vorda
