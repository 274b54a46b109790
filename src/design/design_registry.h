#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "design/framework/table/table_store.h"

/// The table classes that are loaded at login. Any other loads itself on first use.
namespace vorda::DesignRegistry {

/// In the order of loading.
UNREFLECTED std::span<const std::string_view> ClassNames();

/// The store for each of the names; null where no table class is called so. A class is found by its name alone, in
/// whatever folder it lies.
UNREFLECTED std::vector<TableStore*> Tables();

}  // namespace vorda::DesignRegistry
