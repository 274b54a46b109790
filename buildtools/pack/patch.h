#pragma once

#include <string>
#include <vector>

namespace pack {

/// What a content server offers for one version of the bundles.
struct PatchPlan {
  /// The bundle folder of the version that clients have.
  std::string baseBundles;
  /// The bundle folder of the new version.
  std::string newBundles;
  /// Receives "<version>/Saved/" with every bundle, the manifest, and below "assets_ZIP/" the zip packs of the
  /// changed bundles, "pack.txt" and "size.txt".
  std::string serverFolder;
  int version = 2;
};

/// Writes the version's folder anew, and returns how many bundles changed.
int WritePatch(const PatchPlan& plan);

/// Packs the content with the overlay's files in place of its own into `workFolder`, then writes that version for
/// the server against the package in `basePackage`. Returns how many bundles changed, or -1 when nothing had to be
/// written. Throws PackError with the packer's errors. `checker` is as for Pack.
int PackPatch(const std::string& contentFolder, const std::string& overlayFolder, const std::string& basePackage,
              const std::string& serverFolder, int version, const std::vector<std::string>& checker = {});

}  // namespace pack
