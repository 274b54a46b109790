#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorda {

/// One file of the update's download plan.
struct stVerUpdateInfo {
  /// `LocalFileError`: the file could not be written on this device. It comes last, so that the other states keep their
  /// numbers.
  enum class FileState { None, Loading, LocalNetWorkError, ServerNetWorkError, Success, LocalFileError };
  enum class FileType { AssetBundle, Txt, ABManiFest, ZIP };

  explicit stVerUpdateInfo(int abIndex);

  /// Absent for an index outside the list.
  std::optional<std::string> GetMD5(int idx) const;
  std::shared_ptr<stVerUpdateInfo> Clone() const;
  /// The most that its download may bring: its size rounded up to the next whole kilobyte, where the list gives one,
  /// and otherwise as much as an answer held in memory may take.
  int64_t MostBytes() const;

  /// Its place in the plan.
  int abIndex = 0;
  /// As the update's file list gives it, in kilobytes.
  int64_t abSize = 0;
  std::string abName;
  FileState fileState = FileState::None;
  FileType fileType = FileType::AssetBundle;
  std::vector<std::string> md5;
};

/// The download plan, with the sizes that the progress shows. The records are shared with the downloads that fill in
/// their state.
class stVerUpdateInfoList {
 public:
  void AddInfo(std::shared_ptr<stVerUpdateInfo> info);
  /// The first record with that index, or null.
  std::shared_ptr<stVerUpdateInfo> GetVerInfo(int abIndex) const;

  void CalcTotalSize();
  int64_t GetTotalSize() const;
  /// Counts a file's size once, when its index is first reported, and gives the kilobytes counted so far.
  int64_t GetDownloadedSize(float downloadIndex);
  /// The megabytes still to fetch, less those that the living updater has fetched in this run; never below 0.01.
  float GetRemainSizeNew() const;
  /// Empties the plan. The downloaded size and the last counted index stay.
  void Clear();

  std::vector<std::shared_ptr<stVerUpdateInfo>> m_info;
  int finishVersion = 0;
  int downloadedCount = 0;
  int64_t downloadedSize = 0;
  /// No index yet, so that the first file is counted too.
  float currentDown = -1;
  int64_t m_totalSize = 0;
};

}  // namespace vorda
