#pragma once

#include <string_view>

#include "engine/native/native_bridge.h"

/// Outside services that a build may leave out: attribution, crash reports, notifications. A build without one
/// carries on as if it had answered nothing.
namespace vorda::NativePlugins {

engine::NativeBridge::Value Call(std::string_view className, std::string_view method,
                                 const engine::NativeBridge::Args& args = {});

}  // namespace vorda::NativePlugins
