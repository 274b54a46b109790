/*
 * Resizes the screen and checks how the UI root and the background pictures follow. The root is
 * refitted first, from the screen's proportions and the notch, and pictures then adapt to the room
 * it offers beyond 1334 by 750. The fitting is a single shared object that scripts can reach and
 * change, so C++ and Lua act on the same settings.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/object/global.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/widgets/input_field.h"
#include "script/vorda_lua.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/ui.h"
#include "ui/framework/ports.h"
#include "ui/widgets/screen/canvas_adjust.h"
#include "ui/widgets/screen/ui_background_adjustor.h"

namespace vorda {
namespace {

class ScreenFitting : public testing::Test {
 protected:
  // Members are initialised before this body runs, so the UI and its root exist when the fitting
  // is applied.
  ScreenFitting() { CanvasAdjust::_->Adjust(); }

  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<RectTransform> root = RectTransform::Of(ui->Root());
};

// A wide screen keeps the height of 750: 2160 by 1080 gives 750 * 2 = 1500, less 80 for the notch
// is 1420, and 2400 by 1080 stops at 1575 instead of about 1667. A tall one keeps the width: 2048
// by 1536 gives 1334 * 0.75 = 1000.5.
TEST_F(ScreenFitting, TheRootGrowsAlongOneAxisAndFillsTheHeight) {
  const struct {
    int width, height;
    float notch;
    Vector2 size;
  } cases[] = {{1920, 1080, 0, {1334, 750.375}}, {2160, 1080, 0, {1500, 750}},    {2160, 1080, 80, {1420, 750}},
               {2400, 1080, 0, {1575, 750}},     {2048, 1536, 0, {1334, 1000.5}}, {1334, 750, 0, {1334, 750}}};
  for (const auto& screen : cases) {
    SCOPED_TRACE(screen.width);
    // Only the second component narrows the root; the 300 must leave the expected sizes untouched.
    engine::Global<UiFrameworkPorts>().notchSize = [=] { return Vector2(300, screen.notch); };
    Screen::Resize(screen.width, screen.height);
    CanvasAdjust::_->Adjust();
    EXPECT_LT(glm::distance(root->Size(), screen.size), 0.01);
    const Rect shown = test::ScreenRectOf(root);
    EXPECT_NEAR(shown.height, screen.height, 0.1);
    // The masks meet the root's edges exactly, so no gap opens beside a root narrower than the
    // screen.
    EXPECT_NEAR(test::ScreenRectOf(test::Find(ui->CanvasMask(), "left")).Max().x, shown.x, 0.1);
    EXPECT_NEAR(test::ScreenRectOf(test::Find(ui->CanvasMask(), "right")).x, shown.Max().x, 0.1);
  }
}

TEST_F(ScreenFitting, ScriptsReachTheOneFittingByItsClass) {
  Screen::Resize(2160, 1080);
  VordaLua::DoString("vorda.CanvasAdjust._.maxWidth = 1400; vorda.CanvasAdjust._:Adjust()");
  // This screen would give 1500, so the limit set by the script is what decides.
  EXPECT_NEAR(root->Size().x, 1400, 0.01);
}

TEST_F(ScreenFitting, TheDeveloperKeysHandTheFittingToTheScriptButNotWhileATextIsTyped) {
  VordaLua::DoString("screenAdjust = {adjustUI = function(mode) fittedBy = (fittedBy or '') .. mode .. ' ' end}");
  test::HitKey(engine::Key{'k'});
  test::HitKey(engine::Key{'r'});
  const auto field = test::ShowUi("kit/input")->GetComponent<engine::InputField>();
  test::TapOn(field);
  ASSERT_TRUE(Input::IsTyping());
  // With the field focused the same two keys must add nothing to the script's record.
  test::HitKey(engine::Key{'k'});
  test::HitKey(engine::Key{'r'});
  EXPECT_EQ(VordaLua::DoString("return fittedBy").at(0).As<std::string>(), "adjustByScale adjustByAnchor ");
}

TEST_F(ScreenFitting, AnAdjustorAppliesItsStyleOnce) {
  using enum UIBackgroundAdjustor::Style;
  // These give roots of 1500 by 750 and 1334 by 1000.5. So CalWidth adds 1500 - 1334 = 166 to 400,
  // CalHeight adds 250.5 to 500, and CalSize scales by 1500 / 1334 = 1.1244, but leaves a picture
  // of 1800 alone because it already covers the width.
  constexpr Vector2 kWide{2160, 1080}, kTall{2048, 1536};
  const struct {
    UIBackgroundAdjustor::Style style;
    Vector2 screen, authored, size, scale;
  } cases[] = {
      {CalSize, kWide, {1334, 750}, {1334, 750}, {1.1244, 1.1244}},
      {CalSize, kWide, {1800, 750}, {1800, 750}, {1, 1}},
      {CalSize, kWide, {1000, 750}, {1000, 750}, {1, 1.1244}},
      {CalSize, kTall, {1334, 750}, {1334, 750}, {1.334, 1.334}},
      {CalSize, kTall, {1334, 1334}, {1334, 1334}, {1, 1}},
      {CalHeight, kTall, {400, 500}, {400, 750.5}, {1, 1}},
      {CalWidth, kWide, {400, 500}, {566, 500}, {1, 1}},
      {CalFullScreenByScale, kWide, {1334, 750}, {1334, 750}, {1.1244, 1}},
      {ScaleByRoot, kTall, {400, 750}, {400, 1000.5}, {1, 1}},
      {Scale, kTall, {400, 500}, {400, 500}, {1.334, 1.334}},
      {ScaleHeightByPainting, kTall, {1000, 500}, {1334, 667}, {1, 1}},
      {ScaleLoginPanelPaintingByPainting, kTall, {400, 500}, {400, 500}, {1.195, 1.195}},
      {ScalePaintingByRatio, kWide, {1334, 667}, {1500, 750}, {1, 1}},
  };
  for (const auto& test : cases) {
    // The pointer difference is the index of the case, which names it in a failure.
    SCOPED_TRACE(&test - cases);
    Screen::Resize(test.screen.x, test.screen.y);
    const Handle<GameObject> object = GameObject::Create<RectTransform>("picture", root);
    // Kept inactive until size and style are set, so that the adjustment does not run on defaults.
    object->SetActive(false);
    RectTransform::Of(object)->SetSizeDelta(test.authored);
    object->AddComponent<UIBackgroundAdjustor>()->style = test.style;
    object->SetActive(true);
    // The copy is made from a picture already adjusted and is the one measured. A second
    // adjustment would show: CalWidth would end at 732 instead of 566.
    const Handle<RectTransform> copy = RectTransform::Of(engine::Instantiate(object, root));
    EXPECT_LT(glm::distance(copy->Size(), test.size), 0.01);
    EXPECT_LT(glm::distance(Vector2(copy->LocalScale()), test.scale), 0.001);
  }
  // Scripts find the rectangle that the adjustment used, and nothing on a plain object.
  const Handle<GameObject> framed = GameObject::Create<RectTransform>("framed", root);
  VordaLua::Globals().Set("framed", framed->AddComponent<UIBackgroundAdjustor>());
  VordaLua::Globals().Set("plain", GameObject::Create("plain", root)->AddComponent<UIBackgroundAdjustor>());
  VordaLua::Globals().Set("frame", RectTransform::Of(framed));
  EXPECT_TRUE(VordaLua::DoString("return framed.rTran == frame and plain.rTran == nil").at(0).As<bool>());
}

}  // namespace
}  // namespace vorda
