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

/// Whether every character is a letter or digit of any script, or "_".
bool IsLegalIdentifier(std::string_view name);

/// Whether `text` can name a parameter: it has no space and starts with an ASCII letter, "§" or "$".
bool ValidIdentifier(std::string_view text);

}  // namespace vorda::formula
