// The stored form of a table: its header, then its columns, each with its kind, its name and all eight of its lists.
// Numbers are little-endian, and a text or a list starts with its 32-bit length, so a column of numbers is loaded with
// one copy.
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "design/framework/table/csv_info.h"

namespace vorda {
namespace {

static_assert(std::endian::native == std::endian::little);

template <class T>
concept Plain = std::is_trivially_copyable_v<T>;

template <class T>
concept List = requires(const T& list) {
  list.size();
  list.data();
};

template <class T>
concept ListOfPlain = List<T> && Plain<typename T::value_type>;

class Writer {
 public:
  template <Plain T>
  void Put(T value) {
    PutBytes(&value, sizeof value);
  }

  template <List L>
  void Put(const L& list) {
    Put(static_cast<int>(list.size()));
    if constexpr (ListOfPlain<L>) {
      PutBytes(list.data(), std::span(list).size_bytes());
    } else {
      for (const auto& element : list) Put(element);
    }
  }

  template <class T>
  void Put(const ParsedColumn::Wrapper<T>& cell) {
    Put(cell.items);
  }

  void Put(const ParsedColumn& column) {
    Put(column.isArray);
    Put(column.type);
    Put(column.key);
    Put(column.strValues);
    Put(column.intValues);
    Put(column.floatValues);
    Put(column.decimalValues);
    Put(column.strsValues);
    Put(column.intsValues);
    Put(column.floatsValues);
    Put(column.decimalsValues);
  }

  engine::Bytes bytes;

 private:
  void PutBytes(const void* source, size_t size) {
    const auto* first = static_cast<const uint8_t*>(source);
    bytes.insert(bytes.end(), first, first + size);
  }
};

class Reader {
 public:
  explicit Reader(engine::ByteView bytes) : bytes(bytes) {}

  template <Plain T>
  void Get(T& value) {
    GetBytes(&value, sizeof value);
  }

  /// A flag is one byte, 0 or 1: any other would be no value of a bool.
  void Get(bool& flag) {
    uint8_t byte = 0;
    Get(byte);
    Require(byte <= 1);
    flag = byte == 1;
  }

  template <List L>
  void Get(L& list) {
    int size = 0;
    Get(size);
    Require(size >= 0 && static_cast<size_t>(size) <= bytes.size());
    list.resize(size);
    if constexpr (ListOfPlain<L>) {
      GetBytes(list.data(), std::span(list).size_bytes());
    } else {
      for (auto& element : list) Get(element);
    }
  }

  template <class T>
  void Get(ParsedColumn::Wrapper<T>& cell) {
    Get(cell.items);
  }

  void Get(ParsedColumn& column) {
    Get(column.isArray);
    Get(column.type);
    Get(column.key);
    Get(column.strValues);
    Get(column.intValues);
    Get(column.floatValues);
    Get(column.decimalValues);
    Get(column.strsValues);
    Get(column.intsValues);
    Get(column.floatsValues);
    Get(column.decimalsValues);
  }

  static void Require(bool sound) {
    if (!sound) throw TableError("a stored design table is damaged");
  }

 private:
  void GetBytes(void* destination, size_t size) {
    Require(size <= bytes.size());
    if (size > 0) std::memcpy(destination, bytes.data(), size);
    bytes = bytes.subspan(size);
  }

  engine::ByteView bytes;
};

/// Each cell of the column's kind is that of a row.
bool HasRows(const ParsedColumn& column, int rowCount) {
  return column.VisitCells([&](const auto& cells) {
    if constexpr (std::is_same_v<decltype(cells), const std::monostate&>) {
      return true;
    } else {
      return std::cmp_equal(cells.size(), rowCount);
    }
  });
}

}  // namespace

engine::Bytes CSVInfo::Serialize() const {
  Writer out;
  out.Put(name);
  out.Put(keyIndexList);
  out.Put(keyTypeList);
  out.Put(keyNameList);
  out.Put(RowCount);
  out.Put(parsedColumns);
  return std::move(out.bytes);
}

CSVInfo CSVInfo::Deserialize(engine::ByteView bytes) {
  Reader in(bytes);
  CSVInfo table;
  in.Get(table.name);
  in.Get(table.keyIndexList);
  in.Get(table.keyTypeList);
  in.Get(table.keyNameList);
  in.Get(table.RowCount);
  // Columns of an unknown kind hold no cells, so only the size of the whole stands behind the row count; a reader
  // makes room for every row.
  Reader::Require(table.RowCount >= 0 && std::cmp_less_equal(table.RowCount, bytes.size()));
  in.Get(table.parsedColumns);
  Reader::Require(table.parsedColumns.size() == table.keyTypeList.size());
  for (const ParsedColumn& column : table.parsedColumns) Reader::Require(HasRows(column, table.RowCount));
  table.OnAfterDeserialize();
  return table;
}

}  // namespace vorda
