#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/bundle/bundle.h"

namespace test {

/// Data written in a test, as the packer would read it.
engine::Data Yaml(std::string_view text);

/// Packs these sources (by their path under content/) and makes the result the running test's package.
/// Returns the packer's errors, with paths from the content folder.
std::set<std::string> TryPackContent(const std::map<std::string, std::string>& sources);
/// The same, but any error fails the test.
void PackContent(const std::map<std::string, std::string>& sources);

/// Opens the packaged bundle that holds an asset, with its dependencies, for the rest of the test.
void OpenBundleOf(const std::string& assetPath);

/// An asset of the package: the sample content, unless the test has packed its own. Needs none of the game's managers.
template <class T>
engine::Handle<T> LoadAsset(const std::string& path) {
  OpenBundleOf(path);
  return engine::Bundle::FindInAll(path, engine::ClassOf<T>()).template As<T>();
}

}  // namespace test
