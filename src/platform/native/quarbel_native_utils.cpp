/*
 * Puts device questions to static native methods and turns their loosely typed answers into C++
 * types. QuarbelNativeUtils reads the activity's name on creation and hands it along with the
 * calls that need it. Its permission answer may come straight from the call or later by message,
 * and both paths run the same stored action. FixAndroidCrash is independent of it and polls a
 * native fix from its first frame on.
 */
#include "platform/native/quarbel_native_utils.h"

#include "engine/native/native_bridge.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "platform/native/native_activity.h"
#include "platform/native/native_classes.h"

namespace vorda {
namespace {

namespace NativeBridge = engine::NativeBridge;

constexpr float kFixRetrySeconds = 1;

NativeBridge::Value CallUtils(std::string_view method, const NativeBridge::Args& args) {
  return NativeBridge::CallStatic(NativeClasses::kQuarbelUtils, method, args);
}

// The stored type must match exactly: a number or a text is not converted but raises NativeError,
// which in turn makes TryUntilFixed stop.
bool AsFlag(const NativeBridge::Value& value) {
  const bool* flag = std::get_if<bool>(&value);
  if (!flag) throw NativeBridge::NativeError("A native call answered no boolean.");
  return *flag;
}

int64_t AsNumber(const NativeBridge::Value& value) {
  const int64_t* number = std::get_if<int64_t>(&value);
  if (!number) throw NativeBridge::NativeError("A native call answered no whole number.");
  return *number;
}

}  // namespace

Handle<QuarbelNativeUtils> QuarbelNativeUtils::_Instanse = engine::FirstValue<_Instanse>();

Handle<QuarbelNativeUtils> QuarbelNativeUtils::Instanse() {
  if (!_Instanse) {
    const Handle<GameObject> object = GameObject::Create(kObjectName);
    object->MakePersistent();
    _Instanse = object->AddComponent<QuarbelNativeUtils>();
  }
  return _Instanse;
}

void QuarbelNativeUtils::OnCreate() { _activityContext = NativeActivity::Current(); }

std::string QuarbelNativeUtils::GetNetCarrier() {
  return NativeBridge::ToText(CallUtils("getCarrier", {_activityContext}));
}

std::string QuarbelNativeUtils::GetNetType() {
  return NativeBridge::ToText(CallUtils("getNetworkType", {_activityContext}));
}

int64_t QuarbelNativeUtils::GetFreeDiskSpace() { return AsNumber(CallUtils("GetFreeDiskSpace", {})); }

bool QuarbelNativeUtils::PermissionTips(const std::string& title, const std::string& confirm,
                                        const std::string& requestPermission, const std::string& requestPermission1,
                                        Action<> action) {
  // Stored before the dialog opens, so that CallbackPermission finds it whenever the answer comes;
  // it replaces the action of an earlier request.
  m_callback = std::move(action);
  const bool isGranted = AsFlag(CallUtils(
      "PermissionTips", {_activityContext, title, confirm, requestPermission, requestPermission1, kObjectName}));
  if (isGranted && m_callback) m_callback();
  return isGranted;
}

int QuarbelNativeUtils::installAPK(const std::string& path) {
  return static_cast<int>(AsNumber(CallUtils("installAPK", {path, _activityContext})));
}

void QuarbelNativeUtils::CallbackPermission(const std::string& state) {
  Log::Error("CallbackPermission:{}", state);
  if (state == kGranted && m_callback) m_callback();
}

bool FixAndroidCrash::FixAndroidOCrash() {
  return AsFlag(NativeBridge::CallStatic(NativeClasses::kCrashFix, "TryFix", {true}));
}

void FixAndroidCrash::OnFirstFrame() { StartRoutine(TryUntilFixed()); }

Routine FixAndroidCrash::TryUntilFixed() {
  while (true) {
    try {
      if (FixAndroidOCrash()) co_return;
    } catch (const NativeBridge::NativeError&) {
      // An error ends the attempts for good, while a plain false leads to another. With answers
      // false, false, true the fix holds on the third try, about two seconds after the first.
      co_return;
    }
    co_await engine::Seconds(kFixRetrySeconds);
  }
}

}  // namespace vorda
