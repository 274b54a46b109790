#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/asset.h"

namespace vorda {

/// Where the battle finds one asset that it names by GUID.
struct AssetInfo {
  /// Compared exactly.
  std::string GUID;
  /// Where the content was authored; only a message about a repeated GUID shows it.
  std::string assetPath;
  /// What the asset-bundle manager loads.
  std::string assetBundlePath;
};

/// The battle's list of the assets that it names by GUID: characters, scene modifiers and the global configuration.
/// The content build writes it.
class AssetInfoData : public engine::Asset {
 public:
  static constexpr std::string_view kPath = "festra/global/refdb/assetdb";

  /// Nothing is written back before the asset is stored.
  virtual void OnBeforeSerialize();
  /// Looks the characters and modifiers up by GUID.
  virtual void OnAfterDeserialize();
  /// The engine's name for the hook of an asset whose fields are complete.
  void OnAfterLoad() override { OnAfterDeserialize(); }

  /// Null for an unlisted GUID. The global configuration is not looked up this way.
  const AssetInfo* GetAssetInfo(std::string_view guid) const;
  /// The entries of `guidList` in the order of first appearance, without repeats or unlisted GUIDs. None for an empty
  /// list.
  std::optional<std::vector<const AssetInfo*>> GetUniqueList(const std::vector<std::string>& guidList) const;

  // Where the content build looked, and what it found amiss. Nothing reads them.
  std::string globalConfigFolderPath;
  std::vector<std::string> characterFolderPaths;
  std::string sceneModifierFolderPath;
  std::vector<std::string> Errors;

  /// Only the first counts.
  std::vector<AssetInfo> globalConfigList;
  std::vector<AssetInfo> characterList;
  std::vector<AssetInfo> sceneModifierList;

 private:
  /// An entry whose GUID is taken by another asset is logged and left out.
  void AddAssetInfo(const AssetInfo& assetInfo);

  UNREFLECTED std::unordered_map<std::string, AssetInfo> assetInfoDic;
};

}  // namespace vorda
