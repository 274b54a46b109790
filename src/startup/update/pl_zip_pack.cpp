/*
 * Reads zip packs and writes their entries to a folder or into a map, and copies folder trees.
 * Both Unpack functions hand a callback to Zip::ReadEach and return the error text, or nothing on
 * success; UnpackContinue turns that into a bool and removes the pack once its entries are out.
 */
#include "startup/update/pl_zip_pack.h"

#include <filesystem>

#include "engine/io/file.h"
#include "engine/io/zip.h"
#include "engine/object/log.h"
#include "startup/update/dwonload_ab_config.h"

namespace vorda::PlZipPack {
namespace {

constexpr char kNoBytes[] = "Unpack failded, param srcBytes == null.";

/// Writes one entry; a folder entry, or a file named only by its extension, makes its folder alone.
void WriteEntry(const std::string& target, const engine::Zip::Entry& entry) {
  std::string dir, name, extension;
  DwonloadAbConfig::SplitPath(target, dir, name, extension);
  if (!dir.empty()) engine::Directory::Create(dir);
  if (name.empty()) return;
  engine::File::WriteAllBytes(target, entry.data);
}

}  // namespace

std::optional<engine::Bytes> LoadbyteFromMemory(const std::string& url) {
  try {
    return engine::File::ReadAllBytes(url);
  } catch (const engine::IoError& error) {
    Log::Error("LoadAssetbundleSync {} failed. Exception = {}", url, error.what());
    return std::nullopt;
  }
}

bool UnpackContinue(engine::ByteView srcBytes, const std::string& fileDir, const std::string& deletefilePath) {
  // Unpack returns a text when it fails, so a value here means failure. The text itself is
  // dropped.
  if (Unpack(srcBytes, fileDir)) return false;
  // An IoError from this delete is not turned into false; it passes to the caller.
  if (!deletefilePath.empty()) engine::File::Delete(deletefilePath);
  return true;
}

std::optional<std::string> Unpack(engine::ByteView srcBytes, const std::string& fileDir) {
  if (srcBytes.empty()) return kNoBytes;
  // "data/" becomes "data", because a slash is put back when the entry path is joined.
  const std::string folder = fileDir.ends_with('/') ? fileDir.substr(0, fileDir.size() - 1) : fileDir;
  // Entries are written as they are read: those before a damaged or refused one stay.
  std::optional<std::string> refused;
  const auto write = [&](const engine::Zip::Entry& entry) {
    // Checked before the entry is written, so a name that leads out of the folder creates nothing.
    // Returning false ends the reading.
    if (!DwonloadAbConfig::PathInside(folder, entry.name)) {
      refused = "The pack names a file outside its folder: " + entry.name;
      return false;
    }
    WriteEntry(folder + "/" + entry.name, entry);
    return true;
  };
  try {
    const bool intact = engine::Zip::ReadEach(srcBytes, write);
    // Asked before intact, so that a stop made by the callback is reported with its own cause and
    // not as damage.
    if (refused) return refused;
    if (!intact) return "The pack is damaged.";
  } catch (const engine::IoError& error) {
    return error.what();
  }
  return std::nullopt;
}

// Moves the entry data into the map instead of copying it. Names are also compared with what the
// caller's map already holds: an existing key is kept and ends the reading as a duplicate. After a
// failure the entries added so far remain in the map.
std::optional<std::string> Unpack(engine::ByteView srcBytes, std::map<std::string, engine::Bytes>& files) {
  if (srcBytes.empty()) return kNoBytes;
  std::optional<std::string> duplicate;
  const auto add = [&](engine::Zip::Entry& entry) {
    // Folder entries end in a slash, so "a/" is passed over while "a/b.txt" becomes a key with its
    // full path.
    if (entry.name.empty() || entry.name.ends_with('/')) return true;
    if (files.emplace(entry.name, std::move(entry.data)).second) return true;
    duplicate = "An item with the same key has already been added. Key: " + entry.name;
    return false;
  };
  const bool intact = engine::Zip::ReadEach(srcBytes, add);
  if (duplicate) return duplicate;
  if (!intact) return "read ZipInputStream failed.";
  return std::nullopt;
}

// Calls itself for subfolders and overwrites files of the same name. The target must not lie
// inside the source, or the walk could meet its own output.
void CopyDir(const std::string& src, const std::string& dst) {
  engine::Directory::Create(dst);
  std::error_code error;
  // If the folder cannot be opened, the error code is set and the iterator is already at its end;
  // the loop is skipped and the check after it throws.
  for (const auto& item : std::filesystem::directory_iterator(src, error)) {
    const std::string name = item.path().filename().string();
    const std::string target = dst + "/" + name;
    if (item.is_directory()) {
      if (name != ".svn") CopyDir(item.path().string(), target);
    } else {
      engine::File::WriteAllBytes(target, engine::File::ReadAllBytes(item.path().string()));
    }
  }
  if (error) throw engine::IoError(fmt::format("Could not list {}: {}", src, error.message()));
}

}  // namespace vorda::PlZipPack
