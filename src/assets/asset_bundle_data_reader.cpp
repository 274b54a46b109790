/*
 * Copies names and direct dependencies out of a parsed manifest, which is then dropped, and
 * answers lookups from that copy.
 */
#include "assets/asset_bundle_data_reader.h"

#include "assets/ab_manifest_data.h"
#include "core/text/text.h"

namespace vorda {

void AssetBundleDataReader::Read(std::string_view json) {
  infoMap.clear();
  ABManifestData manifest(json);
  for (const std::string& name : manifest.GetAllAssetBundles()) {
    infoMap[name] = {name, manifest.GetDirectDependencies(name)};
  }
  manifest.Dispose();
}

// Only the query is lowered, so the manifest's own names must be in lower case to be found. The
// pointer lasts until the next Read.
const AssetBundleData* AssetBundleDataReader::GetAssetBundleInfo(std::string_view fullName) const {
  const auto found = infoMap.find(ToLower(fullName));
  return found == infoMap.end() ? nullptr : &found->second;
}

bool AssetBundleDataReader::ContainsAssetBundle(std::string_view fullName) const {
  return GetAssetBundleInfo(fullName) != nullptr;
}

}  // namespace vorda
