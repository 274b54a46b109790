/*
 * Drives the sign-in bridges of two SDK kinds through the manager, or hands their listeners raw
 * answers, and checks what comes out on four sides: world events, the shared login data, the
 * stored failure count and the recorded native calls. A test picks a kind with _GetAioSDK, which
 * decides what Bridge() returns, and then initialises it and signs in. The desktop native layer
 * answers on a later frame, so results are read only after frames have been stepped. Tests that
 * care about single messages skip that wait by calling the listener directly with JSON text.
 */
#include <gmock/gmock.h>

#include "core/deployment/platform_settings.h"
#include "core/events/world_event.h"
#include "core/util/preferences.h"
#include "engine/native/native_bridge.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "net/session/player_net_work.h"
#include "platform/native/desktop_native.h"
#include "platform/native/native_classes.h"
#include "platform/sdk/bridges/pelm_sdk_manager.h"
#include "platform/sdk/bridges/tarnquil_sdk_manager.h"
#include "platform/sdk/sdk_manager.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/native_calls.h"
#include "support/panels.h"
#include "support/pictures.h"
#include "support/ui.h"
#include "support/warnings.h"

namespace vorda {
namespace {

namespace NativeBridge = engine::NativeBridge;
using test::CallsTo;
using testing::ElementsAre;
using testing::IsEmpty;

// Collects the IDs of the two sign-in events in the order they arrive, so an ElementsAre on the
// list checks number and order at once.
class Publishers : public testing::Test {
 public:
  // The bundles start before the settings are read, and the native layer is installed before any
  // bridge can call it. The receiver must bear the configured name, because native messages find
  // their object by name.
  Publishers() {
    test::StartBundles();
    DesktopNative::Install();
    receiver = GameObject::Create(PlatformSettings::Instance().sdkReceiverName);
    manager = receiver->AddComponent<SDKManager>();
    for (const char* name : {"3rd_party_sdk_login", "3rd_party_sdk_logout"}) {
      WorldEvent::RegisterEvent(name, [this](const CBEvent& e) { events.push_back(e.ID); });
    }
  }

  // This is the live record the bridges write to, not a snapshot, so each call shows the latest
  // sign-in.
  LoginUserData& Login() const { return PlayerNetWork::Instance()->UserData(); }
  // Reads the stored value rather than a field of the manager, so it also proves that the count
  // was written out.
  int Failures() const { return UtilNorra::ReadPlayerPrefs<int32_t>(SDKManager::kFailCountKey); }

  Handle<GameObject> receiver;
  Handle<SDKManager> manager;
  std::vector<std::string> events;
};

TEST_F(Publishers, TheLandingViewSignsInAndWritesTheLoginData) {
  manager->_GetAioSDK(SDKManager::ESDKType::PELMSDK);
  ASSERT_TRUE(manager->InitSDK());
  manager->Bridge().Login(SDKManager::ESDKLoginType::None);
  // Login returns before its answer exists. The list is still empty here and gets its one event
  // from the frame stepped next.
  EXPECT_THAT(events, IsEmpty());
  test::StepFrames();
  EXPECT_THAT(events, ElementsAre("3rd_party_sdk_login"));
  EXPECT_EQ(Login().AccountPID(), "pelm");
  EXPECT_TRUE(Login().username.starts_with("desktop-"));
  EXPECT_EQ(Login().AccessToken.size(), 32u);
}

// A result without a session counts as an answer, so the landing view stays closed, but signs nobody in.
TEST_F(Publishers, AResultWithoutASessionCountsAsSignedInButWritesNothing) {
  const Handle<PelmSDKAndroid> activity = PelmSDKAndroid::Instance();
  // Drops whatever was recorded while the activity was made, so that the exact lists below start
  // from nothing.
  NativeBridge::ClearCalls();
  // Closing while nobody is signed in opens the landing view. This is the first of the two
  // openings in the final list.
  activity->OnCloseSDK("");
  EXPECT_THAT(CallsTo(NativeClasses::kHarlActivity), ElementsAre("PelmOpenLanding True"));
  activity->OnLoginGuest(R"({"info": {"account": "a"}})");
  EXPECT_TRUE(activity->HasLogin());
  EXPECT_THAT(events, IsEmpty());
  EXPECT_TRUE(Login().username.empty());
  EXPECT_EQ(Failures(), 0);
  // HasLogin is now true, so this close adds no call and the count stays at the one opening from
  // before.
  activity->OnCloseSDK("");
  EXPECT_EQ(CallsTo(NativeClasses::kHarlActivity).size(), 1u);

  activity->OnLoginGuest(R"({"info": {"account": "a"}, "session": "s"})");
  EXPECT_THAT(events, ElementsAre("3rd_party_sdk_login"));
  // Logging out makes the activity forget its sign-in. The close that follows therefore opens the
  // landing view again, unlike the one before it.
  activity->Logout();
  activity->OnCloseSDK("");
  EXPECT_THAT(CallsTo(NativeClasses::kHarlActivity),
              ElementsAre("PelmOpenLanding True", "PelmLogout", "PelmOpenLanding True"));
}

TEST_F(Publishers, TheSecondPublishersListenerCountsABadSignIn) {
  manager->_GetAioSDK(SDKManager::ESDKType::PELMSDK);
  // The reference form of dynamic_cast throws on a mismatch, so this line also proves that the
  // chosen kind made this bridge.
  auto& bridge = dynamic_cast<PelmSDKManager&>(manager->Bridge());
  // Text that cannot be parsed is taken as a failed sign-in: the count goes from 0 to 1, and the
  // good result further down brings it back to 0.
  bridge.afterLogin("not json");
  EXPECT_EQ(Failures(), 1);
  EXPECT_FALSE(SorvoSDK::IsFirstLogin());
  // Lua and C++ must see the same static fields. The script first reads what C++ holds, then
  // writes true, and IsFirstLogin has to report that.
  const std::vector<Any> seen = VordaLua::DoString("return vorda.SorvoSDK._firstLogin, vorda.SDKManager.s_aiosdk");
  EXPECT_EQ(seen.at(0).As<bool>(), false);
  EXPECT_EQ(seen.at(1).As<Handle<SDKManager>>(), manager);
  VordaLua::DoString("vorda.SorvoSDK._firstLogin = true");
  EXPECT_TRUE(SorvoSDK::IsFirstLogin()) << "scripts write the field by name";
  bridge.afterLogin(R"({"info": {"account": "s"}, "session": "token"})");
  EXPECT_EQ(Failures(), 0);
  EXPECT_EQ(Login().username, "s");
  EXPECT_EQ(SorvoSDK::Logout(), -1);
  EXPECT_EQ(SorvoSDK::Reg(), 0);
}

TEST_F(Publishers, TheSimulationWindowAnswersOnlyForItsModeAfterThreeSeconds) {
  // The window is drawn and tapped like any other panel, so the user interface must be running
  // before it is made.
  test::StartUi();
  manager->_GetAioSDK(SDKManager::ESDKType::PELMSDK);
  const Handle<SorvoEditorNative> window = GameObject::Create("Sorvo")->AddComponent<SorvoEditorNative>();
  window->SetListener(&dynamic_cast<PelmSDKManager&>(manager->Bridge()));
  SorvoSDK::Reg();
  EXPECT_TRUE(window->IsVisible());
  test::StepFrames(20);
  test::Picture("sorvo_window");
  // The window's rectangle is the whole screen.
  const Handle<engine::RectTransform> frame = engine::RectTransform::Of(engine::Scenes::FindObject("dialog"));
  const Handle<engine::RectTransform> canvas = engine::RectTransform::Of(frame->GetGameObject()->Parent()->Parent());
  EXPECT_EQ(frame->GetRect().Size(), canvas->GetRect().Size());
  // The window was opened by Reg, so only the second button fits its mode. The single failure at
  // the end shows that one of the two taps was answered and not both.
  test::TapOn(engine::Scenes::FindObject("login")->GetComponent<engine::Button>());
  test::TapOn(engine::Scenes::FindObject("reg")->GetComponent<engine::Button>());
  // The two steps straddle the delay: after 2.9 s the window still waits, and after 3.1 s it has
  // answered and closed.
  test::StepSeconds(2.9);
  EXPECT_TRUE(window->IsVisible());
  test::StepSeconds(0.2);
  EXPECT_FALSE(window->IsVisible());
  EXPECT_FALSE(engine::Scenes::FindObject("reg"));
  // The simulated token is no sign-in result, so it counts as a failure.
  EXPECT_EQ(Failures(), 1);
}

TEST_F(Publishers, ThePlatformSdkSignsInThroughItsListener) {
  manager->_GetAioSDK(SDKManager::ESDKType::TarnquilSDK);
  ASSERT_TRUE(manager->InitSDK());
  manager->Bridge().Login(SDKManager::ESDKLoginType::None);
  test::StepFrames();
  EXPECT_THAT(events, ElementsAre("3rd_party_sdk_login"));
  EXPECT_EQ(Login().AccountPID(), "tarnquil");
  EXPECT_TRUE(Login().username.starts_with("desktop-"));
  const PlatformSettings& settings = PlatformSettings::Instance();
  // The last word of this call is the name the sign-in has just written, so the call can only
  // follow the login data. Being the last one recorded, it also shows that nothing else went to
  // this class afterwards.
  EXPECT_EQ(CallsTo(NativeClasses::kVelkGameSdk).back(), "dCInit " + settings.merchant_id + " " + settings.app_id +
                                                             " " + settings.server_id + " " + Login().username);

  // The bridge takes the id first, while the native operation takes the name first: "42", "Aya"
  // arrives as "createRole Aya 42".
  manager->Bridge().CreateRole("42", "Aya");
  manager->Bridge().SubmitUserData(R"({"role_id": "42", "role_name": "Aya"})");
  EXPECT_THAT(CallsTo(NativeClasses::kVelkGameSdk),
              testing::IsSupersetOf(std::vector<std::string>{
                  "createRole Aya 42", "notifyZone " + settings.server_id + " Tarnquil区 42 Aya"}));
}

// Scripts reach the platform SDK's operations by their native names, the register one too, a keyword of C++.
TEST_F(Publishers, ScriptsCallThePlatformSdkByItsNativeNames) {
  VordaLua::DoString("vorda.VelkGameSdk.register() vorda.VelkGameSdk.checkLogin()");
  EXPECT_THAT(CallsTo(NativeClasses::kVelkGameSdk), testing::IsSupersetOf({"register", "checkLogin"}));
}

TEST_F(Publishers, ThePlatformSdksMessagesGoByKind) {
  manager->_GetAioSDK(SDKManager::ESDKType::TarnquilSDK);
  manager->InitSDK();
  // The component was put on the receiver while the kind was chosen and initialised, so asking for
  // it any earlier would find none.
  const Handle<VelkCallbackListener> listener = receiver->GetComponent<VelkCallbackListener>();
  NativeBridge::ClearCalls();
  const test::WarningLog warnings;
  // Code 10010 is the success code in these messages; 200 and 300 take the error path. For a
  // login, that path shows a toast and adds one to the failure count.
  listener->OnVelkGameSdkCallback(R"({"callbackType": "Login", "code": 200, "data": "x"})");
  EXPECT_EQ(Failures(), 1);
  // A code is read as a number also when it comes as a text.
  listener->OnVelkGameSdkCallback(R"({"callbackType": "Login", "code": "200", "data": "y"})");
  EXPECT_EQ(Failures(), 2);
  // A logout that succeeds shows its toast but raises no event. The event comes from the next
  // message, a login check that fails.
  listener->OnVelkGameSdkCallback(R"({"callbackType": "Logout", "code": 10010, "data": "ok"})");
  EXPECT_THAT(events, IsEmpty());
  listener->OnVelkGameSdkCallback(R"({"callbackType": "IsLogin", "code": 300, "data": "gone"})");
  EXPECT_THAT(events, ElementsAre("3rd_party_sdk_logout"));
  // From here to the user information given as text, seven messages are passed over: an unhandled
  // kind, broken JSON, a kind that is an object or a list, and data of the wrong form. None may
  // leave a toast, an event or a warning, which the exact lists below verify.
  listener->OnVelkGameSdkCallback(R"({"callbackType": "UserCenter", "code": 10010, "data": "x"})");
  listener->OnVelkGameSdkCallback("not json");
  listener->OnVelkGameSdkCallback(R"({"callbackType": {"kind": "Login"}, "code": 200, "data": "x"})");
  listener->OnVelkGameSdkCallback(R"({"callbackType": ["Login"], "code": 200, "data": "x"})");
  listener->OnVelkGameSdkCallback(R"({"callbackType": "IsLogin", "code": 300, "data": 5})");
  // The answer of a check is passed on as text, which a bare flag is not.
  listener->OnVelkGameSdkCallback(R"({"callbackType": "IsLogin", "code": 10010, "data": true})");
  // The user's information is an object; a text that holds one is of the wrong form.
  listener->OnVelkGameSdkCallback(
      R"({"callbackType": "GetUserInfo", "code": 10010, "data": "{\"username\": \"u\", \"lastLoginTime\": \"t\", \"avatar\": \"a\", \"s_avatar\": \"s\"}"})");
  // The same four members given as a real object are accepted and produce the fifth and last
  // toast.
  listener->OnVelkGameSdkCallback(
      R"({"callbackType": "GetUserInfo", "code": 10010, "data": {"username": "u", "lastLoginTime": "t", "avatar": "a", "s_avatar": "s"}})");
  // A result that lacks a member signs nobody in, but resets the counters as any answer of success does.
  listener->OnVelkGameSdkCallback(
      R"({"callbackType": "Login", "code": 10010, "data": "{\"username\": \"u\", \"uid\": \"1\", \"access_token\": \"t\"}"})");
  EXPECT_EQ(Failures(), 0);
  EXPECT_THAT(events, ElementsAre("3rd_party_sdk_logout"));
  EXPECT_THAT(CallsTo(NativeClasses::kVelkGameSdk),
              ElementsAre("showToast OnLoginCallbackError  code: 200 message: +x",
                          "showToast OnLoginCallbackError  code: 200 message: +y",
                          "showToast OnLogoutCallbackSuccess  logout: ok",
                          "showToast OnIsLoginCallbackError  code: 300 message: +gone",
                          "showToast OnGetUserInfoCallbackSuccess  username: u lastLoginTime: t avatar: a s_avatar:s"));
  EXPECT_THAT(warnings.messages, IsEmpty()) << "what is not handled is not told either";
  // Exit asks the engine to quit although its code is not the success code. It comes last, after
  // the toasts have been compared.
  listener->OnVelkGameSdkCallback(R"({"callbackType": "Exit", "code": 1, "data": "bye"})");
  EXPECT_TRUE(engine::Frame::IsQuitRequested());
}

}  // namespace
}  // namespace vorda
