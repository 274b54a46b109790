#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vorda {

struct AssetBundleData {
  std::string name;
  /// Direct ones only, in the order of the manifest.
  std::vector<std::string> dependencies;
};

/// The dependency table: all that the running game keeps of the manifest. Names are looked up in lower case.
class AssetBundleDataReader {
 public:
  /// Throws as ABManifestData does, and the table is empty then.
  void Read(std::string_view json);

  /// Null for a bundle that is not listed.
  const AssetBundleData* GetAssetBundleInfo(std::string_view fullName) const;
  bool ContainsAssetBundle(std::string_view fullName) const;

 private:
  std::unordered_map<std::string, AssetBundleData> infoMap;
};

}  // namespace vorda
