/*
 * Checks how sign-in answers travel from native code through the receiver object to the current
 * bridge, and how the manager throttles repeated failures. The throttle reads its steps from the
 * design configuration and keeps its count and the start of a block in the player preferences, so
 * a block can outlive the manager. Tests therefore advance the engine's clock instead of waiting,
 * and rebuild the manager to imitate a restart. The message tests either step a frame for delivery
 * or call the receiver or bridge directly, and swap the signedIn port to catch tokens.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "core/deployment/platform_settings.h"
#include "core/events/world_event.h"
#include "core/util/preferences.h"
#include "design/framework/locale/i18n.h"
#include "design/global_design_config.h"
#include "engine/io/json.h"
#include "engine/native/native_bridge.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/scene/scene.h"
#include "net/session/player_net_work.h"
#include "platform/native/desktop_native.h"
#include "platform/ports.h"
#include "platform/sdk/bridges/google_sdk_manager.h"
#include "platform/sdk/bridges/iosiap_manager.h"
#include "platform/sdk/bridges/pelm_sdk_manager.h"
#include "platform/sdk/bridges/quarbel_sdk_manager.h"
#include "platform/sdk/bridges/tarnquil_sdk_manager.h"
#include "platform/sdk/sdk_call_back.h"
#include "platform/sdk/sdk_manager.h"
#include "support/bundles.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/warnings.h"

namespace vorda {
namespace {

namespace NativeBridge = engine::NativeBridge;
using test::StepFrames;
using test::StepSeconds;
using testing::ElementsAre;

// Gives the bare method names in call order, without class or arguments, which is enough to ask
// whether a call was made at all.
std::vector<std::string> CalledMethods() {
  std::vector<std::string> methods;
  for (const auto& call : NativeBridge::Calls()) methods.push_back(call.method);
  return methods;
}

// Holds one manager on the named receiver. Its members are replaced by Restart, so a test must not
// keep its own copy of either handle across that call.
class Sdk : public testing::Test {
 public:
  Sdk() {
    // A sign-in hands its token to the account client, which asks the account server behind the busy blocker; no
    // address is given here, so the request fails as one that cannot reach its server.
    test::StartUi();
    // Allowed rather than expected, since only the tests that pass a token on to the account
    // client cause this error.
    test::AllowError("The account operation");
    DesktopNative::Install();
    receiver = GameObject::Create(PlatformSettings::Instance().sdkReceiverName);
    manager = receiver->AddComponent<SDKManager>();
  }

  // Steps are separated by commas, and each reads window|failures|block in seconds. With
  // "60|3|30,300|5|300" the third failure blocks for 30 s and the fifth for 300 s. The text must
  // be set first, because InitConfigFinish is what reads it.
  void Configure(const std::string& steps) {
    GlobalDesignConfig::LoginFailCountAndWaitTime = steps;
    manager->InitConfigFinish();
  }

  // Each failure is followed by a second of game time, the last one too. A block started by the
  // final failure has therefore already run for 1 s when this returns.
  void Fail(int times) {
    for (int i = 0; i < times; ++i) {
      manager->PreventionAvalancheLoginFail();
      StepSeconds(1);
    }
  }

  /// Quits and starts again on the same profile: only the stored values are left.
  void Restart(std::chrono::seconds later) {
    // Only the wall clock is moved and no time is stepped, so a block can end during the gap only
    // if it is measured from its stored start.
    engine::Time::SetWallClock(engine::Time::WallClock() + later);
    engine::Destroy(receiver);
    // A frame passes between destroying the old receiver and making one of the same name, so that
    // the two are not set up within one frame.
    StepFrames();
    receiver = GameObject::Create(PlatformSettings::Instance().sdkReceiverName);
    manager = receiver->AddComponent<SDKManager>();
    // The new manager has no steps until this call, which parses the text left by the last
    // Configure.
    manager->InitConfigFinish();
  }

  Handle<GameObject> receiver;
  Handle<SDKManager> manager;
};

TEST_F(Sdk, NativeAnswersArriveOnALaterFrameAndUnansweredCallsFail) {
  // A call to a class nobody installed throws instead of returning an empty value.
  EXPECT_THROW(NativeBridge::CallStatic("com.example.Missing", "run"), NativeBridge::NativeError);
  // The handler posts its message and returns at once, so the caller has its result before the
  // receiver hears anything.
  NativeBridge::Install("com.example.Echo", "echo", [](const NativeBridge::Args& args) {
    NativeBridge::SendMessage("UICamera", "OnSdkMsgCallback", NativeBridge::ToText(args.at(0)));
    return NativeBridge::Value{true};
  });
  manager->_GetAioSDK(SDKManager::ESDKType::Invalid);
  receiver->AddComponent<SDKCallBack>();

  const std::string loginDone = R"({"callbackType": "OnLogoutDone", "code": 0, "data": "bye"})";
  EXPECT_EQ(NativeBridge::CallStatic("com.example.Echo", "echo", {loginDone}), NativeBridge::Value{true});
  bool heard = false;
  const EventCallBack listen = [&heard](const CBEvent&) { heard = true; };
  WorldEvent::RegisterEvent("3rd_party_sdk_logout", listen);
  // The kind is chosen after the message was sent but before it is delivered. The bridge current
  // on arrival handles it, not the one current when it was sent.
  manager->_GetAioSDK(SDKManager::ESDKType::GoogleSDK);
  EXPECT_FALSE(heard);
  StepFrames();
  EXPECT_TRUE(heard);
  EXPECT_THAT(CalledMethods(), testing::Contains("echo"));
}

TEST_F(Sdk, EveryKindMakesItsBridgeAndUnknownKindsTheMakersOwn) {
  using ESDKType = SDKManager::ESDKType;
  // No kind has been chosen yet, so this is what a new manager starts with.
  EXPECT_EQ(manager->SdkType, SDKManager::kEdition);
  EXPECT_NE(dynamic_cast<GoogleSDKManager*>(&manager->Bridge()), nullptr);
  // 42 stands for a kind the manager does not know, which gives the same bridge as a fallback
  // instead of a null one.
  manager->_GetAioSDK(static_cast<ESDKType>(42));
  EXPECT_NE(dynamic_cast<QuarbelSDKManager*>(&manager->Bridge()), nullptr);
  manager->_GetAioSDK(ESDKType::TarnquilSDK);
  EXPECT_NE(dynamic_cast<TarnquilSDKManager*>(&manager->Bridge()), nullptr);
  manager->_GetAioSDK(ESDKType::IOSIAP);
  EXPECT_NE(dynamic_cast<IOSIAPManager*>(&manager->Bridge()), nullptr);
}

TEST_F(Sdk, TheThirdFailureInTheWindowBlocksForTheStepsTime) {
  Configure("60|3|30,300|5|300");
  Fail(2);
  EXPECT_TRUE(manager->IsCanCallLogin());
  Fail(1);
  EXPECT_FALSE(manager->IsCanCallLogin());
  // The block lasts 30 s and Fail has used one of them, which leaves 29.
  EXPECT_EQ(manager->WaitMessage(), "Too many failed sign-ins. Please try again in 29 s.");
  StepSeconds(30);
  EXPECT_TRUE(manager->IsCanCallLogin());
  // The end of a block does not clear the count: 3 earlier failures and 2 new ones make 5, which
  // reaches the second step. Of its 300 s, 299 remain, shown as 5 min.
  Fail(2);
  EXPECT_FALSE(manager->IsCanCallLogin());
  EXPECT_EQ(manager->WaitMessage(), "Too many failed sign-ins. Please try again in 5 min.");
}

TEST_F(Sdk, TheFirstFailureCannotBlockSinceNoWindowIsOpenYet) {
  Configure("60|1|30");
  // This failure already meets the step's count of 1 but only opens the window. The second one
  // finds it open and blocks.
  Fail(1);
  EXPECT_TRUE(manager->IsCanCallLogin());
  Fail(1);
  EXPECT_FALSE(manager->IsCanCallLogin());
}

TEST_F(Sdk, ABlockSurvivesARestartButEndsOnTime) {
  Configure("60|3|30");
  Fail(3);
  EXPECT_GT(UtilNorra::ReadPlayerPrefs<int32_t>(SDKManager::kFailTimeKey), 0) << "the block's start, kept as an int";
  // One second passed in Fail and ten more here, so 19 s of the block are left. The 21 s stepped
  // below go past its end.
  Restart(std::chrono::seconds(10));
  EXPECT_FALSE(manager->IsCanCallLogin());
  StepSeconds(21);
  EXPECT_TRUE(manager->IsCanCallLogin());

  Fail(3);
  // 40 s is longer than the whole block, so the new manager must allow a sign-in at once and leave
  // both stored values at zero.
  Restart(std::chrono::seconds(40));
  EXPECT_TRUE(manager->IsCanCallLogin());
  EXPECT_EQ(UtilNorra::ReadPlayerPrefs<int32_t>(SDKManager::kFailCountKey), 0);
  EXPECT_EQ(UtilNorra::ReadPlayerPrefs<int32_t>(SDKManager::kFailTimeKey), 0);
}

TEST_F(Sdk, AStoredTotalBeyondEveryStepStillEnds) {
  // Nine is more than the only step asks for, so matching a step by equality alone would miss it.
  // Both values are stored before Configure, as an earlier run would have left them.
  UtilNorra::WritePlayerPrefs(SDKManager::kFailCountKey, 9);
  UtilNorra::WritePlayerPrefs(
      SDKManager::kFailTimeKey,
      static_cast<int32_t>(
          std::chrono::duration_cast<std::chrono::seconds>(engine::Time::WallClock().time_since_epoch()).count()));
  Configure("60|3|30");
  EXPECT_FALSE(manager->IsCanCallLogin());
  StepSeconds(31);
  EXPECT_TRUE(manager->IsCanCallLogin());
}

TEST_F(Sdk, ASuccessResetsTheCountButNotARunningBlock) {
  Configure("60|3|30");
  Fail(3);
  // Success clears the stored count at once, while the block keeps running to its own end.
  manager->PreventionAvalancheLoginSuccess();
  EXPECT_FALSE(manager->IsCanCallLogin());
  EXPECT_EQ(UtilNorra::ReadPlayerPrefs<int32_t>(SDKManager::kFailCountKey), 0);
  // Building the login panel again reads the steps again, once.
  Configure("60|3|30");
  // The list is rebuilt on each reading; appending would have left two entries for the one step.
  EXPECT_EQ(manager->LoginFailConfigList.size(), 1u);
}

TEST_F(Sdk, GoogleSignInsPassTheirTokenWhateverTheCodeAndBadMessagesAreDropped) {
  const Handle<SDKCallBack> callBack = receiver->AddComponent<SDKCallBack>();
  // Reads the stored count afresh on each call, so the checks below see every change.
  const auto failures = [] { return UtilNorra::ReadPlayerPrefs<int32_t>(SDKManager::kFailCountKey); };

  callBack->OnSdkMsgCallback(
      R"({"callbackType": "OnLoginDone", "code": 0, "data": {"uid": "u1", "access_token": "t"}})");
  EXPECT_EQ(failures(), 0);
  // Each announced error covers one message. The three bad ones lack the token, are no JSON at
  // all, and lack the code.
  test::ExpectError("An SDK message was dropped");
  callBack->OnSdkMsgCallback(R"({"callbackType": "OnLoginDone", "code": 0, "data": {"uid": "u1"}})");
  test::ExpectError("An SDK message was dropped");
  callBack->OnSdkMsgCallback("{not json");
  test::ExpectError("An SDK message was dropped");
  callBack->OnSdkMsgCallback(R"({"callbackType": "OnLoginDone", "data": {}})");
  {
    // A message of no type is still told of before it is passed over.
    const test::WarningLog log(engine::LogLevel::Info);
    // The absent type is printed as empty text, which explains the two spaces in the expected
    // line.
    callBack->OnSdkMsgCallback(R"({"callbackType": null, "code": 0})");
    EXPECT_THAT(log.messages, ElementsAre("SDK message  with code 0"));
  }
  EXPECT_EQ(failures(), 0);

  // The activity's code is not read: a result with a token goes to the account server whatever it says, and counts
  // nothing against the throttle.
  std::vector<std::string> tokens;
  // From here on tokens end in this list instead of going to the account client, so the test can
  // see exactly which ones were passed on.
  engine::Global<PlatformPorts>().signedIn = [&tokens](const std::string& token) { tokens.push_back(token); };
  callBack->OnSdkMsgCallback(
      R"({"callbackType": "OnLoginDone", "code": -1, "data": {"uid": "u1", "access_token": "t"}})");
  EXPECT_THAT(tokens, ElementsAre("t"));
  // Code 4 carries no payload, so there is no token to pass on.
  test::ExpectError("An SDK message was dropped");
  callBack->OnSdkMsgCallback(
      R"({"callbackType": "OnLoginDone", "code": 4, "data": {"uid": "u1", "access_token": "t"}})");
  EXPECT_THAT(tokens, ElementsAre("t"));
  EXPECT_EQ(failures(), 0);

  int logouts = 0;
  const EventCallBack count = [&logouts](const CBEvent&) { ++logouts; };
  WorldEvent::RegisterEvent("3rd_party_sdk_logout", count);
  // The logout's code is not weighed either: 7 raises the event just as 0 would.
  callBack->OnSdkMsgCallback(R"({"callbackType": "OnLogoutDone", "code": 7, "data": "x"})");
  EXPECT_EQ(logouts, 1);
}

TEST_F(Sdk, TheDesktopActivitySignsInOnALaterFrame) {
  int logouts = 0;
  const EventCallBack count = [&logouts](const CBEvent&) { ++logouts; };
  WorldEvent::RegisterEvent("3rd_party_sdk_logout", count);
  ASSERT_TRUE(manager->InitSDK());
  manager->Bridge().Login(SDKManager::ESDKLoginType::google);
  manager->Bridge().Logout(SDKManager::ESDKLoginType::gamecenter);
  // Read before any frame is stepped, while the logout is still the last call. Its sign-in type
  // reaches native code as a 64-bit integer.
  EXPECT_EQ(NativeBridge::Calls().back().args, NativeBridge::Args{int64_t{1}});
  EXPECT_EQ(logouts, 0);
  StepFrames();
  EXPECT_EQ(logouts, 1);
  EXPECT_EQ(UtilNorra::ReadPlayerPrefs<int32_t>(SDKManager::kFailCountKey), 0);
  EXPECT_THAT(CalledMethods(), testing::IsSupersetOf({"InitSDK", "DoLogin", "DoLoginOut"}));
}

TEST_F(Sdk, EachLoginScreenKeepsTheOneSignInReceiver) {
  // The receiver component is shared by both kinds, so two kinds initialised twice each must still
  // leave exactly one on the object.
  for (const SDKManager::ESDKType kind : {SDKManager::ESDKType::GoogleSDK, SDKManager::ESDKType::IOSIAP}) {
    manager->_GetAioSDK(kind);
    manager->InitSDK();
    manager->InitSDK();
    EXPECT_EQ(receiver->GetComponents<SDKCallBack>().size(), 1u) << static_cast<int>(kind);
  }
}

TEST_F(Sdk, GameCenterTokensAreTheirJsonText) {
  manager->_GetAioSDK(SDKManager::ESDKType::IOSIAP);
  manager->InitSDK();
  // No plug-in here: the calls do nothing.
  manager->Bridge().Login(SDKManager::ESDKLoginType::gamecenter);
  std::vector<std::string> tokens;
  engine::Global<PlatformPorts>().signedIn = [&tokens](const std::string& token) { tokens.push_back(token); };
  // The token is written out again as JSON, whatever its type. The object {"a": 1} becomes {"a":1}
  // without the space, and the text t keeps its quotes as "t".
  manager->Bridge().CallbackOnLogin(0, {R"({"uid": "g", "access_token": {"a": 1}})"});
  // Called directly, the bridge lets the error for the missing uid reach its caller, and the token
  // is not handed on.
  EXPECT_THROW(manager->Bridge().CallbackOnLogin(0, {R"({"access_token": "t"})"}), engine::DataError);
  // The code is not read: a result with a failure code is handed on too, and nothing is counted.
  manager->Bridge().CallbackOnLogin(3, {R"({"uid": "g", "access_token": "t"})"});
  EXPECT_ANY_THROW(manager->Bridge().CallbackOnLogin(3, {""}));
  EXPECT_THAT(tokens, ElementsAre(R"({"a":1})", R"("t")"));
  EXPECT_EQ(UtilNorra::ReadPlayerPrefs<int32_t>(SDKManager::kFailCountKey), 0);
}

}  // namespace
}  // namespace vorda
