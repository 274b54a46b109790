/*
 * Checks the script text that the game runs in a page, and the view that shows the page and passes
 * its messages back. The first tests are plain string checks. The others start the interface and,
 * where messages flow, put a fake page in place of the native view: a post goes to the handler
 * registered under its name, and stepping frames hands on what had to wait.
 */
#include "platform/web/web_view.h"

#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "startup/notice/notice_panel.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/ui.h"
#include "support/warnings.h"
#include "support/web_view.h"
#include "ui/displays/navigation.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(PageScripts, OutsideTextStaysWithinItsStringLiteral) {
  struct Case {
    std::string text;
    std::string literal;
  };
  const Case cases[] = {
      {"Saturday", R"("Saturday")"},
      {R"(a"); alert(1); (")", R"("a\"); alert(1); (\"")"},
      {"back\\slash", R"("back\\slash")"},
      {"two\nlines", R"("two\nlines")"},
      {"</script>", R"("</script>")"},
      // Older script engines end a line at these two.
      {"\u2028\u2029", R"("\u2028\u2029")"},
      {"\u796d", R"("\u796d")"},
      {"\xff", R"("\ufffd")"},
  };
  for (const Case& c : cases) EXPECT_EQ(PageScripts::Literal(c.text), c.literal) << c.text;
}

TEST(PageScripts, ACallNamesThePagesFunctionAndItsArgumentAsLiterals) {
  EXPECT_EQ(
      PageScripts::Call("remind", "at dusk"),
      R"((function () { var called = window["remind"]; if (typeof called === "function") called("at dusk"); })();)");
  // The name is only a key looked up on window. Pasted in bare, "alert(1)//" would run as code and
  // comment out the rest of the call.
  EXPECT_THAT(PageScripts::Call("alert(1)//", ""), testing::HasSubstr(R"(window["alert(1)//"])"));
  EXPECT_EQ(PageScripts::Interface("OnJsCallNorra", "window.webkit.messageHandlers"),
            R"(window["OnJsCallNorra"] = Object.freeze({postMessage: function (text) { )"
            R"(window.webkit.messageHandlers["OnJsCallNorra"].postMessage(String(text)); }});)");
}

TEST(WebViewFrame, StandsOverItsAreaInTheDesktopsPixelsFromTheTopLeft) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  UtilGame::OpenNoticePanel("https://example.com/notice", false);
  test::StepFrames();
  const Handle<NoticePanel> notice = ui->GetPanel<NoticePanel>();
  ASSERT_TRUE(notice);
  const Handle<engine::RectTransform> area = notice->pageArea->GetComponent<engine::RectTransform>();
  const engine::Rect onScreen = test::ScreenRectOf(area);

  // A window whose points are two pixels of the screen each, 100 to the right of the desktop's left, 50 below its top.
  const engine::Window::SystemPlace window{
      .x11Window = 7, .x = 100, .y = 50, .width = engine::Screen::Width() / 2, .height = engine::Screen::Height() / 2};
  const WebViewFrame frame = WebView::FrameOver(window, area);
  EXPECT_EQ(frame.x11Window, 7u);
  EXPECT_NEAR(frame.x, 100 + onScreen.x / 2, 1);
  // The interface measures upwards from the bottom and the desktop downwards from the top, so the
  // top edge is the screen's height less the area's upper edge.
  EXPECT_NEAR(frame.y, 50 + (engine::Screen::Height() - onScreen.Max().y) / 2, 1);
  EXPECT_NEAR(frame.width, onScreen.width / 2, 1);
  EXPECT_NEAR(frame.height, onScreen.height / 2, 1);
  EXPECT_GT(frame.width, 0);
  // The pages are written for the interface's layout, and grow with it.
  EXPECT_NEAR(frame.zoom, frame.width / area->Size().x, 1e-6);
  EXPECT_NEAR(frame.zoom, 0.5 * onScreen.width / area->Size().x, 0.01);

  const WebViewFrame whole = WebView::FrameOver(window, nullptr);
  EXPECT_EQ(whole.x, 100);
  EXPECT_EQ(whole.y, 50);
  EXPECT_EQ(whole.width, window.width);
}

TEST(WebViewOfTheUi, IsThereOnlyWhereTheDeviceHasOne) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  EXPECT_FALSE(WebView::Instance()) << "a test runs without a window";
  EXPECT_FALSE(WebView::AttachNative(ui->GetGameObject()));
  // From here on Instance() answers with the fake's view, which lets the tests below post messages
  // without a window.
  test::FakeWebView web;
  EXPECT_EQ(WebView::Instance(), web.view());
}

TEST(WebViewOfTheUi, HandsOnAPagesFloodAFewMessagesAFrameInOrderAndLetsGoWhatWouldNotWait) {
  test::StartUi();
  test::FakeWebView web;
  test::WarningLog warnings;
  std::vector<std::string> heard;
  web.view()->AddJavascriptInterface("bridge", [&heard](const std::string& message) { heard.push_back(message); });

  web.page().Post("bridge", "first");
  EXPECT_THAT(heard, ElementsAre("first")) << "a page that posts a little is heard at once";
  const int posted = 2000;
  // "first" has already used one place of this frame's allowance, so the flood gets
  // kMessagesPerFrame - 1 places at once and the rest has to queue.
  for (int i = 0; i < posted; ++i) web.page().Post("bridge", std::to_string(i));
  // One byte over the limit. It is never heard, and it counts among the messages let go.
  web.page().Post("bridge", std::string(WebView::kMessageBytes + 1, 'x'));
  EXPECT_EQ(heard.size(), WebView::kMessagesPerFrame);
  for (size_t frame = 0; frame * WebView::kMessagesPerFrame < WebView::kMessagesWaiting; ++frame) {
    test::StepFrames();
    // After the first step, frame is 0 and two batches may have been heard: the one heard at once
    // and the one from this step.
    EXPECT_LE(heard.size(), (frame + 2) * WebView::kMessagesPerFrame) << "at most so many a frame";
  }
  test::StepFrames();
  ASSERT_EQ(heard.size(), WebView::kMessagesPerFrame + WebView::kMessagesWaiting);
  // heard[0] is "first", so number i - 1 stands at place i. The run has no gaps, which shows that
  // the earliest messages are kept and the later ones dropped.
  for (size_t i = 1; i < heard.size(); ++i) EXPECT_EQ(heard[i], std::to_string(i - 1)) << "in the order posted";
  ASSERT_THAT(warnings.messages, testing::SizeIs(2));
  EXPECT_THAT(warnings.messages[0], HasSubstr("let go"));
  // 2002 messages were posted, the flood plus "first" and the long one. Whatever did not fit into
  // one frame and the queue is reported as a single sum.
  EXPECT_THAT(warnings.messages[1],
              HasSubstr(std::to_string(posted + 2 - WebView::kMessagesPerFrame - WebView::kMessagesWaiting)));

  web.page().Post("bridge", "after");
  EXPECT_EQ(heard.back(), "after") << "once the flood is worked off, a message is heard at once again";
}

}  // namespace
}  // namespace vorda
