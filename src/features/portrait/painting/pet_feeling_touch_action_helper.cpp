/*
 * Runs the petting scene as two coroutines joined by callbacks. Waiting starts the first, which
 * shows the hint, switches the spa effect on, runs its action and then idles frame by frame until
 * End raises IsFi. It then fades the screen, and the callback of the fade-out, EndA, starts the
 * second, which plays the end animation, reports the cleaned hair and runs the action that End
 * left in enda. Cancel stops the routines and drops both actions. As the helper may vanish during
 * a pause, the routines test self before they use it again.
 */
#include "features/portrait/painting/pet_feeling_touch_action_helper.h"

#include "core/objects/activation.h"
#include "engine/object/time.h"
#include "features/portrait/painting/painting_drag.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/painting/painting_spa.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

void PetFeelingTouchActionHelper::OnAwake() { KeepAcrossSceneLoads(); }
namespace {

/// How long the screen stays faded in before the end, and how long the end shows before the scene goes on.
constexpr float kFadeHold = 1;
constexpr float kEndHold = 1.5f;

Handle<PaintingDrag> Portrait() {
  const Handle<PaintingMgr> paintings = PaintingMgr::Instance();
  return paintings ? paintings->SpineAnimation() : nullptr;
}

Handle<PaintingSpa> Spa() {
  const Handle<PaintingMgr> paintings = PaintingMgr::Instance();
  return paintings ? paintings->_PaintingSpa : nullptr;
}

}  // namespace

void PetFeelingTouchActionHelper::Waiting(Action<> a) {
  Waitinga = std::move(a);
  // Lowered before the routine starts: a flag left raised by an earlier End would finish the
  // waiting phase at once.
  IsFi = false;
  StartRoutine(WaitingRoutine(this));
}

// Plays nothing itself: raising IsFi releases WaitingRoutine, and EndRoutine reads the action and
// the name only after the fades, so both must stay unchanged until then.
void PetFeelingTouchActionHelper::End(Action<> a, const std::string& animationname) {
  IsFi = true;
  enda = std::move(a);
  Endname = animationname;
}

void PetFeelingTouchActionHelper::EndA() { StartRoutine(EndRoutine(this)); }

void PetFeelingTouchActionHelper::Cancel() {
  StopAllRoutines();
  Waitinga = nullptr;
  enda = nullptr;
  IsFi = false;
  if (const Handle<PaintingMgr> paintings = PaintingMgr::Instance()) paintings->EnableSpaEffect(false);
  if (const Handle<PaintingSpa> spa = Spa()) {
    for (const Handle<GameObject> part : {spa->waitings, spa->blink, spa->qingshuang})
      ExtentionNorra::SafeSetActive(part, false);
    spa->Fire(false);
  }
}

Routine PetFeelingTouchActionHelper::WaitingRoutine(Handle<PetFeelingTouchActionHelper> self) {
  const Handle<PaintingSpa> spa = Spa();
  if (spa) ExtentionNorra::SafeSetActive(spa->waitings, true);
  co_await engine::NextFrame();
  if (!self) co_return;
  if (const Handle<PaintingMgr> paintings = PaintingMgr::Instance()) paintings->EnableSpaEffect(true);
  // Copied before the call, so that the action stays alive while it runs even if it leads to
  // Cancel, which empties Waitinga.
  if (const Action<> waiting = self->Waitinga) waiting();
  while (self && !self->IsFi) co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (!self) co_return;
  if (const Handle<PaintingMgr> paintings = PaintingMgr::Instance()) {
    paintings->EnableSpaEffect(false);
    paintings->EnableSpineAnimation(true);
  }
  if (spa) {
    ExtentionNorra::SafeSetActive(spa->fog, false);
    ExtentionNorra::SafeSetActive(spa->blink, true);
  }
  CBGameUIManager::Instance()->Fadein();
  if (spa) spa->Fire(false);
  co_await engine::Seconds(kFadeHold);
  if (!self) co_return;
  CBGameUIManager::Instance()->FadeOut(Bind(self, &PetFeelingTouchActionHelper::EndA));
}

Routine PetFeelingTouchActionHelper::EndRoutine(Handle<PetFeelingTouchActionHelper> self) {
  if (const Handle<PaintingMgr> paintings = PaintingMgr::Instance()) paintings->EnableSpineAnimation(false);
  if (const Handle<PaintingDrag> portrait = Portrait()) {
    portrait->Play(self->Endname, false, kTouchReactionTrack, kTouchReactionMix);
  }
  co_await engine::NextFrame();
  const Handle<PaintingSpa> spa = Spa();
  if (spa) ExtentionNorra::SafeSetActive(spa->qingshuang, true);
  // Real seconds, so that the end shows for 1.5 seconds whatever the game's time scale.
  co_await engine::RealSeconds(kEndHold);
  if (!self) co_return;
  if (spa) {
    ExtentionNorra::SafeSetActive(spa->blink, false);
    ExtentionNorra::SafeSetActive(spa->qingshuang, false);
    spa->SendRPCHeroEventClenHair();
    ExtentionNorra::SafeSetActive(spa->waitings, false);
    ExtentionNorra::SafeSetActive(spa->spaFatigueRecover, false);
  }
  // Runs last, when the scene's objects are hidden and the request has been handed over; it does
  // not wait for the callback that shows the favor.
  if (const Action<> done = self->enda) done();
}

}  // namespace vorda
