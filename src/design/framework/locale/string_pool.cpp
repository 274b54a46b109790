/*
 * Copies the text pools out of their bundles into one shared manager and serves them by key index.
 * A load is a run of `RuntimeInit` calls that ends with the last file of the sequence; until then
 * `GetValue` answers nothing. `ResetDatas` empties the pools and allows a new run.
 */
#include "design/framework/locale/string_pool.h"

#include <utility>

#include "assets/asset_bundle_manager.h"
#include "core/text/text.h"
#include "design/framework/locale/locale_files.h"
#include "engine/object/global.h"

namespace vorda {

std::vector<std::string> StringPool::ToArray() const { return m_listString; }

std::vector<std::string> StringPool::CloneList() const { return m_listString; }

std::shared_ptr<StringPoolManager> StringPoolManager::s_manager = engine::FirstValue<s_manager>();

StringPoolManager* StringPoolManager::Instance() {
  if (!s_manager) s_manager = std::make_shared<StringPoolManager>();
  return s_manager.get();
}

void StringPoolManager::DestroyInstance() { s_manager = nullptr; }

void StringPoolManager::RuntimeInit(std::string_view fileName, int fileCount, int fileIndex) {
  if (m_init) return;
  if (m_listRuntime.empty()) m_listRuntime.resize(fileCount);

  // The number before the first underscore, counted from 1, picks the slot, so a name starting
  // with "3_" fills slot 2 whatever `fileIndex` is.
  const int fileNumber = ExtentionBase::ToInt(fileName.substr(0, fileName.find('_')));
  if (fileNumber >= 1 && std::cmp_less_equal(fileNumber, m_listRuntime.size())) {
    const std::string path = LocaleFiles::PoolPath(fileName);
    if (const auto pool = AssetBundleManager::Instance()->LoadAsset<StringPool>(nullptr, path)) {
      i18nTotalCount += pool->m_i18nTotalCount;
      m_listRuntime[fileNumber - 1] = pool->m_listString;
    }
  }
  // The last index opens the pools even when its own file gave no pool.
  m_init = fileIndex == fileCount - 1;
}

// The count starts again too: it is the sum over the pools loaded, and kept, it would grow by a whole load with each
// reload.
void StringPoolManager::ResetDatas() {
  m_init = false;
  for (std::vector<std::string>& pool : m_listRuntime) pool.clear();
  i18nTotalCount = 0;
}

std::optional<std::string_view> StringPoolManager::GetValue(int keyIndex) const {
  if (!m_init || keyIndex < 0) return std::nullopt;
  // Neighbouring key indices lie in different pools: the remainder picks the pool, the quotient
  // the place in it.
  const size_t slot = keyIndex % LocaleFiles::kSlotsPerPosition;
  const size_t position = keyIndex / LocaleFiles::kSlotsPerPosition;
  if (slot >= m_listRuntime.size() || position >= m_listRuntime[slot].size()) return std::nullopt;
  return m_listRuntime[slot][position];
}

std::optional<std::string> StringPoolExtension::FromPool(int keyIndex) {
  // The view points into the manager's pools, so the text is copied before it leaves.
  const std::optional<std::string_view> text = StringPoolManager::Instance()->GetValue(keyIndex);
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

}  // namespace vorda
