#include "platform/sound/sound_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/ports.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_setup.h"
#include "engine/audio/audio_source.h"
#include "engine/io/folders.h"
#include "engine/object/reflection.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"

namespace vorda {
namespace {

using engine::AudioSource;
using Status = AudioSource::Status;

int ToMilliseconds(float seconds) { return static_cast<int>(seconds * 1000); }

void FadeOut(AudioSource& source, float seconds) {
  source.fadeOutMs = ToMilliseconds(seconds);
  source.Stop();
}

}  // namespace

void SoundManager::OnAwake() {
  if (Instance() != this) return;
  GetGameObject()->MakePersistent();
  music = AddSource(cueSheetMusic);
  voice = AddSource(cueSheetVoice);
  battleSFX = AddSource(cueSheetBattle);
  uiSFX = AddSource(cueSheetUI);
  customSFX = AddSource(cueSheetAmbience);

  engine::Frame::OnPause().Add(Bind(this, &SoundManager::OnPause));
  engine::Window::OnFocus().Add(Bind(this, &SoundManager::OnFocus));
  engine::Global<TouchFeedbackPort>().playUISFX = Bind(this, [this](int cue) { PlayUISFX(cue); });
}

void SoundManager::OnFirstFrame() {
  if (Instance() != this) return;
  StartRoutine(PlayFirstMusic());
  SetMixing(true);
}

void SoundManager::OnPause(bool isPaused) {
  if (engine::AudioSetup::IsReady()) music->SetPaused(isPaused);
}

void SoundManager::OnFocus(bool hasFocus) { OnPause(!hasFocus); }

SoundManager::Source SoundManager::AddSource(const std::string& cueSheet) {
  const Source source = GetGameObject()->AddComponent<AudioSource>();
  source->cueSheet = cueSheet;
  return source;
}

// Music

Routine SoundManager::PlayFirstMusic() {
  co_await engine::Until(&engine::AudioSetup::IsReady);
  PlayMusic(BGM::Honjin);
}

void SoundManager::PlayMusic(int cue, int startTime, int fadeIn) {
  if (startTime == 0 && cue == currentBGM) return;
  if (engine::ParseEnum<BGM::Cue>(chosenCueName) != cue) chosenCueName.clear();
  music->startTimeMs = startTime;
  music->Stop();
  music->fadeInMs = fadeIn;
  music->Play(cue);
  currentBGM = cue;
}

void SoundManager::PlayMusic(const std::string& cueName, int startTime, int fadeIn) {
  const auto cue = engine::ParseEnum<BGM::Cue>(cueName);
  if (!cue) throw std::invalid_argument("There is no music \"" + cueName + '"');
  PlayMusic(*cue, startTime, fadeIn);
}

void SoundManager::StopMusic() {
  music->Stop();
  currentBGM = -1;
}

void SoundManager::PasuseMusic() { music->SetPaused(true); }

void SoundManager::ResumeMusic() { music->SetPaused(false); }

void SoundManager::PlayerDistanceEvent(float distance) { music->SetControl("Any", distance); }

// Voice

float SoundManager::Recite(const std::string& cueSheet, const std::string& line, Handle<engine::Object> owner,
                           bool force) {
  if (line == "0" || (!force && voice->cueSheet == cueSheet && voice->CueName() == line)) return 0;
  const engine::CueSheet* sheet = engine::Audio::FindCueSheet(cueSheet);
  if (!sheet) return 0;
  voice->cueSheet = cueSheet;
  const engine::Cue* cue = sheet->Find(line);
  if (!cue) return 0;
  // By now rather than at the close, when the owner is on its way out.
  voiceOwnerClass = owner ? engine::InstanceOf(*owner).type->Name() : "";
  voice->Play(cue->id);
  return static_cast<float>(cue->LengthMs()) / 1000;
}

void SoundManager::StopVoice() { voice->Stop(); }

// Effects

void SoundManager::PlayUISFX(const std::string& cueName) {
  if (cueName.empty()) return;
  uiSFX->cueSheet = cueSheetUI;
  uiSFX->Play(cueName);
}

void SoundManager::PlayUISFX(int cue) {
  uiSFX->cueSheet = cueSheetUI;
  uiSFX->Play(cue);
}

void SoundManager::PlayBattleSFX(const std::string& cueName) {
  battleSFX->cueSheet = cueSheetBattle;
  battleSFX->Play(cueName);
}

void SoundManager::PlaySFX(const std::string& cueSheet, const std::string& cueName, float duration, Action<> onEnd) {
  if (duration > 0) {
    // The timed sound's own end: the general source would tell of the end of a sound that it did not play.
    StartRoutine(PlayTimedSound(cueSheet, cueName, duration, std::move(onEnd)));
    customSFX->ClearStatusCallbacks();
    return;
  }
  customSFX->cueSheet = cueSheet;
  customSFX->Play(cueName);
  customSFX->ClearStatusCallbacks();
  if (onEnd) customSFX->AddStatusCallback(Status::PlayEnd, std::move(onEnd));
}

void SoundManager::StopSFX(const std::string& cueName) {
  for (const Source source : {battleSFX, customSFX}) {
    if (source->CueName() == cueName) source->Stop();
  }
}

/// Stops the battle source when the time is up, whatever it plays by then.
Routine SoundManager::PlayTimedSound(std::string cueSheet, std::string cueName, float duration, Action<> onEnd) {
  battleSFX->cueSheet = cueSheet;
  battleSFX->Play(cueName);
  co_await engine::Seconds(duration);
  battleSFX->Stop();
  onEnd();
}

// Ambience

void SoundManager::PlayAmbience(const std::string& cueSheet, const std::string& cueName, float fadeIn, bool loop) {
  auto slot = std::ranges::find(ambience, cueName, &Ambience::cueName);
  if (slot == ambience.end()) {
    slot = FreeAmbienceSlot();
    if (slot == ambience.end()) return;
    slot->cueName = cueName;
    slot->source->cueSheet = cueSheet;
    slot->source->loop = loop;
  }
  slot->source->fadeInMs = ToMilliseconds(fadeIn);
  slot->source->Play(cueName);
}

std::vector<SoundManager::Ambience>::iterator SoundManager::FreeAmbienceSlot() {
  if (std::ssize(ambience) <= StorySFXCountMax) return ambience.insert(ambience.end(), {AddSource(cueSheetAmbience)});
  return std::ranges::find_if(ambience, [](const Ambience& slot) {
    return slot.source->GetStatus() == Status::Stopped || slot.source->GetStatus() == Status::PlayEnd;
  });
}

void SoundManager::StopAmbience(const std::string& cueName, float fadeOut) {
  const auto slot = std::ranges::find(ambience, cueName, &Ambience::cueName);
  if (slot != ambience.end()) FadeOut(*slot->source, fadeOut);
}

void SoundManager::StopAllAmbience(float fadeOut) {
  for (const Ambience& slot : ambience) FadeOut(*slot.source, fadeOut);
}

// Volumes and sheets

void SoundManager::SetSFXVolume(float volume) {
  for (const char* category : {"Battle", "Skill", "UI", "Buff", "Ambience"})
    engine::Audio::SetCategoryVolume(category, volume);
}

void SoundManager::SetMusicVolume(float volume) { engine::Audio::SetCategoryVolume("Music", volume); }

void SoundManager::SetVoiceVolume(float volume) { engine::Audio::SetCategoryVolume("Voice", volume); }

void SoundManager::SetMixing(bool enable) { voice->SetControl("ReverbAISAC", enable ? 1 : 0); }

void SoundManager::LoadCueSheetAsync(const std::string& cardName) {
  const std::string sheet = "Battle" + cardName;
  const std::string path = engine::Folders::FindContent(engine::CueSheet::FileName(sheet));
  // A heroine without battle lines is silent in battle, as a line that a sheet lacks is: the middleware tells of the
  // missing file and registers nothing.
  engine::Audio::AddCueSheet(sheet, path);
}

void SoundManager::UnloadCueSheet(const std::string& cardName) { engine::Audio::RemoveCueSheet("Battle" + cardName); }

}  // namespace vorda
