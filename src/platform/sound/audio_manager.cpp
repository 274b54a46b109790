#include "platform/sound/audio_manager.h"

#include <array>

#include "core/ports.h"
#include "engine/io/preferences.h"
#include "platform/sound/sound_manager.h"

namespace vorda {
namespace {

namespace Preferences = engine::Preferences;

struct AudioCtrl {
  const char* closeKey;
  const char* valueKey;
  float defaultValue;
  void (SoundManager::*call)(float);
};

/// By `AudioType`.
constexpr std::array<AudioCtrl, 3> kCtrls = {{
    {"closeBgMusic", "bgMusicValue", 0.6f, &SoundManager::SetMusicVolume},
    {"closeSoundEffect", "soundEffectValue", 0.5f, &SoundManager::SetSFXVolume},
    {"closeCVoice", "cVoiveValue", 1.0f, &SoundManager::SetVoiceVolume},
}};

const AudioCtrl& Ctrl(AudioType type) { return kCtrls.at(static_cast<size_t>(type)); }

}  // namespace

bool AudioManager::GetClose(AudioType type) const { return Preferences::GetInt(Ctrl(type).closeKey) > 0; }

bool AudioManager::ChangeClose(AudioType type) {
  Preferences::SetInt(Ctrl(type).closeKey, GetClose(type) ? 0 : 1);
  Apply(type);
  return GetClose(type);
}

float AudioManager::GetValue(AudioType type) const { return GetClose(type) ? 0 : GetShowValue(type); }

float AudioManager::GetShowValue(AudioType type) const {
  return Preferences::GetFloat(Ctrl(type).valueKey, Ctrl(type).defaultValue);
}

float AudioManager::SetValue(AudioType type, float value) {
  if (value > 0) {
    Preferences::SetInt(Ctrl(type).closeKey, 0);
    Preferences::SetFloat(Ctrl(type).valueKey, value);
  }
  return Apply(type);
}

void AudioManager::Reset(AudioType type) { SetValue(type, Ctrl(type).defaultValue); }

void AudioManager::OnAwake() { StartRoutine(ApplyAllOnceBundlesAreReady()); }

Routine AudioManager::ApplyAllOnceBundlesAreReady() {
  // The sound manager comes from a template.
  co_await engine::Until([] { return engine::Global<BundlePort>().inited(); });
  for (const AudioType type : {AudioType::BGMusic, AudioType::SoundEffect, AudioType::CVoice}) Apply(type);
}

float AudioManager::Apply(AudioType type) const {
  const float volume = GetValue(type);
  (*SoundManager::Instance().*Ctrl(type).call)(volume);
  return volume;
}

}  // namespace vorda
