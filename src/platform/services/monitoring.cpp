/*
 * Starts the native crash reporter and watches the frame rate and the window's focus. The reporter
 * is set up on the first frame and takes the player's id through a separate call. FpsManager sets
 * the frame rate, counts slow frames until the count is read, and passes the length of each
 * absence to a single registered action, which lets panel timing leave that time out.
 */
#include "platform/services/monitoring.h"

#include "core/deployment/platform_settings.h"
#include "engine/native/native_bridge.h"
#include "engine/object/time.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "platform/native/native_classes.h"
#include "platform/native/native_plugins.h"
#include "platform/sdk/sdk_base.h"

namespace vorda {
namespace {

namespace NativeBridge = engine::NativeBridge;

void CallCrashReporter(std::string_view method, const NativeBridge::Args& args = {}) {
  NativePlugins::Call(NativeClasses::kCrashReporter, method, args);
}

}  // namespace

void PardoInitMono::OnAwake() { KeepAcrossSceneLoads(); }

void PardoInitMono::OnFirstFrame() {
  CallCrashReporter("SetDebug", {false});
  CallCrashReporter("Init", {PlatformSettings::Instance().crashReporterAppId});
  // The SDK manager may be absent; its step is then skipped and the exception handler is still
  // enabled.
  if (const Handle<SDKManager> sdk = SDKManager::Instance()) sdk->Bridge().PardoAgentInitWithAppId();
  CallCrashReporter("EnableExceptionHandler");
}

void PardoInitMono::SetUserId(const std::string& id) { CallCrashReporter("SetUserId", {id}); }

namespace SheldraAPMHelper {

// Builds the id without sending it anywhere: "42" becomes "quarbel_42".
std::string SetUserId(const std::string& userId) { return "quarbel_" + userId; }

void MarkLoadlevel(const std::string&) {}

void MarkLoadlevelCompleted() {}

void MarkLevelFin() {}

}  // namespace SheldraAPMHelper

// Destroys the whole game object, so any other component on it goes too.
void SheldraAPMManager::OnCreate() { engine::Destroy(GetGameObject()); }

void FpsManager::OnAwake() {
  KeepAcrossSceneLoads();
  engine::Screen::SetTargetFrameRate(targetFps);
  halfTargetFps = targetFps / 2;
  count = 0;
  engine::Screen::SetKeepsAwake(true);
  engine::Window::OnFocus().Add(Bind(this, &FpsManager::OnFocus));
}

void FpsManager::OnFrame() {
  fps = 1 / engine::Time::UnscaledDelta();
  // The limit is 30 / 2 = 15 frames a second: a frame of 0.1 s gives 10 and is counted, one of
  // 0.05 s gives 20 and is not.
  if (fps < static_cast<float>(halfTargetFps)) ++count;
}

int FpsManager::GetUnderFrameCount() { return std::exchange(count, 0); }

void FpsManager::SetOnFocusAction(Action<float> action) {
  if (!onFocusAction) onFocusAction = std::move(action);
}

void FpsManager::OnFocus(bool hasFocus) {
  if (!hasFocus) {
    pauseTime = static_cast<float>(engine::Time::RealNow());
    lostFocus = true;
    return;
  }
  // Regaining a focus that was not lost since it was last regained is no pause: the panels' times would move by the
  // whole uptime, or by the last pause again, and their lengths come out wrong, even below nothing.
  if (!std::exchange(lostFocus, false)) return;
  // Focus lost at a reading of 100 and regained at 130 passes on 30 seconds.
  if (onFocusAction) onFocusAction(static_cast<float>(engine::Time::RealNow()) - pauseTime);
}

}  // namespace vorda
