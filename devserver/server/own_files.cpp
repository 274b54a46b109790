/*
 * Reads the server's JSON files so that a damaged one does not stop the start: it is renamed,
 * logged and replaced by an empty map in memory. Renaming keeps its content from being overwritten
 * by a later save to the same path. The folder's access is narrowed separately, by
 * MakePrivateFolder.
 */
#include "devserver/server/own_files.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/io/file.h"
#include "engine/io/json.h"
#include "engine/object/log.h"

namespace vorda::devserver {
namespace {

namespace fs = std::filesystem;

void SetAside(const std::string& path, const std::string& reason) {
  std::string aside = path + ".damaged";
  // Looks for a free name, so earlier damaged copies survive: ".damaged", then ".damaged2", then
  // ".damaged3". symlink_status does not follow links, so even a dangling link counts as taken.
  for (int copy = 2; fs::symlink_status(aside).type() != fs::file_type::not_found; ++copy) {
    aside = fmt::format("{}.damaged{}", path, copy);
  }
  try {
    engine::File::Move(path, aside);
    Log::Error("devserver: {} cannot be read and is set aside as {}, and the server starts without it: {}", path, aside,
               reason);
  } catch (const std::exception& error) {
    // A failed move is only logged, and the file stays where it was.
    Log::Error("devserver: {} cannot be read, nor set aside, and the server starts without it: {}; {}", path, reason,
               error.what());
  }
}

}  // namespace

engine::Data ReadOwnMap(const std::string& path) {
  if (fs::symlink_status(path).type() == fs::file_type::not_found) return engine::Data::Map{};
  try {
    engine::Data read = engine::Json::Parse(engine::File::ReadAllText(path));
    if (read.IsMap()) return read;
    SetAside(path, "it holds no map");
  } catch (const std::exception& error) {
    SetAside(path, error.what());
  }
  return engine::Data::Map{};
}

void MakePrivateFolder(const std::string& path) {
  engine::Directory::Create(path);
  engine::File::DeleteCutWrites(path);
  // Replacing the mode drops what group and others had: the folder gets 0700, and the regular
  // files directly in it 0600. Subfolders keep their own modes.
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace);
  for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
    // A link is left alone: changing it would change what it leads to.
    if (entry.symlink_status().type() == fs::file_type::regular)
      fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
  }
}

}  // namespace vorda::devserver
