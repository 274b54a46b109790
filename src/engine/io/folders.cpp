#include "engine/io/folders.h"

#include <cstdlib>
#include <filesystem>

#include "engine/io/file.h"
#include "engine/object/log.h"

namespace engine::Folders {
namespace {

namespace fs = std::filesystem;

// These describe the process, not a game session, so a reset of the engine leaves them alone.
std::string profileOverride;
std::string packageOverride;

std::string Absolute(const std::string& folder) {
  return folder.empty() ? folder : (fs::absolute(folder) / "").lexically_normal().parent_path().string();
}

std::string XdgFolder(const char* variable, const char* belowHome) {
  if (const char* folder = std::getenv(variable); folder && folder[0] == '/') return fs::path(folder) / "vorda";
  const char* home = std::getenv("HOME");
  return fs::absolute(home && *home ? home : ".") / belowHome / "vorda";
}

}  // namespace

std::string Persistent() {
  return profileOverride.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : profileOverride + "/data";
}

std::string Cache() {
  return profileOverride.empty() ? XdgFolder("XDG_CACHE_HOME", ".cache") : profileOverride + "/cache";
}

std::string Package() {
  if (!packageOverride.empty()) return packageOverride;
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "package";
}

std::string Packaged() { return Package() + "/assets"; }

std::string FindContent(const std::string& name) {
  const std::string relative = fmt::format("/{}/{}", kBundleFolder, name);
  return File::Exists(Persistent() + relative) ? Persistent() + relative : Packaged() + relative;
}

void UseProfile(const std::string& folder) { profileOverride = Absolute(folder); }

void UsePackage(const std::string& folder) { packageOverride = Absolute(folder); }

bool CanWrite() {
  try {
    for (const std::string& folder : {Persistent(), Cache()}) {
      const std::string probe = folder + "/.writable";
      File::WriteAllText(probe, "");
      File::Delete(probe);
    }
    return true;
  } catch (const IoError& error) {
    Log::Error("The profile is not writable: {}", error.what());
    return false;
  }
}

bool PrepareProfile() {
  if (!CanWrite()) return false;
  // The player's account and credentials are kept here: nobody else on this machine may look in.
  std::error_code error;
  fs::permissions(Persistent(), fs::perms::owner_all, fs::perm_options::replace, error);
  if (error) Log::Warning("Cannot keep the profile {} to its owner: {}", Persistent(), error.message());
  return true;
}

}  // namespace engine::Folders
