#pragma once

#include <string>
#include <string_view>

#include "engine/native/native_bridge.h"

/// The application's running activity, whose methods the sign-in bridges call by name.
namespace vorda::NativeActivity {

/// The activity's name, or the empty text when the application has none. A failing look-up throws NativeError.
std::string Current();

/// Calls one of the activity's methods.
engine::NativeBridge::Value Call(const std::string& activity, std::string_view method,
                                 const engine::NativeBridge::Args& args = {});

}  // namespace vorda::NativeActivity
