#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "design/framework/table/csv_info.h"
#include "engine/object/marks.h"

/// A field of a table class that is filled from the column of its own name. Its type says how: `int`, `float`,
/// `UnsafeFix64`, `std::string` or a `std::vector` of one; `Fix64` or a vector of them (from the same raw values);
/// `bool` (an int above 0); an enumeration or a vector of one (by number); an optional `std::string` or
/// `std::vector<int>`, none for an empty cell.
#define COLUMN MARK("column")

/// As `COLUMN`, for a column that is called something else.
#define COLUMN_NAMED(name) MARK("column=" name)

/// As `COLUMN`, for a `bool` written as text: "true" or "false" in any case, blanks around allowed. Any other text is a
/// `TableError`.
#define COLUMN_TRUTH MARK("column") MARK("truth")

namespace vorda {

class SingletonConfigBase;
class TableStore;

/// Finds the columns that a reader asks for, row after row. A reader asks for them in much the same order on every
/// row, so the column that followed the previous one last time is nearly always the next, and comparing its name is
/// enough: only a reader that changes its order pays for a look-up by name.
class UNREFLECTED ColumnSequence {
 public:
  static constexpr int kRowStart = -1;

  explicit ColumnSequence(const CSVInfo& table);

  /// The column called `name`, asked for after the one at position `previous`, which then becomes its position.
  /// Throws `std::out_of_range` for a column that the table lacks.
  const ParsedColumn& Find(std::string_view name, int& previous);

 private:
  const CSVInfo* table;
  /// By the position of the previous column plus 1: the position of the column asked for after it last time.
  std::vector<int> successors;
};

/// The cells of one row, for what `COLUMN` cannot express. They behave as the getters of `CSVInfo`: a column of another
/// kind reads as 0 or empty.
class UNREFLECTED RowCells {
 public:
  /// With a `sequence`, which outlives these cells, the columns are found through it.
  RowCells(const CSVInfo& table, int row, ColumnSequence* sequence = nullptr)
      : table(&table), row(row), sequence(sequence) {}

  int Int(std::string_view column) const;
  /// An int above 0.
  bool Flag(std::string_view column) const;
  float Float(std::string_view column) const;
  UnsafeFix64 Fixed(std::string_view column) const;
  const std::string& String(std::string_view column) const;
  const std::vector<int>& Ints(std::string_view column) const;
  const std::vector<float>& Floats(std::string_view column) const;
  const std::vector<UnsafeFix64>& Fixeds(std::string_view column) const;
  const std::vector<std::string>& Strings(std::string_view column) const;

  const CSVInfo& Table() const { return *table; }
  /// 0 for the first row below the two header lines.
  int Index() const { return row; }
  /// Throws `std::out_of_range` for a column that the table lacks.
  const ParsedColumn& Column(std::string_view name) const;

  template <class T>
  const T& Read(const ParsedColumn& column) const;

 private:
  const CSVInfo* table;
  int row;
  ColumnSequence* sequence;
  /// The position of the column asked for last.
  mutable int previous = ColumnSequence::kRowStart;
};

/// Makes the row objects of one design table and fills their `COLUMN` fields.
class UNREFLECTED RowFactory {
 public:
  /// Throws `TableError` when the table cannot be loaded.
  RowFactory(TableStore& store, std::string_view tableName);
  ~RowFactory();

  const std::shared_ptr<const CSVInfo>& Table() const { return table; }
  int RowCount() const { return table->RowCount; }

 protected:
  SingletonConfigBase* MakeRow(int row) const;
  RowCells CellsOf(int row) const { return {*table, row, &sequence}; }

 private:
  struct Binding;

  void BindColumns();

  TableStore& store;
  std::shared_ptr<const CSVInfo> table;
  std::vector<Binding> bindings;
  /// Shared by the cells of all rows of the walk.
  mutable ColumnSequence sequence;
};

/// What a reader walks, once: each step gives a new row object and the cells that it came from.
template <class T>
class TableRows : public RowFactory {
 public:
  struct Entry {
    T* row;
    RowCells cells;
  };

  struct Iterator {
    Entry operator*() const { return {static_cast<T*>(rows->MakeRow(index)), rows->CellsOf(index)}; }
    void operator++() { ++index; }
    bool operator==(const Iterator&) const = default;

    const TableRows* rows;
    int index;
  };

  using RowFactory::RowFactory;

  /// For a reader that looks at some cells of a row before it decides to make the row.
  RowCells CellsAt(int index) const { return CellsOf(index); }
  T* MakeAt(int index) const { return static_cast<T*>(MakeRow(index)); }

  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, RowCount()}; }
};

}  // namespace vorda
