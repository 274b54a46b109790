#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/handle.h"
#include "engine/object/reflection.h"

/// The built-in resources: assets that ship inside the package, need no manifest, and are never unloaded.
namespace engine::Resources {

/// Their one bundle, in the packaged data folder. It also holds a copy of everything that they refer to.
inline constexpr char kFileName[] = "resources";

/// As Bundle::LoadPath.
Handle<Object> Load(std::string_view path, const Class& wanted);

/// The paths of all of them, in lower case.
std::vector<std::string> AssetPaths();

template <class T>
Handle<T> Load(std::string_view path) {
  return Load(path, ClassOf<T>()).template As<T>();
}

}  // namespace engine::Resources
