/*
 * Plays a black fade as soon as either panel is made and closes the panel on an event from its
 * animation clip. The callback of the fade-in runs on a timer of its own, so it does not wait for
 * that event. Each panel also has a routine that closes it after a delay; since the clip may have
 * closed the panel by then, the routine checks its handle after the wait.
 */
#include "features/spa/spa_fade_panels.h"

#include "core/time/coroutine_mgr.h"
#include "core/time/util_time.h"
#include "engine/anim/animator.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/animation/cb_animation_view.h"

namespace vorda {
namespace {

/// The screen is dark this long after the fade begins.
constexpr float kDark = 0.3f;
/// How long a close lets the darkness lift.
constexpr float kCloseAfter = 0.5f;
// Shared by both fades, and higher than the 1500 of SpaChoosePanel.
constexpr int kFadeLayout = 1600;

}  // namespace

// SpaFadeInPanel

void SpaFadeInPanel::OpenWin(Action<> isblack) {
  CBGameUIManager::Instance()->OpenWindow<SpaFadeInPanel>();
  if (isblack) UtilGame::DOTimer(kDark, std::move(isblack));
}

int SpaFadeInPanel::GetLayout() const { return kFadeLayout; }

bool SpaFadeInPanel::IgnoreLayerCount() const { return true; }

void SpaFadeInPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  fadein = AddView<CBAnimationView>(Source());
  fadein->AddAnimationClipEvent(Bind(this, &SpaFadeInPanel::onAnimationClipEvent));
  animator = Source()->GetComponent<engine::Animator>();
  if (animator) animator->Play("blackFadeIn");
}

// The tag is ignored, so the first event in a clip closes the panel; a clip must not carry one
// before its fade is done.
void SpaFadeInPanel::onAnimationClipEvent(int /*tag*/) { Close(); }

Routine SpaFadeInPanel::CloseCoroutine() {
  // Held by handle: the routine may outlive the panel.
  const Handle<SpaFadeInPanel> panel = this;
  if (panel->step == 1 && panel->animator) panel->animator->Play("blackFadeOut");
  co_await engine::Seconds(kCloseAfter);
  if (panel) panel->Close();
}

void SpaFadeInPanel::OnDispose() {
  // A pending close is stopped before the base class disposes, and its handle is cleared so that
  // it is not stopped twice.
  if (_closeCoroutineID) CoroutineMgr::Instance()->MyStopCoroutine(_closeCoroutineID);
  _closeCoroutineID = nullptr;
  CBBridgePanelBase::OnDispose();
}

// SpaFadeOutPanel

void SpaFadeOutPanel::OpenWin() { CBGameUIManager::Instance()->OpenWindow<SpaFadeOutPanel>(); }

Routine SpaFadeOutPanel::PlayCloseCoroutine(float during) {
  // Held by handle: the routine may outlive the panel.
  const Handle<SpaFadeOutPanel> panel = this;
  co_await engine::Seconds(during);
  if (panel) panel->Close();
}

int SpaFadeOutPanel::GetLayout() const { return kFadeLayout; }

bool SpaFadeOutPanel::IgnoreLayerCount() const { return true; }

void SpaFadeOutPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  fadeout = AddView<CBAnimationView>(Source());
  fadeout->Close();
  fadeout->AddAnimationClipEvent(Bind(this, &SpaFadeOutPanel::onAnimationClipEvent));
  animator = Source()->GetComponent<engine::Animator>();
  if (animator) animator->Play("blackFadeOut");
}

void SpaFadeOutPanel::onAnimationClipEvent(int /*tag*/) { Close(); }

}  // namespace vorda
