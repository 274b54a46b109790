/*
 * Checks what the client sends out about itself: statistics, crash reports, analytics and local
 * notifications. The statistics tests log in through the session fixture, call the static methods
 * of StatLogManager, run for a moment so that the messages arrive, and read back what the server
 * received. Crash reports pass through files in the profile's crashes folder on their way, and
 * analytics go over HTTP. The notification tests use no server: they raise pause, quit and focus
 * events or call a trial directly, then read the calls that NativeBridge has recorded, which have
 * to be cleared before each new measurement.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "design/global_design_config.h"
#include "engine/io/crash_reports.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "engine/native/native_bridge.h"
#include "engine/object/reflection.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "net/records/common_records.h"
#include "net/session_fixture.h"
#include "net/transport/pack_util.h"
#include "net/transport/request_codes.h"
#include "platform/native/desktop_native.h"
#include "platform/native/native_classes.h"
#include "platform/services/monitoring.h"
#include "platform/services/notification.h"
#include "platform/services/stat_log_manager.h"
#include "player/player_resources.h"
#include "support/bundles.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/tables.h"

namespace vorda {
namespace {

namespace NativeBridge = engine::NativeBridge;
using testing::ElementsAre;
using testing::IsEmpty;

class StatLog : public SessionTest {
 protected:
  StatLog() {
    LogIn();
    FpsManager::Instance();
  }

  /// The texts of the statistics records that the server has read, one line each: the event, then its texts.
  std::vector<std::string> Records() {
    // Built anew from all the messages on each call and takes none away, so a test may call it
    // repeatedly and the count covers the whole test so far.
    std::vector<std::string> records;
    for (Message& message : MessagesOf(ServerCSCmdsCodes::STAT_LOG)) {
      const auto data = PackUtil::Unpack<Game::StatLogData>(message.payload);
      // Event 5 with the texts MailPanel and 2 gives "5 MailPanel 2". A text may itself contain
      // spaces, as a crash report does, so such lines are matched by their ending or by a pattern.
      std::string line = std::to_string(static_cast<int>(data.EventID));
      for (const std::string& text : data.Param) line += " " + text;
      records.push_back(line);
    }
    return records;
  }
};

/// A static field of the manager, as scripts reach it by name.
template <class T>
T* FieldOfStatLog(std::string_view name) {
  // The field is static, so its address needs no object. The cast does not check T against the
  // field's real type; the caller has to name the right one, and has to test for null, which an
  // unknown name gives.
  const engine::Class::Member* member = engine::ClassOf<StatLogManager>().FindField(name);
  return member ? static_cast<T*>(member->field->AddressIn(nullptr)) : nullptr;
}

TEST_F(StatLog, ScriptsReachTheTimersUnderTheirNames) {
  for (const char* name : {"honjin_AreaID", "honjin_EnterTime", "interact_HeroID", "interact_EnterTime", "story_ID",
                           "story_EnterTime", "OpenStatEnabled", "openPanels"}) {
    EXPECT_NE(engine::ClassOf<StatLogManager>().FindField(name), nullptr) << name;
  }
  ASSERT_NE(FieldOfStatLog<bool>("OpenStatEnabled"), nullptr);
  EXPECT_TRUE(*FieldOfStatLog<bool>("OpenStatEnabled"));
  StatLogManager::Story_Start(5);
  StatLogManager::OpenFunction_Start("MailPanel");
  ASSERT_NE(FieldOfStatLog<int32_t>("story_ID"), nullptr);
  EXPECT_EQ(*FieldOfStatLog<int32_t>("story_ID"), 5);
  using Starts = std::map<std::string, float>;
  // Points at the manager's live map, not at a copy, so the later check for BagPanel sees the
  // current entries.
  const Starts* const openPanels = FieldOfStatLog<Starts>("openPanels");
  ASSERT_NE(openPanels, nullptr);
  EXPECT_TRUE(openPanels->contains("MailPanel"));

  // Switched off, as the battle test does, no panel is timed.
  *FieldOfStatLog<bool>("OpenStatEnabled") = false;
  StatLogManager::OpenFunction_Start("BagPanel");
  EXPECT_FALSE(openPanels->contains("BagPanel"));
}

// Ending story 6 while 5 is timed sends nothing and leaves the timing of 5 alone. Ending 5 does
// not clear it either: both calls send a record, which differ in their last text.
TEST_F(StatLog, StoriesAreSentOnlyForTheOneThatIsTimed) {
  StatLogManager::Story_Start(5);
  RunFor(2);
  StatLogManager::Story_End(6, 1);
  RunFor(0.2);
  EXPECT_THAT(Records(), IsEmpty());
  StatLogManager::Story_End(5, 1);
  StatLogManager::Story_End(5, 2);
  RunFor(0.2);
  ASSERT_EQ(Records().size(), 2u);
  // Event 3, story 5, two numbers, the time in whole seconds, and the way it ended. The runs of 2
  // s and 0.2 s come out as 2.
  EXPECT_THAT(Records()[0], testing::MatchesRegex("3 5 [0-9]+ [0-9]+ 2 1"));
  EXPECT_THAT(Records()[1], testing::EndsWith(" 2"));
}

// MailPanel is open for 1 + 3 + 1 seconds, but the 3 out of focus do not count, which leaves 2.
// The busy panel is left out although its name is given in another case at its end, and a panel
// that was never started sends nothing.
TEST_F(StatLog, PanelTimesLeaveOutTimeAwayAndTheBusyPanels) {
  StatLogManager::OpenFunction_Start("MailPanel");
  StatLogManager::OpenFunction_Start("PlayerNetWorkBusying");
  RunFor(1);
  engine::Window::OnFocus()(false);
  RunFor(3);
  engine::Window::OnFocus()(true);
  RunFor(1);
  StatLogManager::OpenFunction_End("MailPanel");
  StatLogManager::OpenFunction_End("playernetworkbusying");
  StatLogManager::OpenFunction_End("NeverShownPanel");
  RunFor(0.2);
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_THAT(Records()[0], testing::StartsWith("5 MailPanel 2 "));
}

// The first push finds no report and sends nothing, the second sends the one recorded, and the
// third finds it gone.
TEST_F(StatLog, ACrashOfAnEarlierRunIsSentOnce) {
  StatLogManager::CrashPush();
  engine::CrashReports::Record("out of memory");
  StatLogManager::CrashPush();
  StatLogManager::CrashPush();
  RunFor(0.2);
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_THAT(Records()[0],
              testing::MatchesRegex("6 [0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2} out of memory"));
}

TEST_F(StatLog, ACrashLongerThanATextOfTheWireIsSentCutAtACharacterAndOnce) {
  // Each "é" takes two bytes, so that the wire's limit falls inside one.
  std::string report(20'000, 'a');
  for (int i = 0; i < 10'000; ++i) report += "é";
  engine::CrashReports::Record(report);
  ASSERT_NO_THROW(StatLogManager::CrashPush());
  StatLogManager::CrashPush();
  RunFor(0.2);
  ASSERT_EQ(Records().size(), 1u);
  // The report contains no space, so the last one in the line stands just before it.
  const std::string text = Records()[0].substr(Records()[0].rfind(' ') + 1);
  // The 20,000 single bytes and 6,383 whole characters of two bytes make 32,766; one byte more
  // would split a character.
  EXPECT_EQ(text.size(), 32'766u) << "the most bytes of whole characters that a text of the wire takes";
  EXPECT_TRUE(text.ends_with("é"));
  EXPECT_THAT(engine::CrashReports::List(), IsEmpty());
}

// Two pushes are made because one push sends one report at most: a link that was merely waiting
// its turn would show up in the second.
TEST_F(StatLog, ACrashReportThatLinksOutOfTheProfileIsNeitherReadNorSent) {
  const std::string outside = test::ScratchFolder() + "/elsewhere.txt";
  engine::File::WriteAllText(outside, "what lies outside");
  engine::CrashReports::Record("a report of its own");
  // Named as the latest report.
  const std::string linked = engine::Folders::Persistent() + "/crashes/9999999999999.txt";
  std::filesystem::create_symlink(outside, linked);
  StatLogManager::CrashPush();
  StatLogManager::CrashPush();
  RunFor(0.2);
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_THAT(Records()[0], testing::EndsWith(" a report of its own"));
}

TEST_F(StatLog, CrashReportsInAFolderThatLinksOutOfTheProfileAreNeitherSentNorRemoved) {
  const std::string elsewhere = test::ScratchFolder() + "/elsewhere";
  engine::File::WriteAllText(elsewhere + "/1700000000000.txt", "what lies outside");
  // Nothing may be recorded before this line, since the link can only be made while no crashes
  // folder exists.
  std::filesystem::create_directory_symlink(elsewhere, engine::Folders::Persistent() + "/crashes");
  StatLogManager::CrashPush();
  RunFor(0.2);
  EXPECT_THAT(Records(), IsEmpty());
  EXPECT_TRUE(engine::File::Exists(elsewhere + "/1700000000000.txt"));
}

// The names have 17 digits where a real time in milliseconds, such as 1700000000000, has 13. Both
// signs are tried, as a conversion can overflow at either end, and the second push shows that
// neither file is taken up later.
TEST_F(StatLog, AFileNamedByATimeThatNoClockHoldsIsNoCrashReport) {
  engine::CrashReports::Record("a report of its own");
  for (const char* name : {"99999999999999999", "-99999999999999999"}) {
    engine::File::WriteAllText(fmt::format("{}/crashes/{}.txt", engine::Folders::Persistent(), name), "far off");
  }
  ASSERT_NO_THROW(StatLogManager::CrashPush());
  StatLogManager::CrashPush();
  RunFor(0.2);
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_THAT(Records()[0], testing::EndsWith(" a report of its own"));
}

TEST_F(StatLog, AnalyticsArePassedOnToTheirService) {
  test::ProvideTable("Items", test::kNoItems);
  // The doubled braces come out of fmt::format as {0}, the place in the address that the data
  // fills. The accented letter has to survive the address and arrive unchanged.
  test::LoadConstants("",
                      {{"SensorDataURL", fmt::format("http://127.0.0.1:{}/sensor?data={{0}}", server->HttpPort())}});
  StatLogManager::UploadSensor(R"({"event": "héllo"})");
  ASSERT_TRUE(RunUntil([this] { return !server->SensorData().empty(); }));
  EXPECT_THAT(server->SensorData(), ElementsAre(R"({"event": "héllo"})"));
}

// Stamina and tickets start full, so on leaving only the reminder is due until a test lowers one
// of them.
class Notifications : public testing::Test {
 public:
  Notifications() {
    test::StartBundles();
    DesktopNative::Install();
    store = PlayerResources::Instance();
    store->_LimitData.MaxStamina = 100;
    store->_LimitData.MaxPvP = 5;
    store->Stamina = 100;
    store->PvPTicket = 5;
    // Created here so that it is listening before a test raises an event. The calls made up to
    // this point are then dropped, which lets tests count from zero.
    Notification::Instance();
    NativeBridge::ClearCalls();
  }

  /// Each "Schedule" as "id delay".
  std::vector<std::string> Scheduled() const {
    // Other methods, ScheduleRepeating included, are skipped. The delay is in milliseconds: "10
    // 600000" is notification 10 in ten minutes.
    std::vector<std::string> scheduled;
    for (const auto& call : NativeBridge::Calls()) {
      if (call.method != "Schedule") continue;
      scheduled.push_back(NativeBridge::ToText(call.args.at(0)) + " " + NativeBridge::ToText(call.args.at(1)));
    }
    return scheduled;
  }

  Handle<PlayerResources> store;
};

// Before the login nothing is scheduled. Afterwards the reminder, 100, is set for three days: 3 ×
// 24 × 3600 × 1000 = 259200000 ms.
TEST_F(Notifications, LeavingSchedulesWhatIsNotFullAndTheReminder) {
  engine::Frame::OnPause()(true);
  EXPECT_THAT(Scheduled(), IsEmpty());

  store->SetHasLogin(true);
  engine::Frame::OnPause()(true);
  EXPECT_THAT(Scheduled(), ElementsAre("100 259200000"));

  NativeBridge::ClearCalls();
  store->Stamina = 40;
  // Server times are in seconds and delays in milliseconds, so 600 becomes 600000.
  store->StaminaTicketTotalTime = store->CurServerTime() + 600;
  store->PvPTicket = 1;
  store->PvPTicketTotalTime = store->CurServerTime() + 60;
  // The tickets would be full in a minute, but their switch is off, so no entry for them may
  // appear.
  engine::Preferences::SetInt("PushTicket", 0);
  engine::Frame::OnQuit()();
  EXPECT_THAT(Scheduled(), ElementsAre("10 600000", "100 259200000"));

  // A server time past the calendar's last day still calls the player back in three days.
  NativeBridge::ClearCalls();
  store->Stamina = 100;
  store->SetSeverTime(300'000'000'000);
  engine::Frame::OnPause()(true);
  EXPECT_THAT(Scheduled(), ElementsAre("100 259200000"));
}

// Asking about a switch that was never set answers yes and also stores 1, so the key exists from
// then on.
TEST_F(Notifications, ASwitchIsOnUntilSetOffAndComingBackClearsOnlyWhenLoggedIn) {
  EXPECT_FALSE(engine::Preferences::HasKey("PushPhysical"));
  EXPECT_TRUE(NotificationLogic::IsOpenPush(Notification::PushType::PushPhysical));
  EXPECT_EQ(engine::Preferences::GetInt("PushPhysical"), 1);

  engine::Window::OnFocus()(true);
  EXPECT_TRUE(NativeBridge::Calls().empty());
  store->SetHasLogin(true);
  engine::Window::OnFocus()(true);
  ASSERT_EQ(NativeBridge::Calls().size(), 1u);
  EXPECT_EQ(NativeBridge::Calls()[0].method, "ClearShowingNotifications");
}

// The trial notifications carry the game's colour, flags and channel; only the one that shows the big icon names it.
TEST_F(Notifications, OnlyTheBigIconTrialNamesTheLargeIcon) {
  // The index is that of the large icon among the call's arguments. It is 9 for ScheduleRepeating,
  // which has one more argument ahead of it, and the channel follows two places later in both, at
  // 10 or 11.
  const struct {
    void (Notification::*trial)();
    const char* method;
    size_t largeIcon;
    const char* icon;
  } cases[] = {{&Notification::OneTime, "Schedule", 8, ""},
               {&Notification::OneTimeBigIcon, "Schedule", 8, "app_icon"},
               {&Notification::OneTimeWithActions, "Schedule", 8, ""},
               {&Notification::Repeating, "ScheduleRepeating", 9, ""}};
  for (const auto& c : cases) {
    NativeBridge::ClearCalls();
    (*Notification::Instance().*c.trial)();
    ASSERT_EQ(NativeBridge::Calls().size(), 1u) << c.method;
    const auto& call = NativeBridge::Calls()[0];
    EXPECT_EQ(call.method, c.method);
    EXPECT_EQ(NativeBridge::ToText(call.args.at(c.largeIcon)), c.icon) << c.method;
    EXPECT_EQ(NativeBridge::ToText(call.args.at(c.largeIcon + 2)), "default") << c.method;
  }
}

}  // namespace
}  // namespace vorda
