#include "ui/scenes/switch_scene_helper.h"

#include <gmock/gmock.h>

#include "engine/object/global.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "ui/displays/ports.h"

namespace vorda {
namespace {

using testing::ElementsAre;

class SceneSwitch : public testing::Test {
 protected:
  Action<> Note(std::string what) {
    return [this, what] { heard.push_back(what); };
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  std::vector<std::string> heard;
};

TEST_F(SceneSwitch, ASwitchWaitsForItsDestinationThenOpensItsWindowAndEnds) {
  test::LogInAs(test::SampleSnapshot("veteran"));
  ui->OpenWindow("SampleLetterPanel");
  SwitchSceneHelper::Open("", Note("load"), Note("follow-up"), true, Note("done"));
  EXPECT_THAT(heard, ElementsAre("load"));
  EXPECT_FALSE(ui->GetPanel("SampleLetterPanel"));
  test::StepSeconds(1);
  EXPECT_FALSE(SwitchSceneHelper::IsDisposed());

  // The destination names its window and lets the switch go on; a second load step is not asked for again.
  SwitchSceneHelper::Open("SampleShelfPanel", nullptr, nullptr, false, nullptr);
  test::StepFrames(2);
  EXPECT_TRUE(ui->GetPanel("SampleShelfPanel"));
  EXPECT_THAT(heard, ElementsAre("load"));
  test::StepSeconds(0.3);
  EXPECT_THAT(heard, ElementsAre("load", "follow-up"));
  test::StepSeconds(0.3);
  EXPECT_THAT(heard, ElementsAre("load", "follow-up", "done"));
  EXPECT_TRUE(SwitchSceneHelper::IsDisposed());
}

TEST_F(SceneSwitch, ALoadAskedForAfterTheWindowOpenedBeginsASwitchOfItsOwnWhenThisOneEnds) {
  test::LogInAs(test::SampleSnapshot("veteran"));
  SwitchSceneHelper::Open("SampleShelfPanel", Note("load"), Note("follow-up"), false, Note("done"));
  test::StepFrames(2);
  ASSERT_TRUE(ui->GetPanel("SampleShelfPanel"));

  // A door tapped as the first window opens asks for the next place, whose window its arrival names.
  SwitchSceneHelper::Open("", Note("next load"), Note("next follow-up"), true, Note("next done"));
  test::StepSeconds(0.6);
  EXPECT_THAT(heard, ElementsAre("load", "follow-up", "done", "next load"));
  EXPECT_FALSE(SwitchSceneHelper::IsDisposed());
  SwitchSceneHelper::Open("SampleLetterPanel", nullptr, nullptr, false, nullptr);
  test::StepSeconds(0.6);
  EXPECT_TRUE(ui->GetPanel("SampleLetterPanel"));
  EXPECT_THAT(heard, ElementsAre("load", "follow-up", "done", "next load", "next follow-up", "next done"));
  EXPECT_TRUE(SwitchSceneHelper::IsDisposed());
}

TEST_F(SceneSwitch, AWindowAskedForAfterTheWindowOpenedOpensAtOnce) {
  test::LogInAs(test::SampleSnapshot("veteran"));
  SwitchSceneHelper::Open("SampleShelfPanel", Note("load"), Note("follow-up"), false, Note("done"));
  test::StepFrames(2);
  ASSERT_TRUE(ui->GetPanel("SampleShelfPanel"));

  // Its place is shown already, so the window has nothing to wait for, and the switch's end would forget it.
  SwitchSceneHelper::Open("SampleLetterPanel", nullptr, nullptr, false, nullptr);
  EXPECT_TRUE(ui->GetPanel("SampleLetterPanel"));
  test::StepSeconds(0.6);
  EXPECT_TRUE(ui->GetPanel("SampleLetterPanel"));
  EXPECT_THAT(heard, ElementsAre("load", "follow-up", "done"));
  EXPECT_TRUE(SwitchSceneHelper::IsDisposed());
}

TEST_F(SceneSwitch, AWayHomeThatIsClosedGivesTheSwitchUp) {
  ui->OpenWindow("SampleLetterPanel");
  SwitchSceneHelper::Open("HonJinPanel", Note("load"), nullptr, true, Note("done"));
  EXPECT_TRUE(SwitchSceneHelper::IsDisposed());
  EXPECT_THAT(heard, ElementsAre("done"));
  EXPECT_TRUE(ui->GetPanel("SampleLetterPanel"));

  // The next switch is not swallowed.
  SwitchSceneHelper::Open("SampleShelfPanel", nullptr, nullptr, false, nullptr);
  test::StepFrames(2);
  EXPECT_TRUE(ui->GetPanel("SampleShelfPanel"));
}

// A home base on its way into a place refuses the way back, and lets the waiting switch go on once it gets there.
TEST_F(SceneSwitch, AWayHomeRefusedDuringAnEntryWaitsForTheEntry) {
  ScreenPorts& ports = engine::Global<ScreenPorts>();
  ports.backToHome = [] { return false; };
  ports.isHomeEntering = [] { return true; };
  ui->OpenWindow("SampleLetterPanel");
  SwitchSceneHelper::Open("HonJinPanel", Note("load"), Note("follow-up"), true, Note("done"));
  EXPECT_THAT(heard, ElementsAre("load"));
  EXPECT_FALSE(ui->GetPanel("SampleLetterPanel"));
  test::StepSeconds(1);
  EXPECT_FALSE(SwitchSceneHelper::IsDisposed());

  SwitchSceneHelper::SetWaitFlag(false);
  test::StepSeconds(0.6);
  EXPECT_THAT(heard, ElementsAre("load", "follow-up", "done"));
  EXPECT_TRUE(SwitchSceneHelper::IsDisposed());
}

// A switch that does not wait goes on past a refused way home, as any other does.
TEST_F(SceneSwitch, AWayHomeRefusedToASwitchThatDoesNotWaitStillEnds) {
  ui->OpenWindow("SampleLetterPanel");
  SwitchSceneHelper::Open("HonJinPanel", Note("load"), Note("follow-up"), false, Note("done"));
  EXPECT_FALSE(ui->GetPanel("SampleLetterPanel"));
  test::StepSeconds(0.6);
  EXPECT_THAT(heard, ElementsAre("load", "follow-up", "done"));
  EXPECT_TRUE(SwitchSceneHelper::IsDisposed());
}

}  // namespace
}  // namespace vorda
