/*
 * Finds rows of a design table by key and reads their cells through the table's own getters. The
 * constructors enter the key of every row in row order, so the number that the index returns is
 * the row itself, and a repeated key ends construction with `TableError`. A read then goes from
 * the key through `GetRow` to `At`, which answers for absent keys without touching the table. One
 * class indexes a single key column, one a pair of columns taken together, and the last keeps two
 * separate indexes over one shared table.
 */
#include "design/framework/table/csv_info_indexer.h"

#include <type_traits>

#include "core/text/format.h"

namespace vorda {
namespace {

/// The table's getter `get` at `row`; for an absent key, at row -1, zero or none.
template <auto get>
auto At(const CSVInfo& table, int row, std::string_view columnName) {
  using Result = decltype((table.*get)(row, columnName));
  // With an absent key the getter is not called, so a wrong column name goes unnoticed; it throws
  // `std::out_of_range` only once a key is found.
  return row < 0 ? Result{} : (table.*get)(row, columnName);
}

}  // namespace

template <class Key>
CSVInfoIndexer<Key>::CSVInfoIndexer(std::shared_ptr<const CSVInfo> content)
    : CSVInfoIndexer(std::move(content), Unfilled{}) {
  // The parameter `content` has been moved from by the delegated constructor and hides the member,
  // hence `this->`.
  for (int row = 0; row < this->content->RowCount; ++row) Add(row, 0, "key");
}

// Only stores the table and reserves room. Whoever uses this constructor must call `Add` for each
// row from 0 upwards, or the numbers in the index no longer match the rows.
template <class Key>
CSVInfoIndexer<Key>::CSVInfoIndexer(std::shared_ptr<const CSVInfo> table, Unfilled) : content(std::move(table)) {
  indexer.Reserve(content->RowCount);
}

// Every row adds one key, in order, so a key's number is its row.
template <class Key>
void CSVInfoIndexer<Key>::Add(int row, int keyNumber, std::string_view keyName) {
  const ParsedColumn& column = content->KeyColumn(keyNumber);
  // A column of another kind reads as zero or empty. An `int` index over a text column therefore
  // takes row 0 under key 0 and fails at row 1 with a duplicate.
  const Key& key = column.template Get<Key>(row);
  // A text column has a text in every row, even an empty one; any other column has none, a key no row can be found by.
  const bool isNoText = std::is_same_v<Key, std::string> && !column.template As<Key>();
  // A missing text is refused before `Add` is tried. The placeholders are out of order on purpose
  // of the wording: key 5 of a table T reads "T has duplicate key 5".
  if (isNoText || !indexer.Add(key)) throw TableError(Format("{0} has duplicate {2} {1}", content->name, key, keyName));
}

// This and the getters below differ only in the table getter they hand to `At`.
template <class Key>
UnsafeFix64 CSVInfoIndexer<Key>::GetUnsafeFix64Data(const KeyView<Key>& key, std::string_view columnName) const {
  return At<&CSVInfo::GetUnsafeFix64Data>(*content, GetRow(key), columnName);
}

// The span refers to the table's own cells and is valid only while somebody still shares the
// table.
template <class Key>
std::optional<std::span<const UnsafeFix64>> CSVInfoIndexer<Key>::GetUnsafeFix64ArrayData(
    const KeyView<Key>& key, std::string_view columnName) const {
  return At<&CSVInfo::GetUnsafeFix64ArrayData>(*content, GetRow(key), columnName);
}

template <class Key>
std::optional<std::span<const int>> CSVInfoIndexer<Key>::GetIntArrayData(const KeyView<Key>& key,
                                                                         std::string_view columnName) const {
  return At<&CSVInfo::GetIntArrayData>(*content, GetRow(key), columnName);
}

// Zero may be the stored value, an absent key or a column of another kind. `ContainsKey` tells an
// absent key apart.
template <class Key>
int CSVInfoIndexer<Key>::GetIntData(const KeyView<Key>& key, std::string_view columnName) const {
  return At<&CSVInfo::GetIntData>(*content, GetRow(key), columnName);
}

template <class Key>
std::optional<std::span<const float>> CSVInfoIndexer<Key>::GetFloatArrayData(const KeyView<Key>& key,
                                                                             std::string_view columnName) const {
  return At<&CSVInfo::GetFloatArrayData>(*content, GetRow(key), columnName);
}

template <class Key>
float CSVInfoIndexer<Key>::GetFloatData(const KeyView<Key>& key, std::string_view columnName) const {
  return At<&CSVInfo::GetFloatData>(*content, GetRow(key), columnName);
}

template <class Key>
std::optional<std::span<const std::string>> CSVInfoIndexer<Key>::GetStringArrayData(const KeyView<Key>& key,
                                                                                    std::string_view columnName) const {
  return At<&CSVInfo::GetStringArrayData>(*content, GetRow(key), columnName);
}

// None means an absent key or a column that holds no texts; an empty cell of a text column is an
// empty text instead.
template <class Key>
std::optional<std::string_view> CSVInfoIndexer<Key>::GetStringData(const KeyView<Key>& key,
                                                                   std::string_view columnName) const {
  return At<&CSVInfo::GetStringData>(*content, GetRow(key), columnName);
}

// -1 for an absent key, the value that `At` and `ContainsKey` test for.
template <class Key>
int CSVInfoIndexer<Key>::GetRow(const KeyView<Key>& key) const {
  return indexer.Find(key);
}

template <class Key>
bool CSVInfoIndexer<Key>::ContainsKey(const KeyView<Key>& key) const {
  return GetRow(key) >= 0;
}

// The member templates are defined in this file, so a further key type needs its own instantiation
// here before other files can link against it.
template class CSVInfoIndexer<int>;
template class CSVInfoIndexer<float>;
template class CSVInfoIndexer<std::string>;

// Needs two key columns as soon as the table has a row; `KeyColumn` throws `std::out_of_range`
// when the second is lacking.
template <class Key1, class Key2>
CSVInfoPairIndexer<Key1, Key2>::CSVInfoPairIndexer(std::shared_ptr<const CSVInfo> table) : content(std::move(table)) {
  indexer.Reserve(content->RowCount);
  for (int row = 0; row < content->RowCount; ++row) {
    PairKey<Key1, Key2> key;
    key.first = content->KeyColumn(0).template Get<Key1>(row);
    key.second = content->KeyColumn(1).template Get<Key2>(row);
    // Only the pair has to be unique: (1, 2) and (1, 3) live side by side, while a second (1, 2)
    // throws. The row in the message counts from 0.
    if (!indexer.Add(key)) {
      throw TableError(Format("dup key @ {0} row {1}, key-set : {2} {3}", content->name, row, key.first, key.second));
    }
  }
}

// Both keys are needed for a read; there is no look-up by one half of the pair. An absent pair
// gives zero, as an absent single key does.
template <class Key1, class Key2>
UnsafeFix64 CSVInfoPairIndexer<Key1, Key2>::GetUnsafeFix64Data(Key1 key1, Key2 key2,
                                                               std::string_view columnName) const {
  return At<&CSVInfo::GetUnsafeFix64Data>(*content, GetRow(key1, key2), columnName);
}

template <class Key1, class Key2>
std::optional<std::span<const UnsafeFix64>> CSVInfoPairIndexer<Key1, Key2>::GetUnsafeFix64ArrayData(
    Key1 key1, Key2 key2, std::string_view columnName) const {
  return At<&CSVInfo::GetUnsafeFix64ArrayData>(*content, GetRow(key1, key2), columnName);
}

template <class Key1, class Key2>
std::optional<std::span<const int>> CSVInfoPairIndexer<Key1, Key2>::GetIntArrayData(Key1 key1, Key2 key2,
                                                                                    std::string_view columnName) const {
  return At<&CSVInfo::GetIntArrayData>(*content, GetRow(key1, key2), columnName);
}

template <class Key1, class Key2>
int CSVInfoPairIndexer<Key1, Key2>::GetIntData(Key1 key1, Key2 key2, std::string_view columnName) const {
  return At<&CSVInfo::GetIntData>(*content, GetRow(key1, key2), columnName);
}

// As with the single key, the span borrows from the table, and none stands for an absent pair.
template <class Key1, class Key2>
std::optional<std::span<const float>> CSVInfoPairIndexer<Key1, Key2>::GetFloatArrayData(
    Key1 key1, Key2 key2, std::string_view columnName) const {
  return At<&CSVInfo::GetFloatArrayData>(*content, GetRow(key1, key2), columnName);
}

template <class Key1, class Key2>
float CSVInfoPairIndexer<Key1, Key2>::GetFloatData(Key1 key1, Key2 key2, std::string_view columnName) const {
  return At<&CSVInfo::GetFloatData>(*content, GetRow(key1, key2), columnName);
}

template <class Key1, class Key2>
std::optional<std::span<const std::string>> CSVInfoPairIndexer<Key1, Key2>::GetStringArrayData(
    Key1 key1, Key2 key2, std::string_view columnName) const {
  return At<&CSVInfo::GetStringArrayData>(*content, GetRow(key1, key2), columnName);
}

template <class Key1, class Key2>
std::optional<std::string_view> CSVInfoPairIndexer<Key1, Key2>::GetStringData(Key1 key1, Key2 key2,
                                                                              std::string_view columnName) const {
  return At<&CSVInfo::GetStringData>(*content, GetRow(key1, key2), columnName);
}

template <class Key1, class Key2>
int CSVInfoPairIndexer<Key1, Key2>::GetRow(Key1 key1, Key2 key2) const {
  // The order of the keys matters: (1, 2) does not find a row stored as (2, 1).
  return indexer.Find({key1, key2});
}

template <class Key1, class Key2>
bool CSVInfoPairIndexer<Key1, Key2>::ContainsKey(Key1 key1, Key2 key2) const {
  return GetRow(key1, key2) >= 0;
}

// The pair types that other files can use; as above, a new one has to be added here.
template class CSVInfoPairIndexer<int, int>;
template class CSVInfoPairIndexer<int, UnsafeFix64>;

// The empty braces choose the constructor that leaves an index unfilled. All three members share
// the one table, so nothing of it is copied.
CSVInfoStrangeIndexer_Int_String::CSVInfoStrangeIndexer_Int_String(const std::shared_ptr<const CSVInfo>& content)
    : content(content), indexer1(content, {}), indexer2(content, {}) {
  // Row by row, so that the first row that repeats either key is the one named.
  for (int row = 0; row < content->RowCount; ++row) {
    // The first key column goes first, so a row that repeats both keys is reported for "key1".
    // Each index gets exactly one entry per row, which keeps its numbers equal to the rows.
    indexer1.Add(row, 0, "key1");
    indexer2.Add(row, 1, "key2");
  }
}

// The type of the argument chooses the index: an `int` is looked up in the first key column, here
// and in the overloads that follow.
UnsafeFix64 CSVInfoStrangeIndexer_Int_String::GetUnsafeFix64Data(int key, std::string_view columnName) const {
  return indexer1.GetUnsafeFix64Data(key, columnName);
}

std::optional<std::span<const UnsafeFix64>> CSVInfoStrangeIndexer_Int_String::GetUnsafeFix64ArrayData(
    int key, std::string_view columnName) const {
  return indexer1.GetUnsafeFix64ArrayData(key, columnName);
}

std::optional<std::span<const int>> CSVInfoStrangeIndexer_Int_String::GetIntArrayData(
    int key, std::string_view columnName) const {
  return indexer1.GetIntArrayData(key, columnName);
}

int CSVInfoStrangeIndexer_Int_String::GetIntData(int key, std::string_view columnName) const {
  return indexer1.GetIntData(key, columnName);
}

std::optional<std::span<const float>> CSVInfoStrangeIndexer_Int_String::GetFloatArrayData(
    int key, std::string_view columnName) const {
  return indexer1.GetFloatArrayData(key, columnName);
}

float CSVInfoStrangeIndexer_Int_String::GetFloatData(int key, std::string_view columnName) const {
  return indexer1.GetFloatData(key, columnName);
}

std::optional<std::span<const std::string>> CSVInfoStrangeIndexer_Int_String::GetStringArrayData(
    int key, std::string_view columnName) const {
  return indexer1.GetStringArrayData(key, columnName);
}

std::optional<std::string_view> CSVInfoStrangeIndexer_Int_String::GetStringData(int key,
                                                                                std::string_view columnName) const {
  return indexer1.GetStringData(key, columnName);
}

// From here on the key is a text and is looked up in the second key column. The text "5" and the
// number 5 can thus lead to different rows.
UnsafeFix64 CSVInfoStrangeIndexer_Int_String::GetUnsafeFix64Data(std::string_view key,
                                                                 std::string_view columnName) const {
  return indexer2.GetUnsafeFix64Data(key, columnName);
}

std::optional<std::span<const UnsafeFix64>> CSVInfoStrangeIndexer_Int_String::GetUnsafeFix64ArrayData(
    std::string_view key, std::string_view columnName) const {
  return indexer2.GetUnsafeFix64ArrayData(key, columnName);
}

std::optional<std::span<const int>> CSVInfoStrangeIndexer_Int_String::GetIntArrayData(
    std::string_view key, std::string_view columnName) const {
  return indexer2.GetIntArrayData(key, columnName);
}

int CSVInfoStrangeIndexer_Int_String::GetIntData(std::string_view key, std::string_view columnName) const {
  return indexer2.GetIntData(key, columnName);
}

std::optional<std::span<const float>> CSVInfoStrangeIndexer_Int_String::GetFloatArrayData(
    std::string_view key, std::string_view columnName) const {
  return indexer2.GetFloatArrayData(key, columnName);
}

float CSVInfoStrangeIndexer_Int_String::GetFloatData(std::string_view key, std::string_view columnName) const {
  return indexer2.GetFloatData(key, columnName);
}

std::optional<std::span<const std::string>> CSVInfoStrangeIndexer_Int_String::GetStringArrayData(
    std::string_view key, std::string_view columnName) const {
  return indexer2.GetStringArrayData(key, columnName);
}

std::optional<std::string_view> CSVInfoStrangeIndexer_Int_String::GetStringData(std::string_view key,
                                                                                std::string_view columnName) const {
  return indexer2.GetStringData(key, columnName);
}

// Both overloads return rows of the same table, so a row found by either key can be used directly
// with `content`.
int CSVInfoStrangeIndexer_Int_String::GetRow(int key) const { return indexer1.GetRow(key); }

int CSVInfoStrangeIndexer_Int_String::GetRow(std::string_view key) const { return indexer2.GetRow(key); }

// A number found here says nothing about the text keys, as each overload asks its own index alone.
bool CSVInfoStrangeIndexer_Int_String::ContainsKey(int key) const { return indexer1.ContainsKey(key); }

bool CSVInfoStrangeIndexer_Int_String::ContainsKey(std::string_view key) const { return indexer2.ContainsKey(key); }

}  // namespace vorda
