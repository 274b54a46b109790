#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <string_view>
#include <vector>

namespace vorda {

/// One bundle in the manifest. The fields are named as the file's keys are.
struct ABManifestInfo {
  /// The file's path below the bundle folder, in lower case.
  std::string ABName;
  /// The direct dependencies, as positions in the manifest.
  std::vector<int> DepIndex;
  std::string MD5;
  std::string Hash;
  int Size = 0;
};

/// The parsed "abmanifest.txt". Questions about a bundle that it does not list get the empty answer.
class ABManifestData {
 public:
  /// Throws engine::ParseError for a text that is not a manifest. The text may come from the content server, so that
  /// includes a name that would lead out of the bundle folder, and dependencies that form a cycle (a bundle's loader
  /// would wait on itself for ever). A dependency outside the list is refused here as well, not only when it is asked
  /// for: the patch update would otherwise take the manifest, write it to the cache, and leave the bundle manager a
  /// text that it cannot read, with no bundle to load until the cache is reset.
  explicit ABManifestData(std::string_view json);

  /// The answer for every bundle without dependencies.
  static const std::vector<std::string> Empty;

  /// In the order of the file.
  const tsl::ordered_map<std::string, ABManifestInfo>& GetAllDicABInfoes() const { return m_dicABInfoes; }
  std::vector<std::string> GetAllAssetBundles() const;

  std::vector<std::string> GetDirectDependencies(const std::string& assetBundleName) const;
  std::string GetAssetBundleMD5(const std::string& assetBundleName) const;
  std::string GetAssetBundleHash(const std::string& assetBundleName) const;
  int GetAssetBundleSize(const std::string& assetBundleName) const;
  /// Forgets every entry. The manifest is asked nothing afterwards.
  void Dispose();

 private:
  const ABManifestInfo& Find(const std::string& assetBundleName) const;
  const ABManifestInfo& At(int index) const;
  void CheckDependencies() const;

  tsl::ordered_map<std::string, ABManifestInfo> m_dicABInfoes;
  /// The names in the order of the file: a dependency's position is its place here.
  std::vector<std::string> m_listABs;
  /// Reused by every dependency query.
  mutable std::vector<std::string> m_tmpDepABs;
};

/// A view over a manifest. The engine keeps no bundle manifest of its own, so the view is always over ours, and
/// `IsNorraManifest` always false.
class ABManifestInterface {
 public:
  explicit ABManifestInterface(const ABManifestData& customManifest) : m_customManifest(&customManifest) {}

  bool IsNorraManifest() const { return m_isNorraManifest; }
  std::vector<std::string> GetAllAssetBundles() const { return m_customManifest->GetAllAssetBundles(); }
  std::vector<std::string> GetDirectDependencies(const std::string& assetBundleName) const {
    return m_customManifest->GetDirectDependencies(assetBundleName);
  }
  std::string GetAssetBundleHash(const std::string& assetBundleName) const {
    return m_customManifest->GetAssetBundleHash(assetBundleName);
  }
  std::string GetAssetBundleMD5(const std::string& assetBundleName) const {
    return m_customManifest->GetAssetBundleMD5(assetBundleName);
  }
  int GetAssetBundleSize(const std::string& assetBundleName) const {
    return m_customManifest->GetAssetBundleSize(assetBundleName);
  }

 private:
  bool m_isNorraManifest = false;
  const ABManifestData* m_customManifest;
};

namespace ABManifestHelperic {

/// Whether two entries stand for the same content: either their digests or their build hashes agree.
bool IsEqual(const ABManifestInfo* leftInfo, const ABManifestInfo* rightInfo);

}  // namespace ABManifestHelperic
}  // namespace vorda
