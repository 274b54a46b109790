#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace vorda {

/// A malformed pattern, or a text that is not the number or date it should be.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One argument of Format: a text, number, bool or enumerator (written as its number), or anything with ToString().
/// Texts and dates are borrowed, so an argument must not outlive the value it was made from.
class FormatArg {
 public:
  /// Written as the empty text.
  FormatArg(std::nullptr_t = nullptr) {}
  FormatArg(std::string_view value) : text(value) {}
  FormatArg(const std::string& value) : text(value) {}
  FormatArg(const char* value) : text(value ? value : "") {}
  FormatArg(std::same_as<bool> auto value) : text(value ? "True" : "False") {}

  template <std::integral T>
    requires(!std::same_as<T, bool>)
  FormatArg(T value) : kind(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned), bytes(sizeof(T)), integer(value) {}

  template <std::floating_point T>
  FormatArg(T value) : kind(Kind::Real), bytes(sizeof(T)), real(value) {}

  template <typename T>
    requires std::is_enum_v<T>
  FormatArg(T value) : FormatArg(static_cast<std::underlying_type_t<T>>(value)) {}

  template <typename T>
    requires requires(const T& value) { value.ToString(); }
  FormatArg(const T& value) : kind(Kind::Object), object(&value), write(&Write<T>) {}

  /// The argument as text. Numbers take "D2", "F2", "N0", "X2" and pictures such as "00" or "0.#%"; a value whose
  /// ToString accepts a pattern is given it; texts ignore it.
  std::string ToString(std::string_view pattern = {}) const;

 private:
  enum class Kind : uint8_t { Text, Signed, Unsigned, Real, Object };

  template <typename T>
  static std::string Write(const void* object, std::string_view pattern) {
    const T& value = *static_cast<const T*>(object);
    if constexpr (requires { value.ToString(pattern); }) {
      if (!pattern.empty()) return value.ToString(pattern);
    }
    return std::string(value.ToString());
  }

  std::string IntegerToString(std::string_view pattern) const;
  std::string RealToString(std::string_view pattern) const;

  Kind kind = Kind::Text;
  uint8_t bytes = 0;
  uint64_t integer = 0;
  double real = 0;
  std::string_view text;
  const void* object = nullptr;
  std::string (*write)(const void*, std::string_view) = nullptr;
};

/// Format for arguments that are only known at run time.
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

/// Fills the placeholders {index}, {index,alignment}, {index:format} and {index,alignment:format}; "{{" and "}}" are
/// literal braces. This is the pattern language of the localised texts. The device's locale plays no part.
/// Throws FormatError for a malformed placeholder or an index without an argument.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> erased{FormatArg(args)...};
  return FormatArgs(pattern, erased);
}

}  // namespace vorda
