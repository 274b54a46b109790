#pragma once

#include <string_view>

#include "pack/node.h"

namespace pack {

/// Finds the line that one of the engine's data errors is about. Such an error names the way to the fault through
/// objects, fields and list items ("Panel/btnOk: colours: [2]: ..."), and often ends by quoting a key that is wrong.
Location LocateFault(const Node& root, std::string_view message);

}  // namespace pack
