/*
 * Runs two curtain panels. The first plays a covering animation, runs a stored step when it ends,
 * then plays the uncovering one and closes itself, each stage being started by the end of the
 * animation before it. The second closes after a delay given by its caller.
 */
#include "ui/scenes/black_fade_panels.h"

#include "core/scene/util_scene.h"
#include "engine/scene/routine.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/scenes/switch_scene_helper.h"
#include "ui/widgets/animation/cb_animation_view.h"

namespace vorda {

// BlackFadeInPanel

void BlackFadeInPanel::OpenWin(const std::string& panelName, Action<> action, Action<> openPanelAction) {
  const Handle<BlackFadeInPanel> curtain = CBGameUIManager::Instance()->OpenWindow<BlackFadeInPanel>();
  if (!curtain) return;
  // The arguments are captured by value because the step can run after OpenWin has returned.
  curtain->Load([panelName, action, openPanelAction] {
    SwitchSceneHelper::Open(panelName, action, openPanelAction, true, nullptr);
  });
}

void BlackFadeInPanel::Load(Action<> loadingAction) {
  // Stored before the check below, because Finish takes the step from this field.
  loading = std::move(loadingAction);
  if (!anim || !anim->GetState()) return Finish();
  anim->GetState()->SetAnimation(0, kCover, false)->ended.Add(Bind(this, &BlackFadeInPanel::_DoLoadingThenFadeOut));
}

void BlackFadeInPanel::_DoLoadingThenFadeOut(engine::TrackEntry& entry) {
  // Emptying the field before the call means the step runs once, even if it leads back here.
  if (const Action<> step = std::exchange(loading, nullptr)) step();
  // Removed before a new animation takes over track 0, so another end signal from this entry
  // cannot start the uncovering twice.
  entry.ended.Remove(Bind(this, &BlackFadeInPanel::_DoLoadingThenFadeOut));
  anim->GetState()->SetAnimation(0, kUncover, false)->ended.Add(Bind(this, &BlackFadeInPanel::_DoCleaning));
}

void BlackFadeInPanel::_DoCleaning(engine::TrackEntry& entry) {
  entry.ended.Remove(Bind(this, &BlackFadeInPanel::_DoCleaning));
  Close();
}

void BlackFadeInPanel::Finish() {
  if (const Action<> step = std::exchange(loading, nullptr)) step();
  Close();
}

int BlackFadeInPanel::GetLayout() const { return 9000; }

bool BlackFadeInPanel::IgnoreLayerCount() const { return true; }

void BlackFadeInPanel::OnReady() {
  fadein = AddView<CBAnimationView>(Source());
  anim = Source()->GetComponentInChildren<engine::SkeletonGraphic>(true);
}

void BlackFadeInPanel::OnDispose() {
  CBBridgePanelBase::OnDispose();
  GameResManager::ReleaseResAndMemory();
}

// BlackFadeOutPanel

Routine BlackFadeOutPanel::PlayCloseCoroutine(float during) {
  // Held by handle: the routine may outlive the panel.
  const Handle<BlackFadeOutPanel> panel = this;
  co_await engine::Seconds(during);
  if (panel) panel->Close();
}

int BlackFadeOutPanel::GetLayout() const { return 900; }

bool BlackFadeOutPanel::IgnoreLayerCount() const { return true; }

void BlackFadeOutPanel::OnReady() {
  fadeout = AddView<CBAnimationView>(Source());
  // Closed as soon as it is attached, so opening the panel does not leave this view open.
  fadeout->Close();
  fadeout->AddAnimationClipEvent([](int) {});
}

}  // namespace vorda
