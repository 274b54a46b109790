#include "design/framework/table/table_rows.h"

#include "core/text/text.h"
#include "design/framework/table/csv_mgr.h"
#include "design/framework/table/table_store.h"
#include "engine/object/reflection.h"

namespace vorda {

ColumnSequence::ColumnSequence(const CSVInfo& table)
    : table(&table), successors(table.parsedColumns.size() + 1, kRowStart) {}

const ParsedColumn& ColumnSequence::Find(std::string_view name, int& previous) {
  int& next = successors[previous + 1];
  if (next == kRowStart || table->parsedColumns[next].key != name) {
    const int position = table->ColumnPosition(name);
    if (position < 0) throw std::out_of_range(std::string(name));
    next = position;
  }
  previous = next;
  return table->parsedColumns[next];
}

const ParsedColumn& RowCells::Column(std::string_view name) const {
  return sequence ? sequence->Find(name, previous) : table->Column(name);
}

template <class T>
const T& RowCells::Read(const ParsedColumn& column) const {
  return column.Get<T>(row);
}

int RowCells::Int(std::string_view column) const { return Read<int>(Column(column)); }

bool RowCells::Flag(std::string_view column) const { return Int(column) > 0; }

float RowCells::Float(std::string_view column) const { return Read<float>(Column(column)); }

UnsafeFix64 RowCells::Fixed(std::string_view column) const { return Read<UnsafeFix64>(Column(column)); }

const std::string& RowCells::String(std::string_view column) const { return Read<std::string>(Column(column)); }

const std::vector<int>& RowCells::Ints(std::string_view column) const { return Read<std::vector<int>>(Column(column)); }

const std::vector<float>& RowCells::Floats(std::string_view column) const {
  return Read<std::vector<float>>(Column(column));
}

const std::vector<UnsafeFix64>& RowCells::Fixeds(std::string_view column) const {
  return Read<std::vector<UnsafeFix64>>(Column(column));
}

const std::vector<std::string>& RowCells::Strings(std::string_view column) const {
  return Read<std::vector<std::string>>(Column(column));
}

namespace {

using engine::Kind;
using engine::Type;

/// Fills one field of one row.
using Fill = void (*)(const Type& type, void* field, const RowCells& cells, const ParsedColumn& column);

template <class T>
void FillCopy(const Type&, void* field, const RowCells& cells, const ParsedColumn& column) {
  *static_cast<T*>(field) = cells.Read<T>(column);
}

void FillFix64(const Type&, void* field, const RowCells& cells, const ParsedColumn& column) {
  *static_cast<Fix64*>(field) = Fix64(cells.Read<UnsafeFix64>(column));
}

void FillFix64s(const Type&, void* field, const RowCells& cells, const ParsedColumn& column) {
  const std::vector<UnsafeFix64>& values = cells.Read<std::vector<UnsafeFix64>>(column);
  *static_cast<std::vector<Fix64>*>(field) = std::vector<Fix64>(values.begin(), values.end());
}

/// An empty cell is no text, or no list.
template <class T>
void FillPresent(const Type&, void* field, const RowCells& cells, const ParsedColumn& column) {
  const T& value = cells.Read<T>(column);
  *static_cast<std::optional<T>*>(field) = value.empty() ? std::nullopt : std::optional(value);
}

void FillFlag(const Type&, void* field, const RowCells& cells, const ParsedColumn& column) {
  *static_cast<bool*>(field) = cells.Read<int>(column) > 0;
}

void FillTruth(const Type&, void* field, const RowCells& cells, const ParsedColumn& column) {
  const std::string& text = cells.Read<std::string>(column);
  const std::string_view word = Trim(text);
  if (!EqualsIgnoreCase(word, "true") && !EqualsIgnoreCase(word, "false")) {
    throw TableError(fmt::format("{}: \"{}\" is neither true nor false", column.key, text));
  }
  *static_cast<bool*>(field) = EqualsIgnoreCase(word, "true");
}

void FillInteger(const Type& type, void* field, const RowCells& cells, const ParsedColumn& column) {
  type.WriteInteger(field, cells.Read<int>(column));
}

void FillIntegers(const Type& type, void* field, const RowCells& cells, const ParsedColumn& column) {
  size_t index = 0;
  for (const int number : cells.Read<std::vector<int>>(column)) {
    engine::Any element = engine::Any::Make(*type.element);
    type.element->WriteInteger(element.Address(), number);
    type.container->insert(field, index++, nullptr, element.Address());
  }
}

bool IsIntegral(const Type& type) { return type.kind == Kind::Integer || type.kind == Kind::Enum; }

/// The copy for a field that has the very type of a cell; null for any other.
template <class Scalar, class... Others>
Fill CopyFor(const Type& type) {
  if (&type == &engine::TypeOf<Scalar>()) return FillCopy<Scalar>;
  if (&type == &engine::TypeOf<std::vector<Scalar>>()) return FillCopy<std::vector<Scalar>>;
  if constexpr (sizeof...(Others) > 0) return CopyFor<Others...>(type);
  return nullptr;
}

Fill FillFor(const engine::Field& field) {
  const Type& type = *field.type;
  if (const Fill copy = CopyFor<int, float, UnsafeFix64, std::string>(type)) return copy;
  if (&type == &engine::TypeOf<std::optional<std::string>>()) return FillPresent<std::string>;
  if (&type == &engine::TypeOf<std::optional<std::vector<int>>>()) return FillPresent<std::vector<int>>;
  if (&type == &engine::TypeOf<Fix64>()) return FillFix64;
  if (&type == &engine::TypeOf<std::vector<Fix64>>()) return FillFix64s;
  if (type.kind == Kind::Bool) return field.marks.Has("truth") ? FillTruth : FillFlag;
  if (IsIntegral(type)) return FillInteger;
  if (type.kind == Kind::List && IsIntegral(*type.element)) return FillIntegers;
  throw TableError(fmt::format("no column can fill a field of the type of {}", field.name));
}

}  // namespace

struct RowFactory::Binding {
  /// From the start of the row object.
  ptrdiff_t offset;
  const Type* type;
  /// Null for a column that the table lacks, which the first row names when it comes to it.
  const ParsedColumn* column;
  std::string_view name;
  Fill fill;
};

RowFactory::RowFactory(TableStore& store, std::string_view tableName)
    : store(store), table(CSVMgr::Require(tableName)), sequence(*table) {
  store.Reserve(RowCount());
  if (RowCount() > 0) BindColumns();
}

RowFactory::~RowFactory() = default;

// Names and types are resolved here, once for the table, so that filling a row only copies.
void RowFactory::BindColumns() {
  const engine::Class* rowClass = engine::FindClass(store.ClassName());
  if (!rowClass) return;
  const engine::Instance sample{rowClass, dynamic_cast<void*>(store.Instance())};
  for (const engine::Class::Member& member : rowClass->fields) {
    const engine::Field& field = *member.field;
    const std::optional<std::string_view> name = field.marks.Find("column");
    if (!name) continue;
    const std::string_view column = name->empty() ? field.name : *name;
    const int position = table->ColumnPosition(column);
    bindings.push_back({.offset = static_cast<char*>(member.AddressIn(sample)) - static_cast<char*>(sample.address),
                        .type = field.type,
                        .column = position < 0 ? nullptr : &table->parsedColumns[position],
                        .name = column,
                        .fill = FillFor(field)});
  }
}

SingletonConfigBase* RowFactory::MakeRow(int row) const {
  SingletonConfigBase* object = store.NewObject();
  char* const start = static_cast<char*>(dynamic_cast<void*>(object));
  const RowCells cells(*table, row);
  // Column by column in the order of the fields, so that a table with several faults names the first that a row meets.
  for (const Binding& binding : bindings) {
    if (!binding.column) throw std::out_of_range(std::string(binding.name));
    binding.fill(*binding.type, start + binding.offset, cells, *binding.column);
  }
  return object;
}

}  // namespace vorda
