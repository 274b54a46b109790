/*
 * Tests the services that report to the outside or watch the device: telemetry uploads,
 * attribution events, the frame watcher, permission requests and the retried crash fix. Uploads go
 * over real HTTP to a server run inside the test, which checks the signature and keeps the events
 * it accepts. The other services are observed through recorded or replaced native calls. Many
 * effects arrive only on a later frame or after engine time has passed, so the order of setting,
 * stepping and checking matters.
 */
#include <gmock/gmock.h>

#include "core/deployment/platform_settings.h"
#include "core/time/coroutine_mgr.h"
#include "devserver/dev_server.h"
#include "engine/io/device.h"
#include "engine/io/json.h"
#include "engine/io/pending_io.h"
#include "engine/native/native_bridge.h"
#include "engine/object/reflection.h"
#include "engine/object/time.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "platform/native/desktop_native.h"
#include "platform/native/native_classes.h"
#include "platform/native/quarbel_native_utils.h"
#include "platform/services/apps_flyer_helper.h"
#include "platform/services/monitoring.h"
#include "platform/services/upload_mgr.h"
#include "player/player_resources.h"
#include "support/bundles.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/native_calls.h"

namespace vorda {
namespace {

namespace NativeBridge = engine::NativeBridge;
using test::CallsTo;
using testing::ElementsAre;
using UploadEvent = UploadMgr::UploadEvent;

// Owns the local server and points the static deployment at it. That deployment is shared by the
// whole process, so tests may change it freely, but each one needs it set again first.
class Telemetry : public testing::Test {
 public:
  Telemetry() {
    test::StartBundles();
    const PlatformSettings& settings = PlatformSettings::Instance();
    // Both sides must cut the same slice out of the signature, so the server takes offset and
    // length from the client's own settings. The key is the same text as in the deployment below.
    server = std::make_unique<devserver::DevServer>(
        devserver::ServerOptions{.dataFolder = test::ScratchFolder(),
                                 .telemetry = {.signKey = "sample-key",
                                               .signatureOffset = settings.signatureOffset,
                                               .signatureLength = settings.signatureLength}});
    // Doubled braces survive fmt::format as single ones. Only the port is filled in here, while
    // {0}, {1} and {2} stay for the event, the device and the signature of each upload.
    UploadMgr::CurrentDeployment() = {
        .upLoadURL =
            fmt::format("http://127.0.0.1:{}/telemetry/{{0}}?distinct_id={{1}}&sign={{2}}", server->HttpPort()),
        .signKey = "sample-key",
        .platformID = "7",
        .version = [] { return std::string("1.0.0"); }};
  }

  /// "ok", "fail" or "" once the upload is over.
  std::string Send(UploadEvent event, std::optional<std::vector<std::string>> keys = std::nullopt,
                   std::optional<std::vector<std::string>> values = std::nullopt) {
    // Both callbacks write to this local by reference, so the function must not return before the
    // upload is over.
    std::string outcome;
    const engine::RoutineHandle upload = CoroutineMgr::Instance()->MyStartCoroutine(UploadMgr::Upload(
        event, "device-1", std::move(keys), std::move(values), [&outcome] { outcome = "ok"; },
        [&outcome] { outcome = "fail"; }));
    // The clock stands still while the request is in flight, however long the machine takes.
    EXPECT_TRUE(test::StepUntil([&upload] {
      while (engine::PendingIo::Exists()) test::StepFrames(1, 0);
      // The handle turns false when the routine has ended. The inner loop first drains pending
      // requests with frames of zero length, and only then may time move on.
      return !upload;
    }));
    return outcome;
  }

  std::unique_ptr<devserver::DevServer> server;
};

TEST_F(Telemetry, TheServiceReceivesSignedEventsWithTheClientsFacts) {
  EXPECT_EQ(Send(UploadEvent::startapp), "ok");
  // The value contains & and = on purpose. Sent as it stands, it would be read as two pairs,
  // storyid=9 and a=b.
  EXPECT_EQ(Send(UploadEvent::headstory, std::vector<std::string>{"storyid"}, std::vector<std::string>{"9&a=b"}), "ok");
  ASSERT_EQ(server->TelemetryEvents().size(), 2u);
  EXPECT_THAT(server->TelemetryEvents()[0],
              ElementsAre("startapp", "cli_platformid=7", "cli_version=1.0.0", "cli_device=" + engine::Device::Model(),
                          "cli_os=" + engine::Device::OperatingSystem()));
  // A caller's value is escaped, so it cannot add a pair of its own.
  EXPECT_EQ(server->TelemetryEvents()[1].back(), "storyid=9&a=b");

  // The server still expects the old key, so it refuses the event: the failure callback runs and
  // the list stays at two.
  UploadMgr::CurrentDeployment().signKey = "wrong";
  EXPECT_EQ(Send(UploadEvent::selectserver), "fail");
  EXPECT_EQ(server->TelemetryEvents().size(), 2u);
}

TEST_F(Telemetry, AnUnreachableServiceOrNoAddressFails) {
  // This upload fails because no connection comes about, the next one because there is no address
  // to connect to. Both must end in the failure callback and not hang.
  UploadMgr::CurrentDeployment().upLoadURL = "http://127.0.0.1:9/telemetry/{0}?distinct_id={1}&sign={2}";
  EXPECT_EQ(Send(UploadEvent::startgame), "fail");
  UploadMgr::CurrentDeployment().upLoadURL.clear();
  EXPECT_EQ(Send(UploadEvent::startgame), "fail");
}

TEST(TelemetryAddress, EscapesValuesAndSignsThePlainText) {
  // A space becomes a plus sign, escapes use lower-case hex digits, and é is escaped byte by byte
  // as the two bytes of its UTF-8 form.
  EXPECT_EQ(UploadMgr::EscapeValue("Pixel 7, Pro/é"), "Pixel+7%2c+Pro%2f%c3%a9");
  EXPECT_EQ(UploadMgr::EscapeValue("a-b_c.d~"), "a-b_c.d~");
  UploadMgr::CurrentDeployment() = {
      .upLoadURL = "u/{0}?d={1}&s={2}", .signKey = "K", .platformID = "P", .version = [] { return std::string("V"); }};
  test::StartBundles();
  // There are two values for one key. "extra" has no key and is left out of the address, yet it
  // still takes part in the signature, as the call to GetSign shows.
  const std::string url = UploadMgr::BuildUrl(UploadEvent::checkab, "D", std::vector<std::string>{"k"},
                                              std::vector<std::string>{"v w", "extra"});
  // The order is fixed: index 2 is the device model and index 3 the operating system.
  const std::vector<std::string> always = UploadMgr::AlwaysValues();
  const std::string sign = UploadMgr::GetSign(UploadEvent::checkab, "D", always, {"v w", "extra"});
  // The pairs go in right after the device in {1}, ahead of the signature: "d={1}&s={2}" becomes
  // "d=D&cli_platformid=P" and so on up to "&k=v+w&s=" and the signature. The values are escaped
  // here but were signed as plain text.
  EXPECT_EQ(url, "u/checkab?d=D&cli_platformid=P&cli_version=V&cli_device=" + UploadMgr::EscapeValue(always[2]) +
                     "&cli_os=" + UploadMgr::EscapeValue(always[3]) + "&k=v+w&s=" + sign);
  EXPECT_EQ(sign.size(), static_cast<size_t>(PlatformSettings::Instance().signatureLength));
}

class Services : public testing::Test {
 public:
  Services() {
    test::StartBundles();
    DesktopNative::Install();
    // Clearing after the installation lets the tests compare complete call lists.
    NativeBridge::ClearCalls();
  }
};

TEST_F(Services, AttributionEventsCarryTheServerAndTheLevelThatWasLeft) {
  const Handle<PlayerResources> store = PlayerResources::Instance();
  store->ServerID = 3;
  const Handle<AppsFlyerHelper> attribution = AppsFlyerHelper::Instance();
  EXPECT_EQ(attribution->AppID, "com.quarbel.drevalune");
  EXPECT_EQ(attribution->AppKey, PlatformSettings::Instance().AppKey);
  // This must happen before the first frame, in which the service is started; the expected
  // SetAppId shows the changed value.
  attribution->AppID = "com.quarbel.other";  // the service starts with the component's own
  test::StepFrames();
  // Setting 6 reports nothing. Going to 7 reports level 6, and going to 8 reports level 7 together
  // with the valid user event.
  store->SetPlayerLevel(6);
  store->SetPlayerLevel(7);
  store->SetPlayerLevel(8);
  attribution->OnServerNameOK();
  store->SetRenameCount(1);
  // Called once before and once after the rename count changes. Together the two calls give one
  // register, one active and one create event, with no repeats.
  attribution->OnServerNameOK();
  // The list is read as key and value in turn, so the fifth entry has no partner and is dropped.
  attribution->SendMsg("pushed", std::vector<std::string>{"a", "1", "b", "2", "odd"});
  // A repeated key throws before anything is sent, which is why only one "pushed" event is in the
  // list.
  EXPECT_THROW(attribution->SendMsg("pushed", std::vector<std::string>{"a", "1", "a", "2"}), std::invalid_argument);
  EXPECT_THAT(
      CallsTo(NativeClasses::kAttribution),
      ElementsAre("SetDevKey " + PlatformSettings::Instance().AppKey, "SetCurrencyCode JPY",
                  "SetAppId com.quarbel.other", "Init " + PlatformSettings::Instance().AppKey + " AttributionCallback",
                  R"(TrackEvent pelm_level {"level":"6","server":"3"})",
                  R"(TrackEvent pelm_level {"level":"7","server":"3"})", R"(TrackEvent pelm_valid_user {"value":"3"})",
                  R"(TrackEvent pelm_register {"value":"true"})", R"(TrackEvent pelm_active {"value":"3"})",
                  R"(TrackEvent pelm_create {"value":"3"})", R"(TrackEvent pushed {"a":"1","b":"2"})"));
}

TEST_F(Services, TheFrameWatcherCountsSlowFramesAndPausesOnlyAfterALoss) {
  const Handle<FpsManager> watcher = FpsManager::Instance();
  EXPECT_EQ(engine::Screen::TargetFrameRate(), 30);
  EXPECT_TRUE(engine::Screen::KeepsAwake());
  // Two frames of 62.5 ms are not counted as slow, while the three of 100 ms are.
  test::StepFrames(2, 1.0 / 16);
  test::StepFrames(3, 0.1);
  EXPECT_EQ(watcher->GetUnderFrameCount(), 3);
  // Reading the count also resets it, so a second reading gives zero.
  EXPECT_EQ(watcher->GetUnderFrameCount(), 0);

  std::vector<float> pauses;
  watcher->SetOnFocusAction([&pauses](float seconds) { pauses.push_back(seconds); });
  // The first action stays in place: the one value recorded at the end is about 2 and not -1.
  watcher->SetOnFocusAction([&pauses](float) { pauses.push_back(-1); });
  // Focus is gained here without having been lost, so no pause may be reported.
  engine::Window::OnFocus()(true);
  engine::Window::OnFocus()(false);
  // The field is reached by name through reflection. No frame has run since the loss, so it must
  // equal the current time exactly.
  const engine::Class::Member* lost = engine::ClassOf<FpsManager>().FindField("pauseTime");
  ASSERT_TRUE(lost);
  EXPECT_EQ(*static_cast<const float*>(lost->field->AddressIn(watcher.Get())),
            static_cast<float>(engine::Time::RealNow()));
  test::StepSeconds(2);
  engine::Window::OnFocus()(true);
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_NEAR(pauses[0], 2, 0.05);
}

TEST_F(Services, ThePermissionRunsItsActionOnEachGrant) {
  // Each answer that comes later is logged as an error, whatever it says.
  test::ExpectError("CallbackPermission:start");
  test::ExpectError("CallbackPermission:denied");
  const Handle<QuarbelNativeUtils> utils = QuarbelNativeUtils::Instanse();
  const engine::Class::Member* const instance = engine::ClassOf<QuarbelNativeUtils>().FindField("_Instanse");
  ASSERT_TRUE(instance);
  // The field is static, so its address needs no object and null is passed.
  EXPECT_EQ(*static_cast<const Handle<QuarbelNativeUtils>*>(instance->field->AddressIn(nullptr)), utils);
  int granted = 0;
  // The native side grants at once by returning true, so the action has run before the call
  // returns.
  EXPECT_TRUE(utils->PermissionTips("t", "ok", "why", "why too", [&granted] { ++granted; }));
  EXPECT_EQ(granted, 1);
  // Now the native side says no for the moment and posts its real answer, which arrives with the
  // next frame. The action must be kept until then.
  NativeBridge::Install(NativeClasses::kQuarbelUtils, "PermissionTips", [](const NativeBridge::Args&) {
    NativeBridge::SendMessage(QuarbelNativeUtils::kObjectName, "CallbackPermission", "start");
    return NativeBridge::Value{false};
  });
  EXPECT_FALSE(utils->PermissionTips("t", "ok", "why", "why too", [&granted] { ++granted; }));
  EXPECT_EQ(granted, 1);
  test::StepFrames();
  EXPECT_EQ(granted, 2);
  // The action is still held, but an answer other than a grant must not run it.
  utils->CallbackPermission("denied");
  EXPECT_EQ(granted, 2);
  EXPECT_EQ(utils->GetFreeDiskSpace(), engine::Device::FreeDiskMegabytes());
  EXPECT_EQ(CallsTo(NativeClasses::kQuarbelUtils).back(), "GetFreeDiskSpace");
}

TEST_F(Services, TheCrashFixIsTriedOnceASecondUntilItHolds) {
  int tries = 0;
  // The fix holds on the fourth try. Ten seconds leave room for more, so a count of exactly 4
  // shows that the tries stop there.
  NativeBridge::Install(NativeClasses::kCrashFix, "TryFix",
                        [&tries](const NativeBridge::Args&) { return NativeBridge::Value{++tries == 4}; });
  GameObject::Create("Fix")->AddComponent<FixAndroidCrash>();
  test::StepSeconds(10);
  EXPECT_EQ(tries, 4);

  // An answer that is no boolean is a failed call, which ends the tries.
  NativeBridge::Install(NativeClasses::kCrashFix, "TryFix", [&tries](const NativeBridge::Args&) {
    ++tries;
    return NativeBridge::Value{std::string("yes")};
  });
  tries = 0;
  // A new component is needed because the first one has finished its tries.
  GameObject::Create("Fix")->AddComponent<FixAndroidCrash>();
  test::StepSeconds(5);
  EXPECT_EQ(tries, 1);
}

}  // namespace
}  // namespace vorda
