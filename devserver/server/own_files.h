// The stand-in's own files, which only the user who runs it may read.
#pragma once

#include <string>

#include "engine/object/data.h"

namespace vorda::devserver {

/// The map that the JSON file holds; an empty one for a missing file. A file that cannot be read, or holds anything
/// but a map, is set aside beside itself and said, so that the server starts without it.
engine::Data ReadOwnMap(const std::string& path);

/// Creates the folder for its owner alone, or makes an existing one and its files so, and deletes what writes that a
/// kill cut short left in it.
void MakePrivateFolder(const std::string& path);

}  // namespace vorda::devserver
