#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class SystemLanguage { Unknown, English, ChineseSimplified, ChineseTraditional, Japanese, Korean };

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// Facts about the machine, and the few services of its desktop that the game uses.
namespace Device {

std::string Model();
std::string OperatingSystem();
/// 32 hexadecimal digits that stay the same for one profile: a random secret that the profile keeps among its
/// credentials, which no other user of the machine can read or work out. The account server's new accounts and the
/// device's login are named after it.
std::string UniqueIdentifier();
/// 32 hexadecimal digits made from this machine's id and the profile's folder, which reveal neither, but which anyone
/// on the machine can work out: a name for the profile and never a secret. Earlier versions took it for the unique
/// identifier.
std::string MachineIdentifier();
SystemLanguage Language();

/// The room left on the disk that holds the persistent folder.
int64_t FreeDiskMegabytes();
/// The loopback interface counts as a local network, since the servers may run on this machine.
NetworkReachability Reachability();
/// The kind of network as the game server's statistics name it: "WIFI", "MOBILE" or "NONE".
std::string NetworkType();
/// The mobile carrier's name; empty on a machine without one.
std::string Carrier();

/// Without a desktop the text stays within this process.
void SetClipboardText(const std::string& text);
std::string ClipboardText();

/// Hands an address to the system's handler. False when there is no desktop or no handler.
bool OpenUrl(const std::string& url);

}  // namespace Device
}  // namespace engine
