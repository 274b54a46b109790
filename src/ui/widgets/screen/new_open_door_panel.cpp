/*
 * Plays the doors' clip in either direction and reports back through a delayed call. The clip's
 * length is read once in OnReady, so that must have run before the delay can cover the animation;
 * without a clip only the pause is waited out. Portrait touches are off from showing until
 * disposal.
 */
#include "ui/widgets/screen/new_open_door_panel.h"

#include "core/time/coroutine_mgr.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/object/global.h"
#include "ui/framework/ports.h"

namespace vorda {
namespace {

constexpr char kDoorState[] = "open_door_clip";
constexpr float kPause = 0.5f;

// Masks of the portrait's touch areas.
constexpr int kNoTouchArea = 0;
constexpr int kBodyDragAndSpecial = 11;

}  // namespace

void NewOpenDoorPanel::PlayDoorAnimation(bool bOpen, Action<> OnFinishCallback, bool bCloseAfterFinish) {
  animator->SetFloat("revert", bOpen ? 1 : -1);
  // Opening starts the state at 0 and closing at its end, 1, with the sign of "revert" to match.
  animator->Play(kDoorState, 0, bOpen ? 0 : 1);
  const auto finish = [=, panel = Handle(this)] {
    OnFinishCallback();
    // The handle is tested after the callback, which may itself have disposed of the panel.
    if (bCloseAfterFinish && panel) panel->Close();
  };
  CoroutineMgr::Instance()->DelayInvoke(finish, m_doorAnimTime + kPause);
}

void NewOpenDoorPanel::OnReady() {
  if (const Handle<AnimationClip> clip = animator->Controller()->FirstClip()) m_doorAnimTime = clip->Length();
}

void NewOpenDoorPanel::OnShow() { engine::Global<UiFrameworkPorts>().setPaintingTouchArea(kNoTouchArea); }

// Sets a fixed mask and does not restore whichever one was in force before the panel was shown.
void NewOpenDoorPanel::OnDispose() { engine::Global<UiFrameworkPorts>().setPaintingTouchArea(kBodyDragAndSpecial); }

}  // namespace vorda
