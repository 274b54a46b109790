/*
 * Builds an index by GUID from the character and scene modifier lists once the asset's fields are
 * complete, and answers lookups from it. The pointers handed out lead to the index's own copies,
 * so they end with the next rebuild.
 */
#include "assets/asset_info_data.h"

#include <algorithm>

#include "engine/object/log.h"

namespace vorda {

void AssetInfoData::OnBeforeSerialize() {}

void AssetInfoData::OnAfterDeserialize() {
  assetInfoDic.clear();
  // Characters go in first, so a scene modifier of another path that repeats a character's GUID is
  // the one left out.
  for (const auto* list : {&characterList, &sceneModifierList}) {
    for (const AssetInfo& info : *list) AddAssetInfo(info);
  }
}

const AssetInfo* AssetInfoData::GetAssetInfo(std::string_view guid) const {
  const auto found = assetInfoDic.find(std::string(guid));
  return found == assetInfoDic.end() ? nullptr : &found->second;
}

std::optional<std::vector<const AssetInfo*>> AssetInfoData::GetUniqueList(
    const std::vector<std::string>& guidList) const {
  if (guidList.empty()) return std::nullopt;
  std::vector<const AssetInfo*> unique;
  for (const std::string& guid : guidList) {
    const AssetInfo* info = GetAssetInfo(guid);
    // Comparing addresses is enough, since a GUID has a single entry.
    if (info && std::ranges::find(unique, info) == unique.end()) unique.push_back(info);
  }
  return unique;
}

void AssetInfoData::AddAssetInfo(const AssetInfo& assetInfo) {
  const auto [held, isNew] = assetInfoDic.try_emplace(assetInfo.GUID, assetInfo);
  if (isNew) return;
  if (held->second.assetPath != assetInfo.assetPath) {
    Log::Error("GUID repeat guid = {0}, asset1 = {1}, asset2 = {2}", assetInfo.GUID, assetInfo.assetPath,
               held->second.assetPath);
    return;
  }
  // The same GUID with the same path is no conflict: the later entry wins, along with its bundle
  // path.
  held->second = assetInfo;
}

}  // namespace vorda
