#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/bundle/archive.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/object/time.h"
#include "engine/scene/game_object.h"
#include "support/content.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace engine {
namespace {

using Status = AudioSource::Status;

class AudioSourceTest : public testing::Test {
 protected:
  void SetUp() override {
    test::PackContent({{"sound/Test.yaml", R"(
category: Music
cues:
  - {id: 3, name: second, voice: flute, tempo: 60, notes: "A4:0.5 -:0.5"}
  - {name: theme, loop: true, tempo: 60, notes: "C4+E4 G4", controls: {Distance: 0.2}})"},
                       {"sound/Test/more.yaml", "{category: UI, cues: [{name: again, like: second}]}"}});
    file = Folders::FindContent(CueSheet::FileName("Test"));
    ASSERT_TRUE(Audio::AddCueSheet("Test", file));
    source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->cueSheet = "Test";
  }

  /// Changes a byte of the cue's sound in the sheet's file.
  void DamageOnFile(std::string_view cue) const {
    Bytes content = File::ReadAllBytes(file);
    for (const ArchiveEntry& entry : Archive::ReadFile(file)) {
      if (entry.name == cue) content.at(entry.payloadPart.offset + 5) ^= 1;
    }
    File::WriteAllBytes(file, content);
  }

  std::string file;
  Handle<AudioSource> source;
};

TEST_F(AudioSourceTest, NotesAreSynthesisedAtTheirPitchAndLength) {
  const CueSheet& sheet = *Audio::FindCueSheet("Test");
  EXPECT_EQ(sheet.Find(4)->LengthMs(), 2000);
  const Cue& cue = *sheet.Find("again");
  EXPECT_EQ(cue.LengthMs(), 1000);

  const auto isNegative = [&](int sample) { return cue.Samples()[2 * sample + 1] >= 0x80; };
  int cycles = 0;
  for (int i = 1; i < cue.sampleRate / 2; ++i) cycles += isNegative(i - 1) && !isNegative(i);
  EXPECT_NEAR(cycles, 440 / 2, 2);
}

TEST_F(AudioSourceTest, PlaysFromItsStartTimeInRealTimeAndReportsTheEndOnce) {
  Time::SetScale(0);
  int ends = 0;
  source->AddStatusCallback(Status::PlayEnd, [&] { ++ends; });
  source->startTimeMs = 400;
  source->Play(3);
  Audio::RemoveCueSheet("Test");
  EXPECT_EQ(source->CueName(), "second");
  EXPECT_EQ(source->GetStatus(), Status::Preparing);

  test::StepSeconds(0.5);
  source->SetPaused(true);
  test::StepSeconds(1);
  EXPECT_EQ(source->GetStatus(), Status::Playing);
  source->SetPaused(false);
  test::StepSeconds(0.2);
  EXPECT_EQ(source->GetStatus(), Status::PlayEnd);
  EXPECT_EQ(ends, 1);
}

TEST_F(AudioSourceTest, FadesControlsAndCategoryMakeUpTheGain) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  Audio::OpenDevice();
  source->fadeInMs = source->fadeOutMs = 1000;
  source->Play("theme");
  test::StepSeconds(0.5);
  EXPECT_NEAR(source->Gain(), 0.5, 0.03);

  test::StepSeconds(4);
  Audio::SetCategoryVolume("Music", 0.5f);
  source->SetControl("Distance", 0.5f);
  EXPECT_FLOAT_EQ(source->Gain(), 0.3f);

  source->Stop();
  test::StepSeconds(0.5);
  EXPECT_NEAR(source->Gain(), 0.15, 0.01);
  test::StepSeconds(0.6);
  EXPECT_EQ(source->GetStatus(), Status::Stopped);
}

TEST_F(AudioSourceTest, MissingCuesAndDamagedSheetsPlayNothing) {
  source->Play("unknown");
  EXPECT_EQ(source->GetStatus(), Status::Error);

  Bytes content = File::ReadAllBytes(file);
  content.pop_back();
  File::WriteAllBytes(file, content);
  EXPECT_TRUE(Audio::AddCueSheet("Broken", file));
  EXPECT_FALSE(Audio::AddCueSheet("Absent", file + ".none"));
  EXPECT_FALSE(Audio::FindCueSheet("Absent"));

  test::ExpectError("damaged");
  const Handle<AudioSource> broken = GameObject::Create("Broken speaker")->AddComponent<AudioSource>();
  broken->cueSheet = "Broken";
  broken->Play("theme");
  EXPECT_EQ(broken->GetStatus(), Status::Error);
  EXPECT_FALSE(Audio::FindCueSheet("Broken"));
}

// A sheet is checked whole when it is first looked up, and a cue's sound is read from its file only when it is played:
// bytes that have changed since are told then, and only the cues of that sound play nothing.
TEST_F(AudioSourceTest, ASoundIsReadWhenFirstPlayedAndOneDamagedSinceIsTold) {
  ASSERT_TRUE(Audio::FindCueSheet("Test"));
  DamageOnFile("theme");

  test::ExpectError("damaged");
  source->Play("theme");
  EXPECT_EQ(source->GetStatus(), Status::Error);
  source->Play("again");
  EXPECT_EQ(source->GetStatus(), Status::Preparing);
  // A cue like another shares its recording, read once.
  const CueSheet& sheet = *Audio::FindCueSheet("Test");
  EXPECT_EQ(sheet.Find("again")->Samples().data(), sheet.Find("second")->Samples().data());
}

// A voice plays from a copy of its own, so a sound is let go of once it has not been started for ten seconds, and read
// from its file again at its next start: bytes that change in the file while it is kept go unnoticed until then.
TEST_F(AudioSourceTest, ASoundIsLetGoOfTenSecondsAfterItsLastStartAndReadAgain) {
  source->Play("theme");
  DamageOnFile("theme");
  test::StepSeconds(9);
  source->Play("theme");
  EXPECT_EQ(source->GetStatus(), Status::Preparing);

  test::StepSeconds(11);
  test::ExpectError("damaged");
  source->Play("theme");
  EXPECT_EQ(source->GetStatus(), Status::Error);
}

}  // namespace
}  // namespace engine
