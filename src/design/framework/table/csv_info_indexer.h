#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/key_index.h"
#include "design/framework/table/csv_info.h"

namespace vorda {

/// Reads a table by key instead of by row number. `Key` is the type of the first key column, or a `PairKey` of the
/// first two: `units.GetRow({id, level})`.
///
/// For an absent key a getter gives zero or an empty result, whatever the column; otherwise it is the table's getter.
template <class Key>
class CSVInfoIndexer {
 public:
  /// Throws `TableError` when a key is repeated, so building one also checks a table.
  explicit CSVInfoIndexer(std::shared_ptr<const CSVInfo> content);

  /// -1 for an absent key.
  int GetRow(const KeyView<Key>& key) const { return indexer.Find(key); }
  bool ContainsKey(const KeyView<Key>& key) const { return GetRow(key) >= 0; }

  int GetIntData(const KeyView<Key>& key, std::string_view columnName) const;
  float GetFloatData(const KeyView<Key>& key, std::string_view columnName) const;
  UnsafeFix64 GetUnsafeFix64Data(const KeyView<Key>& key, std::string_view columnName) const;
  const std::string& GetStringData(const KeyView<Key>& key, std::string_view columnName) const;
  const std::vector<int>& GetIntArrayData(const KeyView<Key>& key, std::string_view columnName) const;
  const std::vector<float>& GetFloatArrayData(const KeyView<Key>& key, std::string_view columnName) const;
  const std::vector<UnsafeFix64>& GetUnsafeFix64ArrayData(const KeyView<Key>& key, std::string_view columnName) const;
  const std::vector<std::string>& GetStringArrayData(const KeyView<Key>& key, std::string_view columnName) const;

  /// Kept alive by the indexer, also after its bundle has been unloaded.
  std::shared_ptr<const CSVInfo> content;

 private:
  friend class CSVInfoStrangeIndexer_Int_String;

  struct Unfilled {};
  /// Holds the table with no key yet.
  CSVInfoIndexer(std::shared_ptr<const CSVInfo> content, Unfilled);
  /// Indexes the row's cell of the key column of that number; `keyName` is what the error calls it.
  void Add(int row, int keyNumber, std::string_view keyName);

  template <class T>
  const T& Get(const KeyView<Key>& key, std::string_view columnName) const;

  KeyIndex<Key> indexer;
};

// The key types that are compiled.
using CSVInfoIndexer_Int = CSVInfoIndexer<int>;
using CSVInfoIndexer_Float = CSVInfoIndexer<float>;
using CSVInfoIndexer_String = CSVInfoIndexer<std::string>;
using CSVInfoIndexer_Int_Int = CSVInfoIndexer<PairKey<int, int>>;
using CSVInfoIndexer_Int_UnsafeFix64 = CSVInfoIndexer<PairKey<int, UnsafeFix64>>;

/// For a table whose first two key columns, a number and a text, each identify a row on their own.
class CSVInfoStrangeIndexer_Int_String {
 public:
  explicit CSVInfoStrangeIndexer_Int_String(const std::shared_ptr<const CSVInfo>& content);

  // By the number, then by the text.
  UnsafeFix64 GetUnsafeFix64Data(int key, std::string_view columnName) const;
  const std::vector<UnsafeFix64>& GetUnsafeFix64ArrayData(int key, std::string_view columnName) const;
  const std::vector<int>& GetIntArrayData(int key, std::string_view columnName) const;
  int GetIntData(int key, std::string_view columnName) const;
  const std::vector<float>& GetFloatArrayData(int key, std::string_view columnName) const;
  float GetFloatData(int key, std::string_view columnName) const;
  const std::vector<std::string>& GetStringArrayData(int key, std::string_view columnName) const;
  const std::string& GetStringData(int key, std::string_view columnName) const;
  UnsafeFix64 GetUnsafeFix64Data(std::string_view key, std::string_view columnName) const;
  const std::vector<UnsafeFix64>& GetUnsafeFix64ArrayData(std::string_view key, std::string_view columnName) const;
  const std::vector<int>& GetIntArrayData(std::string_view key, std::string_view columnName) const;
  int GetIntData(std::string_view key, std::string_view columnName) const;
  const std::vector<float>& GetFloatArrayData(std::string_view key, std::string_view columnName) const;
  float GetFloatData(std::string_view key, std::string_view columnName) const;
  const std::vector<std::string>& GetStringArrayData(std::string_view key, std::string_view columnName) const;
  const std::string& GetStringData(std::string_view key, std::string_view columnName) const;
  int GetRow(int key) const;
  int GetRow(std::string_view key) const;
  bool ContainsKey(int key) const;
  bool ContainsKey(std::string_view key) const;

  std::shared_ptr<const CSVInfo> content;

 private:
  CSVInfoIndexer_Int indexer1;
  CSVInfoIndexer_String indexer2;
};

}  // namespace vorda
