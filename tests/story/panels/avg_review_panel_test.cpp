#include "story/panels/avg_review_panel.h"

#include <gmock/gmock.h>

#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// The backlog's readying is a hook of its own, so a script can take it over without touching every other panel's.
TEST(StoryBacklog, ItsReadyingIsAHookOfItsOwnForScripts) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  const Handle<CBGameUIManager> ui = test::StartUi();
  VordaLua::DoString(
      "backlogReadied = false; hotfix(vorda.AvgReviewPanel, 'OnReady', function() backlogReadied = true end)");
  const Handle<AvgReviewPanel> backlog = ui->OpenWindow<AvgReviewPanel>();
  test::StepFrames();
  VordaLua::DoString("hotfix(vorda.AvgReviewPanel, 'OnReady', nil)");
  ASSERT_TRUE(backlog);
  EXPECT_TRUE(VordaLua::Globals().GetInPath<bool>("backlogReadied"));
  EXPECT_TRUE(backlog->emptyTipsTrans->GetGameObject()->IsActiveSelf()) << "no story: the empty hint";
}

}  // namespace
}  // namespace vorda
