// The stored form of a table: its header, then one column after the other. Numbers are little-endian, and a text or a
// list starts with its 32-bit length, so a column of numbers is loaded with one copy.
#include <bit>
#include <cstring>
#include <utility>

#include "design/framework/table/csv_info.h"

namespace vorda {
namespace {

static_assert(std::endian::native == std::endian::little);

template <class T>
concept Plain = std::is_trivially_copyable_v<T>;

template <class List>
concept ListOfPlain = Plain<typename List::value_type>;

class Writer {
 public:
  void Put(std::monostate) {}
  void Put(int number) { PutBytes(&number, sizeof number); }

  template <class List>
  void Put(const List& list) {
    Put(static_cast<int>(list.size()));
    if constexpr (ListOfPlain<List>) {
      PutBytes(list.data(), std::span(list).size_bytes());
    } else {
      for (const auto& element : list) Put(element);
    }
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

  void Get(std::monostate) {}
  void Get(int& number) { GetBytes(&number, sizeof number); }

  template <class List>
  void Get(List& list) {
    int size = 0;
    Get(size);
    Require(size >= 0 && static_cast<size_t>(size) <= bytes.size());
    list.resize(size);
    if constexpr (ListOfPlain<List>) {
      GetBytes(list.data(), std::span(list).size_bytes());
    } else {
      for (auto& element : list) Get(element);
    }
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

bool HasRows(std::monostate, int) { return true; }

template <class Cell>
bool HasRows(const std::vector<Cell>& cells, int rowCount) {
  return std::cmp_equal(cells.size(), rowCount);
}

}  // namespace

engine::Bytes CSVInfo::Serialize() const {
  Writer out;
  out.Put(name);
  out.Put(keyIndexList);
  out.Put(keyTypeList);
  out.Put(keyNameList);
  out.Put(RowCount);
  for (const ParsedColumn& column : parsedColumns) std::visit([&](const auto& cells) { out.Put(cells); }, column.cells);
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
  Reader::Require(table.RowCount >= 0 && std::cmp_less_equal(table.RowCount, bytes.size()) &&
                  table.keyNameList.size() >= table.keyTypeList.size());

  for (size_t i = 0; i < table.keyTypeList.size(); ++i) {
    Reader::Require(!table.keyTypeList[i].empty());
    ParsedColumn& column = table.parsedColumns.emplace_back(table.keyTypeList[i]);
    column.key = table.keyNameList[i];
    std::visit(
        [&](auto& cells) {
          in.Get(cells);
          Reader::Require(HasRows(cells, table.RowCount));
        },
        column.cells);
  }
  table.OnAfterDeserialize();
  return table;
}

}  // namespace vorda
