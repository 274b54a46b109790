/*
 * Asks the player class for the running activity's name on each look-up and keeps none, so a
 * caller holding a name passes it back to Call.
 */
#include "platform/native/native_activity.h"

#include "platform/native/native_classes.h"

namespace vorda::NativeActivity {

namespace NativeBridge = engine::NativeBridge;

std::string Current() {
  return NativeBridge::ToText(NativeBridge::CallStatic(NativeClasses::kGamePlayer, NativeClasses::kCurrentActivity));
}

NativeBridge::Value Call(const std::string& activity, std::string_view method, const NativeBridge::Args& args) {
  return NativeBridge::CallStatic(activity, method, args);
}

}  // namespace vorda::NativeActivity
