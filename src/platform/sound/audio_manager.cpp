/*
 * Keeps a mute flag and a volume for each sound channel in the preferences and applies them
 * through SoundManager. AudioManager forwards each call to the channel's AudioCtrl, which stores
 * the change and then passes on the volume to be heard. The channels exist from OnAwake on; before
 * that, ctrls.at throws.
 */
#include "platform/sound/audio_manager.h"

#include "core/ports.h"
#include "engine/io/preferences.h"
#include "platform/sound/sound_manager.h"

namespace vorda {
namespace {

namespace Preferences = engine::Preferences;

/// Applies a volume through one of the sound service's setters.
Action<float> Through(void (SoundManager::*setter)(float)) {
  // The sound manager is looked up when a volume is applied, not when the channel is built, so
  // OnAwake can run before it exists.
  return [setter](float volume) { (*SoundManager::Instance().*setter)(volume); };
}

}  // namespace

bool AudioCtrl::GetClose() const { return Preferences::GetInt(closeKey) > 0; }

bool AudioCtrl::ChangeClose() {
  Preferences::SetInt(closeKey, GetClose() ? 0 : 1);
  call(GetValue());
  return GetClose();
}

float AudioCtrl::GetValue() const { return GetClose() ? 0 : GetShowValue(); }

float AudioCtrl::GetShowValue() const { return Preferences::GetFloat(valueKey, defaultValue); }

// A value of 0 or less stores nothing but still applies the current state: with 0.3 stored it
// applies 0.3, or 0 while muted.
float AudioCtrl::SetValue(float value) {
  if (value > 0) {
    Preferences::SetInt(closeKey, 0);
    Preferences::SetFloat(valueKey, value);
  }
  const float heard = GetValue();
  call(heard);
  return heard;
}

void AudioCtrl::Reset() {
  Preferences::SetInt(closeKey, 0);
  Preferences::SetFloat(valueKey, defaultValue);
  call(defaultValue);
}

bool AudioManager::GetClose(AudioType type) const { return ctrls.at(type).GetClose(); }

bool AudioManager::ChangeClose(AudioType type) { return ctrls.at(type).ChangeClose(); }

float AudioManager::GetValue(AudioType type) const { return ctrls.at(type).GetValue(); }

float AudioManager::GetShowValue(AudioType type) const { return ctrls.at(type).GetShowValue(); }

float AudioManager::SetValue(AudioType type, float value) { return ctrls.at(type).SetValue(value); }

void AudioManager::Reset(AudioType type) { ctrls.at(type).Reset(); }

void AudioManager::OnAwake() {
  // The strings are the stored names, so changing one would lose the player's setting.
  ctrls[AudioType::BGMusic] = {"closeBgMusic", "bgMusicValue", 0.6f, Through(&SoundManager::SetMusicVolume)};
  ctrls[AudioType::SoundEffect] = {"closeSoundEffect", "soundEffectValue", 0.5f, Through(&SoundManager::SetSFXVolume)};
  ctrls[AudioType::CVoice] = {"closeCVoice", "cVoiveValue", 1.0f, Through(&SoundManager::SetVoiceVolume)};
  // On the manager itself rather than on the shared host, so that it cannot resume once the channels are gone.
  StartRoutine(ApplyAllOnceBundlesAreReady());
}

Routine AudioManager::ApplyAllOnceBundlesAreReady() {
  // The sound manager comes from a template.
  co_await engine::Until([] { return engine::Global<BundlePort>().inited(); });
  // SetValue(0) serves here to apply the stored state without changing it.
  for (const AudioType type : {AudioType::BGMusic, AudioType::SoundEffect, AudioType::CVoice})
    ctrls.at(type).SetValue(0);
}

}  // namespace vorda
