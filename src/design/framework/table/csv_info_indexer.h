#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/key_index.h"
#include "design/framework/table/csv_info.h"

namespace vorda {

/// Reads a table by the value of its first key column instead of by row number.
///
/// For an absent key a getter gives zero, or none for a text or a list, whatever the column; otherwise it is the
/// table's getter of the same name at the key's row.
template <class Key>
class CSVInfoIndexer {
 public:
  /// Throws `TableError` when a key is repeated, so building one also checks a table.
  explicit CSVInfoIndexer(std::shared_ptr<const CSVInfo> content);

  REFLECTED UnsafeFix64 GetUnsafeFix64Data(const KeyView<Key>& key, std::string_view columnName) const;
  REFLECTED std::optional<std::span<const UnsafeFix64>> GetUnsafeFix64ArrayData(const KeyView<Key>& key,
                                                                                std::string_view columnName) const;
  REFLECTED std::optional<std::span<const int>> GetIntArrayData(const KeyView<Key>& key,
                                                                std::string_view columnName) const;
  REFLECTED int GetIntData(const KeyView<Key>& key, std::string_view columnName) const;
  REFLECTED std::optional<std::span<const float>> GetFloatArrayData(const KeyView<Key>& key,
                                                                    std::string_view columnName) const;
  REFLECTED float GetFloatData(const KeyView<Key>& key, std::string_view columnName) const;
  REFLECTED std::optional<std::span<const std::string>> GetStringArrayData(const KeyView<Key>& key,
                                                                           std::string_view columnName) const;
  REFLECTED std::optional<std::string_view> GetStringData(const KeyView<Key>& key, std::string_view columnName) const;
  /// -1 for an absent key.
  REFLECTED int GetRow(const KeyView<Key>& key) const;
  REFLECTED bool ContainsKey(const KeyView<Key>& key) const;

  /// Kept alive by the indexer, also after its bundle has been unloaded.
  REFLECTED std::shared_ptr<const CSVInfo> content;

 private:
  friend class CSVInfoStrangeIndexer_Int_String;

  struct Unfilled {};
  /// Holds the table with no key yet.
  CSVInfoIndexer(std::shared_ptr<const CSVInfo> content, Unfilled);
  /// Indexes the row's cell of the key column of that number; `keyName` is what the error calls it.
  void Add(int row, int keyNumber, std::string_view keyName);

  KeyIndex<Key> indexer;
};

/// Reads a table by the values of its first two key columns together.
template <class Key1, class Key2>
class CSVInfoPairIndexer {
 public:
  /// Throws `TableError` when a pair of keys is repeated.
  explicit CSVInfoPairIndexer(std::shared_ptr<const CSVInfo> content);

  REFLECTED UnsafeFix64 GetUnsafeFix64Data(Key1 key1, Key2 key2, std::string_view columnName) const;
  REFLECTED std::optional<std::span<const UnsafeFix64>> GetUnsafeFix64ArrayData(Key1 key1, Key2 key2,
                                                                                std::string_view columnName) const;
  REFLECTED std::optional<std::span<const int>> GetIntArrayData(Key1 key1, Key2 key2,
                                                                std::string_view columnName) const;
  REFLECTED int GetIntData(Key1 key1, Key2 key2, std::string_view columnName) const;
  REFLECTED std::optional<std::span<const float>> GetFloatArrayData(Key1 key1, Key2 key2,
                                                                    std::string_view columnName) const;
  REFLECTED float GetFloatData(Key1 key1, Key2 key2, std::string_view columnName) const;
  REFLECTED std::optional<std::span<const std::string>> GetStringArrayData(Key1 key1, Key2 key2,
                                                                           std::string_view columnName) const;
  REFLECTED std::optional<std::string_view> GetStringData(Key1 key1, Key2 key2, std::string_view columnName) const;
  /// -1 for an absent pair.
  REFLECTED int GetRow(Key1 key1, Key2 key2) const;
  REFLECTED bool ContainsKey(Key1 key1, Key2 key2) const;

  REFLECTED std::shared_ptr<const CSVInfo> content;

 private:
  KeyIndex<PairKey<Key1, Key2>> indexer;
};

// The key types that are compiled.
class CSVInfoIndexer_Int : public CSVInfoIndexer<int> {
 public:
  using CSVInfoIndexer::CSVInfoIndexer;
};

class CSVInfoIndexer_Float : public CSVInfoIndexer<float> {
 public:
  using CSVInfoIndexer::CSVInfoIndexer;
};

class CSVInfoIndexer_String : public CSVInfoIndexer<std::string> {
 public:
  using CSVInfoIndexer::CSVInfoIndexer;
};

class CSVInfoIndexer_Int_Int : public CSVInfoPairIndexer<int, int> {
 public:
  using CSVInfoPairIndexer::CSVInfoPairIndexer;
};

class CSVInfoIndexer_Int_UnsafeFix64 : public CSVInfoPairIndexer<int, UnsafeFix64> {
 public:
  using CSVInfoPairIndexer::CSVInfoPairIndexer;
};

/// For a table whose first two key columns, a number and a text, each identify a row on their own.
class CSVInfoStrangeIndexer_Int_String {
 public:
  explicit CSVInfoStrangeIndexer_Int_String(const std::shared_ptr<const CSVInfo>& content);

  // By the number, then by the text.
  UnsafeFix64 GetUnsafeFix64Data(int key, std::string_view columnName) const;
  std::optional<std::span<const UnsafeFix64>> GetUnsafeFix64ArrayData(int key, std::string_view columnName) const;
  std::optional<std::span<const int>> GetIntArrayData(int key, std::string_view columnName) const;
  int GetIntData(int key, std::string_view columnName) const;
  std::optional<std::span<const float>> GetFloatArrayData(int key, std::string_view columnName) const;
  float GetFloatData(int key, std::string_view columnName) const;
  std::optional<std::span<const std::string>> GetStringArrayData(int key, std::string_view columnName) const;
  std::optional<std::string_view> GetStringData(int key, std::string_view columnName) const;
  UnsafeFix64 GetUnsafeFix64Data(std::string_view key, std::string_view columnName) const;
  std::optional<std::span<const UnsafeFix64>> GetUnsafeFix64ArrayData(std::string_view key,
                                                                      std::string_view columnName) const;
  std::optional<std::span<const int>> GetIntArrayData(std::string_view key, std::string_view columnName) const;
  int GetIntData(std::string_view key, std::string_view columnName) const;
  std::optional<std::span<const float>> GetFloatArrayData(std::string_view key, std::string_view columnName) const;
  float GetFloatData(std::string_view key, std::string_view columnName) const;
  std::optional<std::span<const std::string>> GetStringArrayData(std::string_view key,
                                                                 std::string_view columnName) const;
  std::optional<std::string_view> GetStringData(std::string_view key, std::string_view columnName) const;
  int GetRow(int key) const;
  int GetRow(std::string_view key) const;
  bool ContainsKey(int key) const;
  bool ContainsKey(std::string_view key) const;

  std::shared_ptr<const CSVInfo> content;

 private:
  CSVInfoIndexer<int> indexer1;
  CSVInfoIndexer<std::string> indexer2;
};

}  // namespace vorda
