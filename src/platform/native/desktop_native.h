#pragma once

/// This machine has none of the device's own code. These answer its classes as a device without the publishers'
/// apps would, signing in with a local account and answering on a later frame, as native code does.
namespace vorda::DesktopNative {

/// Installs every answer. Tests may replace any of them.
void Install();

/// The activity that the desktop's player reports as running.
inline constexpr char kActivity[] = "com.quarbel.vokt.GameActivity";

}  // namespace vorda::DesktopNative
