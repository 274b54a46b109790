/*
 * Plays short story scripts with picture motions and checks what they leave on the story panel:
 * which of the four bars are on, how high a near motion sorts, and what scripts can read of the
 * steps. Clocks space the motions out, so that a test can change the screen or a portrait between
 * two of them.
 */
#include "story/actions/cg_actions.h"

#include "engine/object/reflection.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "script/vorda_lua.h"
#include "story/story_fixture.h"

namespace vorda {
namespace {

using testing::ElementsAre;

// Start and end have the same place and scale, so the picture stays put, and both moves last only
// 0.1 seconds.
std::string Motion() {
  return "<CGMotionMeta><list><MotionItem><source>scenery/sleeping_pass</source>"
         "<startPostion>0,0,0</startPostion><endPostion>0,0,0</endPostion><movePostionTime>0.1</movePostionTime>"
         "<startScale>1,1,1</startScale><endScale>1,1,1</endScale><scaleTime>0.1</scaleTime>"
         "</MotionItem></list></CGMotionMeta>";
}

class CGMotions : public StoryRunner {
 protected:
  // The screen's size outlasts a test, so it is set back for whatever runs next.
  ~CGMotions() override { engine::Screen::Resize(1334, 750); }

  /// Which of the top, bottom, left and right bars are on.
  static std::vector<bool> Bars() {
    const Handle<StoryPanel> panel = Panel();
    std::vector<bool> on;
    for (const auto bar : {panel->MaskImageTop, panel->MaskImageBottom, panel->MaskImageLeft, panel->MaskImageRight}) {
      on.push_back(bar->GetGameObject()->IsActiveSelf());
    }
    return on;
  }
};

TEST_F(CGMotions, TurnOnTheBarsThatTheScreensShapeAsksForAndLeaveTheOthersAsTheyWere) {
  engine::Screen::Resize(1334, 750);
  // The motions start about a second apart, and each resize falls between two of them. 1334 x 750
  // is about 1.78 to 1; 2160 x 1080 is 2 to 1 and turns on left and right; 1024 x 768 is 1.33 to 1
  // and turns on top and bottom, while left and right stay on.
  Play(Motion() + Clock(1, false) + Motion() + Clock(1, false) + Motion() + Clock(60, false));
  test::StepSeconds(0.1);
  EXPECT_THAT(Bars(), ElementsAre(false, false, false, false)) << "the picture's own shape";

  engine::Screen::Resize(2160, 1080);
  test::StepSeconds(1.5);
  EXPECT_THAT(Bars(), ElementsAre(false, false, true, true)) << "a wider screen";

  engine::Screen::Resize(1024, 768);
  test::StepSeconds(1.5);
  EXPECT_THAT(Bars(), ElementsAre(true, true, true, true)) << "a taller screen, after the wider one";
}

// A near motion draws two orders over the first portrait's body, also where that body is at order 0.
TEST_F(CGMotions, ANearMotionGoesTwoOrdersOverTheFirstPortraitsBodyAtWhateverOrder) {
  Play(R"(<ShowCharacterMeta><source>art/painting/akari</source><character>Akari</character><fadeTime>0</fadeTime>
          </ShowCharacterMeta>)" +
       Clock(1, false) + Motion() + Clock(60, false));
  test::StepSeconds(0.2);
  const Handle<Transform> portrait = Panel()->GetPaintingTrans("Akari");
  ASSERT_TRUE(portrait);
  // Set while the clock runs, before the motion starts. The 0 must be taken as a real order and
  // not as a missing body, which gives 0 + 2 = 2.
  portrait->Find("body")->GetComponent<engine::Renderer>()->sortingOrder = 0;
  test::StepSeconds(1.2);
  const Handle<StoryPanel> panel = Panel();
  EXPECT_TRUE(panel->HasNearCGMotion());
  EXPECT_EQ(panel->CGImage_Motion->GetGameObject()->GetComponent<engine::Canvas>()->SortingOrder(), 2);
}

TEST_F(CGMotions, ScriptsReadTheStepsOfAMotionAndWhatItsEndFades) {
  const Handle<CProcess> process =
      Play(Motion() + Clock(1, false) + "<UnCGMotionMeta><fadeTime>5</fadeTime></UnCGMotionMeta>" + Clock(60, false));
  test::StepSeconds(1.5);
  // Step 2 is the fade. It lasts 5 seconds, so it is still running when its fields are read.
  ASSERT_THAT(Started(process), testing::Contains(2));
  VordaLua::Globals().Set("motion", process->GetActionAt(0));
  VordaLua::Globals().Set("fade", process->GetActionAt(2));
  const auto read = VordaLua::DoString(
      "return #motion.m_MotionItemList, motion.m_MotionItemList[1].source, fade._targetCGImage == nil,"
      " fade._targetCGImage_1 == nil, fade._topMask == nil, fade._bottomMask == nil, fade._leftMask == nil,"
      " fade._rightMask == nil");
  EXPECT_EQ(read.at(0).As<int64_t>(), 1);
  EXPECT_EQ(read.at(1).As<std::string>(), "scenery/sleeping_pass");
  // Results 2 to 7 answer "== nil", so false means that the field is set.
  for (size_t i = 2; i < 8; ++i) EXPECT_EQ(read.at(i).As<bool>(), false) << i;
  const Handle<StoryPanel> panel = Panel();
  EXPECT_EQ(VordaLua::DoString("return fade._topMask").at(0).As<Handle<engine::Image>>(), panel->MaskImageTop);
}

// A hot-fix that replaces the delayed arrangement of the bars is handed the image alone: the wait is the step's own.
TEST(CGMotionMembers, TheDelayedBarsTakeTheImageAlone) {
  const auto overloads = engine::ClassOf<CGMotionAction>().FindMethods("ShowMaskObj").methods;
  ASSERT_EQ(overloads.size(), 1u);
  EXPECT_EQ(overloads[0]->Parameters().size(), 1u);
}

}  // namespace
}  // namespace vorda
