/*
 * Drives one skeleton's animation state from three routines: one puts the wanted face on its
 * track, two start blinks and mouth moves. They meet in `currentFace`, which follows
 * `faceAnimation` once the new face has been put on.
 */
#include "features/portrait/skeleton/spine_blink_player.h"

#include "engine/object/random.h"
#include "engine/scene/game_object.h"

namespace vorda {
namespace {

constexpr float kMouthClosingTime = 0.1f;

}  // namespace

void SpineBlinkPlayer::OnFirstFrame() {
  figure = GetComponent<engine::SkeletonAnimation>();
  if (!figure || !figure->GetState()) return;
  StartRoutine(RepeatWhileNeutral(Bind(this, &SpineBlinkPlayer::Blink)));
  StartRoutine(RepeatWhileNeutral(Bind(this, &SpineBlinkPlayer::MoveMouth)));
  StartRoutine(WatchFace());
}

Routine SpineBlinkPlayer::WatchFace() {
  while (true) {
    if (currentFace != faceAnimation) ShowFace();
    co_await engine::NextFrame();
  }
}

Routine SpineBlinkPlayer::RepeatWhileNeutral(Action<> move) {
  while (true) {
    if (currentFace == NormalFace) {
      move();
      // A pause once begun runs to its end, even if the face changes meanwhile.
      co_await engine::Seconds(engine::Random::Range(minimumDelay, maximumDelay));
    } else {
      co_await engine::NextFrame();
    }
  }
}

void SpineBlinkPlayer::ShowFace() {
  currentFace = faceAnimation;
  const auto state = figure->GetState();
  if (currentFace != NormalFace) {
    // Without this, a half-done blink or open mouth would stay laid over the new expression.
    state->SetEmptyAnimation(BlinkTrack, 0);
    state->SetEmptyAnimation(MouthTrack, 0);
  }
  state->SetAnimation(FaceTrack, currentFace, true);
}

void SpineBlinkPlayer::Blink() { figure->GetState()->SetAnimation(BlinkTrack, blinkAnimation, false); }

void SpineBlinkPlayer::MoveMouth() {
  const auto state = figure->GetState();
  // Moves alternate: an entry on the track is faded out, an empty track gets the opening, held so
  // that the next move finds it.
  if (state->GetCurrent(MouthTrack)) {
    state->AddEmptyAnimation(MouthTrack, kMouthClosingTime);
  } else {
    state->SetAnimation(MouthTrack, mouthAnimation, false)->holdLastFrame = true;
  }
}

}  // namespace vorda
