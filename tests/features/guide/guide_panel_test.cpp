// The overlay when its sub-step cannot be shown as written: a target that is not there, and a tap that nobody takes.
#include "features/guide/guide_panel.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <string_view>
#include <tuple>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "design/interface/guide_config.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "features/guide/guide_manager.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/tables.h"
#include "support/ui.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using engine::CanvasGroup;

// One big step: a forced tap on a control of the shelf that is not there, then one on its card, which takes no taps,
// and a last sub-step for another screen. Another forced tap on the shelf's button says how large its ring is. A second
// big step: a story that cannot be loaded, which ends its sub-step as a story does, and a tap on another screen.
constexpr char kBigSteps[] = R"(ID,startCondition,startParam,endCondition,endParam,honjinNight,closeFunction,closeTips
1,nil,nil,0,0,0,nil,nil
2,nil,nil,0,0,0,nil,nil)";

constexpr char kSubSteps[] =
    R"(ID,nextID,belongBigStep,triggerType,triggerParam,objPath,forceClick,needShowBlackMask,highLightSize,guideStory,needShowGuideFinger
11,12,1,1,SampleShelfPanel,SampleShelfPanel/card/missing,1,1,0|0,nil,0
12,13,1,1,SampleShelfPanel,SampleShelfPanel/card,1,1,0|0,nil,0
13,-1,1,1,SampleLetterPanel,SampleLetterPanel/card/btnReply,1,1,0|0,nil,0
14,-1,1,1,SampleShelfPanel,SampleShelfPanel/card/btnRead,1,1,240|90,nil,0
15,16,2,1,SampleShelfPanel,nil,0,0,0|0,no_such_story,0
16,-1,2,1,SampleLetterPanel,SampleLetterPanel/card/btnReply,1,1,0|0,nil,0
17,-1,1,1,SampleShelfPanel,SampleShelfPanel/btnBack,1,1,0|0,nil,1
18,-1,1,1,SampleShelfPanel,SampleShelfPanel/btnBack,0,0,0|0,nil,0)";

class GuideOverlay : public testing::Test {
 protected:
  GuideOverlay() {
    test::ProvideRows("GuideBigStep", kBigSteps);
    test::ProvideRows("GuideConfig", kSubSteps);
    GuideBigStepConfig::InitOrReset(true);
    GuideConfig::InitOrReset(true);
    test::LogInAs(test::SampleSnapshot("newcomer"));
    shelf = ui->OpenWindow("SampleShelfPanel");
  }

  bool BackTakesHits() { return CanvasGroup::EffectOn(shelf->Source()->FindChild("btnBack")).blocksRaycasts; }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<CBBridgePanelBase> shelf;
};

TEST_F(GuideOverlay, ATargetThatIsMissingShowsNoOverlayAndLocksNothing) {
  GuideManager::ShowGuide(GuideConfig::_()->GetData(11));
  EXPECT_FALSE(GuideManager::IsShowing());
  EXPECT_FALSE(ui->GetPanel<GuidePanel>());
  EXPECT_TRUE(BackTakesHits());
}

TEST_F(GuideOverlay, AForcedTapThatNobodyTakesClosesTheGuideAndLiftsTheRestriction) {
  GuideManager::ShowGuide(GuideConfig::_()->GetData(12));
  const Handle<GuidePanel> overlay = ui->GetPanel<GuidePanel>();
  ASSERT_TRUE(overlay);
  EXPECT_FALSE(BackTakesHits()) << "a forced tap leaves only its target";

  // The screens hear of the click once the guide has ended.
  std::vector<bool> liftedAtClick;
  WorldEvent::RegisterEvent(EventConfig::CLICK_BUTTON,
                            [&](const CBEvent&) { liftedAtClick.push_back(BackTakesHits()); });
  test::ExpectError("OnPointerClick has no receiver: SampleShelfPanel.card");
  overlay->OnTargetAreaClick(overlay->highLightArea->GetGameObject(), engine::UiPointerEvent{});
  EXPECT_THAT(liftedAtClick, testing::ElementsAre(true));
  EXPECT_FALSE(GuideManager::IsShowing());
  EXPECT_FALSE(ui->GetPanel<GuidePanel>());
  EXPECT_TRUE(BackTakesHits());
}

// The guide hears of a click that nothing took from the log's error about it, and of nothing else there. Scripts give
// the type as the log's type code, of which 0 is an error.
TEST_F(GuideOverlay, OnlyTheErrorThatNothingTookTheClickEndsTheGuide) {
  const std::tuple<std::string_view, int, bool> cases[] = {
      {"OnPointerClick has no receiver: SampleShelfPanel.card", 0, true},
      {"OnPointerClick has no receiver: SampleShelfPanel.card", 2, false},
      {"OnPointerClick has no receiver: SampleShelfPanel.card", 4, false},
      {"OnPointerDown has no receiver", 0, false},
  };
  for (const auto& [condition, type, ends] : cases) {
    GuideManager::ShowGuide(GuideConfig::_()->GetData(12));
    ASSERT_TRUE(ui->GetPanel<GuidePanel>());
    VordaLua::DoString(
        fmt::format(R"(vorda.CBGameUIManager.Instance():GetPanel("GuidePanel"):OnClickMessageMiss("{}", "", {}))",
                    condition, type));
    EXPECT_EQ(!GuideManager::IsShowing(), ends) << condition << ", type " << type;
    GuideManager::CloseGuide();
    test::StepFrames();
  }
}

TEST_F(GuideOverlay, AStorysEndClosesTheOverlayAndKeepsTheRestrictionOfTheForcedTapBeforeIt) {
  GuideManager::ShowGuide(GuideConfig::_()->GetData(14));
  ASSERT_TRUE(ui->GetPanel<GuidePanel>());
  ASSERT_FALSE(BackTakesHits());
  GuideManager::ShowGuide(GuideConfig::_()->GetData(15));
  test::StepFrames();
  EXPECT_FALSE(ui->GetPanel<GuidePanel>());
  EXPECT_FALSE(BackTakesHits()) << "the rest of the screen stays off until the guide ends";
}

TEST_F(GuideOverlay, TheRingAndTheTappableAreaStandOnTheirTargetsPositionAndShareTheirSize) {
  // The button is pinned to the bottom of its card, and so is its pivot: the step's offsets are what bring the ring
  // to its middle, and this step has none.
  const auto button = shelf->Source()->FindChild("card/btnRead")->GetComponent<engine::RectTransform>();
  ASSERT_NE(button->Pivot().y, 0.5f);
  GuideManager::ShowGuide(GuideConfig::_()->GetData(14));
  const Handle<GuidePanel> overlay = ui->GetPanel<GuidePanel>();
  ASSERT_TRUE(overlay);

  const Vector3 pivot = button->Position();
  for (const Handle<Transform> placed : {overlay->lightCircleTrans, overlay->highLightArea}) {
    EXPECT_NEAR(placed->Position().x, pivot.x, 1e-3f) << placed->GetGameObject()->Name();
    EXPECT_NEAR(placed->Position().y, pivot.y, 1e-3f) << placed->GetGameObject()->Name();
    EXPECT_EQ(placed->GetGameObject()->GetComponent<engine::RectTransform>()->GetRect().Size(), Vector2(240, 90))
        << "the ring circles what may be tapped";
  }
}

// A tap on the highlight reaches its control as the control's own tap would: the control becomes the selected one and
// its click runs.
TEST_F(GuideOverlay, ATapOnTheHighlightSelectsItsControlAndPressesIt) {
  const Handle<GameObject> target = shelf->Source()->FindChild("card/btnRead");
  int presses = 0;
  target->GetComponent<engine::Button>()->onClick.Add([&presses] { ++presses; });
  GuideManager::ShowGuide(GuideConfig::_()->GetData(14));
  const Handle<GuidePanel> overlay = ui->GetPanel<GuidePanel>();
  ASSERT_TRUE(overlay);
  overlay->OnTargetAreaClick(overlay->highLightArea->GetGameObject(), engine::UiPointerEvent{});
  EXPECT_EQ(engine::EventSystem::Current()->Selected(), target);
  EXPECT_EQ(presses, 1);
}

// The back button stands in the top left corner of the UI. Whether the finger turns towards that corner is measured
// against half the screen in pixels: on a screen of twice the UI's pixels the corner lies inside that margin.
TEST_F(GuideOverlay, TheFingerTurnsTowardsACornerThatLiesWithinSeventyPixelsOfTheScreensEdge) {
  for (const auto& [width, height, angle] : {std::tuple{1334, 750, -135.0f}, std::tuple{2668, 1500, 0.0f}}) {
    Screen::Resize(width, height);
    test::StepFrames();
    GuideManager::ShowGuide(GuideConfig::_()->GetData(17));
    const Handle<GuidePanel> overlay = ui->GetPanel<GuidePanel>();
    ASSERT_TRUE(overlay);
    const float turned = overlay->fingerTrans->LocalEulerAngles().z;
    EXPECT_NEAR(std::remainder(turned - angle, 360.0f), 0, 1e-3f) << width;
    GuideManager::CloseGuide();
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// A tap beside the target of a step that does not force it goes to what lies under it. Of the screens there, the one
// later in the hierarchy takes it even when the other is sorted above it.
TEST_F(GuideOverlay, ATapBesideTheTargetGoesToTheControlLaterInTheHierarchy) {
  const Handle<ICBPanel> letter = ui->OpenWindow("SampleLetterPanel", false, false);
  ASSERT_TRUE(letter);
  const auto canvasOf = [](const Handle<ICBPanel>& panel) { return panel->Source()->GetComponent<engine::Canvas>(); };
  canvasOf(shelf)->SetSortingOrder(canvasOf(letter)->SortingOrder() + 10);
  std::vector<std::string> pressed;
  for (const auto& [panel, path] :
       {std::pair{Handle<ICBPanel>(shelf), "card/btnRead"}, std::pair{letter, "card/btnReply"}}) {
    const Handle<engine::Button> button = panel->Source()->FindChild(path)->GetComponent<engine::Button>();
    ASSERT_TRUE(button) << path;
    button->onClick.Add([&pressed, name = std::string(path)] { pressed.push_back(name); });
  }
  GuideManager::ShowGuide(GuideConfig::_()->GetData(18));
  const Handle<GuidePanel> overlay = ui->GetPanel<GuidePanel>();
  ASSERT_TRUE(overlay);
  engine::UiPointerEvent tap;
  tap.position = test::ScreenRectOf(shelf->Source()->FindChild("card/btnRead")->GetTransform()).Center();
  overlay->OnMaskClick(overlay->clickMask->GetGameObject(), tap);
  EXPECT_THAT(pressed, testing::ElementsAre("card/btnReply"));
}

}  // namespace
}  // namespace vorda
