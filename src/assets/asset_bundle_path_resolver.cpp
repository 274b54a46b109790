/*
 * Builds the paths of a bundle's downloaded copy and its packaged copy, which differ only in the
 * root folder.
 */
#include "assets/asset_bundle_path_resolver.h"

#include "core/text/format.h"
#include "core/util/files.h"

namespace vorda {

std::string AssetBundlePathResolver::BundleCacheDir() {
  // Asked of the engine on the first call and kept, which is why this method and GetCachedAssets
  // cannot be const.
  if (cacheDir.empty()) cacheDir = UtilIO::GetDirectoryPath(engine::Folders::Persistent());
  return cacheDir;
}

std::string AssetBundlePathResolver::GetCachedAssets(std::string_view path) {
  return Format("{0}/{1}/{2}", BundleCacheDir(), BundleSaveDirName, path);
}

std::string AssetBundlePathResolver::GetStreamingAssets(std::string_view path) const {
  return Format("{0}/{1}/{2}", engine::Folders::Packaged(), BundleSaveDirName, path);
}

std::string AssetBundlePathResolver::GetStreamingAssetsForWWW(std::string_view path) const {
  return GetStreamingAssets(path);
}

}  // namespace vorda
