/*
 * Exercises the notice panel from opening to closing, mostly against a fake web view that records
 * what it is told as plain strings such as "show", "load <address>", "back" and "call
 * name(argument)". The fixture starts the UI, opens the panel through UtilGame and posts messages
 * the way the page's script would; the tests then compare that record with the panel's message
 * stack and the state of its back button. The record is shared and keeps growing within a test, so
 * a test clears it before the step it wants to measure. The last tests do without the fixture:
 * they parse notice answers, run the download against a local server, and open the panel with no
 * web view present.
 */
#include "startup/notice/notice_panel.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/deployment/platform_settings.h"
#include "core/time/coroutine_mgr.h"
#include "core/util/preferences.h"
#include "devserver/dev_server.h"
#include "engine/io/file.h"
#include "engine/io/pending_io.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "startup/login/login_panel.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/ui.h"
#include "support/warnings.h"
#include "support/web_view.h"
#include "ui/displays/navigation.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/widgets/choices/toggle_groups.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kPage[] = "http://127.0.0.1:8080/notice/page";

// Members are built in the order they are declared, so the UI is started before the fake web view
// is constructed, and the fake is destroyed first.
class NoticeInTheWebView : public testing::Test {
 protected:
  // Steps frames before looking the panel up, so the result reflects a finished opening. The
  // handle can be empty, which is why callers assert it before reading anything through it.
  Handle<NoticePanel> Open(const std::string& url) {
    UtilGame::OpenNoticePanel(url, true);
    test::StepFrames();
    return ui->GetPanel<NoticePanel>();
  }

  bool BackShows(const Handle<NoticePanel>& notice) const { return notice->btnGoBack->Source()->IsActiveSelf(); }

  // Delivers under the name the panel registers its callback with. The message arrives within the
  // call: tests read the stack straight afterwards without stepping a frame.
  void Post(const std::string& message) { web.page().Post(NoticePanel::kScriptInterface, message); }

  std::vector<std::string>& Calls() { return web.page().calls; }

  Handle<CBGameUIManager> ui = test::StartUi();
  test::FakeWebView web;
};

TEST_F(NoticeInTheWebView, ShowsItsPageOverThePanelWithTheScriptInterface) {
  const Handle<NoticePanel> notice = Open(kPage);
  ASSERT_TRUE(notice);
  // ElementsAre matches the whole record, so this also proves the order, show before load, and
  // that nothing else was asked of the view.
  EXPECT_THAT(Calls(), ElementsAre("show", std::string("load ") + kPage));
  EXPECT_TRUE(web.page().interfaces.contains("OnJsCallNorra"));
  EXPECT_EQ(web.view()->area, notice->pageArea->GetComponent<engine::RectTransform>());
  EXPECT_FALSE(BackShows(notice)) << "nothing to go back to yet";
}

TEST_F(NoticeInTheWebView, KeepsEachMessageOnceAndAnswersTheNewestFirstOnePerBackPress) {
  const Handle<NoticePanel> notice = Open(kPage);
  ASSERT_TRUE(notice);
  Post("remind=Saturday at dusk");
  Post("plain");
  // A repeat is dropped and does not move the earlier copy: "remind" stays at the bottom of the
  // stack and is therefore answered last, although it was also posted after "plain".
  Post("remind=Saturday at dusk");
  Post("mark=read=twice");
  EXPECT_THAT(notice->_CallJsStack, ElementsAre("remind=Saturday at dusk", "plain", "mark=read=twice"));
  EXPECT_TRUE(BackShows(notice));
  Calls().clear();

  // A message calls the name before its first "=" with what stands between it and the next.
  test::TapOn(notice->btnGoBack->GetButton());
  // Even with no page behind, the press records "back" before the call, because the page history
  // is tried first and a message is answered only when it did not move.
  EXPECT_THAT(Calls(), ElementsAre("back", "call mark(read)"));
  EXPECT_TRUE(BackShows(notice));
  // One without "=" is only taken off.
  Calls().clear();
  test::TapOn(notice->btnGoBack->GetButton());
  EXPECT_THAT(Calls(), ElementsAre("back"));
  EXPECT_TRUE(BackShows(notice));
  test::TapOn(notice->btnGoBack->GetButton());
  // The record was not cleared after the previous press, so the first "back" belongs to that one
  // and only the rest to this press.
  EXPECT_THAT(Calls(), ElementsAre("back", "back", "call remind(Saturday at dusk)"));
  EXPECT_THAT(notice->_CallJsStack, IsEmpty());
  EXPECT_FALSE(BackShows(notice)) << "the last message is answered";
}

TEST_F(NoticeInTheWebView, KeepsNoMoreMessagesThanAPageThatBehavesLeavesAndHearsAgainOnceOneIsAnswered) {
  const Handle<NoticePanel> notice = Open(kPage);
  ASSERT_TRUE(notice);
  test::WarningLog warnings;
  // Each text is different, so it is the limit and not the check for repeats that keeps the later
  // ones out.
  for (size_t i = 0; i < 3 * NoticePanel::kMessagesKept; ++i) {
    Post("call=" + std::to_string(i));
    test::StepFrames();
  }
  ASSERT_EQ(notice->_CallJsStack.size(), NoticePanel::kMessagesKept);
  // A full stack refuses newcomers rather than pushing out its oldest entry. Were the limit 4,
  // "call=0" to "call=3" would stay, "call=4" would be logged, and "call=5" to "call=11" would be
  // dropped without a word.
  EXPECT_EQ(notice->_CallJsStack.back(), "call=" + std::to_string(NoticePanel::kMessagesKept - 1));
  EXPECT_THAT(warnings.messages, ElementsAre(HasSubstr("\"call=" + std::to_string(NoticePanel::kMessagesKept))))
      << "the first message not kept is logged, and only that";

  // One press answers one message and so frees exactly the place that the next post takes.
  test::TapOn(notice->btnGoBack->GetButton());
  Post("later=1");
  EXPECT_EQ(notice->_CallJsStack.back(), "later=1");
}

TEST_F(NoticeInTheWebView, GoesBackThroughThePagesBeforeAnsweringAMessage) {
  const Handle<NoticePanel> notice = Open(kPage);
  ASSERT_TRUE(notice);
  Post("remind=Saturday");
  // One page of history absorbs one press: the first press only goes back, and the second finds no
  // history left and answers the message.
  web.page().pagesBehind = 1;
  Calls().clear();
  test::TapOn(notice->btnGoBack->GetButton());
  EXPECT_THAT(Calls(), ElementsAre("back"));
  EXPECT_THAT(notice->_CallJsStack, ElementsAre("remind=Saturday")) << "the history went back instead";
  EXPECT_TRUE(BackShows(notice));
  test::TapOn(notice->btnGoBack->GetButton());
  EXPECT_THAT(Calls(), ElementsAre("back", "back", "call remind(Saturday)"));
  EXPECT_FALSE(BackShows(notice));
}

TEST_F(NoticeInTheWebView, APageThatHasLedOnShowsTheBackButtonOnlyOnceItSendsAMessage) {
  const Handle<NoticePanel> notice = Open(kPage);
  ASSERT_TRUE(notice);
  web.page().pagesBehind = 1;
  // Frames pass here so that a button which followed the page history by itself would have had
  // time to appear.
  test::StepFrames();
  EXPECT_FALSE(BackShows(notice)) << "a link was followed, and the page said nothing";
  Post("remind=Saturday");
  EXPECT_TRUE(BackShows(notice));
  test::TapOn(notice->btnGoBack->GetButton());
  test::StepFrames();
  EXPECT_EQ(web.page().pagesBehind, 0);
  EXPECT_TRUE(BackShows(notice)) << "back a page, and the message waits";
  test::TapOn(notice->btnGoBack->GetButton());
  EXPECT_FALSE(BackShows(notice)) << "the message is answered";
}

// A mail's link shows in the notice's frame, but is not the notice: it has none of its title, its tabs and the check
// box that holds it back for the day. The notice opened after it is closed has them again, and so do the terms.
TEST_F(NoticeInTheWebView, AMailsLinkShowsWithoutTheNoticesOwnParts) {
  // Reports the tabs, the check box and the title, in that order. Asking for the state in the
  // hierarchy counts a part as hidden when one of its parents is switched off.
  const auto noticeParts = [](const Handle<NoticePanel>& panel) {
    return std::vector<bool>{panel->toggleGroup->GetGameObject()->IsActiveInHierarchy(),
                             panel->togTips->GetGameObject()->IsActiveInHierarchy(),
                             panel->rtfmNotice->FindChild("_txt_notice_title")->IsActiveInHierarchy()};
  };
  NoticePanel::ShowHyperLink("/terms/terms.html");
  test::StepFrames();
  Handle<NoticePanel> panel = ui->GetPanel<NoticePanel>();
  ASSERT_TRUE(panel);
  EXPECT_THAT(noticeParts(panel), ElementsAre(false, false, false));
  EXPECT_TRUE(panel->pageArea->IsActiveInHierarchy()) << "the page has its place";
  EXPECT_THAT(Calls().back(), testing::EndsWith("/web/terms/terms.html"));
  // What the panel shows of its own parts is settled when it is first opened. A second opening
  // while it is up finds the same panel, so the parts return only after a close.
  EXPECT_EQ(Open(kPage), panel) << "the open panel is the one that is opened";
  EXPECT_THAT(noticeParts(panel), ElementsAre(false, false, false)) << "opening it again changes nothing of it";
  test::TapOn(panel->btnClose->GetButton());
  test::StepFrames();

  panel = Open(kPage);
  ASSERT_TRUE(panel);
  EXPECT_THAT(noticeParts(panel), ElementsAre(true, true, true));
}

TEST_F(NoticeInTheWebView, ThePageClosesWhenThePanelIsClosedHiddenOrDisposed) {
  // Counts every "close" in the record. Closing by button and disposing accept more than one,
  // while hiding must give exactly one.
  const auto closes = [this] { return std::ranges::count(Calls(), std::string("close")); };
  Handle<NoticePanel> notice = Open(kPage);
  ASSERT_TRUE(notice);
  test::TapOn(notice->btnClose->GetButton());
  test::StepFrames();
  EXPECT_GE(closes(), 1) << "the close button";
  EXPECT_FALSE(ui->GetPanel<NoticePanel>());

  notice = Open(kPage);
  ASSERT_TRUE(notice);
  Calls().clear();
  // No frame is stepped before the check, so the page has to be closed within Hide itself.
  notice->Hide();
  EXPECT_EQ(closes(), 1) << "hidden";

  notice = Open(kPage);
  ASSERT_TRUE(notice);
  Calls().clear();
  notice->RemoveFromWindow();
  test::StepFrames();
  EXPECT_GE(closes(), 1) << "disposed";
  // Nothing may follow the last "close", or the page would be shown or loaded again after its
  // panel is gone.
  EXPECT_EQ(Calls().back(), "close");
}

TEST_F(NoticeInTheWebView, TheSecondTabShowsTheActivityNoticesAndTheFirstHidesThem) {
  const Handle<NoticePanel> notice = Open(kPage);
  ASSERT_TRUE(notice);
  EXPECT_FALSE(notice->activityNotices->Source()->IsActiveSelf());
  // Tab indices count from zero, so 1 is the second tab.
  notice->OnToggleItemSelectedCallback(1);
  test::StepFrames();
  EXPECT_TRUE(notice->activityNotices->Source()->IsActiveSelf());
  // The tabs switch the list alone: the page keeps its place.
  EXPECT_TRUE(notice->pageArea->IsActiveSelf());
  EXPECT_TRUE(notice->gridNotice->GetGameObject()->IsActiveSelf());
  // Asked while the activity notices are showing, so an ignored index can be told apart from one
  // that hides them, as 0 does.
  notice->OnToggleItemSelectedCallback(2);
  EXPECT_TRUE(notice->activityNotices->Source()->IsActiveSelf()) << "no such tab";
  notice->OnToggleItemSelectedCallback(0);
  EXPECT_FALSE(notice->activityNotices->Source()->IsActiveSelf());
}

TEST_F(NoticeInTheWebView, TheErrorPageComesFromTheInstalledContent) {
  UtilGame::OpenNoticePanelError("http://127.0.0.1:9/notice/current", NoticePanel::kScriptInterface, {});
  test::StepFrames();
  ASSERT_TRUE(ui->GetPanel<NoticePanel>());
  // Stops the test here if the load is missing, since the next line indexes the second entry.
  ASSERT_EQ(Calls().size(), 2u);
  const std::string loaded = Calls()[1].substr(std::string("load ").size());
  EXPECT_THAT(loaded, testing::StartsWith("file:///"));
  EXPECT_THAT(loaded, testing::EndsWith("/web/weberror/weberror.html"));
  // Reading the file back proves that the address leads to a real page with the expected text, not
  // merely that it is well shaped.
  EXPECT_THAT(engine::File::ReadAllText(engine::File::FromUrl(loaded)), testing::HasSubstr("cannot be reached"));
}

TEST_F(NoticeInTheWebView, LoadsOnlyWebAddressesAndRegistersNoInterfaceWithoutACallback) {
  // An empty callback still loads the page, but leaves no interface for its script to call.
  UtilGame::LoadWebView("https://example.com/terms", "OnJsCallNorra", {});
  EXPECT_THAT(Calls(), ElementsAre("show", "load https://example.com/terms"));
  EXPECT_THAT(web.page().interfaces, IsEmpty());
  Calls().clear();
  // These are refused before even "show" is recorded. A real callback is passed, so the absence of
  // interfaces afterwards comes from the refusal.
  for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "/../etc/passwd", ""}) {
    UtilGame::LoadWebView(address, "OnJsCallNorra", [](const std::string&) {});
    EXPECT_THAT(Calls(), IsEmpty()) << address;
  }
  EXPECT_THAT(web.page().interfaces, IsEmpty());
}

TEST_F(NoticeInTheWebView, CallJsHandsThePageTheGamesGreeting) {
  UtilGame::CallJS(web.view());
  EXPECT_THAT(Calls(), ElementsAre("call callJS(Greetings from the inn.)"));
}

TEST(NoticeService, ReadsThePageOnlyFromAWellFormedAnswer) {
  // kNone stands for an answer that reads well but offers no page and gives an empty optional;
  // kUnreadable stands for one that makes ReadNotice throw.
  struct Case {
    const char* body;
    enum { kPage, kNone, kUnreadable } expected;
  };
  // The code and the version must both be strings: "0" gives a page, "3" gives none, and the bare
  // number 0 throws. The version must be a number to its last character, so "12" reads as 12 while
  // "12b" throws. Leaving out the version or the url gives no page, but leaving out the code or
  // the whole data object throws.
  const Case cases[] = {
      {R"({"retcode": "0", "data": {"version": "12", "url": "http://notice/page"}})", Case::kPage},
      {R"({"retcode": "3", "data": {"version": "12", "url": "http://notice/page"}})", Case::kNone},
      {R"({"retcode": 0, "data": {"version": "12", "url": "http://notice/page"}})", Case::kUnreadable},
      {R"({"data": {"version": "12", "url": "http://notice/page"}})", Case::kUnreadable},
      {R"({"retcode": "0", "data": {"url": "http://notice/page"}})", Case::kNone},
      {R"({"retcode": "0", "data": {"version": "12"}})", Case::kNone},
      {R"({"retcode": "0"})", Case::kUnreadable},
      {R"({"retcode": "0", "data": {"version": 12, "url": "http://notice/page"}})", Case::kUnreadable},
      {R"({"retcode": "0", "data": {"version": "12b", "url": "http://notice/page"}})", Case::kUnreadable},
      {R"({"retcode": "0", "data": {"version": "v12", "url": "http://notice/page"}})", Case::kUnreadable},
      {R"({"retcode": "0", "data": {"version": "12", "url": 7}})", Case::kUnreadable},
      {R"(["retcode", "0"])", Case::kUnreadable},
      {"the lanterns are lit", Case::kUnreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    if (c.expected == Case::kUnreadable) {
      EXPECT_THROW(NoticePanel::ReadNotice(c.body), std::exception);
      continue;
    }
    const std::optional<NoticePage> page = NoticePanel::ReadNotice(c.body);
    ASSERT_EQ(page.has_value(), c.expected == Case::kPage);
    if (!page) continue;
    EXPECT_EQ(page->version, 12);
    EXPECT_EQ(page->url, "http://notice/page");
  }
}

TEST(NoticeService, AStoredDayThatIsNoNumberLogsTheFailureAndStillLeadsOnToTheSignIn) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const devserver::DevServer server(devserver::ServerOptions{
      .dataFolder = test::ScratchFolder(), .accountSignKey = PlatformSettings::Instance().accountSignKey});
  // Puts a word where the fetch expects a stored number, so the failure arises on this side
  // although the server is there to answer.
  UtilNorra::WritePlayerPrefs("NOTICE_KEY", std::string("soon"));
  const test::WarningLog errors(engine::LogLevel::Error);
  const std::string url = fmt::format("http://127.0.0.1:{}/notice/current", server.HttpPort());
  test::ExpectError("download FetchNoticeInfo failed. /n" + url + " responseCode:");
  CoroutineMgr::Instance()->MyStartCoroutine(NoticePanel::FetchNoticeInfo(url, false));
  // The first step lets the coroutine get its request under way, the loop then steps until no I/O
  // is pending, and the last two frames leave room for what follows the answer.
  test::StepFrames(1, 0);
  while (engine::PendingIo::Exists()) test::StepFrames(1, 0);
  test::StepFrames(2, 0);
  EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("download FetchNoticeInfo failed. /n" + url + " responseCode:")));
  EXPECT_TRUE(ui->GetPanel<LoginPanel>()) << "the sign-in never came";
  EXPECT_FALSE(ui->GetPanel<NoticePanel>());
}

// Uses no fixture, so no fake web view is installed. The error page then opens no panel at all,
// while an ordinary page address still does.
TEST(NoticeWithoutAWebView, OpensNoErrorPageAndLoadsNothing) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  UtilGame::OpenNoticePanelError("http://127.0.0.1:9/notice/current", NoticePanel::kScriptInterface, {});
  test::StepFrames();
  EXPECT_FALSE(ui->GetPanel<NoticePanel>());
  UtilGame::OpenNoticePanel(kPage, true);
  test::StepFrames();
  const Handle<NoticePanel> notice = ui->GetPanel<NoticePanel>();
  ASSERT_TRUE(notice) << "a page address still opens the panel";
  // With no page to post from, the message is handed to the panel directly. GoBack must still take
  // it off the stack, or the back button would stay up with nothing able to answer it.
  notice->OnJsCallNorra("remind=Saturday");
  notice->GoBack();
  EXPECT_THAT(notice->_CallJsStack, IsEmpty()) << "answered without a page to call";
  EXPECT_FALSE(notice->btnGoBack->Source()->IsActiveSelf());
}

}  // namespace
}  // namespace vorda
