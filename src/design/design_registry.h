#pragma once

#include <vector>

#include "design/framework/table/table_store.h"

/// The table classes that are loaded at login. Any other loads itself on first use.
namespace vorda::DesignRegistry {

/// Their stores, in the order of loading. A class is found by its name alone, in whatever folder it lies; the entry is
/// null while no table class has that name.
UNREFLECTED std::vector<TableStore*> Tables();

}  // namespace vorda::DesignRegistry
