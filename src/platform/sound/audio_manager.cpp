#include "platform/sound/audio_manager.h"

#include "core/ports.h"
#include "engine/io/preferences.h"
#include "platform/sound/sound_manager.h"

namespace vorda {
namespace {

namespace Preferences = engine::Preferences;

/// Applies a volume through one of the sound service's setters.
Action<float> Through(void (SoundManager::*setter)(float)) {
  return [setter](float volume) { (*SoundManager::Instance().*setter)(volume); };
}

}  // namespace

bool AudioManager::GetClose(AudioType type) const { return Preferences::GetInt(ctrls.at(type).closeKey) > 0; }

bool AudioManager::ChangeClose(AudioType type) {
  Preferences::SetInt(ctrls.at(type).closeKey, GetClose(type) ? 0 : 1);
  Apply(type);
  return GetClose(type);
}

float AudioManager::GetValue(AudioType type) const { return GetClose(type) ? 0 : GetShowValue(type); }

float AudioManager::GetShowValue(AudioType type) const {
  return Preferences::GetFloat(ctrls.at(type).valueKey, ctrls.at(type).defaultValue);
}

float AudioManager::SetValue(AudioType type, float value) {
  if (value > 0) {
    Preferences::SetInt(ctrls.at(type).closeKey, 0);
    Preferences::SetFloat(ctrls.at(type).valueKey, value);
  }
  return Apply(type);
}

void AudioManager::Reset(AudioType type) { SetValue(type, ctrls.at(type).defaultValue); }

void AudioManager::OnAwake() {
  ctrls[AudioType::BGMusic] = {"closeBgMusic", "bgMusicValue", 0.6f, Through(&SoundManager::SetMusicVolume)};
  ctrls[AudioType::SoundEffect] = {"closeSoundEffect", "soundEffectValue", 0.5f, Through(&SoundManager::SetSFXVolume)};
  ctrls[AudioType::CVoice] = {"closeCVoice", "cVoiveValue", 1.0f, Through(&SoundManager::SetVoiceVolume)};
  StartRoutine(ApplyAllOnceBundlesAreReady());
}

Routine AudioManager::ApplyAllOnceBundlesAreReady() {
  // The sound manager comes from a template.
  co_await engine::Until([] { return engine::Global<BundlePort>().inited(); });
  for (const AudioType type : {AudioType::BGMusic, AudioType::SoundEffect, AudioType::CVoice}) Apply(type);
}

float AudioManager::Apply(AudioType type) const {
  const float volume = GetValue(type);
  ctrls.at(type).call(volume);
  return volume;
}

}  // namespace vorda
