/*
 * Packs sources written in a test into its scratch folder, makes the result the current package,
 * and opens bundles from it with their dependencies. Pack before the first asset is opened: the
 * manifest is read once, when the set of open bundles is first needed, and kept until the globals
 * are reset at the end of the test.
 */
#include "support/content.h"

#include <gmock/gmock.h>

#include "engine/bundle/asset_path.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/object/global.h"
#include "pack/node.h"
#include "pack/packer.h"
#include "support/isolation.h"

namespace test {
namespace {

using namespace engine;

struct PackagedBundles {
  /// False when the manifest does not list the bundle.
  bool Open(const std::string& name) {
    const Data::List& infos = manifest["Infoes"].AsList();
    const auto info = std::ranges::find(infos, Data(name), [](const Data& entry) { return entry["ABName"]; });
    if (info == infos.end()) return false;
    if (open.contains(name)) return true;
    // Entered before its dependencies are followed, so bundles that depend on each other end the
    // recursion and a shared one is opened once.
    open[name] = Bundle::Open(Folders::FindContent(name));
    for (const Data& index : (*info)["DepIndex"].AsList()) Open(infos.at(index.AsInteger())["ABName"].AsString());
    return true;
  }

  Data manifest = Json::Parse(File::ReadAllText(Folders::FindContent("abmanifest.txt")));
  std::map<std::string, Owned<Bundle>> open;
};

}  // namespace

Data Yaml(std::string_view text) { return pack::Node::ParseYaml(text, "test").ToData(); }

std::set<std::string> TryPackContent(const std::map<std::string, std::string>& sources) {
  const std::string content = ScratchFolder() + "/content";
  // Clears what an earlier call in the same test wrote, or its sources would be packed again with
  // the new ones.
  Directory::Delete(content);
  for (const auto& [name, text] : sources) File::WriteAllText(content + "/" + name, text);
  Folders::UsePackage(ScratchFolder() + "/package");
  File::Delete(Folders::Package() + "/stamp");  // File times may be too coarse to tell two calls apart.

  std::set<std::string> errors;
  for (const std::string& error : pack::Pack(content, Folders::Package()).errors) {
    // The extra character is the slash after the content folder, so errors read like the keys of
    // `sources`.
    errors.insert(error.starts_with(content) ? error.substr(content.size() + 1) : error);
  }
  return errors;
}

void PackContent(const std::map<std::string, std::string>& sources) {
  EXPECT_THAT(TryPackContent(sources), testing::IsEmpty());
}

void OpenBundleOf(const std::string& assetPath) {
  const std::string path = AssetPath::Key(assetPath);
  auto& bundles = Global<PackagedBundles>();
  // An asset may have a bundle of its own or share its folder's: for the key a/b this tries
  // a/b_bun, then a_bun.
  if (!bundles.Open(path + "_bun")) bundles.Open(std::string(AssetPath::Folder(path)) + "_bun");
}

}  // namespace test
