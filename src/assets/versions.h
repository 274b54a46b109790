// Records that describe a build, and the bundles that a file server offers for it. Copying one is a deep copy.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/asset.h"

namespace vorda {

enum class AssetLoadFrom { Local, AssetBundle };
enum class Platform { PC, Android, iOS };

struct BuildVersion {
  BuildVersion() = default;
  /// From "1.2.3.4". A number that does not parse is 0; without exactly four, all are.
  explicit BuildVersion(std::string_view text);

  std::string ToString() const;
  /// Without the build number.
  std::string ShortVersion() const;
  /// Whether this is the later version.
  bool GreaterThan(const BuildVersion& other) const;
  BuildVersion Clone() const { return *this; }

  int Major = 0;
  int Minor = 0;
  int Revision = 0;
  int Build = 0;
};

/// One bundle on the file server.
struct AssetVersion {
  std::string ToString() const;
  AssetVersion Clone() const { return *this; }

  std::string name;
  std::string partialUrl;
  int version = 0;
  bool enable = true;
};

/// A reference to one asset.
struct LorkeAsset {
  std::string ToString() const;
  LorkeAsset Clone() const { return *this; }
  void clear();

  std::string bundleUrl;
  int bundleVersion = 0;
  std::string assetPath;
  std::string resourcePath;
  std::string GUID;
  AssetLoadFrom DevelopLoadFrom = AssetLoadFrom::Local;
  AssetLoadFrom ReleaseLoadFrom = AssetLoadFrom::AssetBundle;
};

/// A version of the game, and where the list of its bundles is.
class LorkeVersion : public engine::Asset {
 public:
  BuildVersion version;
  LorkeAsset BundleVersionAsset;
};

/// The bundles of one build for one platform.
class LorkeBundleVersion : public engine::Asset {
 public:
  /// The address and the version of the first enabled bundle of that name; the empty text and 0 when there is none.
  std::string getBundleUrl(std::string_view bundlename, int& bundleVersion) const;
  std::string ToString() const;

  BuildVersion buildVersion;
  std::string ftpServer;
  std::string manifest;
  std::vector<AssetVersion> assets;
  Platform platform = Platform::PC;
  std::string description;
  LorkeAsset AssetLibraryAsset;
  Handle<LorkeVersion> lorkeVersion;
};

class AssetLibrary : public engine::Asset {
 public:
  Handle<LorkeBundleVersion> Version;
  std::vector<LorkeAsset> Characters;
  LorkeAsset GameData;
  LorkeAsset GlobalConfig;
  std::vector<LorkeAsset> TeamSkills;
};

}  // namespace vorda
