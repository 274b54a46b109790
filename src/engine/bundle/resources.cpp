/*
 * Serves the built-in assets from one bundle held in a global; if its file could not be read, the
 * bundle stays null and lookups find nothing.
 */
#include "engine/bundle/resources.h"

#include "engine/bundle/bundle.h"
#include "engine/io/folders.h"
#include "engine/object/global.h"
#include "engine/object/log.h"

namespace engine::Resources {
namespace {

struct BuiltIn {
  BuiltIn() {
    const std::string file = Folders::Packaged() + "/" + kFileName;
    // Unlisted, because Bundle::FindInAll turns here last; in the index it would compete with the
    // open bundles.
    Guarded("Built-in resources " + file,
            [&] { bundle = MakeOwned<Bundle>(Archive::ReadFile(file), /*listed=*/false); });
  }

  Owned<Bundle> bundle;
};

}  // namespace

Handle<Object> Load(std::string_view path, const Class& wanted) {
  const Owned<Bundle>& bundle = Global<BuiltIn>().bundle;
  return bundle ? bundle->LoadPath(path, wanted) : nullptr;
}

std::vector<std::string> AssetPaths() {
  const Owned<Bundle>& bundle = Global<BuiltIn>().bundle;
  return bundle ? bundle->AssetPaths() : std::vector<std::string>{};
}

}  // namespace engine::Resources
