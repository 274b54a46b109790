/*
 * Keeps one shared table of layer names in which an empty string marks a free layer, and searches
 * it from the top down.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "engine/object/global.h"

namespace engine::Layers {
namespace {

struct Table {
  Table() {
    names[kDefault] = "Default";
    names[kUi] = "UI";
  }

  std::array<std::string, kCount> names;
};

}  // namespace

int Index(std::string_view name) {
  auto& names = Global<Table>().names;
  auto found = std::find(names.rbegin(), names.rend(), name);
  if (found == names.rend()) {
    found = std::find(names.rbegin(), names.rend(), "");
    if (found == names.rend()) throw std::length_error("No layer is free for " + std::string(name));
    *found = name;
  }
  // The distance to `rend` is one more than the index: a match in the last slot gives 32 - 1 = 31.
  return static_cast<int>(names.rend() - found) - 1;
}

std::uint32_t Mask(std::string_view name) { return 1u << Index(name); }

std::string_view Name(int layer) { return Global<Table>().names.at(layer); }

}  // namespace engine::Layers
