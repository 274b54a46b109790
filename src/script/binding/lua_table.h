// Script values that C++ holds on to. A reference keeps its value from the collector, and is empty once the value's
// environment is gone.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/object/any.h"

namespace vorda {
namespace lua {
struct Anchor;
}

/// A script failed to load or raised an error, with its traceback; or a script value is not of the type asked for.
class LuaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LuaReference {
 public:
  LuaReference() = default;
  UNREFLECTED explicit LuaReference(std::shared_ptr<lua::Anchor> anchor);

  explicit operator bool() const;
  /// True for references to one script value.
  bool operator==(const LuaReference& other) const;

  UNREFLECTED const lua::Anchor* GetAnchor() const { return anchor.get(); }

 protected:
  std::shared_ptr<lua::Anchor> anchor;
};

class LuaFunction : public LuaReference {
 public:
  using LuaReference::LuaReference;

  /// Calls the function and gives its first result as an `R`; nil is a default `R`. An empty reference does nothing.
  template <class R = void, class... Args>
  R Call(const Args&... arguments) const {
    const std::array<Any, sizeof...(Args)> values{Any(arguments)...};
    if constexpr (std::is_void_v<R>) {
      Invoke(values);
    } else {
      R result{};
      InvokeInto(values, engine::TypeOf<R>(), &result);
      return result;
    }
  }

  /// Gives every result.
  std::vector<Any> Invoke(std::span<const Any> arguments) const;

 private:
  UNREFLECTED void InvokeInto(std::span<const Any> arguments, const engine::Type& type, void* result) const;
};

/// A key is a text or an integer. Reading obeys metatables. An empty reference reads as an empty table.
class LuaTable : public LuaReference {
 public:
  using LuaReference::LuaReference;

  /// Nil is a default `T`; any other value that is no `T` raises `LuaError`. `T` is any type that scripts can convert:
  /// a number, a text, a handle, a record, a list, an `Action`, a `LuaTable`... As an `Owned<U>`, an object that the
  /// script made passes to the caller.
  template <class T>
  T Get(const Any& key) const {
    T value{};
    if (!Read(key, engine::TypeOf<T>(), &value) && ContainsKey(key)) ThrowWrongType(key, engine::TypeOf<T>());
    return value;
  }

  /// Absent when the entry is nil or no `T`.
  template <class T>
  std::optional<T> TryGet(const Any& key) const {
    T value{};
    return Read(key, engine::TypeOf<T>(), &value) ? std::optional<T>(std::move(value)) : std::nullopt;
  }

  /// Follows a path such as "util.back". A missing step reads as nil.
  template <class T>
  T GetInPath(std::string_view path) const {
    const std::size_t dot = path.find('.');
    if (dot == std::string_view::npos) return Get<T>(path);
    return TryGet<LuaTable>(path.substr(0, dot)).value_or(LuaTable()).template GetInPath<T>(path.substr(dot + 1));
  }

  /// An empty value removes the entry.
  void Set(const Any& key, const Any& value) const;
  bool ContainsKey(const Any& key) const;

  /// The length of the table as a sequence, which begins at key 1.
  int Length() const;
  /// The table's own keys, in no fixed order.
  std::vector<Any> Keys() const;

  void SetMetaTable(const LuaTable& meta) const;

 private:
  UNREFLECTED bool Read(const Any& key, const engine::Type& type, void* value) const;
  [[noreturn]] UNREFLECTED static void ThrowWrongType(const Any& key, const engine::Type& type);
};

}  // namespace vorda
