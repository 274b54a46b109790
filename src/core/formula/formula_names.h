#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/formula/expression.h"
#include "engine/object/marks.h"

namespace vorda::formula {

/// Callables by name, in the order of their registration.
class NameTable {
 public:
  /// One of the two callables: a named function is told the name it was called by.
  struct Entry {
    std::string name;
    ExpressionDelegateExplicit function;
    NamedFunctionDelegate named;
  };

  /// These replace an entry of that name in place. They throw `ParseException` for a name that is no legal
  /// identifier.
  void Add(const std::string& name, ExpressionDelegateExplicit function);
  void AddNamed(const std::string& name, NamedFunctionDelegate function);
  void Remove(const std::string& name);
  bool Contains(std::string_view name) const;

  /// The first entry whose name stands at the start of `text` as a whole word; null when there is none.
  const Entry* FindAtStartOf(std::string_view text) const;

 private:
  void Put(Entry entry);

  std::vector<Entry> entries;
};

/// Everything that a formula can refer to, in the order in which it is searched.
struct UNREFLECTED Names {
  const NameTable& functions;
  const NameTable& namedFunctions;
  const NameTable& constants;
};

/// A letter or a decimal digit of any script, by its general category, or "_"; a letter number, a mark or a symbol is
/// none.
bool IsLegalIdentifierChar(char32_t c);

/// Whether every character is a letter or digit of any script, or "_".
bool IsLegalIdentifier(std::string_view name);

/// Whether `text`, trimmed, can name a parameter: it has no space, starts with an ASCII letter, "§" or "$", and is the
/// name of no constant or function (named functions are not asked).
bool ValidIdentifier(std::string_view text, const Names& names);

/// The byte index of the `closing` character that closes the `opening` one at `start`, counting nested pairs; npos
/// when the text ends first.
size_t FindClosingBracket(std::string_view text, size_t start, char32_t opening, char32_t closing);

}  // namespace vorda::formula
