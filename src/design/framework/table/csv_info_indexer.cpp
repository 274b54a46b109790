#include "design/framework/table/csv_info_indexer.h"

#include "core/text/format.h"

namespace vorda {
namespace {

template <class Key>
void ReadKey(const CSVInfo& table, int row, int keyNumber, Key& key) {
  key = table.KeyColumn(keyNumber).Get<Key>(row);
}

template <class K1, class K2>
void ReadKey(const CSVInfo& table, int row, int keyNumber, PairKey<K1, K2>& key) {
  ReadKey(table, row, keyNumber, key.first);
  ReadKey(table, row, keyNumber + 1, key.second);
}

template <class Key>
std::string DuplicateMessage(const CSVInfo& table, int /*row*/, std::string_view keyName, const Key& key) {
  return Format("{0} has duplicate {2} {1}", table.name, key, keyName);
}

template <class K1, class K2>
std::string DuplicateMessage(const CSVInfo& table, int row, std::string_view /*keyName*/, const PairKey<K1, K2>& key) {
  return Format("dup key @ {0} row {1}, key-set : {2} {3}", table.name, row, key.first, key.second);
}

}  // namespace

template <class Key>
CSVInfoIndexer<Key>::CSVInfoIndexer(std::shared_ptr<const CSVInfo> content)
    : CSVInfoIndexer(std::move(content), Unfilled{}) {
  for (int row = 0; row < this->content->RowCount; ++row) Add(row, 0, "key");
}

template <class Key>
CSVInfoIndexer<Key>::CSVInfoIndexer(std::shared_ptr<const CSVInfo> table, Unfilled) : content(std::move(table)) {
  indexer.Reserve(content->RowCount);
}

// Every row adds one key, in order, so a key's number is its row.
template <class Key>
void CSVInfoIndexer<Key>::Add(int row, int keyNumber, std::string_view keyName) {
  Key key{};
  ReadKey(*content, row, keyNumber, key);
  if (!indexer.Add(key)) throw TableError(DuplicateMessage(*content, row, keyName, key));
}

template <class Key>
template <class T>
const T& CSVInfoIndexer<Key>::Get(const KeyView<Key>& key, std::string_view columnName) const {
  const int row = GetRow(key);
  return row < 0 ? ParsedColumn::Nothing<T>() : content->Column(columnName).Get<T>(row);
}

template <class Key>
int CSVInfoIndexer<Key>::GetIntData(const KeyView<Key>& key, std::string_view columnName) const {
  return Get<int>(key, columnName);
}

template <class Key>
float CSVInfoIndexer<Key>::GetFloatData(const KeyView<Key>& key, std::string_view columnName) const {
  return Get<float>(key, columnName);
}

template <class Key>
UnsafeFix64 CSVInfoIndexer<Key>::GetUnsafeFix64Data(const KeyView<Key>& key, std::string_view columnName) const {
  return Get<UnsafeFix64>(key, columnName);
}

template <class Key>
const std::string& CSVInfoIndexer<Key>::GetStringData(const KeyView<Key>& key, std::string_view columnName) const {
  return Get<std::string>(key, columnName);
}

template <class Key>
const std::vector<int>& CSVInfoIndexer<Key>::GetIntArrayData(const KeyView<Key>& key,
                                                             std::string_view columnName) const {
  return Get<std::vector<int>>(key, columnName);
}

template <class Key>
const std::vector<float>& CSVInfoIndexer<Key>::GetFloatArrayData(const KeyView<Key>& key,
                                                                 std::string_view columnName) const {
  return Get<std::vector<float>>(key, columnName);
}

template <class Key>
const std::vector<UnsafeFix64>& CSVInfoIndexer<Key>::GetUnsafeFix64ArrayData(const KeyView<Key>& key,
                                                                             std::string_view columnName) const {
  return Get<std::vector<UnsafeFix64>>(key, columnName);
}

template <class Key>
const std::vector<std::string>& CSVInfoIndexer<Key>::GetStringArrayData(const KeyView<Key>& key,
                                                                        std::string_view columnName) const {
  return Get<std::vector<std::string>>(key, columnName);
}

template class CSVInfoIndexer<int>;
template class CSVInfoIndexer<float>;
template class CSVInfoIndexer<std::string>;
template class CSVInfoIndexer<PairKey<int, int>>;
template class CSVInfoIndexer<PairKey<int, UnsafeFix64>>;

CSVInfoStrangeIndexer_Int_String::CSVInfoStrangeIndexer_Int_String(const std::shared_ptr<const CSVInfo>& content)
    : content(content), indexer1(content, {}), indexer2(content, {}) {
  // Row by row, so that the first row that repeats either key is the one named.
  for (int row = 0; row < content->RowCount; ++row) {
    indexer1.Add(row, 0, "key1");
    indexer2.Add(row, 1, "key2");
  }
}

UnsafeFix64 CSVInfoStrangeIndexer_Int_String::GetUnsafeFix64Data(int key, std::string_view columnName) const {
  return indexer1.GetUnsafeFix64Data(key, columnName);
}

const std::vector<UnsafeFix64>& CSVInfoStrangeIndexer_Int_String::GetUnsafeFix64ArrayData(
    int key, std::string_view columnName) const {
  return indexer1.GetUnsafeFix64ArrayData(key, columnName);
}

const std::vector<int>& CSVInfoStrangeIndexer_Int_String::GetIntArrayData(int key, std::string_view columnName) const {
  return indexer1.GetIntArrayData(key, columnName);
}

int CSVInfoStrangeIndexer_Int_String::GetIntData(int key, std::string_view columnName) const {
  return indexer1.GetIntData(key, columnName);
}

const std::vector<float>& CSVInfoStrangeIndexer_Int_String::GetFloatArrayData(int key,
                                                                              std::string_view columnName) const {
  return indexer1.GetFloatArrayData(key, columnName);
}

float CSVInfoStrangeIndexer_Int_String::GetFloatData(int key, std::string_view columnName) const {
  return indexer1.GetFloatData(key, columnName);
}

const std::vector<std::string>& CSVInfoStrangeIndexer_Int_String::GetStringArrayData(
    int key, std::string_view columnName) const {
  return indexer1.GetStringArrayData(key, columnName);
}

const std::string& CSVInfoStrangeIndexer_Int_String::GetStringData(int key, std::string_view columnName) const {
  return indexer1.GetStringData(key, columnName);
}

UnsafeFix64 CSVInfoStrangeIndexer_Int_String::GetUnsafeFix64Data(std::string_view key,
                                                                 std::string_view columnName) const {
  return indexer2.GetUnsafeFix64Data(key, columnName);
}

const std::vector<UnsafeFix64>& CSVInfoStrangeIndexer_Int_String::GetUnsafeFix64ArrayData(
    std::string_view key, std::string_view columnName) const {
  return indexer2.GetUnsafeFix64ArrayData(key, columnName);
}

const std::vector<int>& CSVInfoStrangeIndexer_Int_String::GetIntArrayData(std::string_view key,
                                                                          std::string_view columnName) const {
  return indexer2.GetIntArrayData(key, columnName);
}

int CSVInfoStrangeIndexer_Int_String::GetIntData(std::string_view key, std::string_view columnName) const {
  return indexer2.GetIntData(key, columnName);
}

const std::vector<float>& CSVInfoStrangeIndexer_Int_String::GetFloatArrayData(std::string_view key,
                                                                              std::string_view columnName) const {
  return indexer2.GetFloatArrayData(key, columnName);
}

float CSVInfoStrangeIndexer_Int_String::GetFloatData(std::string_view key, std::string_view columnName) const {
  return indexer2.GetFloatData(key, columnName);
}

const std::vector<std::string>& CSVInfoStrangeIndexer_Int_String::GetStringArrayData(
    std::string_view key, std::string_view columnName) const {
  return indexer2.GetStringArrayData(key, columnName);
}

const std::string& CSVInfoStrangeIndexer_Int_String::GetStringData(std::string_view key,
                                                                   std::string_view columnName) const {
  return indexer2.GetStringData(key, columnName);
}

int CSVInfoStrangeIndexer_Int_String::GetRow(int key) const { return indexer1.GetRow(key); }

int CSVInfoStrangeIndexer_Int_String::GetRow(std::string_view key) const { return indexer2.GetRow(key); }

bool CSVInfoStrangeIndexer_Int_String::ContainsKey(int key) const { return indexer1.ContainsKey(key); }

bool CSVInfoStrangeIndexer_Int_String::ContainsKey(std::string_view key) const { return indexer2.ContainsKey(key); }

}  // namespace vorda
