// The billboard of a spa post, which follows its anchor over the screen, and the tip of a closed post: as wide as its
// text at the font's size, within the template's width and the screen's.
#include "features/spa/spa_bill_board.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/text/utf16.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas/image.h"
#include "support/frames.h"
#include "support/panels.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/bridges/image_bridges.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// The label's width in the tip's template.
constexpr float kTemplateWidth = 400;

// It is placed in the frame update, as the hub's billboards are, not after the camera has followed its target.
TEST(SpaBillBoardPlace, FollowsItsAnchorInTheFrameUpdate) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<GameObject> home = GameObject::Create("home camera");
  home->AddComponent<engine::Camera>();
  home->AddComponent<engine::CameraController2D>();
  home->GetTransform()->SetPosition({0, 0, -10});
  const Handle<GameObject> anchor = GameObject::Create("post anchor");
  anchor->GetTransform()->SetPosition({1, 0.5f, 0});
  const Handle<SpaBillBoard> board = GameObject::Create("3")->AddComponent<SpaBillBoard>();
  board->bindobj = anchor;

  std::optional<Vector3> afterUpdate;
  engine::Frame::On(engine::Frame::Phase::Frame, [&] {
    if (!afterUpdate) afterUpdate = board->GetTransform()->Position();
  });
  test::StepFrames(1);

  const Vector3 screen = home->GetComponent<engine::Camera>()->WorldToScreenPoint({1, 0.5f, 0});
  const Vector3 over = ui->UICamera()->ScreenToWorldPoint({screen.x, screen.y, 0});
  ASSERT_TRUE(afterUpdate);
  EXPECT_NEAR(afterUpdate->x, over.x, 1e-3);
  EXPECT_NEAR(afterUpdate->y, over.y, 1e-3);
  EXPECT_EQ(afterUpdate->z, 0);
}

class LockTip : public testing::Test {
 protected:
  void SetUp() override {
    SpaLockTipsPanel::Show();
    test::StepFrames(2);
    tip = ui->GetPanel<SpaLockTipsPanel>();
    ASSERT_TRUE(tip);
  }

  ~LockTip() override { Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  static float ScreenWidth() { return Screen::Size().x; }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<SpaLockTipsPanel> tip;
};

TEST_F(LockTip, ItsBackgroundIsTheViewOfTheTemplatesImage) {
  ASSERT_TRUE(tip->bg);
  EXPECT_EQ(tip->bg->Textue(), tip->bg->Source()->GetComponent<engine::Image>());
}

TEST_F(LockTip, IsAsWideAsItsCharactersAtTheFontsSizeWithinTheTemplateAndTheScreen) {
  const float perCharacter = static_cast<float>(tip->message->FontSize());
  const float shown = static_cast<float>(Utf16::FromUtf8(ToI18n("LOCK_SPA")).size()) * perCharacter;
  EXPECT_FLOAT_EQ(tip->message->GetWidth(), std::clamp(shown, kTemplateWidth, ScreenWidth()));

  // The screen's width is taken in pixels, whatever the panel's units.
  Screen::Resize(2 * Screen::kDefaultWidth, 2 * Screen::kDefaultHeight);
  test::StepFrames();
  tip->ToolText(std::string(200, 'x'));
  EXPECT_FLOAT_EQ(tip->message->GetWidth(), 2 * Screen::kDefaultWidth);
  EXPECT_FLOAT_EQ(tip->bg->GetRectTransform()->SizeDelta().x, 2 * Screen::kDefaultWidth);
}

TEST_F(LockTip, OnAScreenNarrowerThanTheTemplateKeepsALongTextToTheScreen) {
  Screen::Resize(static_cast<int>(kTemplateWidth / 2), Screen::kDefaultHeight);
  test::StepFrames();
  tip->ToolText(std::string(200, 'x'));
  EXPECT_FLOAT_EQ(tip->bg->GetRectTransform()->SizeDelta().x, kTemplateWidth / 2);
  tip->ToolText("x");
  EXPECT_FLOAT_EQ(tip->bg->GetRectTransform()->SizeDelta().x, kTemplateWidth);
}

}  // namespace
}  // namespace vorda
