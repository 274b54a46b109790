/*
 * Asks the sound manager, the volume channels and the movie manager for sounds and movies, lets
 * engine time pass, and reads the outcome from the audio sources, the category volumes and the
 * actions that ran. The fixture takes the shared SoundManager and gives it its first frames; a
 * test then names a cue, steps frames or seconds, and looks for a source that holds that cue and
 * is playing. Other tests go in by name, through Lua globals or reflected fields, since scripts
 * depend on those names, index bases and value types. The movie tests build their own object with
 * a player, a watcher and a manager on it.
 */
#include <gmock/gmock.h>

#include "core/text/format.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "engine/object/enum_names.h"
#include "engine/object/reflection.h"
#include "engine/render/window.h"
#include "platform/sound/audio_manager.h"
#include "platform/sound/movie_mgr.h"
#include "platform/sound/sound_manager.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/warnings.h"

namespace vorda {
namespace {

using engine::AudioSource;
using test::StepFrames;
using test::StepSeconds;

// Every test here begins with the home music Honjin running: SoundStart shows that the manager's
// first two frames bring it up. A test that measures positions or counts sources therefore starts
// from that state, not from silence.
class Sound : public testing::Test {
 public:
  Sound() {
    test::StartBundles();
    sound = SoundManager::Instance();
    StepFrames(2);
  }

  // Asks the game object anew on each call, so sources that the manager adds during a test are
  // counted too. The order is that of the components, and
  // AnInterfaceSoundIsPlayedFromTheInterfaceSheet relies on it when it takes index 3.
  std::vector<Handle<AudioSource>> Sources() const { return sound->GetGameObject()->GetComponents<AudioSource>(); }

  // Needs both the cue name and the Playing status, because a stopped source may still hold the
  // name of its last cue. Music that lost focus must still count as Playing, as
  // MusicRestartsOnlyFromAGivenTimeAndPausesOutOfFocus reads its halted position through here.
  // Null means that no source matches, so a test dereferences the result only where the cue has to
  // be heard.
  Handle<AudioSource> Playing(const std::string& cueName) const {
    for (const auto source : Sources()) {
      if (source->CueName() == cueName && source->GetStatus() == AudioSource::Status::Playing) return source;
    }
    return nullptr;
  }

  Handle<SoundManager> sound;
};

// Uses no fixture, because the request for Login has to come before any frame has passed. Two
// frames later the current music must be Honjin, not the earlier choice.
TEST(SoundStart, TheHomeMusicPlaysOnceTheCueFilesAreReadyWhateverWasChosenBefore) {
  const Handle<SoundManager> sound = SoundManager::Instance();
  sound->PlayMusic(BGM::Login, 0, 0);
  StepFrames(2);
  EXPECT_EQ(sound->CurrentBGM(), BGM::Honjin);
}

// Each enum has the name of its sheet, and each enumerator's value is the cue's id. Both id and
// name have to agree: a sheet with the right names in another order would play the wrong cue for
// code that asks by enumerator.
TEST_F(Sound, TheSampleSheetsHaveEveryCueThatCodeNames) {
  for (const char* sheet : {"BGM", "UI", "Story"}) {
    for (const auto& [name, id] : engine::GetEnum(sheet).enumerators) {
      const engine::Cue* cue = engine::Audio::FindCueSheet(sheet)->Find(static_cast<int>(id));
      EXPECT_TRUE(cue && cue->name == name) << name;
    }
  }
}

// The path is a format with two places, the packaged folder first and then the sheet's name in
// lower case.
TEST_F(Sound, TheCueSheetsPathNamesThePackagedSheets) {
  for (const char* sheet : {"bgm", "ui", "story"}) {
    EXPECT_TRUE(engine::File::Exists(Format(SoundManager::acbPath, engine::Folders::Packaged(), sheet))) << sheet;
  }
}

// Asking for the running music without a time leaves it where it is, near 1000 ms after one
// second. With 5000 it jumps there, and a second out of focus must not carry it on to 6000. The
// tolerance of 60 ms leaves room for the two frames stepped in between.
TEST_F(Sound, MusicRestartsOnlyFromAGivenTimeAndPausesOutOfFocus) {
  StepSeconds(1);
  sound->PlayMusic("Honjin");
  EXPECT_NEAR(Playing("Honjin")->PositionMs(), 1000, 60);
  sound->PlayMusic(BGM::Honjin, 5000);
  StepFrames(2);
  engine::Window::OnFocus()(false);
  StepSeconds(1);
  EXPECT_NEAR(Playing("Honjin")->PositionMs(), 5000, 60);
  // An unknown name throws and leaves the current music as it was.
  EXPECT_THROW(sound->PlayMusic("Polka"), std::invalid_argument);
  EXPECT_EQ(sound->CurrentBGM(), BGM::Honjin);
}

// Recite returns a positive number for a line that it plays and 0 for one that it does not. Force
// overrides only the check for a repeat: an unknown cue, an unknown heroine or a dialog row that
// does not exist still gives 0.
TEST_F(Sound, AVoiceLineRepeatsOnlyWhenForced) {
  EXPECT_GT(sound->Recite("akari", CRI_VOICE_CUE::PVE_WIN, nullptr, false), 0);
  EXPECT_EQ(sound->Recite("akari", CRI_VOICE_CUE::PVE_WIN, nullptr, false), 0);
  EXPECT_GT(sound->Recite("akari", CRI_VOICE_CUE::PVE_WIN, nullptr, true), 0);
  EXPECT_EQ(sound->Recite("akari", "999", nullptr, true), 0);
  EXPECT_EQ(sound->Recite("nobody", CRI_VOICE_CUE::PVE_WIN, nullptr, true), 0);
  EXPECT_GT(sound->Recite(1001, nullptr), 0) << "a row of the dialog table";
  EXPECT_EQ(sound->Recite(77, nullptr), 0);
}

TEST(SoundMembers, ScriptsFindWhoeverAskedForTheVoiceLine) {
  EXPECT_TRUE(engine::ClassOf<SoundManager>().FindField("_VoiceOwner"));
}

// ElementsAre with one matcher allows exactly one warning, so the load has to complain about the
// battle sheet and about nothing else.
TEST_F(Sound, AHeroineWithoutBattleLinesIsSilentInBattleAndHerSheetIsAskedFor) {
  test::WarningLog warnings;
  sound->LoadCueSheetAsync("nobody");
  EXPECT_THAT(warnings.messages, testing::ElementsAre(testing::HasSubstr("Battlenobody")));
  // Emptied so that the next check covers Recite alone, which must return 0 for the absent sheet
  // without a second warning.
  warnings.messages.clear();
  EXPECT_EQ(sound->Recite("Battlenobody", CRI_VOICE_CUE::DISPLAY_SP, nullptr, true), 0);
  EXPECT_THAT(warnings.messages, testing::IsEmpty());
  sound->UnloadCueSheet("nobody");
}

// When its time is up a timed sound stops the battle source, whatever it plays then, and tells of its end.
TEST_F(Sound, ATimedSoundStopsTheBattleSoundsWhenItsTimeIsUp) {
  std::string ended;
  sound->PlaySFX("BGM", "Login", 0.5f, [&] { ended += "first "; });
  StepSeconds(0.6);
  EXPECT_FALSE(Playing("Login"));
  EXPECT_EQ(ended, "first ");
  sound->PlaySFX("BGM", "Login", 0.3f, [&] { ended += "replaced "; });
  // Now heal plays while the timer of 0.3 s set for Login runs on. At 0.1 s heal is heard; at 0.4
  // s the time is up, heal has been stopped and the action has run once.
  sound->PlayBattleSFX("heal");
  StepSeconds(0.1);
  EXPECT_TRUE(Playing("heal"));
  StepSeconds(0.3);
  EXPECT_FALSE(Playing("heal"));
  EXPECT_EQ(ended, "first replaced ");
}

TEST_F(Sound, AnInterfaceSoundIsPlayedFromTheInterfaceSheet) {
  // The fourth source is the interface's: a script may have pointed it at another sheet.
  const Handle<AudioSource> ui = Sources().at(3);
  // Covers both overloads, by name and by enumerator. The plus sign turns each lambda into a plain
  // function pointer, which gives the two one common type for the list.
  for (const auto play :
       {+[](SoundManager& s) { s.PlayUISFX("ui_click"); }, +[](SoundManager& s) { s.PlayUISFX(UI::ui_click); }}) {
    // Set again in each round; otherwise the second overload would pass on the sheet that the
    // first one had put right.
    ui->cueSheet = "BGM";
    play(*sound);
    EXPECT_EQ(ui->cueSheet, "UI");
    StepFrames(1);
    EXPECT_TRUE(Playing("ui_click"));
  }
}

// Twelve looping cues are asked for and eleven sources are added, so the twelfth, sto_wolf, is
// dropped.
TEST_F(Sound, TheAmbiencePoolGrowsToElevenThenReusesOrDrops) {
  const size_t fixedSources = Sources().size();
  for (const char* cue :
       {"wind1", "wind3", "wind4", "wind5", "wind6", "rain2", "rain3", "rain4", "fire", "night", "frog", "wolf"}) {
    sound->PlayAmbience("Story", std::string("sto_") + cue, 0, true);
  }
  StepFrames(2);
  EXPECT_EQ(Sources().size(), fixedSources + 11);
  EXPECT_FALSE(Playing("sto_wolf"));

  // Stopping sto_fire makes room, and sto_wolf can now play. The cue sto_frog is already running,
  // so the request without a loop does not replace it and its source still loops.
  sound->StopAmbience("sto_fire", 0);
  sound->PlayAmbience("Story", "sto_wolf", 0, false);
  sound->PlayAmbience("Story", "sto_frog", 0, false);
  StepFrames(2);
  EXPECT_TRUE(Playing("sto_wolf"));
  EXPECT_TRUE(Playing("sto_frog")->loop);
}

TEST_F(Sound, VolumesAreStoredAndHeardAtOnce) {
  engine::Preferences::SetFloat("soundEffectValue", 0.8f);
  const auto audio = AudioManager::Instance();
  EXPECT_EQ(engine::Audio::CategoryVolume("Music"), 0.6f);
  // A value of 0 does not silence the channel: the stored 0.8 comes back and is applied to the
  // Ambience category.
  EXPECT_EQ(audio->SetValue(AudioType::SoundEffect, 0), 0.8f);
  EXPECT_EQ(engine::Audio::CategoryVolume("Ambience"), 0.8f);

  // Closing a channel mutes its category but keeps the value to show, here 1. Setting a value
  // opens the channel again and stores 0.3.
  EXPECT_TRUE(audio->ChangeClose(AudioType::CVoice));
  EXPECT_EQ(engine::Audio::CategoryVolume("Voice"), 0);
  EXPECT_EQ(audio->GetShowValue(AudioType::CVoice), 1);
  audio->SetValue(AudioType::CVoice, 0.3f);
  EXPECT_FALSE(audio->GetClose(AudioType::CVoice));
  EXPECT_EQ(engine::Preferences::GetFloat("cVoiveValue"), 0.3f);
}

// Scripts index the channels from 0: music, then effects, then voice. The key names are also those
// under which the settings are stored, so changing one would lose what a player has saved.
TEST_F(Sound, ScriptsReadTheVolumeChannels) {
  VordaLua::Globals().Set("audio", AudioManager::Instance());
  const auto read = VordaLua::DoString(
      "local music = audio.ctrls[0] return music.closeKey, music.valueKey, music.defaultValue, "
      "audio.ctrls[2].valueKey");
  EXPECT_EQ(read.at(0).As<std::string>(), "closeBgMusic");
  EXPECT_EQ(read.at(1).As<std::string>(), "bgMusicValue");
  EXPECT_FLOAT_EQ(read.at(2).As<float>().value(), 0.6f);
  EXPECT_EQ(read.at(3).As<std::string>(), "cVoiveValue");
  // A channel answers for itself, as the manager does for it.
  const auto heard =
      VordaLua::DoString("local effects = audio.ctrls[1] return effects:SetValue(0.4), effects:GetClose()");
  EXPECT_FLOAT_EQ(heard.at(0).As<float>().value(), 0.4f);
  EXPECT_FALSE(heard.at(1).As<bool>().value());
  EXPECT_EQ(engine::Audio::CategoryVolume("Ambience"), 0.4f);
}

TEST_F(Sound, ScreensChooseTheMusicAndButtonsTheirClicksOnceLoggedIn) {
  const auto event = [](std::string id, std::string body) {
    CBEvent e;
    e.ID = std::move(id);
    e.Body = std::move(body);
    return e;
  };
  StepSeconds(0.5);
  sound->ChangeBgmByPanel(event("OPEN_PANEL_EVENT", "LotteryPanel"));
  sound->ButtonSfx(event("click_button", "LotteryPanel.btnClose"));
  StepFrames(2);
  EXPECT_FALSE(Playing("Gacha"));
  EXPECT_FALSE(Playing("ui_close"));

  // The same two events passed without effect before the login; only this switch makes them count.
  PlayerResources::Instance()->SetHasLogin(true);
  sound->ChangeBgmByPanel(event("OPEN_PANEL_EVENT", "LotteryPanel"));
  sound->ButtonSfx(event("click_button", "LotteryPanel.btnClose"));
  StepFrames(2);
  EXPECT_TRUE(Playing("Gacha"));
  EXPECT_TRUE(Playing("ui_close"));
  sound->ButtonSfx(event("click_button", "LotteryPanel.btnDraw"));
  StepFrames(2);
  EXPECT_TRUE(Playing("ui_click"));

  // The voice line of a screen ends with it, and so does the story's ambience.
  sound->Recite("akari", CRI_VOICE_CUE::PVE_WIN, sound, true);
  sound->PlayAmbience("Story", "sto_wind1", 0, true);
  StepFrames(2);
  // The manager itself was given as the owner of the voice line, and the closing event names
  // SoundManager, so the two match.
  sound->StopAll(event("CLOSE_PANEL_EVENT", "SoundManager"));
  StepFrames(2);
  EXPECT_FALSE(Playing("sto_wind1"));
  EXPECT_FALSE(Playing(CRI_VOICE_CUE::PVE_WIN));
}

TEST_F(Sound, ScriptsReadTheSourcesAndWhatMusicPlays) {
  VordaLua::Globals().Set("sound", sound);
  const auto state = [] {
    const auto read = VordaLua::DoString(
        "return sound._CurrentBGM, sound._AtomSourceMusic:CueName(), sound._AtomSourceVoice == nil,"
        " sound._AtomSourceUISFX == sound._AtomSourceBattleSFX, sound._AtomSourceCustomSFX == nil");
    return std::tuple(read.at(0).As<int>().value(), read.at(1).As<std::string>().value(), read.at(2).As<bool>().value(),
                      read.at(3).As<bool>().value(), read.at(4).As<bool>().value());
  };
  // The values follow the order of the Lua return: the music's id and cue, then that the voice
  // source exists, that interface and battle sounds have separate sources, and that the custom
  // source exists. Once the music stops, the id reads -1.
  EXPECT_EQ(state(), std::tuple(static_cast<int>(BGM::Honjin), "Honjin", false, false, false));
  sound->StopMusic();
  EXPECT_EQ(std::get<0>(state()), -1);
}

TEST_F(Sound, ScriptsReadTheAmbiencePoolAsEachSourceAndItsCue) {
  sound->PlayAmbience("Story", "sto_wind1", 0, true);
  sound->PlayAmbience("Story", "sto_fire", 0, true);
  VordaLua::Globals().Set("sound", sound);
  // Lua's pairs gives no fixed order, so the lines are sorted before they are joined.
  const auto cues = VordaLua::DoString(R"(
    local cues = {}
    for source, cue in pairs(sound._AtomSourceStorySFXDic) do cues[#cues + 1] = source:CueName() .. "=" .. cue end
    table.sort(cues)
    return table.concat(cues, " "))");
  EXPECT_EQ(cues.at(0).As<std::string>(), "sto_fire=sto_fire sto_wind1=sto_wind1");
}

// Scripts reach the manager's player and watcher, and the watcher's player, as fields.
TEST(Movies, TheManagerAndItsWatcherKeepTheirPlayerAndWatcherAsFields) {
  const auto object = GameObject::Create("MovieMgr");
  const auto player = object->AddComponent<engine::MoviePlayer>();
  const auto controller = object->AddComponent<MovieController>();
  const auto manager = object->AddComponent<MovieMgr>();
  // Gives the address of a reflected field inside its owner, or null when no field has that name.
  // The casts below are unchecked, and _Controller has a different type in each class: a
  // MovieController in the manager, a MoviePlayer in the watcher.
  const auto field = [](auto& owner, const char* name) -> const void* {
    const engine::Class::Member* member = engine::ClassOf<std::remove_reference_t<decltype(owner)>>().FindField(name);
    return member ? member->field->AddressIn(&owner) : nullptr;
  };
  const auto* managerPlayer = static_cast<const Handle<engine::MoviePlayer>*>(field(*manager, "player"));
  const auto* managerController = static_cast<const Handle<MovieController>*>(field(*manager, "_Controller"));
  const auto* watched = static_cast<const Handle<engine::MoviePlayer>*>(field(*controller, "_Controller"));
  ASSERT_TRUE(managerPlayer && managerController && watched);
  EXPECT_EQ(*managerPlayer, player);
  EXPECT_EQ(*managerController, controller);
  EXPECT_EQ(*watched, player);
  engine::Destroy(object);
}

// A movie that cannot be played never ends: its finish action does not run, but one watching for the error does.
TEST(Movies, OnlyTheLatestActionsRunAndAMissingMovieNeverFinishes) {
  const auto object = GameObject::Create("MovieMgr");
  object->AddComponent<engine::MoviePlayer>();
  object->AddComponent<MovieController>();
  object->AddComponent<MovieMgr>();
  std::string finished;
  test::ExpectError("gone");
  MovieMgr::Instance()->Play("gone", nullptr, [&] { finished += "first "; });
  const auto controller = object->GetComponent<MovieController>();
  // The second Play and the second AddEvent take the place of this first pair before any frame
  // passes, so one action alone is left to run.
  controller->AddEvent(engine::MoviePlayer::Status::Error, [&] { finished += "first failed "; });
  MovieMgr::Instance()->Play("gone", nullptr, [&] { finished += "second "; });
  controller->AddEvent(engine::MoviePlayer::Status::Error, [&] { finished += "second failed "; });
  StepFrames(5);
  EXPECT_EQ(finished, "second failed ");
}

}  // namespace
}  // namespace vorda
