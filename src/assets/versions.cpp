/*
 * Parses, prints and compares four-part build versions, and finds a bundle's address and version
 * in a file server's list.
 */
#include "assets/versions.h"

#include <algorithm>
#include <tuple>

#include "core/text/format.h"
#include "core/text/text.h"

namespace vorda {

BuildVersion::BuildVersion(std::string_view text) {
  const std::vector<std::string> numbers = SplitAny(text, ".");
  // Text such as "1.2.3" leaves here with the fields still at their defaults, so it reads as
  // 0.0.0.0.
  if (numbers.size() != 4) return;
  Major = ExtentionBase::ToInt(numbers[0]);
  Minor = ExtentionBase::ToInt(numbers[1]);
  Revision = ExtentionBase::ToInt(numbers[2]);
  Build = ExtentionBase::ToInt(numbers[3]);
}

std::string BuildVersion::ToString() const { return Format("{0}.{1}", ShortVersion(), Build); }

std::string BuildVersion::ShortVersion() const { return Format("{0}.{1}.{2}", Major, Minor, Revision); }

bool BuildVersion::GreaterThan(const BuildVersion& other) const {
  return std::tie(Major, Minor, Revision, Build) > std::tie(other.Major, other.Minor, other.Revision, other.Build);
}

std::string AssetVersion::ToString() const { return Format("{0} v.{1}", partialUrl, version); }

std::string LorkeAsset::ToString() const { return Format("{0} v.{1}", assetPath, bundleVersion); }

void LorkeAsset::clear() { *this = {}; }

std::string LorkeBundleVersion::getBundleUrl(std::string_view bundlename, int& bundleVersion) const {
  // A disabled entry is passed over, so a later enabled one of the same name is still found.
  const auto offered =
      std::ranges::find_if(assets, [&](const AssetVersion& asset) { return asset.enable && asset.name == bundlename; });
  bundleVersion = offered == assets.end() ? 0 : offered->version;
  // The two parts are joined as they are, with no slash added between them.
  return offered == assets.end() ? "" : ftpServer + offered->partialUrl;
}

std::string LorkeBundleVersion::ToString() const {
  return Format("ftp:{0}, asset count:{1}", ftpServer, assets.size());
}

}  // namespace vorda
