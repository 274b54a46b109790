/*
 * Checks the start-up screens from two sides. The plain tests look up members by name through
 * reflection, as scripts do, or call static helpers and settings, and need no UI. The fixture
 * tests start a UI manager each, open panels through it, step frames so that opening, closing and
 * countdowns can progress, and then read texts and panel presence. Stored preferences carry state
 * within a test, such as the time kept for a login token.
 */
#include <gmock/gmock.h>

#include "core/deployment/login_info.h"
#include "core/time/date_time.h"
#include "core/util/player_prefs.h"
#include "core/util/preferences.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/stages/loading_cg_config.h"
#include "engine/bundle/resources.h"
#include "engine/object/reflection.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/widgets/button.h"
#include "platform/sound/movie_mgr.h"
#include "script/vorda_lua.h"
#include "startup/login/account_logic.h"
#include "startup/login/login.h"
#include "startup/login/login_panel.h"
#include "startup/login/main_loading_panel.h"
#include "startup/login/server_panel.h"
#include "startup/opening/op_video_panel.h"
#include "startup/privileges/start_priv_panels.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/tables.h"
#include "support/ui.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"

namespace vorda {
namespace {

class StartupScreens : public testing::Test {
 protected:
  // Gives the text of the tips panel, or an empty string when none is open, so a missing message
  // fails a comparison instead of dereferencing null.
  std::string Toast() const {
    const Handle<TipsToolPanel> toast = ui->GetPanel<TipsToolPanel>();
    return toast ? toast->message->Text() : "";
  }

  Handle<CBGameUIManager> ui = test::StartUi();
};

TEST(StartupMembers, TheOpeningMovieStartsByAMethodOfItsPanel) {
  // Scripts reach the panel's members by name: the movie starts from the panel, which it plays in.
  const auto load = engine::ClassOf<OPVideoPanel>().FindMethods("LoadVide").methods;
  ASSERT_EQ(load.size(), 1u);
  EXPECT_FALSE(load[0]->Is(engine::Method::kStatic));
  EXPECT_TRUE(load[0]->Parameters().empty());
  // The skip is a click handler, handed the click as every one is.
  const auto skip = engine::ClassOf<OPVideoPanel>().FindMethods("OnBtnSkipClick").methods;
  // The name may have several overloads, so one with a single parameter is enough; the opening
  // movie test calls it with no arguments.
  EXPECT_TRUE(std::ranges::any_of(skip, [](const engine::Method* m) { return m->Parameters().size() == 1; }));
}

// The owner of a lookup is the class that declares the method. If Login merely inherited either
// one, the owner would be a base class and the comparison would fail.
TEST(StartupMembers, TheStartUpDriverHasItsOwnHideAndDestroyForScriptsToTakeOver) {
  for (const char* name : {"Hide", "OnDestroy"}) {
    EXPECT_EQ(engine::ClassOf<Login>().FindMethods(name).owner, &engine::ClassOf<Login>()) << name;
  }
}

TEST(StartupMembers, ScriptsReadWhetherTheFirstTableLoadIsOverAsAFieldOfTheLoginPanel) {
  const engine::Class::Member* flag = engine::ClassOf<LoginPanel>().FindField("isFirstEnterLogin");
  ASSERT_TRUE(flag);
  // Comparing addresses shows that the reflected field is the static variable itself, so a script
  // reads the live value.
  EXPECT_EQ(flag->field->staticAddress, &LoginPanel::isFirstEnterLogin);
}

TEST(StartupMembers, TheLoginSettingsOfferScriptsTheResourcesVersion) {
  const engine::Class::Member* version = engine::ClassOf<LoginInfo>().FindField("ResVersion");
  ASSERT_TRUE(version);
  // Written through one accessor and read through the other, which shows that both reach the same
  // object.
  LoginInfo::Instance().ResVersion = "7";
  EXPECT_EQ(LoginInfo::_().ResVersion, "7");
}

TEST(StartupMembers, TheBuiltInDeploymentsListTheOneInUse) {
  const Handle<ServerConfigList> deployments = engine::Resources::Load<ServerConfigList>("ServerConfigList");
  ASSERT_TRUE(deployments);
  ASSERT_FALSE(deployments->list.empty());
  EXPECT_EQ(deployments->list[0].Name, LoginInfo::Instance().serverConfig.Name);
  EXPECT_EQ(deployments->list[0].ServerListAPI(), LoginInfo::Instance().ServerListURL());
}

TEST(StartupMembers, ARememberedTokenLastsUntilTheEndOfTheDayOfItsTimeKeptAsAnInt) {
  EXPECT_FALSE(LoginPanel::IsTokenValid()) << "no time kept";
  // Milliseconds are divided down to seconds before the cast, because a present-day count of
  // milliseconds is far beyond the range of int32_t.
  const auto now = static_cast<int32_t>(ExtentionBase::_ToUnixMillisecond(DateTime::Now()) / 1000);
  UtilNorra::WritePlayerPrefs(PlayerPrefs::LogTokenTime, now);
  EXPECT_TRUE(LoginPanel::IsTokenValid());
  // Two full days back, 172800 seconds, lies past the end of its own day whatever the time at
  // which the test runs.
  UtilNorra::WritePlayerPrefs(PlayerPrefs::LogTokenTime, now - 2 * 86400);
  EXPECT_FALSE(LoginPanel::IsTokenValid());
}

// The callback count tells the cases apart. The first Show opens the panel and calls back after
// the skip, making 1; the second opens nothing and still calls back, making 2, so a caller waiting
// on the callback goes on either way. ForceShow opens the panel although the movie counts as
// watched.
TEST_F(StartupScreens, TheOpeningMoviePlaysUntilItHasEndedOnceAndAReplayAlwaysPlays) {
  int over = 0;
  const auto count = [&over] { ++over; };
  const Handle<OPVideoPanel> first = OPVideoPanel::Show(count);
  ASSERT_TRUE(first);
  EXPECT_FALSE(OPVideoPanel::HasWatched());
  test::StepFrames(20);
  first->OnBtnSkipClick();
  test::StepFrames();
  EXPECT_EQ(over, 1);
  EXPECT_FALSE(OPVideoPanel::IsOpen());
  // Watched, and not yet confirmed by the telemetry, which has no address here.
  EXPECT_TRUE(OPVideoPanel::HasWatched());
  // The stored key stays false while HasWatched is already true, so the two must not be treated as
  // the same flag.
  EXPECT_FALSE(UtilNorra::ReadPlayerPrefs<bool>(OPVideoPanel::OPWatchKey));

  EXPECT_FALSE(OPVideoPanel::Show(count));
  EXPECT_EQ(over, 2);
  OPVideoPanel::ForceShow({});
  test::StepFrames();
  EXPECT_TRUE(OPVideoPanel::IsOpen());
  // Without the movie middleware it waits for it, until the player skips.
  ASSERT_FALSE(MovieMgr::HasActiveInstance());
  test::StepSeconds(30);
  EXPECT_TRUE(OPVideoPanel::IsOpen());
}

TEST_F(StartupScreens, ThePrivilegePanelsShowTheirTextsAndClose) {
  const Handle<ZrVipPanel> vip = ui->OpenWindow<ZrVipPanel>();
  test::StepFrames(20);
  EXPECT_EQ(vip->txtZrVipShow->Text(), vip->txtZrSvipShow->Text());
  EXPECT_EQ(vip->txtZrSvipExpAdd->Text(), "+20% experience for heroines");
  // Tapping this button leaves the panel open; only the close button below removes it, after some
  // frames.
  test::TapOn(vip->btnOpenVIP->GetButton());
  EXPECT_TRUE(ui->GetPanel<ZrVipPanel>());
  test::TapOn(vip->btnClose->GetButton());
  test::StepFrames(20);
  EXPECT_FALSE(ui->GetPanel<ZrVipPanel>());

  const Handle<StartPrivPanel> talvo = ui->OpenWindow<StartPrivPanel>();
  test::StepFrames(20);
  EXPECT_EQ(talvo->txtGoldAdd->Text(), "+10% gold from every battle");
}

TEST_F(StartupScreens, ATransferPasswordIsFourToTwelveSmallLettersAndDigitsTypedTwice) {
  const Handle<AccountLogic> accounts = AccountLogic::Instance();
  const std::string badForm = "The password must be 4 to 12 lower-case letters and digits.";
  // Each entry breaks one rule: 3 characters, 13 characters, a capital, an underscore, nothing at
  // all. Both arguments are equal, so a refusal can only come from the form and not from a
  // mismatch.
  for (const char* password : {"abc", "abcdefghijklm", "Abcd", "ab_d", ""}) {
    EXPECT_FALSE(accounts->SetPassword(password, password)) << password;
    EXPECT_EQ(Toast(), badForm) << password;
  }
  // Both passwords are well formed here, so the check gets past the form and reaches the
  // comparison.
  EXPECT_FALSE(accounts->SetPassword("abcd", "abce"));
  EXPECT_EQ(Toast(), "The two passwords are not the same.");
}

// The loading screen shows what the design's draws give it: a count of tips below one draws the first, and a draw of
// no picture clears the template's.
TEST_F(StartupScreens, TheLoadingScreenShowsTheTipAndThePictureAsDrawn) {
  test::ProvideTable("LoadingCG", "KN,S,N,N\nid,res,type,weight\n1,backdrops/night,1,0");
  // The reload comes after the table is provided, so that the configuration is built from this
  // single row. Its weight of 0 leaves nothing to draw.
  LoadingCGConfig::InitOrReset(true);
  test::LoadConstants("LoadingTipsCount,0");
  test::ExpectError("不合法的asset path []");  // the asset layer's word on a picture of no name
  const Handle<MainLoadingPanel> loading = ui->OpenWindow<MainLoadingPanel>();
  ASSERT_TRUE(loading);
  EXPECT_EQ(loading->txtTips->Text(), ToI18n("loading-tips-prefix") + ToI18n("loading-tips-1"));
  EXPECT_FALSE(loading->imgCG->GetSprite()) << "no picture drawn";
}

TEST_F(StartupScreens, TheCodeRequestCountsTheSecondsDownToNothingAndOffersItselfAgain) {
  const Handle<LoginPanel> login = ui->OpenWindow<LoginPanel>();
  // Past the opening movie, on the own account's sign-in.
  ui->CloseWindow("OPVideoPanel");
  login->Source()->SetActive(true);
  login->quarbelLogin->SetActive(true);
  login->CodeLogin->SetActive(true);
  test::StepFrames();
  test::TapOn(login->btnSetQuest->Source()->GetComponent<engine::RectTransform>());
  EXPECT_FALSE(login->btnSetQuest->Source()->IsActiveSelf());
  // The extra hundredth of a second carries the clock just past the first tick, so 60 has become
  // 59. Another 59 seconds make 60.01 in total, where the text reads 0s and the button is back.
  test::StepSeconds(1.01);
  EXPECT_EQ(login->txtCountDown->Text(), "59s");
  test::StepSeconds(59);
  EXPECT_EQ(login->txtCountDown->Text(), "0s");
  EXPECT_TRUE(login->btnSetQuest->Source()->IsActiveSelf());
}

// Building the panel is the start-up's and the notice's business: showing the sign-in leaves a missing panel missing.
TEST_F(StartupScreens, ShowingTheSignInWithoutTheLoginPanelOpensNone) {
  LoginPanel::ShowLoginPanel();
  test::StepFrames();
  EXPECT_FALSE(ui->GetPanel<LoginPanel>());
}

// The server panel's way back to the sign-in opens the login screen when a script opened the server panel alone.
TEST_F(StartupScreens, TheAccountButtonOfTheServerPanelOpensTheLoginScreenWhenNoneIsOpen) {
  const Handle<ServerPanel> server = ui->OpenWindow<ServerPanel>();
  ASSERT_TRUE(server);
  // Makes sure that no login panel exists yet, so the one found at the end was opened by the tap.
  ASSERT_FALSE(ui->GetPanel<LoginPanel>());
  test::TapOn(server->btnAccount->Source()->GetComponent<engine::RectTransform>());
  test::StepFrames();
  EXPECT_FALSE(ui->GetPanel<ServerPanel>());
  EXPECT_TRUE(ui->GetPanel<LoginPanel>());
}

// Emptying the publication line runs a hook of its own, which scripts take over to fill the line.
TEST_F(StartupScreens, EmptyingThePublicationLineRunsAHookForScripts) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  const Handle<LoginPanel> login = ui->OpenWindow<LoginPanel>();
  ASSERT_TRUE(login);
  // Replaces the method with a Lua function that sets a global flag, so the flag turns true only
  // if SetIsbnInfo calls the hook.
  VordaLua::DoString("isbnHooked = false; hotfix(vorda.LoginPanel, 'IsbnInfoTest', function() isbnHooked = true end)");
  login->SetIsbnInfo();
  // Passing nil removes the replacement before the check, so it does not stay in force for later
  // tests.
  VordaLua::DoString("hotfix(vorda.LoginPanel, 'IsbnInfoTest', nil)");
  EXPECT_TRUE(VordaLua::Globals().GetInPath<bool>("isbnHooked"));
}

// A full hour, 3600 seconds, is written with a single hour digit, while shorter times keep a 00
// hour field. For instance 3599 is 59 * 60 + 59, giving 00:59:59, and 61 is one minute and one
// second.
TEST(TransferPasswordLock, ShowsTheTimeLeftWithHoursWithoutALeadingZero) {
  EXPECT_EQ(AccountLogic::LockTimeLeft(3600), "1:00:00");
  EXPECT_EQ(AccountLogic::LockTimeLeft(3599), "00:59:59");
  EXPECT_EQ(AccountLogic::LockTimeLeft(61), "00:01:01");
}

}  // namespace
}  // namespace vorda
