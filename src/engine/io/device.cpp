/*
 * Gathers facts about a Linux machine from system files, uname, SDL and the network interfaces,
 * and passes clipboard text and addresses to the desktop through SDL. A fact that cannot be found
 * gets a fallback value instead of an error. The two identifiers are cached in global state
 * together with the persistent folder they belong to, and are worked out again when that folder
 * changes. HasDesktop decides whether the clipboard and OpenUrl reach the desktop at all.
 */
#include "engine/io/device.h"

#include <SDL2/SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>

#include "engine/io/bytes.h"
#include "engine/io/credential_store.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/folders.h"
#include "engine/object/global.h"
#include "engine/object/log.h"

namespace engine::Device {
namespace {

// The text last given to SetClipboardText, which ClipboardText returns when there is no desktop to
// ask.
struct LocalClipboard {
  std::string text;
};

/// An identifier of a persistent folder, kept for the folder in use: it is asked for at every report and sign-in.
struct KnownIdentifier {
  std::string folder;
  std::string identifier;
};

// Two distinct types because Global finds its instance by type alone; with a shared one, each
// identifier would overwrite the other.
struct MachinesIdentifier : KnownIdentifier {};
struct ProfilesIdentifier : KnownIdentifier {};

constexpr char kIdentifierName[] = "DeviceIdentifier";
constexpr size_t kIdentifierBytes = 16;

// Empty when the file cannot be opened, which the callers take as the sign to fall back.
std::string FirstLine(const char* path) {
  std::string line;
  std::getline(std::ifstream(path), line);
  return line;
}

// Zeroed first, so that the names are empty strings should uname fail.
utsname Kernel() {
  utsname kernel{};
  uname(&kernel);
  return kernel;
}

// SDL names no driver until its video part is started, and that counts as having no desktop.
bool HasDesktop() {
  const char* name = SDL_GetCurrentVideoDriver();
  const std::string_view driver = name ? name : "dummy";
  return driver != "dummy" && driver != "offscreen";
}

/// The desktop's opener of addresses is a program, which the library starts without saying whether it exists.
constexpr char kUrlOpener[] = "xdg-open";

// Looks through PATH in order, as a shell would, but skips empty entries: "/usr/bin::/bin" tries
// "/usr/bin" and then "/bin".
bool IsOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "";
  while (!folders.empty()) {
    // The last folder has no colon after it, so the failed search is brought down to the length of
    // what is left.
    const size_t end = std::min(folders.find(':'), folders.size());
    const std::filesystem::path folder(folders.substr(0, end));
    if (!folder.empty() && access((folder / program).c_str(), X_OK) == 0) return true;
    // Drops the folder and its colon. After the last folder there is no colon, and removing more
    // than is left would be undefined.
    folders.remove_prefix(std::min(end + 1, folders.size()));
  }
  return false;
}

/// The profile's identifier, made when it has none. One that the profile cannot keep lasts the run.
std::string ProfilesOwnIdentifier() {
  // An entry that was altered or cannot be read also gives nothing here, so a new identifier takes
  // its place.
  if (std::optional<std::string> kept = CredentialStore::Read(kIdentifierName)) return *std::move(kept);
  std::string identifier = Encoding::ToHex(Crypto::RandomBytes(kIdentifierBytes));
  try {
    CredentialStore::Write(kIdentifierName, identifier);
  } catch (const IoError& error) {
    Log::Warning("The device's identifier cannot be kept, so it lasts this run: {}", error.what());
  }
  return identifier;
}

}  // namespace

std::string Model() {
  const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  // Without a product name this gives, for example, "x86_64 PC".
  return product.empty() ? fmt::format("{} PC", Kernel().machine) : product;
}

std::string OperatingSystem() {
  const utsname kernel = Kernel();
  return fmt::format("{} {} {}", kernel.sysname, kernel.release, kernel.machine);
}

std::string MachineIdentifier() {
  KnownIdentifier& known = Global<MachinesIdentifier>();
  const std::string folder = Folders::Persistent();
  if (known.identifier.empty() || known.folder != folder) {
    std::string machine = FirstLine("/etc/machine-id");
    if (machine.empty()) machine = Kernel().nodename;
    // The folder is part of the hashed text, so two profiles on one machine get different names.
    // The first 16 of the 32 digest bytes make 32 digits. Any change to this text or its order
    // would rename existing profiles.
    const auto digest = Crypto::Sha256(AsBytes(machine + folder));
    known = {folder, Encoding::ToHex(std::span(digest).first(kIdentifierBytes))};
  }
  return known.identifier;
}

std::string UniqueIdentifier() {
  KnownIdentifier& known = Global<ProfilesIdentifier>();
  const std::string folder = Folders::Persistent();
  // The cache is also what makes an unsaved identifier last the run; without it, each call would
  // draw new random bytes.
  if (known.identifier.empty() || known.folder != folder) known = {folder, ProfilesOwnIdentifier()};
  return known.identifier;
}

// Judges by the first locale alone, the one the user prefers most. The whole list is one
// allocation, so a single SDL_free releases it.
SystemLanguage Language() {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), &SDL_free);
  if (!locale || !locale->language) return SystemLanguage::Unknown;
  const std::string_view language = locale->language;
  const std::string_view country = locale->country ? locale->country : "";
  if (language == "zh") {
    // Chinese is told apart by country: "zh" with "HK" is traditional, while "zh" with "CN" or
    // with no country is simplified.
    const bool traditional = country == "TW" || country == "HK" || country == "MO";
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  if (language == "en") return SystemLanguage::English;
  if (language == "ja") return SystemLanguage::Japanese;
  if (language == "ko") return SystemLanguage::Korean;
  return SystemLanguage::Unknown;
}

int64_t FreeDiskMegabytes() {
  // The persistent folder may not exist yet; the nearest folder above it that does is on the same disk.
  for (std::filesystem::path folder = Folders::Persistent();; folder = folder.parent_path()) {
    std::error_code error;
    const auto space = std::filesystem::space(folder, error);
    // Shifting by 20 divides by 1,048,576, so 5,368,709,120 bytes become 5120. `available` leaves
    // out the blocks reserved for privileged users.
    if (!error) return static_cast<int64_t>(space.available >> 20);
    // The parent of the root is the root itself, so without this stop the loop would never end.
    if (!folder.has_relative_path()) return 0;
  }
}

NetworkReachability Reachability() {
  ifaddrs* first = nullptr;
  // When the system will not say, let the requests find out.
  if (getifaddrs(&first) != 0) return NetworkReachability::ViaLocalAreaNetwork;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, &freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    // One running interface is enough, whatever its kind.
    if (link->ifa_flags & IFF_RUNNING) return NetworkReachability::ViaLocalAreaNetwork;
  }
  return NetworkReachability::NotReachable;
}

std::string NetworkType() {
  switch (Reachability()) {
    case NetworkReachability::ViaLocalAreaNetwork: return "WIFI";
    case NetworkReachability::ViaCarrierDataNetwork: return "MOBILE";
    case NetworkReachability::NotReachable: break;
  }
  return "NONE";
}

// A desktop has no SIM card.
std::string Carrier() { return ""; }

void SetClipboardText(const std::string& text) {
  Global<LocalClipboard>().text = text;
  if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

std::string ClipboardText() {
  if (!HasDesktop()) return Global<LocalClipboard>().text;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  // The result is copied into the returned string before `text` frees SDL's buffer.
  return text ? text.get() : "";
}

bool OpenUrl(const std::string& url) {
  if (!HasDesktop()) {
    Log::Warning("There is no desktop to open {} on.", url);
    return false;
  }
  if (!IsOnPath(kUrlOpener)) {
    Log::Warning("There is no {} on this desktop to open {} with.", kUrlOpener, url);
    return false;
  }
  // Success means that the opener was started, not that it showed the page.
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("The desktop could not open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine::Device
