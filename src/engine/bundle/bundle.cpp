/*
 * Keeps the assets of a bundle in slots and makes each on its first request. A shared index maps
 * lower-case paths to the listed bundles that hold them, and FindInAll walks it before it falls
 * back to Resources. Loading by name or by path ends in Find, which picks a slot, and Make, which
 * builds its asset. Making one asset can come back through LoadPath and FindInAll for those it
 * refers to.
 */
#include "engine/bundle/bundle.h"

#include "engine/bundle/asset_loader.h"
#include "engine/bundle/asset_path.h"
#include "engine/bundle/resources.h"
#include "engine/object/global.h"
#include "engine/object/log.h"

namespace engine {
namespace {

/// The open bundles that hold an asset, by its lower-case path.
struct Index {
  std::multimap<std::string, Handle<Bundle>> bundles;
  int openCount = 0;
};

}  // namespace

Owned<Bundle> Bundle::Open(const std::string& file) {
  Owned<Bundle> bundle;
  Guarded("Bundle " + file, [&] { bundle = MakeOwned<Bundle>(Archive::ReadFile(file)); });
  return bundle;
}

Handle<Object> Bundle::FindInAll(std::string_view path, const Class& wanted) {
  const auto [first, last] = Global<Index>().bundles.equal_range(AssetPath::Key(path));
  // Equal keys keep the order of insertion, so where several bundles hold the path, the one listed
  // first is asked first.
  for (auto holder = first; holder != last; ++holder) {
    if (!holder->second) continue;
    if (const Handle<Object> found = holder->second->LoadPath(path, wanted)) return found;
  }
  return Resources::Load(path, wanted);
}

Handle<Template> Bundle::FindScene(std::string_view sceneName) {
  return FindInAll(fmt::format("{}{}", kScenesFolder, sceneName), ClassOf<Template>()).As<Template>();
}

int Bundle::OpenCount() { return Global<Index>().openCount; }

Bundle::Bundle(std::vector<ArchiveEntry> entries, bool listed) : listed(listed) {
  ++Global<Index>().openCount;
  for (ArchiveEntry& entry : entries) {
    const std::string path = AssetPath::Key(entry.name);
    if (listed) Global<Index>().bundles.emplace(path, this);
    // The braces evaluate from left to right, so the type is copied before the entry is moved
    // away.
    slots.emplace(AssetPath::Name(path), Slot{path, entry.type, std::make_unique<ArchiveEntry>(std::move(entry))});
  }
}

Bundle::~Bundle() {
  Unload();
  --Global<Index>().openCount;
}

Handle<Object> Bundle::Load(std::string_view name, const Class& wanted) {
  return Find(AssetPath::Key(name), {}, wanted);
}

bool Bundle::Contains(std::string_view name) const { return slots.contains(AssetPath::Key(name)); }

Handle<Object> Bundle::LoadPath(std::string_view path, const Class& wanted) {
  const std::string key = AssetPath::Key(path);
  return Find(AssetPath::Name(key), key, wanted);
}

std::vector<std::string> Bundle::AssetPaths() const {
  std::vector<std::string> paths;
  for (const auto& [name, slot] : slots) paths.push_back(slot.path);
  return paths;
}

void Bundle::Unload() {
  if (listed) {
    auto& index = Global<Index>().bundles;
    // Must run before the slots are cleared, since they supply the paths. Other bundles may hold
    // the same path, so only the holders that are this bundle go.
    for (const auto& [name, slot] : slots) {
      auto [holder, last] = index.equal_range(slot.path);
      while (holder != last) holder = holder->second == this ? index.erase(holder) : std::next(holder);
    }
  }
  slots.clear();
}

Handle<Object> Bundle::Find(std::string_view name, std::string_view path, const Class& wanted) {
  const auto findAsset = [&](std::string_view, const Class& assetClass) -> Handle<Object> {
    // With "ui/icon" and "fx/icon" both under the key "icon", an empty path takes the first whose
    // class fits, while "fx/icon" passes over the other. The first match ends this search even if
    // its asset cannot be made.
    for (auto [next, last] = slots.equal_range(name); next != last; ++next) {
      Slot& slot = next->second;
      if ((path.empty() || slot.path == path) && IsAssetOfClass(slot.type, assetClass)) return Make(slot);
    }
    return nullptr;
  };
  if (const Handle<Object> asset = findAsset(name, wanted)) return asset;
  // The lambda ignores the path it is handed and uses the captured name and path, so this second
  // search keeps to the same slots.
  return ResolveAssetReference(name, wanted, findAsset);
}

Handle<Asset> Bundle::Make(Slot& slot) {
  // Moving the entry out first leaves it null during the load. If A refers to B and B back to A,
  // the inner request for A skips this block and gets the asset that is still null.
  if (const auto entry = std::move(slot.entry)) {
    const auto resolve = [this](std::string_view path, const Class& wanted) {
      const Handle<Object> own = LoadPath(path, wanted);
      return own ? own : FindInAll(path, wanted);
    };
    Guarded("Asset " + entry->name, [&] { slot.asset = LoadArchivedAsset(std::move(*entry), resolve); });
  }
  return slot.asset;
}

}  // namespace engine
