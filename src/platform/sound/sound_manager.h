#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "core/events/cb_event.h"
#include "core/singleton/singleton_mono.h"
#include "core/sound/cues.h"
#include "engine/io/folders.h"

namespace engine {
class AudioSource;
}

namespace vorda {

class BGMConfig;

/// All of the game's sound: one source each for music, voice, battle, interface and anything else, and a pool for the
/// ambience of stories. A cue that its sheet lacks plays nothing.
class SoundManager : public SingletonMono<SoundManager> {
 public:
  /// The music that is playing is restarted only when a start time is given. Times are in milliseconds.
  void PlayMusic(int cue, int startTime = 0, int fadeIn = 0);
  /// Raises `std::invalid_argument` for a name that is not in `BGM`.
  void PlayMusic(const std::string& cueName, int startTime = 0, int fadeIn = 0);
  void StopMusic();
  void PasuseMusic();
  void ResumeMusic();
  void PlayerDistanceEvent(float distance);
  /// -1 for none.
  int CurrentBGM() const { return _CurrentBGM; }

  /// Plays a voice line and gives its length in seconds; 0 when nothing was played. The line stops when a panel named
  /// like the class of `owner` closes. Unless forced, the line that was played last is not played again.
  float Recite(const std::string& cueSheet, const std::string& line, Handle<engine::Object> owner, bool force);
  float Recite(int cardSeriesId, const std::string& line, Handle<engine::Object> owner);
  float Recite(int dialogId, Handle<engine::Object> owner);
  void StopVoice();

  void PlayUISFX(const std::string& cueName);
  void PlayUISFX(int cue);
  void PlayBattleSFX(const std::string& cueName);
  /// With a duration in seconds, the sound is cut off after it. `onEnd` runs when the sound is over, unless another has
  /// taken its place.
  void PlaySFX(const std::string& cueSheet, const std::string& cueName, float duration = 0, Action<> onEnd = nullptr);
  void StopSFX(const std::string& cueName);

  /// Dropped when every source of the pool is busy. Fades are in seconds.
  void PlayAmbience(const std::string& cueSheet, const std::string& cueName, float fadeIn, bool loop);
  void StopAmbience(const std::string& cueName, float fadeOut);
  void StopAllAmbience(float fadeOut);

  void SetSFXVolume(float volume);
  void SetMusicVolume(float volume);
  void SetVoiceVolume(float volume);
  void SetMixing(bool enable);

  /// Handlers of "OPEN_PANEL_EVENT" (and, where a script registers it, "CLOSE_PANEL_EVENT"), "click_button" and
  /// "CLOSE_PANEL_EVENT": the music of the screen on top, the click of a button, and the end of a closed screen's
  /// voice line and of the story's ambience. None of them acts before the login.
  void ChangeBgmByPanel(const CBEvent& e);
  void ButtonSfx(const CBEvent& e);
  void StopAll(const CBEvent& e);

  /// The sheet of one card's battle sounds.
  void LoadCueSheetAsync(const std::string& cardName);
  void UnloadCueSheet(const std::string& cardName);

  int StorySFXCountMax = 10;
  std::string cueSheetMusic = "BGM";
  std::string cueSheetVoice = "Voice";
  std::string cueSheetBattle = "Battle";
  std::string cueSheetUI = "UI";
  std::string cueSheetAmbience = "Story";
  std::string cueSheetSkill = "Skill";
  std::string cueSheetBuff = "Buff";
  std::string cueSheetNpc = "Npc";
  /// Where the package holds a cue sheet: {0} is the packaged data folder, {1} the sheet's name in lower case.
  static inline std::string acbPath = std::string("{0}/") + engine::Folders::kBundleFolder + "/sound/{1}.cues";

 private:
  using Source = Handle<engine::AudioSource>;

  void OnAwake() override;
  void OnFirstFrame() override;
  void OnPause(bool isPaused);
  void OnFocus(bool hasFocus);

  Source AddSource(const std::string& cueSheet);
  Routine PlayFirstMusic();
  Routine PlayTimedSound(std::string cueSheet, std::string cueName, float duration, Action<> onEnd);
  /// A source of the pool to reuse: none when every one is busy.
  Source FreeAmbienceSource() const;
  void ChangeBgmOnClose(const std::string& panelName);

  Source _AtomSourceMusic;
  Source _AtomSourceVoice;
  Source _AtomSourceBattleSFX;
  Source _AtomSourceUISFX;
  Source _AtomSourceCustomSFX;
  /// The ambience pool: each source and the cue that it was last asked for.
  tsl::ordered_map<Source, std::string> _AtomSourceStorySFXDic;

  int _CurrentBGM = -1;
  /// The music row of the panel that won the last choice after a close; none once other music has been played.
  const BGMConfig* _CurrentConfig = nullptr;
  /// Whoever asked for the voice line now playing, kept until the next line.
  Handle<engine::Object> _VoiceOwner;
  /// Its class, which a panel's close is matched against: the panel may be gone by the time its close is heard.
  std::string voiceOwnerClass;
};

}  // namespace vorda
