#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/asset.h"

namespace vorda {

/// The texts of one sheet.
class StringPool : public engine::Asset {
 public:
  /// Copies of the texts, in their order.
  std::vector<std::string> ToArray() const;
  std::vector<std::string> CloneList() const;

  std::vector<std::string> m_listString;
  /// How many keys the sheet has.
  int m_i18nTotalCount = 0;
};

/// Keeps a copy of the loaded pools, so that their bundles can go.
class StringPoolManager {
 public:
  static StringPoolManager* Instance();
  /// Forgets the pools and their count.
  static void DestroyInstance();

  /// Loads pool number `fileIndex` of a sequence of `fileCount`. Texts are served once the last has been tried.
  void RuntimeInit(std::string_view fileName, int fileCount, int fileIndex);
  void ResetDatas();

  /// Nothing when the pools hold no text at that key index.
  std::optional<std::string_view> GetValue(int keyIndex) const;
  /// For scripts to fill in: the pools take no text at run time, so this stores nothing and answers -1.
  int StoreValue(int index, std::string_view value) { return -1; }

  /// The number of keys that belong to the loaded pools.
  int i18nTotalCount = 0;

 private:
  /// Made by the first `Instance`, dropped by `DestroyInstance`.
  static std::shared_ptr<StringPoolManager> s_manager;

  bool m_init = false;
  std::vector<std::vector<std::string>> m_listRuntime;
};

namespace StringPoolExtension {

/// The text at a key index; none when there is none.
std::optional<std::string> FromPool(int keyIndex);

}  // namespace StringPoolExtension
}  // namespace vorda
