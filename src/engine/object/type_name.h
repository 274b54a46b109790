#pragma once

#include <string_view>

namespace engine {

/// The qualified name of a type, such as "vorda::NotesPanel". The type may be incomplete.
template <class T>
constexpr std::string_view QualifiedName() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;  // "... [T = vorda::NotesPanel]"
  constexpr std::size_t start = signature.find("T = ") + 4;
  return signature.substr(start, signature.size() - start - 1);
}

constexpr std::string_view WithoutScope(std::string_view name) {
  const std::size_t colon = name.rfind(':', name.find('<'));
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

/// The name of a type without its namespace, such as "NotesPanel".
template <class T>
constexpr std::string_view TypeName() {
  return WithoutScope(QualifiedName<T>());
}

}  // namespace engine
