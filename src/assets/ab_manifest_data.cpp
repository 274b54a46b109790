/*
 * Parses the bundle manifest, refuses it as a whole if an entry is malformed, and answers
 * questions by bundle name. The constructor reads the entries into a map and a list of names that
 * share one order, because dependencies are given as positions in it, and then checks the
 * dependency graph. The queries rely on those checks and go through the map, where a name that is
 * not listed yields empty values.
 */
#include "assets/ab_manifest_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/text/text.h"
#include "engine/io/bytes.h"
#include "engine/io/json.h"
#include "engine/object/data.h"

namespace vorda {
namespace {

using engine::Data;

// Only a starting capacity: a longer dependency list makes the buffer grow.
constexpr size_t kDependencyRoom = 10;

[[noreturn]] void Refuse(std::string_view reason, std::string_view subject) {
  throw engine::ParseError(fmt::format("Bad bundle manifest: {}: {}", reason, subject));
}

std::string TextOf(const Data& value) { return value.IsNull() ? "" : value.AsString(); }

// Null counts as 0. A number that does not fit an int, such as 3000000000, is refused rather than
// cut down by the cast.
int IntOf(const Data& value) {
  const int64_t number = value.IsNull() ? 0 : value.AsInteger();
  if (!std::in_range<int>(number)) Refuse("number out of range", value.AsString());
  return static_cast<int>(number);
}

bool StaysInBundleFolder(const std::string& name) {
  // The length is given because the second character is a NUL, at which a view made from the bare
  // literal would end.
  constexpr std::string_view kForbidden("\\\0", 2);
  // Only a whole path part of ".." is refused: "a/../b" fails, while "a..b" passes. Backslashes
  // are forbidden outright, so "/" is the only separator to split at.
  return !name.empty() && !name.starts_with('/') && name.find_first_of(kForbidden) == std::string::npos &&
         std::ranges::count(SplitAny(name, "/"), "..") == 0;
}

ABManifestInfo ReadInfo(const Data& entry) {
  ABManifestInfo info{.ABName = TextOf(entry["ABName"]),
                      .MD5 = TextOf(entry["MD5"]),
                      .Hash = TextOf(entry["Hash"]),
                      .Size = IntOf(entry["Size"])};
  if (!StaysInBundleFolder(info.ABName)) Refuse("unsafe name", info.ABName);
  for (const Data& index : entry["DepIndex"].AsList()) info.DepIndex.push_back(IntOf(index));
  return info;
}

}  // namespace

ABManifestData::ABManifestData(std::string_view json) try {
  const Data document = engine::Json::Parse(json);
  if (!document["Infoes"].IsList()) Refuse("missing list", "Infoes");
  m_dicABInfoes.reserve(document["Infoes"].AsList().size());
  m_listABs.reserve(document["Infoes"].AsList().size());
  m_tmpDepABs.reserve(kDependencyRoom);
  for (const Data& entry : document["Infoes"].AsList()) {
    const ABManifestInfo info = ReadInfo(entry);
    // A second entry of the same name would not enter the map but would still lengthen the list,
    // and every later position would then mean different bundles in the two.
    if (!m_dicABInfoes.emplace(info.ABName, info).second) Refuse("listed twice", info.ABName);
    m_listABs.push_back(info.ABName);
  }
  // Has to wait for the last entry, since a dependency may point forward to a bundle listed later.
  CheckDependencies();
} catch (const engine::DataError& error) {
  // The members are already destroyed when a constructor's handler runs, so only the error may be
  // used here.
  Refuse("wrong shape", error.what());
}

const std::vector<std::string> ABManifestData::Empty;

std::vector<std::string> ABManifestData::GetAllAssetBundles() const { return m_listABs; }

// Although const, this rewrites the shared buffer, so two threads must not ask at once. The caller
// gets a copy, which the next query leaves alone.
std::vector<std::string> ABManifestData::GetDirectDependencies(const std::string& assetBundleName) const {
  m_tmpDepABs.clear();
  if (const auto found = m_dicABInfoes.find(assetBundleName); found != m_dicABInfoes.end()) {
    if (found->second.DepIndex.empty()) return Empty;
    for (const int index : found->second.DepIndex) m_tmpDepABs.push_back(m_listABs.at(index));
  }
  return m_tmpDepABs.empty() ? Empty : m_tmpDepABs;
}

std::string ABManifestData::GetAssetBundleMD5(const std::string& assetBundleName) const {
  return Find(assetBundleName).MD5;
}

std::string ABManifestData::GetAssetBundleHash(const std::string& assetBundleName) const {
  return Find(assetBundleName).Hash;
}

int ABManifestData::GetAssetBundleSize(const std::string& assetBundleName) const { return Find(assetBundleName).Size; }

void ABManifestData::Dispose() {
  m_dicABInfoes.clear();
  m_listABs.clear();
  m_tmpDepABs.clear();
}

// The reference points into the map, or to a static blank entry for an unlisted name, so it must
// not be kept across Dispose.
const ABManifestInfo& ABManifestData::Find(const std::string& assetBundleName) const {
  static const ABManifestInfo kUnlisted;
  const auto found = m_dicABInfoes.find(assetBundleName);
  return found == m_dicABInfoes.end() ? kUnlisted : found->second;
}

const ABManifestInfo& ABManifestData::At(int index) const { return m_dicABInfoes.nth(index)->second; }

// Counts how many bundles depend on each one, then removes those with a count of 0 and lowers the
// counts of their dependencies. If A needs B, and B and C both need A, the counts are A 2, B 1, C
// 0. Removing C leaves A and B at 1 each, so the manifest is refused and A, the first left, is
// named.
void ABManifestData::CheckDependencies() const {
  const int count = static_cast<int>(m_dicABInfoes.size());
  std::vector<int> dependants(count);
  for (const auto& [name, info] : m_dicABInfoes) {
    for (const int index : info.DepIndex) {
      if (index < 0 || index >= count) Refuse("dependency out of range", name);
      ++dependants[index];
    }
  }

  // Peel off the bundles that nothing depends on. Whatever is left in the end is held by a cycle.
  std::vector<int> peeled;
  for (int index = 0; index < count; ++index) {
    if (dependants[index] == 0) peeled.push_back(index);
  }
  // The list grows while it is walked, so it is read by index: push_back may invalidate iterators.
  for (size_t next = 0; next < peeled.size(); ++next) {
    for (const int index : At(peeled[next]).DepIndex) {
      if (--dependants[index] == 0) peeled.push_back(index);
    }
  }
  for (int index = 0; index < count; ++index) {
    if (dependants[index] > 0) Refuse("dependency cycle", At(index).ABName);
  }
}

// A missing entry equals nothing, not even another missing one.
bool ABManifestHelperic::IsEqual(const ABManifestInfo* leftInfo, const ABManifestInfo* rightInfo) {
  return leftInfo && rightInfo && (leftInfo->MD5 == rightInfo->MD5 || leftInfo->Hash == rightInfo->Hash);
}

}  // namespace vorda
