#include "engine/gui/gui_overlay.h"

#include <gmock/gmock.h>
#include <imgui.h>

#include "engine/render/screen.h"
#include "engine/ui/widgets/button.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/ui.h"

namespace engine {
namespace {

/// A window without a background over a screen-wide button of the game's: two buttons of its own with a gap between
/// them, laid out from the top left as the library counts.
class GuiOverlayGaps : public testing::Test {
 protected:
  GuiOverlayGaps() {
    screen->GetComponent<Button>()->onClick.Add([this] { ++gameTaps; });
    GuiOverlay::Instance()->onGui.Add([this] {
      constexpr ImGuiWindowFlags kBare =
          ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove;
      ImGui::SetNextWindowPos({100, 0});
      ImGui::SetNextWindowSize({400, 200});
      ImGui::Begin("##bare", nullptr, kBare);
      for (const float left : {110.0f, 310.0f}) {
        ImGui::SetCursorScreenPos({left, 20});
        if (ImGui::Button(left < 200 ? "left" : "right", {100, 60})) ++windowTaps;
      }
      ImGui::End();
    });
    test::StepFrames(2);
  }

  /// A point of the window's layout, whose y runs down from the top, as a screen point.
  static Vector2 At(float x, float y) { return {x, static_cast<float>(Screen::Height()) - y}; }

  Handle<GameObject> screen = test::ShowUiFrom("{anchor: stretch, color: '#fff', components: {Button: {}}}");
  int gameTaps = 0;
  int windowTaps = 0;
};

TEST_F(GuiOverlayGaps, TakeTheirButtonsAndLeaveTheGapsToTheGame) {
  EXPECT_TRUE(GuiOverlay::WantsPointer(At(150, 50)));
  EXPECT_FALSE(GuiOverlay::WantsPointer(At(250, 50))) << "between the buttons";
  EXPECT_FALSE(GuiOverlay::WantsPointer(At(150, 150))) << "below them, within the window";

  test::Tap(At(150, 50));
  EXPECT_EQ(windowTaps, 1);
  EXPECT_EQ(gameTaps, 0);
  test::Tap(At(250, 50));
  test::Tap(At(300, 150));
  EXPECT_EQ(gameTaps, 2);
  EXPECT_EQ(windowTaps, 1);
}

TEST_F(GuiOverlayGaps, APressInAGapStaysTheGamesOverTheButtons) {
  test::Press(At(250, 50));
  test::MoveTo(At(350, 50));
  EXPECT_FALSE(GuiOverlay::WantsPointer(At(350, 50))) << "the window never heard of the press";
  test::Release(At(250, 50));
  EXPECT_EQ(gameTaps, 1);
  EXPECT_EQ(windowTaps, 0);

  // A press on a button stays the window's wherever the finger goes.
  test::Press(At(150, 50));
  EXPECT_TRUE(GuiOverlay::WantsPointer(At(250, 150)));
  test::Release(At(150, 50));
  EXPECT_EQ(windowTaps, 1);
  EXPECT_EQ(gameTaps, 1);
}

}  // namespace
}  // namespace engine
