/*
 * Runs a cue on a clock of its own and lets a Voice follow along. Play looks up the cue and Start
 * builds a Playback, which exists only while a cue is in progress. OnFrame advances position and
 * fade, passes the gain to the voice and runs the callbacks due for the current status. End drops
 * the Playback, and the voice with it, and records why.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"
#include "engine/object/log.h"
#include "engine/object/time.h"

namespace engine {

struct AudioSource::Playback {
  // A copy, which shares the recording, so the cue outlives the removal of its sheet.
  Cue cue;
  bool loop;
  double position;
  /// The fade's level, from 0 to 1, and its change per second.
  float fade;
  float fadeRate;
  std::optional<Voice> voice;
};

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

void AudioSource::Play(const std::string& name) {
  cueName = name;
  const CueSheet* sheet = Audio::FindCueSheet(cueSheet);
  Start(sheet ? sheet->Find(name) : nullptr);
}

void AudioSource::Play(int id) {
  const CueSheet* sheet = Audio::FindCueSheet(cueSheet);
  const Cue* cue = sheet ? sheet->Find(id) : nullptr;
  cueName = cue ? cue->name : "";
  Start(cue);
}

void AudioSource::Start(const Cue* cue) {
  // The sound is read now if it was left in its sheet's file, whether or not there is a card to play it on.
  if (!cue || !Guarded("Cue " + cue->name, [&] { cue->Samples(); })) return End(Status::Error);
  const bool fadesIn = fadeInMs > 0;
  // A fade-in of 500 ms starts at level 0 and rises by 2 per second; without one the level is 1
  // from the start.
  playback = std::make_unique<Playback>(*cue, loop || cue->loop, std::max(startTimeMs, 0) / 1000.0,
                                        fadesIn ? 0.0f : 1.0f, fadesIn ? 1000.0f / fadeInMs : 0.0f);
  status = Status::Preparing;
  // Moves no time, but wraps a looping cue's start time into its length and ends a cue whose start
  // time lies past its end. The playback may therefore be gone afterwards.
  Advance(0);
  if (!playback) return;
  playback->voice.emplace(*cue, playback->position, playback->loop, Gain());
  playback->voice->SetPaused(paused);
}

void AudioSource::Stop() {
  // A paused source does not advance, so a fade would never finish there; it stops at once
  // instead.
  if (!playback || paused || fadeOutMs <= 0) return End(Status::Stopped);
  // The fade starts from the present level: at 0.5, a fade-out of 1000 ms is over in half a
  // second.
  playback->fadeRate = -1000.0f / fadeOutMs;
}

void AudioSource::SetPaused(bool value) {
  paused = value;
  if (playback) playback->voice->SetPaused(paused);
}

bool AudioSource::IsPaused() const { return paused; }

AudioSource::Status AudioSource::GetStatus() const { return status; }

const std::string& AudioSource::CueName() const { return cueName; }

int AudioSource::PositionMs() const { return playback ? static_cast<int>(playback->position * 1000) : 0; }

float AudioSource::Gain() const {
  if (!playback) return 0;
  float gain = playback->fade * Audio::CategoryVolume(playback->cue.category);
  for (const auto& [name, volumeAtOne] : playback->cue.controls) {
    if (const auto control = controls.find(name); control != controls.end()) {
      // A cue with volume 0.25 at control 1 plays at 0.625 when the control is at 0.5. Controls
      // that were never set leave the gain alone.
      gain *= std::lerp(1.0f, volumeAtOne, control->second);
    }
  }
  return gain;
}

void AudioSource::SetControl(const std::string& name, float value) { controls[name] = std::clamp(value, 0.0f, 1.0f); }

void AudioSource::AddStatusCallback(Status awaited, Action<> action) {
  callbacks[awaited].push_back(std::move(action));
}

void AudioSource::ClearStatusCallbacks() { callbacks.clear(); }

void AudioSource::OnFrame() {
  // The frame in which a cue starts covers time that passed before it did.
  if (status == Status::Preparing) {
    status = Status::Playing;
  } else if (playback && !paused) {
    Advance(Time::UnscaledDelta());
  }
  if (playback) playback->voice->SetGain(Gain());
  // The actions are taken out of the map before they run, so they can add or clear callbacks
  // freely. One added for the same status waits for a later frame.
  if (const auto due = callbacks.extract(status)) {
    for (const Action<>& action : due.mapped()) Guarded("Sound status callback", action);
  }
}

void AudioSource::OnDisable() { End(Status::Stopped); }

void AudioSource::Advance(float seconds) {
  playback->position += seconds;
  playback->fade = std::min(playback->fade + playback->fadeRate * seconds, 1.0f);
  // At 2.5 seconds a looping cue of 2 seconds is at 0.5, so it never reaches the end test below.
  if (playback->loop) playback->position = std::fmod(playback->position, playback->cue.Seconds());
  // Tested before the end of the cue, so a fade-out that finishes in the same step counts as
  // Stopped, not PlayEnd.
  if (playback->fadeRate < 0 && playback->fade <= 0) {
    End(Status::Stopped);
  } else if (playback->position >= playback->cue.Seconds()) {
    End(Status::PlayEnd);
  }
}

void AudioSource::End(Status endStatus) {
  playback.reset();
  status = endStatus;
}

}  // namespace engine
