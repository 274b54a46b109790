/*
 * Stores the callables of a formula by name and decides which texts count as names. Each table is
 * a plain vector searched from the front, and `Put` is its only way in, so a stored name has
 * passed `IsLegalIdentifier`. The reader matches calls and constants with `FindAtStartOf`, and
 * takes leftover text as a parameter if `ValidIdentifier` accepts it.
 */
#include "core/formula/formula_names.h"

#include <unicode/uchar.h>
#include <utf8.h>

#include <algorithm>
#include <locale>

#include "core/formula/expression_parser.h"
#include "core/text/text.h"

namespace vorda::formula {
namespace {

// Decodes a whole code point, so a letter of several bytes after a name counts too.
bool StartsWithIdentifierChar(std::string_view text) {
  return !text.empty() && IsLegalIdentifierChar(utf8::peek_next(text.begin(), text.end()));
}

}  // namespace

bool IsLegalIdentifierChar(char32_t c) {
  constexpr uint32_t kLettersAndDigits =
      U_GC_LU_MASK | U_GC_LL_MASK | U_GC_LT_MASK | U_GC_LM_MASK | U_GC_LO_MASK | U_GC_ND_MASK;
  return c == '_' || (U_GET_GC_MASK(static_cast<UChar32>(c)) & kLettersAndDigits) != 0;
}

void NameTable::Add(const std::string& name, ExpressionDelegateExplicit function) {
  Put({name, std::move(function), {}});
}

void NameTable::AddNamed(const std::string& name, NamedFunctionDelegate function) {
  Put({name, {}, std::move(function)});
}

void NameTable::Put(Entry entry) {
  if (!IsLegalIdentifier(entry.name)) throw ParseException("none legal identifier.");
  const auto existing = std::ranges::find(entries, entry.name, &Entry::name);
  if (existing != entries.end()) {
    *existing = std::move(entry);
  } else {
    entries.push_back(std::move(entry));
  }
}

void NameTable::Remove(const std::string& name) {
  std::erase_if(entries, [&](const Entry& entry) { return entry.name == name; });
}

bool NameTable::Contains(std::string_view name) const {
  return std::ranges::find(entries, name, &Entry::name) != entries.end();
}

// With "max" registered, "maximum&0;" does not match it, as "i" follows; "max&0;" does. The
// pointer may go stale once the table changes.
const NameTable::Entry* NameTable::FindAtStartOf(std::string_view text) const {
  const auto found = std::ranges::find_if(entries, [&](const Entry& entry) {
    return text.starts_with(entry.name) && !StartsWithIdentifierChar(text.substr(entry.name.size()));
  });
  return found == entries.end() ? nullptr : &*found;
}

bool IsLegalIdentifier(std::string_view name) {
  // Validity comes first, as `utf8to32` throws on malformed bytes.
  return utf8::is_valid(name) && std::ranges::all_of(utf8::utf8to32(name), IsLegalIdentifierChar);
}

bool ValidIdentifier(std::string_view text, const Names& names) {
  text = Trim(text);
  if (text.empty() || text.find(' ') != std::string_view::npos) return false;
  // The classic locale limits `isalpha` to ASCII; "§" takes two bytes in UTF-8, so it is compared
  // as a string.
  const bool startsRight =
      std::isalpha(text.front(), std::locale::classic()) || text.starts_with('$') || text.starts_with("§");
  return startsRight && !names.constants.Contains(text) && !names.functions.Contains(text);
}

// In "(a(b)c)" from 0 the depth runs 1, 2, 1, 0, which gives 6.
size_t FindClosingBracket(std::string_view text, size_t start, char32_t opening, char32_t closing) {
  int depth = 0;
  for (auto at = text.begin() + static_cast<std::ptrdiff_t>(std::min(start, text.size())); at != text.end();) {
    const size_t index = static_cast<size_t>(at - text.begin());
    const char32_t c = utf8::next(at, text.end());
    if (c == opening) ++depth;
    if (c == closing && --depth == 0) return index;
  }
  return std::string_view::npos;
}

}  // namespace vorda::formula
