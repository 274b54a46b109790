#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace vorda {

class ABManifestData;
class PlIniFile;
class stVerUpdateInfoList;

/// What the update knows of one bundle or zip pack of the new version. Sizes are in kilobytes.
struct AllABInfo {
  int IndexID = 0;
  std::string ABName;
  int64_t AbSize = 0;
  std::string md5;
  std::string hashValue;
  bool isMusic = false;
};

/// The resource patch updater of the start-up scene: it compares what the device holds with what the content server
/// offers, and plans the download of single bundles or of the zip packs that carry them.
class PlUpdateAssistant : public Component {
 public:
  PlUpdateAssistant();
  ~PlUpdateAssistant() override;

  /// Reads one record of "pack.txt": the pack's name, ":", and its bundles separated by "|".
  void AddPackFiles(const std::string& content);
  /// Reads the pack sizes of "size.txt" and every bundle of the server manifest into `dicAbInfo`. False when the
  /// list is malformed.
  bool ZipAndABUpdateInfo(const PlIniFile& iniFile);
  /// Reads the text of "filelist.txt", the bundles that an unfinished update has verified already.
  void ReadFileList(const std::string& content);
  /// The bundles of the server manifest that the local one lacks or holds in another version, then those that
  /// differ from the package and are missing.
  void CreateDiffFileList();
  /// Builds the download plan from the difference list: the single bundles, or the packs that carry them when they
  /// are too many or too large. False when there is nothing to plan from.
  bool ParseVerUpdateInfo();

  /// Records that the bundles of a verified entry are in place, or, for the empty name, empties the record.
  void WriteFileListSync(const std::string& path, const std::string& abName);
  /// Refreshes one bundle's record and writes the whole record anew.
  void ReWritFileListText(const std::string& fileListPath, const std::string& abName);

  /// Kilobytes of the pack or bundle and its digest, for every pack of "size.txt" and every bundle of the server.
  TRANSIENT tsl::ordered_map<std::string, AllABInfo> dicAbInfo;
  TRANSIENT tsl::ordered_map<std::string, AllABInfo> m_dwonFilelist;
  TRANSIENT tsl::ordered_map<std::string, std::vector<std::string>> m_packAssets;
  TRANSIENT tsl::ordered_map<std::string, std::string> m_packAssetsReverse;
  int m_SizeCount = 0;

  TRANSIENT std::unique_ptr<ABManifestData> m_oldManifest;
  TRANSIENT std::unique_ptr<ABManifestData> m_newManifest;
  TRANSIENT std::unique_ptr<ABManifestData> m_inApkManifest;
  std::string m_newManifestJson;
  TRANSIENT std::optional<std::string> StreamingManiFestJson;

  TRANSIENT std::optional<std::vector<std::string>> m_diffFileList;
  /// Every changed single bundle. When the plan is made of single bundles it is the same list.
  TRANSIENT std::shared_ptr<stVerUpdateInfoList> m_CheckAbInfoList;
  TRANSIENT std::shared_ptr<stVerUpdateInfoList> m_verUpdateInfoList;

  /// Above either, the plan fetches zip packs.
  int m_overtopCount = 0;
  int m_overtopAbSize = 0;
  /// Megabytes already present in the partial file of the plan's first entry.
  float tempAbSize = 0;
};

}  // namespace vorda
