// What the numeric tables are turned into.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/numeric/modifier_attr.h"
#include "battle/numeric/modifier_unit.h"
#include "battle/numeric/zion.h"
#include "core/containers/name_map.h"
#include "core/formula/expression.h"
#include "engine/object/enum_names.h"
#include "engine/object/global.h"

namespace vorda::Zion::detail {

/// The member of a context that a name of the vocabulary refers to. Spelt as in the table.
enum class Scope { none, caster, receiver, target, self, hit, move, modifier };

/// A row of the vocabulary.
struct Word {
  Scope scope = Scope::none;
  /// What the scope's record calls it: for a unit, the name without the scope in front. A unit's attribute is called
  /// by its entry in `Decap`.
  std::string ownName;
};

/// A row of a loaded table.
struct TableRow {
  const CSVInfo* table = nullptr;
  int row = 0;

  bool operator==(const TableRow&) const = default;

  struct Hash {
    std::size_t operator()(const TableRow& key) const {
      return std::hash<const CSVInfo*>()(key.table) * 31 + std::hash<int>()(key.row);
    }
  };
};

/// What a load makes anew. The maps that it refills in place are `Zion`'s own.
struct ZionData {
  std::optional<CSVInfoIndexer_String> vocabulary;
  NameMap<Word> words;
  std::optional<CSVInfoIndexer_Int_UnsafeFix64> units;
  std::optional<CSVInfoIndexer_Int_UnsafeFix64> rankings;
  std::optional<CSVInfoIndexer_String> moves;
  std::optional<CSVInfoIndexer_String> hits;
  std::optional<CSVInfoIndexer_String> unitsDesc;
  std::unique_ptr<TagSystem> hitTagSystem;

  /// The shared attributes of the rows of numbers that records have been made of, by table and row. Every card of the
  /// login fill looks up two.
  std::unordered_map<TableRow, std::shared_ptr<const NameMap<ExpressionValue>>, TableRow::Hash> rowAttributes;
};

inline ZionData& Data() { return engine::Global<ZionData>(); }

/// Each loads its tables into data that are still empty.
void LoadVocabulary();
void LoadRules();

/// A cell that holds the name of an enumerator. Throws `TableError` for any other text.
template <class E>
E EnumCell(const CSVInfo& table, int row, std::string_view column) {
  const std::string& name = table.Get<std::string>(row, column);
  if (const std::optional<E> value = engine::ParseEnum<E>(name)) return *value;
  throw TableError(fmt::format("{} has the unknown {} \"{}\"", table.name, column, name));
}

/// One of the raw tables that the last load kept.
inline const CSVInfo& Raw(const std::shared_ptr<const CSVInfo>& table) {
  if (!table) throw std::logic_error("the numeric tables are not loaded");
  return *table;
}

[[noreturn]] inline void FailOnDuplicate(const CSVInfo& table, const auto& key) {
  throw TableError(fmt::format("{} has duplicate key {}", table.name, key));
}

}  // namespace vorda::Zion::detail
