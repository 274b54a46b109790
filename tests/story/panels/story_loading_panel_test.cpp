/*
 * Shows a story's warning notice and answers it by tapping OK, with and without a callback. Both
 * tests step a second before the tap, so that the notice is open, and a frame after it, so that it
 * can close.
 */
#include "story/panels/story_loading_panel.h"

#include <gmock/gmock.h>

#include "design/stories/story_config.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/ui.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

class StoryNotice : public testing::Test {
 protected:
  // The row holds a text key, which the notice looks up: "_txt_ok" is shown as "OK".
  StoryNotice() { row.warningContent = "_txt_ok"; }

  static Handle<StoryNullPanel> Notice() { return CBGameUIManager::Instance()->GetPanel<StoryNullPanel>(); }

  Handle<CBGameUIManager> ui = test::StartUi();
  StoryConfig row;
};

TEST_F(StoryNotice, ShowsTheStorysWarningWithOnlyItsOkToAnswer) {
  int answered = 0;
  StoryNullPanel::Show(row, [&] { ++answered; });
  test::StepSeconds(1);
  const Handle<StoryNullPanel> notice = Notice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->txtContent->GetText(), "OK");
  const Handle<GameObject> close = notice->Source()->FindInTree("btnClose");
  // The close button may be missing from the tree or merely inactive; both count as not shown.
  EXPECT_FALSE(close && close->IsActiveInHierarchy()) << "a close button beside the OK";

  test::TapOn(notice->btnOk->Source()->GetComponent<engine::RectTransform>());
  test::StepFrames();
  EXPECT_EQ(answered, 1);
  EXPECT_FALSE(Notice());
}

TEST_F(StoryNotice, AnOkWithoutACallbackJustCloses) {
  StoryNullPanel::Show(row, nullptr);
  test::StepSeconds(1);
  ASSERT_TRUE(Notice());
  test::TapOn(Notice()->btnOk->Source()->GetComponent<engine::RectTransform>());
  test::StepFrames();
  EXPECT_FALSE(Notice());
}

}  // namespace
}  // namespace vorda
