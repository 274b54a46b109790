/*
 * Plays music, voice, effects and ambience, with separate audio sources for them on one object
 * that outlasts its scene. OnAwake creates the fixed sources, so the play methods need it to have
 * run; the first music also waits until the audio setup is ready. A play method sets the cue
 * sheet, fade or start time on its source before it calls Play. Ambience uses a growing set of
 * sources, each mapped to its latest cue. Volumes are set by category, not by source.
 */
#include "platform/sound/sound_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/ports.h"
#include "design/sound_configs.h"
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

// The fade time must be on the source before Stop, which is the call it is meant for.
void FadeOut(AudioSource& source, float seconds) {
  source.fadeOutMs = ToMilliseconds(seconds);
  source.Stop();
}

}  // namespace

void SoundManager::OnAwake() {
  // A second copy of the service gets no sources and no subscriptions; OnFirstFrame makes the same
  // test.
  if (Instance() != this) return;
  GetGameObject()->MakePersistent();
  _AtomSourceMusic = AddSource(cueSheetMusic);
  _AtomSourceVoice = AddSource(cueSheetVoice);
  _AtomSourceBattleSFX = AddSource(cueSheetBattle);
  _AtomSourceUISFX = AddSource(cueSheetUI);
  _AtomSourceCustomSFX = AddSource(cueSheetAmbience);

  engine::Frame::OnPause().Add(Bind(this, &SoundManager::OnPause));
  engine::Window::OnFocus().Add(Bind(this, &SoundManager::OnFocus));
  engine::Global<TouchFeedbackPort>().playUISFX = Bind(this, [this](int cue) { PlayUISFX(cue); });
}

void SoundManager::OnFirstFrame() {
  if (Instance() != this) return;
  // The service's routines run on the service itself rather than on the shared host: on the host, one that resumed
  // after the service had gone would play on sources that are gone with it.
  StartRoutine(PlayFirstMusic());
  SetMixing(true);
}

// Only the music is paused, and nothing happens before the audio setup is ready. OnFocus comes
// here too, with the flag inverted, so losing the focus pauses the music and regaining it resumes
// it.
void SoundManager::OnPause(bool isPaused) {
  if (engine::AudioSetup::IsReady()) _AtomSourceMusic->SetPaused(isPaused);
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
  // Asking for the music that is already current leaves it running, unless a start time is given:
  // that restarts it from there.
  if (startTime == 0 && cue == _CurrentBGM) return;
  // The config is dropped when its cue is not the one about to play, also when its name is no
  // known cue, as an empty result never equals a number.
  if (_CurrentConfig && engine::ParseEnum<BGM::Cue>(_CurrentConfig->cueName) != cue) _CurrentConfig = nullptr;
  _AtomSourceMusic->startTimeMs = startTime;
  _AtomSourceMusic->Stop();
  _AtomSourceMusic->fadeInMs = fadeIn;
  _AtomSourceMusic->Play(cue);
  _CurrentBGM = cue;
}

void SoundManager::PlayMusic(const std::string& cueName, int startTime, int fadeIn) {
  const auto cue = engine::ParseEnum<BGM::Cue>(cueName);
  // Thrown before the source is touched, so the current music plays on.
  if (!cue) throw std::invalid_argument("There is no music \"" + cueName + '"');
  PlayMusic(*cue, startTime, fadeIn);
}

void SoundManager::StopMusic() {
  _AtomSourceMusic->Stop();
  // Without this reset, PlayMusic would take the stopped cue for the current one and refuse to
  // start it again.
  _CurrentBGM = -1;
}

void SoundManager::PasuseMusic() { _AtomSourceMusic->SetPaused(true); }

void SoundManager::ResumeMusic() { _AtomSourceMusic->SetPaused(false); }

void SoundManager::PlayerDistanceEvent(float distance) { _AtomSourceMusic->SetControl("Any", distance); }

// Voice

float SoundManager::Recite(const std::string& cueSheet, const std::string& line, Handle<engine::Object> owner,
                           bool force) {
  // Returns the length of the line in seconds, or 0 if nothing was started. The line "0" stands
  // for no line, and a line that the source already holds from the same sheet is repeated only
  // with force.
  if (line == "0" || (!force && _AtomSourceVoice->cueSheet == cueSheet && _AtomSourceVoice->CueName() == line))
    return 0;
  const engine::CueSheet* sheet = engine::Audio::FindCueSheet(cueSheet);
  if (!sheet) return 0;
  _AtomSourceVoice->cueSheet = cueSheet;
  const engine::Cue* cue = sheet->Find(line);
  if (!cue) return 0;
  _VoiceOwner = owner;
  // By now rather than at the close, when the owner is on its way out.
  voiceOwnerClass = owner ? engine::InstanceOf(*owner).type->Name() : "";
  _AtomSourceVoice->Play(cue->id);
  // The cast comes before the division, so 2500 ms gives 2.5 and not 2.
  return static_cast<float>(cue->LengthMs()) / 1000;
}

void SoundManager::StopVoice() { _AtomSourceVoice->Stop(); }

// Effects

void SoundManager::PlayUISFX(const std::string& cueName) {
  if (cueName.empty()) return;
  // The sheet is set on each call, so the cue is looked up among the UI sounds whatever the source
  // held before.
  _AtomSourceUISFX->cueSheet = cueSheetUI;
  _AtomSourceUISFX->Play(cueName);
}

void SoundManager::PlayUISFX(int cue) {
  _AtomSourceUISFX->cueSheet = cueSheetUI;
  _AtomSourceUISFX->Play(cue);
}

void SoundManager::PlayBattleSFX(const std::string& cueName) {
  // PlayTimedSound borrows this source and leaves its own sheet on it, so the battle sheet has to
  // be put back before each sound.
  _AtomSourceBattleSFX->cueSheet = cueSheetBattle;
  _AtomSourceBattleSFX->Play(cueName);
}

void SoundManager::PlaySFX(const std::string& cueSheet, const std::string& cueName, float duration, Action<> onEnd) {
  // A timed sound plays on the battle source, one without a duration on the custom source.
  if (duration > 0) {
    // The timed sound's own end: the general source would tell of the end of a sound that it did not play.
    StartRoutine(PlayTimedSound(cueSheet, cueName, duration, std::move(onEnd)));
    _AtomSourceCustomSFX->ClearStatusCallbacks();
    return;
  }
  _AtomSourceCustomSFX->cueSheet = cueSheet;
  _AtomSourceCustomSFX->Play(cueName);
  // Callbacks of an earlier sound go before the new one is added; otherwise the end of this sound
  // would run their onEnd as well.
  _AtomSourceCustomSFX->ClearStatusCallbacks();
  if (onEnd) _AtomSourceCustomSFX->AddStatusCallback(Status::PlayEnd, std::move(onEnd));
}

void SoundManager::StopSFX(const std::string& cueName) {
  // Only these two sources are looked at, so a UI sound of that name plays on. A source that has
  // since moved to another cue is left alone.
  for (const Source source : {_AtomSourceBattleSFX, _AtomSourceCustomSFX}) {
    if (source->CueName() == cueName) source->Stop();
  }
}

/// Stops the battle source when the time is up, whatever it plays by then.
Routine SoundManager::PlayTimedSound(std::string cueSheet, std::string cueName, float duration, Action<> onEnd) {
  _AtomSourceBattleSFX->cueSheet = cueSheet;
  _AtomSourceBattleSFX->Play(cueName);
  co_await engine::Seconds(duration);
  _AtomSourceBattleSFX->Stop();
  onEnd();
}

// Ambience

void SoundManager::PlayAmbience(const std::string& cueSheet, const std::string& cueName, float fadeIn, bool loop) {
  // A cue that already has a source is started again on it with the new fade-in. The sheet and
  // loop arguments are not used then: the source keeps those it was given when it was mapped.
  bool mapped = false;
  for (const auto& [source, cue] : _AtomSourceStorySFXDic) {
    if (cue != cueName) continue;
    mapped = true;
    source->fadeInMs = ToMilliseconds(fadeIn);
    source->Play(cueName);
  }
  if (mapped) return;
  const Source source =
      std::ssize(_AtomSourceStorySFXDic) <= StorySFXCountMax ? AddSource(cueSheetAmbience) : FreeAmbienceSource();
  // Once the set of sources may grow no further, a finished one is reused. If all are busy, the
  // sound is dropped.
  if (!source) return;
  source->cueSheet = cueSheet;
  source->loop = loop;
  source->fadeInMs = ToMilliseconds(fadeIn);
  source->Play(cueName);
  // For a reused source this overwrites the old cue name, so StopAmbience with that name no longer
  // reaches it.
  _AtomSourceStorySFXDic[source] = cueName;
}

// Only a source that is stopped or has played to its end counts as free; one in any other state
// keeps its sound.
SoundManager::Source SoundManager::FreeAmbienceSource() const {
  for (const auto& [source, cue] : _AtomSourceStorySFXDic) {
    if (source->GetStatus() == Status::Stopped || source->GetStatus() == Status::PlayEnd) return source;
  }
  return nullptr;
}

// The source keeps its entry after the stop, which lets PlayAmbience start the same cue on it
// again.
void SoundManager::StopAmbience(const std::string& cueName, float fadeOut) {
  for (const auto& [source, cue] : _AtomSourceStorySFXDic) {
    if (cue == cueName) FadeOut(*source, fadeOut);
  }
}

void SoundManager::StopAllAmbience(float fadeOut) {
  for (const auto& [source, cue] : _AtomSourceStorySFXDic) FadeOut(*source, fadeOut);
}

// Volumes and sheets

void SoundManager::SetSFXVolume(float volume) {
  // The effects volume covers these five categories together, ambience included. A new effects
  // category must be added here, or it will not follow the setting.
  for (const char* category : {"Battle", "Skill", "UI", "Buff", "Ambience"})
    engine::Audio::SetCategoryVolume(category, volume);
}

void SoundManager::SetMusicVolume(float volume) { engine::Audio::SetCategoryVolume("Music", volume); }

void SoundManager::SetVoiceVolume(float volume) { engine::Audio::SetCategoryVolume("Voice", volume); }

void SoundManager::SetMixing(bool enable) { _AtomSourceVoice->SetControl("ReverbAISAC", enable ? 1 : 0); }

void SoundManager::LoadCueSheetAsync(const std::string& cardName) {
  // The card name gets the prefix "Battle", and UnloadCueSheet builds the same name. Both must be
  // given the same card name and keep the same prefix, or the sheet stays registered.
  const std::string sheet = "Battle" + cardName;
  const std::string path = engine::Folders::FindContent(engine::CueSheet::FileName(sheet));
  // A heroine without battle lines is silent in battle, as a line that a sheet lacks is: the middleware tells of the
  // missing file and registers nothing.
  engine::Audio::AddCueSheet(sheet, path);
}

void SoundManager::UnloadCueSheet(const std::string& cardName) { engine::Audio::RemoveCueSheet("Battle" + cardName); }

}  // namespace vorda
