/*
 * Compares the position of the base track with the cue list in each frame and plays the cues that
 * are near. `DueCues` only reads, and `OnFrame` does the playing. The other methods are called
 * from outside and, `SoundCo` apart, need `_Animation` and its data asset to be set.
 */
#include "features/portrait/skeleton/sound_alignmentor.h"

#include <algorithm>
#include <cmath>

#include "platform/sound/sound_manager.h"

namespace vorda {
namespace {

constexpr float kFramesPerSecond = 30;

}  // namespace

std::vector<SoundAlignmentor::SoundFX> SoundAlignmentor::DueCues() const {
  const auto state = _Animation ? _Animation->GetState() : nullptr;
  const engine::TrackEntryPtr entry = state ? state->GetCurrent(0) : nullptr;
  if (!entry) return {};

  const float frame = entry->AnimationTime() * kFramesPerSecond;
  std::vector<SoundFX> due;
  // The window is open on both sides: a cue at frame 10 is due while the position is above 9 and
  // below 11.
  std::ranges::copy_if(sfxs, std::back_inserter(due),
                       [&](const SoundFX& sfx) { return std::abs(frame - sfx.Delay) < 1; });
  return due;
}

void SoundAlignmentor::init() {
  // Names are appended, so a second call lists them again.
  std::ranges::move(GetData().OnDemandAnimationNames(), std::back_inserter(animationName));
}

Routine SoundAlignmentor::SoundCo(int delay, std::optional<std::string> sheet, std::string name) {
  co_await engine::Seconds(delay / kFramesPerSecond);
  sheet ? SoundManager::Instance()->PlaySFX(*sheet, name) : SoundManager::Instance()->PlayBattleSFX(name);
}

int SoundAlignmentor::AnimationDuration(std::string_view name) const {
  const engine::AnimationPtr animation = GetData().FindAnimation(name);
  // The fraction is cut off: 1.25 seconds is 37.5 frames and gives 37.
  return animation ? static_cast<int>(animation->duration * kFramesPerSecond) : 0;
}

void SoundAlignmentor::OnFrame() {
  for (const SoundFX& cue : DueCues()) SoundManager::Instance()->PlaySFX(cue.Sheet.value_or(""), cue.Name);
}

engine::SkeletonData& SoundAlignmentor::GetData() const { return *_Animation->skeletonDataAsset->GetSkeletonData(); }

}  // namespace vorda
