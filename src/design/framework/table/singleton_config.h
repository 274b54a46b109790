// The bases of the table classes; docs/tables.md shows how one is written. These templates only add types: the work is
// done by TableStore, RowFactory and RowDictionary, which all tables share.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "design/framework/table/csv_mgr.h"
#include "design/framework/table/row_dictionary.h"
#include "design/framework/table/table_rows.h"
#include "design/framework/table/table_store.h"
#include "engine/object/global.h"
#include "engine/object/type_name.h"

namespace vorda {
namespace detail {

template <class K, class SecondKeyIndex>
struct KeyedStore : TableStore {
  using TableStore::TableStore;

  void ClearRows() override {
    dataDic.Clear();
    k2DataDic.Clear();
  }

  RowDictionary<K> dataDic;
  SecondKeyIndex k2DataDic;
};

template <class Index>
const Index* SecondKeys(const Index& index) {
  return index.IsOpen() ? &index : nullptr;
}

struct NoSecondKey {
  void Open(int) {}
  void Clear() {}
};

/// What all table classes have in common: loading, and the rows under their first key `K`.
template <class K, class T, class SecondKeyIndex>
class DesignTable : public SingletonConfigBase {
 public:
  using Key = KeyView<K>;

  /// The table object; the first call loads the table.
  REFLECTED static T* _() { return static_cast<T*>(TheStore().Instance()); }
  REFLECTED static T* Instance() { return _(); }

  /// With `bReset` the table is read anew. The old rows stay valid, but are no longer in it.
  REFLECTED static T* InitOrReset(bool bReset) {
    if (bReset) TheStore().Unload();
    return _();
  }

  /// The rows in table order: a view, and a list for the caller to keep.
  RowRange<T> Rows() const { return RowRange<T>(TheStore().dataDic.Rows()); }
  REFLECTED std::vector<T*> GetDataList() const {
    const RowRange<T> rows = Rows();
    return {rows.begin(), rows.end()};
  }
  /// The same list, for callers that handle rows without knowing their class.
  REFLECTED UntypedRows GetObjectList() const { return TheStore().dataDic.Rows(); }
  /// The rows by key; null until the reader has made the dictionary.
  REFLECTED const RowDictionary<K>* DataDic() const {
    return TheStore().dataDic.IsOpen() ? &TheStore().dataDic : nullptr;
  }
  REFLECTED const RowDictionary<K>* GetDataDic() const { return DataDic(); }
  /// Makes the dictionary with room for `capacity` rows; once it is made, nothing changes.
  REFLECTED static void InitDataDic(int capacity) {
    TheStore().dataDic.Open(capacity);
    TheStore().k2DataDic.Open(capacity);
  }
  /// The rows of these keys, in their order, through the class's own `GetData`. A key without a row is skipped.
  std::vector<T*> RowsOf(const std::vector<K>& keys) const {
    std::vector<T*> rows;
    for (const K& key : keys) {
      if (T* row = static_cast<const T*>(this)->GetData(key)) rows.push_back(row);
    }
    return rows;
  }
  /// The keys, in the order of `Rows()`.
  const std::vector<K>& Keys() const { return TheStore().dataDic.Keys(); }

  TableStore& Store() const final { return TheStore(); }
  static auto& TheStore() { return engine::Global<OwnStore>(); }

 protected:
  /// For `for (auto [row, cells] : ReadRows("Name"))`: a new row for each line of that design table, its `COLUMN`
  /// fields filled, for the reader to complete and pass to `TryAddItem`.
  static TableRows<T> ReadRows(std::string_view tableName) {
    InitDataDic(CSVMgr::Require(tableName)->RowCount);
    return {TheStore(), tableName};
  }

  /// The whole reader of a table that is nothing but `COLUMN` fields, keyed by the one or two given.
  template <class... Parts>
  static void ReadTable(std::string_view tableName, Parts T::*... keyFields) {
    for (const auto [row, cells] : ReadRows(tableName)) TryAddItem(Key{row->*keyFields...}, row);
  }

  /// False when the key is taken: the first row wins. Scripts reach it as well, through the table class.
  ///
  /// The key type is spelled whole: the reflection tables name it outside the namespace.
  REFLECTED static bool TryAddItem(const vorda::KeyView<K>& key, T* data) {
    return TheStore().dataDic.TryAdd(key, data);
  }

  // For a class whose rows do not come from `ReadRows`.
  static T* NewRow() { return static_cast<T*>(TheStore().NewObject()); }
  static void ClearRows() { TheStore().ClearRows(); }

  static T* Find(const Key& key) { return static_cast<T*>(TheStore().dataDic.Find(key)); }

 private:
  struct OwnStore final : KeyedStore<K, SecondKeyIndex> {
    OwnStore()
        : OwnStore::KeyedStore(
              engine::QualifiedName<T>(),
              {sizeof(T), alignof(T), [](void* place) -> SingletonConfigBase* { return new (place) T(); }}) {}
  };
};

}  // namespace detail

/// The base of a table class `T` whose rows have the key `K`. Each row is a `T`, and so is the table object `T::_()`.
template <class K, class T>
class SingletonConfig : public detail::DesignTable<K, T, detail::NoSecondKey> {
 public:
  /// Null when there is no such row.
  REFLECTED T* GetData(const KeyView<K>& key) const { return this->Find(key); }
  REFLECTED bool ContainsKey(const KeyView<K>& key) const { return this->Find(key) != nullptr; }
};

/// A table whose rows also have a unique second key, of another type. Its reader adds each row under both.
///
/// The key types of its overloads are spelled whole: the reflection tables name them outside the namespace.
template <class K1, class K2, class T>
class SingletonConfigKey2 : public detail::DesignTable<K1, T, RowDictionary<K2>> {
 public:
  REFLECTED T* GetData(const vorda::KeyView<K1>& key) const { return this->Find(key); }
  REFLECTED T* GetData(const vorda::KeyView<K2>& key) const {
    return static_cast<T*>(this->TheStore().k2DataDic.Find(key));
  }
  REFLECTED bool ContainsKey(const vorda::KeyView<K1>& key) const { return GetData(key) != nullptr; }
  REFLECTED bool ContainsKey(const vorda::KeyView<K2>& key) const { return GetData(key) != nullptr; }
  /// The rows by either key; null until the reader has made the dictionaries.
  const RowDictionary<K1>* K1DataDic() const { return this->DataDic(); }
  const RowDictionary<K2>* K2DataDic() const { return detail::SecondKeys(this->TheStore().k2DataDic); }
  /// Makes each dictionary that is not made yet, with room for that many rows.
  REFLECTED static void InitDataDic(int k1Capacity, int k2Capacity) {
    T::TheStore().dataDic.Open(k1Capacity);
    T::TheStore().k2DataDic.Open(k2Capacity);
  }

 protected:
  using SingletonConfigKey2::DesignTable::TryAddItem;
  REFLECTED static bool TryAddItem(const vorda::KeyView<K2>& key, T* data) {
    return T::TheStore().k2DataDic.TryAdd(key, data);
  }
};

/// A table whose rows are also grouped by a second key, of another type. Its reader adds each row under both.
template <class K1, class K2, class T>
class SingletonConfigMultiKey2 : public detail::DesignTable<K1, T, RowGroups<K2>> {
 public:
  REFLECTED T* GetData(const vorda::KeyView<K1>& key) const { return this->Find(key); }
  /// The group's rows in table order; none for an unknown key.
  RowRange<T> GetData(const KeyView<K2>& key) const { return RowRange<T>(this->TheStore().k2DataDic.Find(key)); }
  REFLECTED bool ContainsKey(const vorda::KeyView<K1>& key) const { return GetData(key) != nullptr; }
  REFLECTED bool ContainsKey(const vorda::KeyView<K2>& key) const { return !GetData(key).empty(); }
  /// The rows by first key, and the groups by second key; null until the reader has made the dictionaries.
  const RowDictionary<K1>* K1DataDic() const { return this->DataDic(); }
  const RowGroups<K2>* K2DataDic() const { return detail::SecondKeys(this->TheStore().k2DataDic); }
  /// Makes each dictionary that is not made yet, with room for that many rows or groups.
  REFLECTED static void InitDataDic(int k1Capacity, int k2Capacity) {
    T::TheStore().dataDic.Open(k1Capacity);
    T::TheStore().k2DataDic.Open(k2Capacity);
  }

 protected:
  using SingletonConfigMultiKey2::DesignTable::TryAddItem;
  /// Every row is taken, after the rows of its key so far.
  REFLECTED static bool TryAddItem(const vorda::KeyView<K2>& key, T* data) {
    return T::TheStore().k2DataDic.Add(key, data);
  }
};

/// The row of table `T`, which must have been loaded: otherwise an error is logged and the result is null.
template <class T>
T* ParseKey(const typename T::Key& id) {
  T* table = static_cast<T*>(T::TheStore().LoadedInstance());
  return table ? table->GetData(id) : nullptr;
}

/// As `ParseKey`, into `result`: null for an id without a row. While the table is not loaded, `result` keeps its value.
template <class T>
void ParseKey(T*& result, const typename T::Key& id) {
  if (T* table = static_cast<T*>(T::TheStore().LoadedInstance())) result = table->GetData(id);
}

/// As `ParseKey`, for several ids in order. An id without a row is skipped. No ids give no list, and nothing is looked
/// up; while the table is not loaded the list is empty.
template <class T, class K>
std::optional<std::vector<T*>> ParseKeys(const std::vector<K>& ids) {
  if (ids.empty()) return std::nullopt;
  const T* table = static_cast<const T*>(T::TheStore().LoadedInstance());
  return table ? table->RowsOf(ids) : std::vector<T*>{};
}

}  // namespace vorda
