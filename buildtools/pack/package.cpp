/*
 * Builds the packaged data folder in memory, then brings a real folder into line with it. The
 * constructor sorts the bundled assets into bundles, derives which bundle needs which, refuses
 * cycles, and only then serialises everything into `files`. WriteTo works from `files` alone; the
 * bundles' pointers into `bundled` are used only during construction.
 */
#include "pack/package.h"

#include <algorithm>

#include "engine/bundle/archive.h"
#include "engine/bundle/asset_path.h"
#include "engine/bundle/resources.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"

namespace pack {
namespace {

using namespace engine;

constexpr char kManifestName[] = "abmanifest.txt";

std::string BundleName(std::string_view path) { return AssetPath::Key(path) + "_bun"; }

Bytes WriteBundle(const std::vector<const PackedAsset*>& assets) {
  std::vector<ArchiveEntry> entries;
  for (const PackedAsset* asset : assets)
    entries.push_back({asset->path, asset->type, PackedData::Of(asset->fields), asset->payload});
  return Archive::Write(entries);
}

/// The built-in assets, followed by everything that they need: they are in use before there is a manifest.
std::vector<const PackedAsset*> WithAllNeeds(const Output& builtIn, const Links& links) {
  std::vector<const PackedAsset*> all;
  for (const auto& [key, asset] : builtIn.Assets()) all.push_back(&asset);
  const auto ownCount = std::ssize(all);
  std::set<const PackedAsset*> seen(all.begin(), all.end());
  // `all` grows while it is walked, so the loop goes by index, and `seen` makes it end even when
  // needs are circular. Every asset reached must have an entry in `needs`, or `at` throws.
  for (size_t i = 0; i < all.size(); ++i) {
    for (const PackedAsset* need : links.needs.at(all[i])) {
      if (seen.insert(need).second) all.push_back(need);
    }
  }
  // Only the added needs are sorted, so that their order does not depend on how they were found.
  std::sort(all.begin() + ownCount, all.end(),
            [](auto* a, auto* b) { return std::tie(a->path, a->type) < std::tie(b->path, b->type); });
  return all;
}

}  // namespace

Package::Package(const Output& bundled, const Output& builtIn, const Links& links) {
  AssignBundles(bundled);
  FindDependencies(links);

  std::map<std::string, Bytes> contents = bundled.Files();
  for (const auto& [name, bundle] : bundles) contents[name] = WriteBundle(bundle.assets);
  // The manifest is made before it joins `contents`, so it does not list itself. The built-in
  // files come later still and go unlisted too.
  contents[kManifestName] = ToBytes(Manifest(contents));
  contents.insert(builtIn.Files().begin(), builtIn.Files().end());

  for (auto& [name, content] : contents) files[fmt::format("{}/{}", Folders::kBundleFolder, name)] = std::move(content);
  files[Resources::kFileName] = WriteBundle(WithAllNeeds(builtIn, links));
}

void Package::AssignBundles(const Output& bundled) {
  // All names must be known before any asset is placed. If a sprite at "ui/a" shares its folder's
  // bundle and a texture at "ui/a" does not, the second pass puts both into "ui/a_bun", while a
  // sharing "ui/b" goes to "ui_bun".
  std::set<std::string> names;
  for (const auto& [path, asset] : bundled.Assets()) {
    const std::string_view folder = AssetPath::Folder(path);
    if (folder.empty()) throw PackError(asset.source.Where(), "only a built-in asset can have a path without a folder");
    names.insert(BundleName(asset.sharesFolderBundle ? folder : path));
  }
  // The game looks in the folder's bundle only when there is none named after the asset itself.
  for (const auto& [path, asset] : bundled.Assets()) {
    const std::string own = BundleName(path);
    bundles[names.contains(own) ? own : BundleName(AssetPath::Folder(path))].assets.push_back(&asset);
  }
}

void Package::FindDependencies(const Links& links) {
  std::map<const PackedAsset*, std::string> homes;
  for (const auto& [name, bundle] : bundles) {
    for (const PackedAsset* asset : bundle.assets) homes[asset] = name;
  }
  for (const auto& [asset, home] : homes) {
    for (const PackedAsset* need : links.needs.at(asset)) {
      // A built-in asset has no home among the bundles: it is always there.
      const auto needHome = homes.find(need);
      // Needs within one bundle are left out, or the bundle would seem to need itself and be
      // refused as a cycle.
      if (needHome != homes.end() && needHome->second != home) bundles[home].dependencies.insert(needHome->second);
    }
  }
  std::vector<std::string> trail;
  std::set<std::string> cleared;
  for (const auto& [name, bundle] : bundles) RefuseCycle(name, trail, cleared);
}

// Walks the dependencies depth first. `trail` is the path from the starting bundle to here, so
// meeting a name on it again is a cycle: a needing b and b needing a gives "a > b > a". `cleared`
// is shared by all the walks and holds the bundles whose needs were followed to the end, so that
// none is followed twice.
void Package::RefuseCycle(const std::string& name, std::vector<std::string>& trail,
                          std::set<std::string>& cleared) const {
  if (cleared.contains(name)) return;
  const Bundle& bundle = bundles.at(name);
  if (std::ranges::find(trail, name) != trail.end()) {
    throw PackError(bundle.assets.front()->source.Where(), "bundles need each other: {} > {}", fmt::join(trail, " > "),
                    name);
  }
  trail.push_back(name);
  for (const std::string& dependency : bundle.dependencies) RefuseCycle(dependency, trail, cleared);
  trail.pop_back();
  cleared.insert(name);
}

std::string Package::Manifest(const std::map<std::string, Bytes>& contents) const {
  std::map<std::string, size_t> indices;
  // An index is the name's place in the sorted map. The list below runs over the same map, so a
  // DepIndex of 2 means its third entry.
  for (const auto& [name, content] : contents) indices.emplace(name, indices.size());

  Data::List infos;
  for (const auto& [name, content] : contents) {
    Data::List dependencies;
    if (const auto bundle = bundles.find(name); bundle != bundles.end()) {
      for (const std::string& dependency : bundle->second.dependencies) dependencies.push_back(indices.at(dependency));
    }
    // SHA-1 gives 40 hex digits, of which 32 are kept. The size is in kilobytes, rounded up: 1024
    // bytes give 1, 1025 give 2.
    infos.push_back(Data::Map{{"ABName", name},
                              {"DepIndex", std::move(dependencies)},
                              {"MD5", Encoding::ToHex(Crypto::Md5(content))},
                              {"Hash", Encoding::ToHex(Crypto::Sha1(content)).substr(0, 32)},
                              {"Size", (content.size() + 1023) / 1024}});
  }
  return Json::Write(Data::Map{{"Infoes", std::move(infos)}});
}

int Package::WriteTo(const std::string& folder) const {
  int touched = 0;
  for (const std::string& name : Directory::ListFiles(folder)) {
    if (files.contains(name)) continue;
    File::Delete(folder + "/" + name);
    ++touched;
  }
  for (const auto& [name, content] : files) {
    const std::string path = folder + "/" + name;
    // An equal file is not rewritten and keeps its time. PackPatch relies on the count staying 0
    // when nothing differs.
    if (File::Exists(path) && File::ReadAllBytes(path) == content) continue;
    File::WriteAllBytes(path, content);
    ++touched;
  }
  return touched;
}

}  // namespace pack
