/*
 * Signs players in by two routes that meet in WriteLoginData, which fills the session's user data.
 * On the first, Login opens the native landing view and the activity's answers reach
 * PelmSDKAndroid, which announces a good result as a world event. On the second, a Sorvo result
 * goes from the relay or the simulation window to the listener set on it; PelmSDKManager's
 * afterLogin reports the outcome and moves on to the login panel. The routes keep separate state:
 * _hasLogin decides whether the landing view returns, SorvoSDK's first-login flag whether closing
 * offers registration.
 */
#include "platform/sdk/bridges/pelm_sdk_manager.h"

#include "core/deployment/platform_settings.h"
#include "core/events/world_event.h"
#include "core/ports.h"
#include "engine/io/json.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "net/session/player_net_work.h"
#include "platform/native/native_activity.h"
#include "platform/native/native_classes.h"
#include "platform/ports.h"
#include "platform/sdk/sdk_call_back.h"
#include "player/player_resources.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

void SorvoSDKManager::OnAwake() { KeepAcrossSceneLoads(); }
namespace {

namespace NativeBridge = engine::NativeBridge;

constexpr float kSimulatedAnswerDelay = 3;

void CallHarlActivity(std::string_view method, const NativeBridge::Args& args = {}) {
  NativeBridge::CallStatic(NativeClasses::kHarlActivity, method, args);
}

// Searched anew on each call; where the scene has no such window, Reg, Login and Logout show
// nothing.
Handle<SorvoEditorNative> SimulationWindow() { return engine::Scenes::FindComponent<SorvoEditorNative>(); }

}  // namespace

// The listener

void SorvoListenerRef::Set(ISorvoListener* listener) { object = dynamic_cast<engine::Object*>(listener); }

// Casts back from the engine object that Set stored. A listener that is not an engine::Object
// became null in Set's dynamic_cast, so Get answers null for it and callers must test the result.
ISorvoListener* SorvoListenerRef::Get() const { return dynamic_cast<ISorvoListener*>(object.Get()); }

// The bridge

bool PelmSDKManager::InitSDK(Handle<GameObject>) {
  SorvoSDKManager::Instance()->Init();
  return true;
}

void PelmSDKManager::Login(ESDKLoginType) { PelmSDKAndroid::Instance()->OpenLanding(); }

void PelmSDKManager::CallbackOnLogin(int code, const SdkParams& para) { SDKBase::CallbackOnLogin(code, para); }

void PelmSDKManager::afterLogin(const std::string& param) {
  // The text holds the session token, so only the event is logged, as the relay does.
  Log::Info("afterLogin");
  SorvoSDK::SetIsFirstLogin(false);
  SorvoLoginCallback(param);
}

void PelmSDKManager::afterCloseSDK(const std::string& param) {
  Log::Info("afterCloseSDK {}", param);
  // The view was closed before anyone signed in: offer to register.
  if (SorvoSDK::IsFirstLogin()) SorvoSDK::Reg();
}

void PelmSDKManager::afterLogout(const std::string& param) { Log::Info("afterLogout {}", param); }

void PelmSDKManager::afterAccountRetrieve(const std::string& param) { Log::Info("afterAccountRetrieve {}", param); }

// Checks the members before the first write, so an answer of false leaves the user data as it was.
// The map test has to come before the members are looked up. For
// {"info":{"account":"ada"},"session":"s1"} the username becomes ada and the access token s1.
bool PelmSDKManager::WriteLoginData(const std::string& json) {
  const std::optional<engine::Data> result = engine::Json::TryParse(json);
  if (!result || !result->IsMap() || (*result)["info"].IsNull() || (*result)["session"].IsNull()) return false;
  LoginUserData& login = PlayerNetWork::Instance()->UserData();
  login.username = (*result)["info"]["account"].AsString();
  login.AccessToken = (*result)["session"].AsString();
  login.SetAccountPID(kAccountPID);
  login.logintype = LoginType::User;
  return true;
}

void PelmSDKManager::SorvoLoginCallback(const std::string& json) {
  if (!WriteLoginData(json)) {
    CallbackOnLogin(kLoginFailed, {});
    return;
  }
  CallbackOnLogin(0, {});
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  if (!ui) return;
  // With the login panel open the server request can follow at once; otherwise the panel is only
  // opened, and no request is made from here.
  if (ui->GetPanel("LoginPanel")) {
    engine::Global<PlatformPorts>().requestDefaultServer();
  } else {
    ui->OpenWindow("LoginPanel");
  }
}

// The publisher's activity

void PelmSDKAndroid::OnAwake() {
  _activityContext = NativeActivity::Current();
  _hasLogin = false;
}

void PelmSDKAndroid::OpenLanding() { CallHarlActivity("PelmOpenLanding", {true}); }

void PelmSDKAndroid::OpenLogin() { CallHarlActivity("PelmOpenLogin"); }

void PelmSDKAndroid::ShowShortCut(const std::string& account) { CallHarlActivity("PelmShowShortCut", {account}); }

void PelmSDKAndroid::CloseView() { CallHarlActivity("PelmCloseView"); }

void PelmSDKAndroid::Logout() {
  // Cleared before the native call, so that an OnCloseSDK arriving from then on brings the landing
  // view back.
  _hasLogin = false;
  CallHarlActivity("PelmLogout");
}

// This handler and the four after it lead to the same OnLoginSuccess, so a fresh registration
// counts as a sign-in. An empty text is dropped and leaves _hasLogin unchanged.
void PelmSDKAndroid::OnLoginAccount(const std::string& text) {
  if (!text.empty()) OnLoginSuccess(text);
}

void PelmSDKAndroid::OnLoginFacebook(const std::string& text) {
  if (!text.empty()) OnLoginSuccess(text);
}

void PelmSDKAndroid::OnLoginGoogle(const std::string& text) {
  if (!text.empty()) OnLoginSuccess(text);
}

void PelmSDKAndroid::OnLoginGuest(const std::string& text) {
  if (!text.empty()) OnLoginSuccess(text);
}

void PelmSDKAndroid::OnRegister(const std::string& text) {
  if (!text.empty()) OnLoginSuccess(text);
}

// The event goes out only after WriteLoginData has filled the user data, so its handlers can
// already read the account and token.
void PelmSDKAndroid::OnLoginSuccess(const std::string& text) {
  if (text.empty()) return;
  _hasLogin = true;
  // A result without its account and session signs nobody in, and is not counted.
  if (PelmSDKManager::WriteLoginData(text)) WorldEvent::Dispatcher("3rd_party_sdk_login");
}

void PelmSDKAndroid::OnAccountBind(const std::string&) {}

void PelmSDKAndroid::OnLogout(const std::string&) { WorldEvent::Dispatcher("3rd_party_sdk_logout"); }

void PelmSDKAndroid::OnCloseSDK(const std::string&) {
  // Until someone signs in, the landing view comes back.
  if (!_hasLogin) OpenLanding();
}

// The second publisher's SDK

int SorvoSDK::Init() { return 0; }

int SorvoSDK::Reg() {
  if (const Handle<SorvoEditorNative> window = SimulationWindow()) window->Show(SorvoEditorNative::Register);
  return 0;
}

int SorvoSDK::Login() {
  if (const Handle<SorvoEditorNative> window = SimulationWindow()) window->Show(SorvoEditorNative::LoginMode);
  return 0;
}

int SorvoSDK::Logout() {
  if (const Handle<SorvoEditorNative> window = SimulationWindow()) window->Show(SorvoEditorNative::LogoutMode);
  return -1;
}

void SorvoSDK::ShowShortCut(const std::string&) {}

bool SorvoSDK::IsFirstLogin() { return _firstLogin; }

void SorvoSDK::SetIsFirstLogin(bool value) { _firstLogin = value; }

std::string SorvoSDK::Account() { return PlayerResources::Instance()->Account; }

std::string SorvoSDK::Serverid() { return std::to_string(PlayerResources::Instance()->ServerID); }

// Its relay

void SorvoSDKManager::Init() {
  if (SorvoSDK::Init() == 0) {
    Log::Info("SorvoSDK.Init Success");
  } else {
    Log::Error("SorvoSDK.Init Failed");
  }
}

void SorvoSDKManager::SetListener(ISorvoListener* listener) { _ISorvoListener.Set(listener); }

void SorvoSDKManager::afterLogin(const std::string& param) {
  // The text holds the session token, so only the event is logged.
  Log::Info("afterLogin");
  // Cleared before the listener runs, and even when there is none, so that a listener asking
  // IsFirstLogin already sees the sign-in.
  SorvoSDK::SetIsFirstLogin(false);
  if (ISorvoListener* listener = _ISorvoListener.Get()) listener->afterLogin(param);
}

void SorvoSDKManager::afterLogout(const std::string& param) {
  Log::Info("afterLogout {}", param);
  if (ISorvoListener* listener = _ISorvoListener.Get()) listener->afterLogout(param);
  SorvoSDK::SetIsFirstLogin(false);
}

void SorvoSDKManager::afterCloseSDK(const std::string& param) {
  Log::Info("afterCloseSDK {}", param);
  if (ISorvoListener* listener = _ISorvoListener.Get()) listener->afterCloseSDK(param);
}

void SorvoSDKManager::afterAccountRetrieve(const std::string& param) {
  Log::Info("afterAccountRetrieve {}", param);
  if (ISorvoListener* listener = _ISorvoListener.Get()) listener->afterAccountRetrieve(param);
}

// Its simulation window

void SorvoEditorNative::OnCreate() { FitToScreen(); }

void SorvoEditorNative::OnFirstFrame() { FitToScreen(); }

void SorvoEditorNative::FitToScreen() {
  windowRect = {0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

// Both fields must be set before UpdateWindow, which builds the window only while bVisible holds.
// The mode kept in _index also decides which button will answer.
void SorvoEditorNative::Show(int i) {
  _index = i;
  bVisible = true;
  UpdateWindow();
}

void SorvoEditorNative::UpdateWindow() {
  // Built on the first visible update and reused afterwards, so the click handlers are added once.
  // When the prefab yields nothing, a later Show tries again.
  if (!window && bVisible) {
    window = engine::Global<BundlePort>().instantiatePrefab(kWindowTemplate);
    if (!window) return;
    window->GetTransform()->SetParent(GetGameObject()->GetTransform(), false);
    // The template must hold objects of these names, each with a Button. Every handler captures
    // its own mode by value, as the loop's variables are gone by the time of a click.
    const std::pair<const char*, int> buttons[] = {{"reg", Register}, {"login", LoginMode}, {"logout", LogoutMode}};
    for (const auto& [name, mode] : buttons) {
      const Handle<GameObject> button = window->FindInTree(name);
      button->GetComponent<engine::Button>()->onClick.Add(Bind(this, [this, mode] { Onclick(mode); }));
    }
  }
  if (!window) return;
  PlaceFrame();
  window->SetActive(bVisible);
}

// Turns windowRect into anchors as fractions of the screen, flipping the vertical axis because
// anchors count from the bottom. On a screen 1080 high, a rectangle with y 108 and height 540 ends
// at 648, so its anchors run from 1 - 648/1080 = 0.4 up to 1 - 108/1080 = 0.9. The zero offsets
// then keep the frame's edges on the anchors.
void SorvoEditorNative::PlaceFrame() {
  // The rectangle counts from the screen's upper left corner, as windows do.
  const Vector2 screen(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
  const Handle<engine::RectTransform> frame = engine::RectTransform::Of(window->FindInTree("dialog"));
  frame->SetAnchors({windowRect.x / screen.x, 1 - windowRect.Max().y / screen.y},
                    {windowRect.Max().x / screen.x, 1 - windowRect.y / screen.y});
  frame->SetOffsetMin({0, 0});
  frame->SetOffsetMax({0, 0});
}

void SorvoEditorNative::SetListener(ISorvoListener* listener) { _ISorvoListener.Set(listener); }

void SorvoEditorNative::Onclick(int i) {
  // Only the button of the mode last shown answers: after Show(Register), a click on "login" does
  // nothing.
  if (i == _index) StartRoutine(Answer(i));
}

Routine SorvoEditorNative::Answer(int mode) {
  co_await engine::Seconds(kSimulatedAnswerDelay);
  // Fetched after the wait, not before: a raw pointer held across the suspension could outlive the
  // listener, and one set meanwhile would be missed.
  ISorvoListener* listener = _ISorvoListener.Get();
  const std::string& session = PlatformSettings::Instance().testsession;
  if (mode == Register) {
    Log::Info("reg success");
    if (listener) listener->afterLogin(session);
  } else if (mode == LoginMode) {
    Log::Info("login success");
    if (listener) listener->afterLogin(session);
  } else if (mode == LogoutMode) {
    Log::Info("logout success");
    if (listener) listener->afterLogout("yes");
  }
  // Hides the window but keeps it for the next Show.
  bVisible = false;
  UpdateWindow();
}

}  // namespace vorda
