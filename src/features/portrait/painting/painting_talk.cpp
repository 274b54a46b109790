/*
 * Turns a dialog line into up to three body animations in a row and keeps the face in step with
 * them. ShowDialogAction resets the portrait through StopAction, starts or queues the parts and
 * writes them, in playing order, into two parallel lists. From then on the skeleton's events drive
 * the act: OnAnimationStepCallback moves the shared index on when the awaited part is interrupted,
 * and OnAnimationFinishedCallback ends the act after the last part if autoFinish is set. Once
 * Finish has run, finishAction mutes both callbacks until the next act is set up.
 */
#include "features/portrait/painting/painting_talk.h"

#include <utility>

#include "design/heroes/dialog_config.h"
#include "engine/scene/game_object.h"
#include "features/portrait/painting/painting_drag.h"

namespace vorda {
namespace {

constexpr int kBodyTrack = SpineAnimationMono::BaseTrack;
constexpr int kFaceTrack = SpineAnimationMono::EmotionTrack;
constexpr int kEyeTrack = SpineAnimationMono::EyeTrack;

/// The time of the idle loop on the body track, be it current or still fading out.
float BaseTrackTime(const engine::TrackEntryPtr& current) {
  // Mixing entries form a chain from the newest animation back to those it fades out. If another
  // body animation began while the idle stood at 2.4, the idle is found one link further on and
  // 2.4 is returned.
  for (const engine::TrackEntry* entry = current.get(); entry; entry = entry->MixingFrom().get()) {
    if (entry->GetAnimation() && entry->AnimationName() == SpineAnimationMono::BaseAnimation_1) return entry->trackTime;
  }
  return 0;
}

void Restart(const engine::TrackEntryPtr& entry) {
  if (!entry) return;
  entry->timeScale = 1;
  entry->trackTime = 0;
}

}  // namespace

float PaintingTalk::ShowDialogAction(Handle<PaintingDrag> portrait, const DialogConfig* dialog, bool autoFinishing) {
  // Nothing is touched on this return, so an act that is already running goes on.
  if (!dialog || !KeepMove || !portrait) return 0;
  autoFinish = autoFinishing;
  spineAnimation = portrait;
  dialogConfig = dialog;
  talkID = dialog->id;
  Subscribe();

  const engine::TrackEntryPtr before = spineAnimation->AnimationState()->GetCurrent(kBodyTrack);
  const bool loopIsCurrent = before && !dialog->inLoop.empty() && before->AnimationName() == dialog->inLoop;
  StopAction();

  _animationIndex = 0;
  animationList.clear();
  emotionList.clear();
  float delay = 0;
  if (!dialog->preRock.empty()) {
    animationList.push_back(dialog->preRock);
    emotionList.push_back(dialog->preRockEmotion);
    delay = spineAnimation->GetAniamtionTime(dialog->preRock);
    Restart(spineAnimation->Play(dialog->preRock, false, kBodyTrack, 0));
    PlayEmotion(dialog->preRock, dialog->preRockEmotion);
  }
  if (!dialog->inLoop.empty()) {
    if (!animationList.empty()) {
      // Only the body is queued; OnAnimationStepCallback sets the loop's face when preRock gives
      // way, as it would otherwise show too early.
      spineAnimation->PlayQueue(dialog->inLoop, true, delay, kBodyTrack, 0);
    } else {
      if (loopIsCurrent) {
        before->timeScale = 1;
      } else {
        Restart(spineAnimation->Play(dialog->inLoop, true, kBodyTrack, 0));
      }
      PlayEmotion(dialog->inLoop, dialog->inLoopEmotion);
    }
    animationList.push_back(dialog->inLoop);
    emotionList.push_back(dialog->inLoopEmotion);
  }
  if (!dialog->postRock.empty()) {
    if (animationList.empty()) {
      Restart(spineAnimation->Play(dialog->postRock, false, kBodyTrack, 0));
      PlayEmotion(dialog->postRock, dialog->postRockEmotion);
    } else {
      const float length = spineAnimation->GetAniamtionTime(dialog->postRock);
      // Behind a loop the delay counts from that loop's start. With a total of 6 seconds, a
      // preRock of 1 and a postRock of 1.5 it is 3.5: the loop starts at 1, postRock at 4.5, and
      // the act ends at 6.
      spineAnimation->PlayQueue(dialog->postRock, false, dialog->totalTime - delay - length, kBodyTrack, 0);
    }
    animationList.push_back(dialog->postRock);
    emotionList.push_back(dialog->postRockEmotion);
  }
  // Lowered last: after an act that Finish ended, the callbacks ignore the animations replaced
  // during this setup and listen again only now.
  finishAction = false;
  return dialog->totalTime;
}

void PaintingTalk::OnFrame() {
  if (!KeepMove) return;
  if (std::exchange(show, false)) ShowDialogAction(spineAnimation, DialogConfig::_()->GetData(talkID), false);
  if (std::exchange(stop, false)) StopAction();
  if (std::exchange(test, false) && spineAnimation) {
    spineAnimation->Play("sp2_01", false, kBodyTrack, 0);
    spineAnimation->PlayQueue("sp2_02", false, 1.1f, kBodyTrack, 0);
    spineAnimation->PlayQueue("sp2_03", false, 3, kBodyTrack, 0);
  }
}

void PaintingTalk::Subscribe() {
  if (!animationMono) animationMono = spineAnimation->GetComponentInChildren<SpineAnimationMono>();
  if (!animationMono) return;
  // A portrait from the pool has new tracks, and so needs listening to again.
  const auto state = animationMono->AnimationState();
  // Listening twice to one state would deliver each event twice. The weak pointer does not keep a
  // discarded state alive, and once expired it compares unequal to a live one.
  if (subscribed.lock() == state) return;
  subscribed = state;
  state->completed.Add(Bind(this, &PaintingTalk::OnAnimationFinishedCallback));
  state->interrupted.Add(Bind(this, &PaintingTalk::OnAnimationStepCallback));
}

void PaintingTalk::StopAction() {
  if (!KeepMove || !spineAnimation) return;
  const auto state = spineAnimation->AnimationState();
  spineAnimation->skeleton()->SetToSetupPose();
  state->ClearTrack(kEyeTrack);
  state->ClearTrack(kFaceTrack);
  state->SetEmptyAnimation(kFaceTrack, 0);
  state->SetEmptyAnimation(kEyeTrack, 0);
  Play(SpineAnimationMono::BaseEmotion, false);
  spineAnimation->Play(SpineAnimationMono::BaseBlink, false, kEyeTrack, 0);
  // Read before the idle is played anew, since that replaces the current entry; without the phase
  // the body would jump back to the start of its loop.
  const float phase = BaseTrackTime(state->GetCurrent(kBodyTrack));
  if (const auto idle = spineAnimation->Play(SpineAnimationMono::BaseAnimation_1, true, kBodyTrack, 0)) {
    idle->trackTime = phase;
  }
  // Advancing by 0 poses the skeleton with the base face and blink without moving time. The two
  // tracks can then be cleared, since clearing a Spine track leaves the last pose standing.
  spineAnimation->Advance(0);
  state->ClearTrack(kEyeTrack);
  state->ClearTrack(kFaceTrack);
}

void PaintingTalk::Play(const std::string& name, bool loop) { spineAnimation->Play(name, loop, kFaceTrack, 0); }

void PaintingTalk::PlayEmotion(const std::string& animation, const std::string& emotion) {
  const bool overIdle =
      animation == SpineAnimationMono::BaseAnimation_1 || animation == SpineAnimationMono::BaseAnimation_2;
  if (overIdle && !emotion.empty() && spineAnimation->Contains(emotion)) {
    Play(emotion, true);
  } else {
    spineAnimation->ClearTrack(kFaceTrack);
  }
}

void PaintingTalk::Finish() {
  if (!KeepMove || finishAction || !spineAnimation) return;
  // Raised before the tracks change: starting the idle interrupts the running part, whose callback
  // could otherwise step the act and call Finish again.
  finishAction = true;
  const auto state = spineAnimation->AnimationState();
  state->SetEmptyAnimation(kFaceTrack, 0);
  state->SetEmptyAnimation(kEyeTrack, 0);
  spineAnimation->Play(SpineAnimationMono::BaseAnimation_1, true, kBodyTrack, 0);
  Play(SpineAnimationMono::BaseEmotion, false);
}

void PaintingTalk::OnAnimationStepCallback(engine::TrackEntry& entry) {
  if (finishAction || entry.TrackIndex() != kBodyTrack || !entry.GetAnimation()) return;
  if (_animationIndex >= animationList.size() || entry.AnimationName() != animationList[_animationIndex]) return;
  ++_animationIndex;
  if (_animationIndex < emotionList.size()) {
    PlayEmotion(animationList[_animationIndex], emotionList[_animationIndex]);
  } else if (autoFinish) {
    Finish();
  }
}

void PaintingTalk::OnAnimationFinishedCallback(engine::TrackEntry& entry) {
  if (finishAction || !autoFinish || !entry.GetAnimation() || animationList.empty()) return;
  // The index test matters when the first and the last part share an animation: the end of the
  // first, at index 0 of 3, does not end the act.
  if (_animationIndex + 1 == animationList.size() && entry.AnimationName() == animationList.back()) Finish();
}

}  // namespace vorda
