#pragma once

#include <string>

/// Where the application keeps its files. The paths are absolute and have no trailing "/".
namespace engine::Folders {

/// Holds the bundles and their manifest, in the persistent and in the packaged folder alike.
inline constexpr char kBundleFolder[] = "Saved";

/// The player's own files: preferences, account files, downloaded bundles. "$XDG_DATA_HOME/vorda" by default.
std::string Persistent();
/// Files that may be deleted at any time. "$XDG_CACHE_HOME/vorda" by default.
std::string Cache();

/// The installed application package, read-only: the folder "package" beside the folder of the program.
std::string Package();
/// The packaged data folder, "assets" in the package.
std::string Packaged();

/// A file of the bundle folder: the downloaded copy when there is one, else the packaged one, which may be missing too.
std::string FindContent(const std::string& name);

/// Moves the persistent and the cache folder into `folder` (the --profile option). Empty restores the defaults.
void UseProfile(const std::string& folder);
/// Reads the package from `folder`. Empty restores the default.
void UsePackage(const std::string& folder);

/// Creates the persistent and the cache folder. Logs one line and returns false when they cannot be written.
bool PrepareProfile();
/// Whether both folders take new files now, tried with one that is written and deleted again. Logs why not.
bool CanWrite();

}  // namespace engine::Folders
