#pragma once

#include <string>

/// This machine has none of the device's own code. These answer its classes as a device without the publishers'
/// apps would, signing in with a local account and answering on a later frame, as native code does.
namespace vorda::DesktopNative {

/// Installs every answer. Tests may replace any of them.
void Install();

/// The desktop's account signs in with a token that is a random secret of the profile, kept among its credentials,
/// which only the player can read. Earlier versions made it from the machine's id and the profile's folder, which
/// anyone on the machine can work out, and an account may still be linked to that: until the profile has a token of
/// its own, the sign-in that the account server links gives that one, and the account is linked anew before the
/// profile keeps its own.
///
/// Whether the profile has no token of its own yet.
bool SignsInWithMachineToken();
/// A new random token, not yet kept.
std::string NewAccountToken();
/// The profile's token from now on. Throws IoError when the profile cannot be written.
void KeepAccountToken(const std::string& token);

/// The activity that the desktop's player reports as running.
inline constexpr char kActivity[] = "com.quarbel.vokt.GameActivity";

}  // namespace vorda::DesktopNative
