/*
 * Keeps the file list, the record of verified bundles that lets an interrupted update resume.
 * WriteFileListSync appends new bundles and hands known ones to ReWritFileListText; both take the
 * sums from dicAbInfo through RecordOf and keep m_dwonFilelist in step with the file.
 */
#include <stdexcept>

#include "engine/io/file.h"
#include "engine/object/log.h"
#include "startup/update/pl_update_assistant.h"

namespace vorda {
namespace {

std::string Record(const AllABInfo& info) { return info.ABName + "," + info.md5 + "," + info.hashValue + "|"; }

}  // namespace

void PlUpdateAssistant::WriteFileListSync(const std::string& path, const std::string& abName) {
  std::vector<std::string> bundles{abName};
  // A pack is recorded as the bundles it holds, since ParseVerUpdateInfo looks records up by
  // bundle name. A pack that is not known writes nothing.
  if (abName.find(".zip") != std::string::npos) {
    const auto pack = m_packAssets.find(abName);
    if (pack == m_packAssets.end()) return;
    bundles = pack->second;
  }
  // A failure ends the loop as well, so the pack's later bundles stay unrecorded.
  try {
    if (abName.empty()) return engine::File::WriteAllText(path, "");
    for (const std::string& name : bundles) {
      // Appending a second record would not do: ReadFileList keeps the first one it meets, which
      // would be the old sum.
      if (m_dwonFilelist.contains(name)) {
        ReWritFileListText(path, name);
        continue;
      }
      const AllABInfo record = RecordOf(name);
      // The whole list is replaced at once, so that a cut never leaves half a record.
      const std::string before = engine::File::Exists(path) ? engine::File::ReadAllText(path) : "";
      engine::File::WriteAllText(path, before + Record(record));
      // Follows the write, so the map does not hold a record that the file lacks.
      m_dwonFilelist.try_emplace(name, record);
    }
  } catch (const std::exception& error) {
    Log::Error("WriteTextFileSync failed. /n url={0}, /n Exception = {1}", path, error.what());
  }
}

void PlUpdateAssistant::ReWritFileListText(const std::string& fileListPath, const std::string& abName) {
  m_dwonFilelist[abName] = RecordOf(abName);
  std::string text;
  for (const auto& [name, record] : m_dwonFilelist) text += Record(record);
  engine::File::WriteAllText(fileListPath, text);
}

AllABInfo PlUpdateAssistant::RecordOf(const std::string& abName) const {
  const auto info = dicAbInfo.find(abName);
  if (info == dicAbInfo.end()) throw std::out_of_range(abName + " is no bundle of the update");
  return {.ABName = abName, .md5 = info->second.md5, .hashValue = info->second.hashValue};
}

}  // namespace vorda
