/*
 * Works out what an update has to download. AddPackFiles, ZipAndABUpdateInfo and ReadFileList
 * parse text into maps of packs, expected sums and bundles already fetched, and CreateDiffFileList
 * names the bundles that differ. ParseVerUpdateInfo joins these, so it must run after them; it
 * leaves one list for the download loop and one for the final completeness check.
 */
#include "assets/ab_manifest_data.h"
#include "core/text/text.h"
#include "engine/io/file.h"
#include "engine/object/log.h"
#include "startup/update/asset_bundle_exception_tips.h"
#include "startup/update/dwonload_ab_config.h"
#include "startup/update/pl_ini_file.h"
#include "startup/update/pl_update_assistant.h"
#include "startup/update/ver_update_info.h"

namespace vorda {
namespace {

bool IsDownloaded(const std::string& abName) {
  const auto path = DwonloadAbConfig::PathInside(DwonloadAbConfig::GetPersistentDataPath_FileStream(), abName);
  return path && engine::File::Exists(*path);
}

}  // namespace

// Reads one pack line: "p.zip:a|b" stores a and b under p.zip and points both back to it. An asset
// named by two packs belongs to the one read last. A pack without assets still gets an empty
// entry, so WriteFileListSync finds it and records nothing.
void PlUpdateAssistant::AddPackFiles(const std::string& content) {
  if (content.empty()) return;
  const std::vector<std::string> parts = SplitAny(content, ":");
  if (parts.size() < 2) return;
  const std::string& pack = parts[0];
  std::vector<std::string> assets;
  if (!pack.empty() && !parts[1].empty()) {
    for (const std::string& asset : SplitAny(parts[1], "|")) {
      assets.push_back(asset);
      m_packAssetsReverse[asset] = pack;
    }
  }
  m_packAssets[pack] = std::move(assets);
}

bool PlUpdateAssistant::ZipAndABUpdateInfo(const PlIniFile& iniFile) {
  const CIniSection* zip = iniFile.GetSection("zip");
  if (zip == nullptr) return false;
  const std::optional<int> count = TryParse<int>(zip->GetValue("count"));
  const std::vector<std::string> entries = SplitAny(zip->GetValue("size"), "|");
  // A count that the list does not back is as malformed as a short entry.
  if (!count || *count > std::ssize(entries)) {
    Log::Error(kSizeListError);
    return false;
  }
  m_SizeCount = *count;
  for (int i = 0; i < m_SizeCount; ++i) {
    // An entry reads index, name, size, sum: "1,ui.zip,2048,abc" gives ui.zip 2048 kilobytes and
    // the sum abc. Fewer than three fields are passed over as blank, but exactly three means that
    // the sum is missing, which fails the whole list. Entries stored before that point stay in
    // dicAbInfo.
    const std::vector<std::string> fields = SplitAny(entries[i], ",");
    if (fields.size() < 3) continue;
    if (fields.size() == 3) {
      Log::Error(kSizeListError);
      return false;
    }
    dicAbInfo[fields[1]] = {.IndexID = DwonloadAbConfig::ParseInt(fields[0]),
                            .ABName = fields[1],
                            .AbSize = DwonloadAbConfig::ParseLong(fields[2]),
                            .md5 = fields[3]};
  }
  if (!m_newManifest) return true;
  int index = (m_verUpdateInfoList ? static_cast<int>(m_verUpdateInfoList->m_info.size()) : 0) + 1;
  // Runs after the size list and assigns, so for a name found in both the manifest's size and sum
  // win. The hash comes from here alone.
  for (const auto& [name, bundle] : m_newManifest->GetAllDicABInfoes()) {
    dicAbInfo[name] = {
        .IndexID = index++, .ABName = name, .AbSize = bundle.Size, .md5 = bundle.MD5, .hashValue = bundle.Hash};
  }
  return true;
}

// Reads back what Record writes, "name,md5,hash|". The piece after the last bar has too few fields
// and is skipped, a record without a hash gets an empty one, and of two records with one name the
// first counts.
void PlUpdateAssistant::ReadFileList(const std::string& content) {
  for (const std::string& record : SplitAny(content, "|")) {
    const std::vector<std::string> fields = SplitAny(record, ",");
    if (fields.size() < 2) continue;
    m_dwonFilelist.try_emplace(
        fields[0], AllABInfo{.ABName = fields[0], .md5 = fields[1], .hashValue = fields.size() > 2 ? fields[2] : ""});
  }
}

void PlUpdateAssistant::CreateDiffFileList() {
  m_diffFileList =
      AssetBundleExceptionTips::CreateDiff(m_oldManifest.get(), m_newManifest.get(), StreamingManiFestJson);
  // A server manifest that names no bundle leaves nothing to plan from, and the plan fails.
  if (!m_diffFileList) return;
  const Handle<AssetBundleExceptionTips> tips = AssetBundleExceptionTips::Instance();
  if (!tips) return;
  for (const std::string& name : tips->m_apkAndServerdiffList) {
    // Added only when absent, so that a bundle found by both comparisons is not planned twice.
    if (std::ranges::find(*m_diffFileList, name) == m_diffFileList->end()) m_diffFileList->push_back(name);
  }
}

bool PlUpdateAssistant::ParseVerUpdateInfo() {
  if (!m_diffFileList) return false;
  auto checkList = std::make_shared<stVerUpdateInfoList>();
  int index = 1;
  for (const std::string& name : *m_diffFileList) {
    const auto found = dicAbInfo.find(name);
    if (found == dicAbInfo.end()) continue;
    const AllABInfo& info = found->second;
    const auto record = m_dwonFilelist.find(name);
    // A bundle is left out only if its record matches by sum or hash and its file still exists; a
    // matching record whose file was deleted is planned again.
    const bool verified = record != m_dwonFilelist.end() &&
                          (record->second.md5 == info.md5 || record->second.hashValue == info.hashValue);
    if (verified && IsDownloaded(name)) continue;
    // The index rises only for planned bundles, so the numbers run from 1 without gaps and can be
    // shown as a position.
    auto entry = std::make_shared<stVerUpdateInfo>(index++);
    entry->abSize = info.AbSize;
    entry->abName = info.ABName;
    checkList->AddInfo(std::move(entry));
  }
  // Must come before GetRemainSizeNew, which works from the stored total and not from the entries.
  checkList->CalcTotalSize();
  m_CheckAbInfoList = checkList;
  // Few and small bundles are fetched one by one, and both lists are then the same object.
  // Exceeding either limit switches to packs: with a limit of 50 entries, 60 tiny bundles go by
  // pack.
  if (checkList->GetRemainSizeNew() <= static_cast<float>(m_overtopAbSize) &&
      std::ssize(checkList->m_info) <= m_overtopCount) {
    m_verUpdateInfoList = checkList;
    return true;
  }
  if (!m_verUpdateInfoList || m_verUpdateInfoList == checkList)
    m_verUpdateInfoList = std::make_shared<stVerUpdateInfoList>();
  index = 1;
  std::vector<std::string> taken;
  // Replaces bundles by their packs, each pack once. If a and b lie in p.zip and c in none, the
  // plan is p.zip with index 1 and c with index 2.
  for (const auto& bundle : checkList->m_info) {
    const auto packOf = m_packAssetsReverse.find(bundle->abName);
    // The entry is renamed and renumbered below, so it must be a copy: the check list has to keep
    // the bundle names.
    auto entry = bundle->Clone();
    if (packOf != m_packAssetsReverse.end()) {
      const std::string& pack = packOf->second;
      if (std::ranges::find(taken, pack) != taken.end()) continue;
      taken.push_back(pack);
      entry->abName = pack;
      if (const auto packInfo = dicAbInfo.find(pack); packInfo != dicAbInfo.end())
        entry->abSize = packInfo->second.AbSize;
    }
    entry->abIndex = index++;
    m_verUpdateInfoList->AddInfo(std::move(entry));
  }
  // Pack sizes differ from those of the bundles they stand for, so the total is taken anew.
  m_verUpdateInfoList->CalcTotalSize();
  return true;
}

}  // namespace vorda
