/*
 * Holds the entries of an update plan and adds up their sizes, which are kept in kilobytes.
 */
#include "startup/update/ver_update_info.h"

#include <algorithm>

#include "engine/io/http_request.h"
#include "startup/update/pl_update_assistant.h"

namespace vorda {

stVerUpdateInfo::stVerUpdateInfo(int abIndex) : abIndex(abIndex) {}

std::optional<std::string> stVerUpdateInfo::GetMD5(int idx) const {
  if (idx < 0 || idx >= std::ssize(md5)) return std::nullopt;
  return md5[idx];
}

// Copies the index and the file state too; ParseVerUpdateInfo renumbers the copy afterwards.
std::shared_ptr<stVerUpdateInfo> stVerUpdateInfo::Clone() const { return std::make_shared<stVerUpdateInfo>(*this); }

int64_t stVerUpdateInfo::MostBytes() const {
  // One kilobyte more than stated, which leaves room for a size rounded down: 3 allows 4096 bytes.
  // Without a stated size the client's own limit holds.
  return abSize > 0 ? (abSize + 1) * 1024 : engine::HttpRequest::kMostHeldBytes;
}

// Leaves the total alone; CalcTotalSize has to follow once the list is filled.
void stVerUpdateInfoList::AddInfo(std::shared_ptr<stVerUpdateInfo> info) { m_info.push_back(std::move(info)); }

std::shared_ptr<stVerUpdateInfo> stVerUpdateInfoList::GetVerInfo(int abIndex) const {
  const auto found = std::ranges::find(m_info, abIndex, &stVerUpdateInfo::abIndex);
  return found == m_info.end() ? nullptr : *found;
}

void stVerUpdateInfoList::CalcTotalSize() {
  m_totalSize = 0;
  for (const auto& info : m_info) m_totalSize += info->abSize;
}

int64_t stVerUpdateInfoList::GetTotalSize() const { return m_totalSize; }

int64_t stVerUpdateInfoList::GetDownloadedSize(float downloadIndex) {
  // Adds an entry's size when the index changes, not on each call: sizes 100 and 50 asked as 1, 1,
  // 2 give 100, 100, 150. An unknown index adds nothing, and going back to an earlier one would
  // add it again.
  if (downloadIndex != currentDown) {
    const auto found = std::ranges::find_if(
        m_info, [downloadIndex](const auto& info) { return static_cast<float>(info->abIndex) == downloadIndex; });
    if (found != m_info.end()) {
      currentDown = downloadIndex;
      downloadedSize += (*found)->abSize;
    }
  }
  return downloadedSize;
}

float stVerUpdateInfoList::GetRemainSizeNew() const {
  constexpr float kLeast = 0.01f;
  const Handle<PlUpdateAssistant> updater = PlUpdateAssistant::Instance();
  const float fetchedMegabytes = updater ? updater->tempAbSize : 0;
  // 5120 kilobytes with 2 megabytes already fetched gives 3. The lower bound keeps the result
  // above zero because ShowProgress divides by it.
  return std::max(static_cast<float>(m_totalSize) / 1024 - fetchedMegabytes, kLeast);
}

void stVerUpdateInfoList::Clear() {
  m_info.clear();
  downloadedCount = finishVersion = 0;
  m_totalSize = 0;
}

}  // namespace vorda
