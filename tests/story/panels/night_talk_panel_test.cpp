/*
 * Plays a night talk followed by an ordinary line and steps time to see how the talk moves on, by
 * tap, by auto play, by a script or by being closed early. A talk runs from a fade through its
 * typed lines to a closing fade, after which the panel is gone. Reaching the line "After." shows
 * that the story went on.
 */
#include "story/panels/night_talk_panel.h"

#include "script/vorda_lua.h"
#include "story/story_fixture.h"

namespace vorda {
namespace {

class NightTalk : public StoryRunner {
 protected:
  static Handle<NightTalkPanel> Screen() { return CBGameUIManager::Instance()->GetPanel<NightTalkPanel>(); }
  // Screen() is tested first because the handle is empty once the panel has closed. False
  // therefore means either that a line is still being typed or that there is no panel.
  static bool LineDone() { return Screen() && Screen()->_uiEffect->GetGameObject()->IsActiveSelf(); }
  static void TapMask() { test::TapOn(Screen()->_maskImage->GetRectTransform()); }

  void PlayNightTalk(std::string_view fields) {
    Play(fmt::format("<NightTalkMeta>{}</NightTalkMeta>", fields) + Talk("Akari", "After."));
  }
};

TEST_F(NightTalk, EachLineWaitsForATapOnceItIsTypedAndTheLastTapClosesIt) {
  PlayNightTalk(
      "<talk><System.String>One.</System.String><System.String>Two\\nlines.</System.String></talk>"
      "<fadeTime>0.5</fadeTime><outTime>1</outTime><fadeOutTime>0.5</fadeOutTime>");
  // 0.3 s lies within the fadeTime of 0.5 s, so the panel is open but its label is still hidden.
  test::StepSeconds(0.3);
  EXPECT_TRUE(Screen());
  EXPECT_FALSE(Screen()->_label->GetGameObject()->IsActiveSelf()) << "the black comes first";
  test::StepSeconds(1);
  ASSERT_TRUE(LineDone());
  EXPECT_EQ(Screen()->_label->GetText(), "One.");
  test::StepSeconds(3);
  EXPECT_TRUE(LineDone()) << "without auto play the line waits";
  TapMask();
  test::StepFrames();
  EXPECT_FALSE(LineDone());
  // The label already holds the whole second line while it is being typed, so its text cannot tell
  // whether typing is done; LineDone can.
  TapMask();
  EXPECT_EQ(Screen()->_label->GetText(), "Two\nlines.") << "a tap while it types does nothing";
  test::StepSeconds(1.5);
  TapMask();
  test::StepSeconds(1);
  EXPECT_FALSE(Screen());
  EXPECT_THAT(Line(), testing::HasSubstr("After."));
}

TEST_F(NightTalk, InAutoPlayATapGoesOnAtOnceAndTheAdvanceThatWasDueDoesNotCutTheNextLineShort) {
  CStoryModel::Instance()->IsAuto = true;
  PlayNightTalk(
      "<talk><System.String>One.</System.String><System.String>A second, longer line.</System.String></talk>"
      "<fadeTime>0.2</fadeTime><outTime>1</outTime><fadeOutTime>0.2</fadeOutTime><backImage>backdrops/night</"
      "backImage>");
  test::StepSeconds(1);
  ASSERT_TRUE(LineDone());
  // The tap comes at 1.5 s and the check at 2.1 s, which leaves time for the first line's own
  // advance to fall due. If that advance still ran, it would step past the second and last line
  // and start to end the talk.
  test::StepSeconds(0.5);
  TapMask();
  test::StepSeconds(0.6);
  ASSERT_TRUE(Screen());
  EXPECT_TRUE(Screen()->_label->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(Screen()->_label->GetText(), "A second, longer line.");
  EXPECT_TRUE(Screen()->_backImage->GetGameObject()->IsActiveSelf()) << "the picture variant, between white flashes";
}

// A script that moves the line shown outside the lines ends the talk at the next tap, and the story goes on.
TEST_F(NightTalk, ALineIndexThatAScriptSetsOutsideTheLinesEndsTheTalk) {
  // Two lines make 0 and 1 the valid indexes. The cases are one below them, the first one past the
  // end and one far beyond it.
  for (const char* index : {"-5", "2", "1000000000"}) {
    PlayNightTalk("<talk><System.String>One.</System.String><System.String>Two.</System.String></talk>");
    test::StepSeconds(1.5);
    ASSERT_TRUE(LineDone()) << index;
    VordaLua::DoString(
        fmt::format("vorda.CBGameUIManager.Instance():GetPanel('NightTalkPanel')._currentTalkIndex = {}", index));
    TapMask();
    test::StepSeconds(2);
    EXPECT_FALSE(Screen()) << index;
    EXPECT_THAT(Line(), testing::HasSubstr("After.")) << index;
  }
}

TEST_F(NightTalk, ClosingItEarlyLetsTheStoryGoOnOnce) {
  PlayNightTalk("<talk><System.String>One.</System.String></talk><fadeTime>2</fadeTime><fadeType>1</fadeType>");
  test::StepSeconds(0.5);
  CBGameUIManager::Instance()->CloseWindow("NightTalkPanel");
  // 3 s runs well past the 2 s fade that was cut off, so a second continuation left over from it
  // would have moved the story beyond "After." by now.
  test::StepSeconds(3);
  EXPECT_FALSE(Screen());
  EXPECT_THAT(Line(), testing::HasSubstr("After."));
  EXPECT_TRUE(ends.empty());
}

}  // namespace
}  // namespace vorda
