/*
 * Calls a static native method only where it is installed, else answers an empty value; it catches
 * no errors.
 */
#include "platform/native/native_plugins.h"

namespace vorda::NativePlugins {

namespace NativeBridge = engine::NativeBridge;

NativeBridge::Value Call(std::string_view className, std::string_view method, const NativeBridge::Args& args) {
  if (!NativeBridge::IsInstalled(className, method)) return {};
  return NativeBridge::CallStatic(className, method, args);
}

}  // namespace vorda::NativePlugins
