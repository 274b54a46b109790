// Converting values between Lua and C++, led by their run-time types.
#pragma once

#include <deque>
#include <string>

#include "script/binding/detail/proxy.h"

namespace vorda::lua {

bool IsConvertible(const engine::Parameter& parameter);
bool IsConvertible(const engine::Signature& signature);

/// As a script author would call it, for error texts.
std::string NameForScripts(const engine::Type& type);
std::string NameOfValue(lua_State* L, int index);

/// Pushes a value that the script gets for itself: records and containers are copied.
void Push(lua_State* L, const engine::Type& type, const void* value);
void Push(lua_State* L, const Any& value);

/// Pushes a value that nobody else holds, such as a result; a record or a unique pointer is kept rather than copied. A
/// plain pointer is taken to point into `self`, whose owner it keeps.
void PushTemporary(lua_State* L, Any value, const Tenure& self = {});

/// Pushes a value that lives in C++ for `tenure`; a record is seen in place, so that changes reach it.
void PushInPlace(lua_State* L, const engine::Type& type, void* value, const Tenure& tenure);

/// Reads Lua values into C++ ones.
class Reader {
 public:
  enum class Mode {
    Exact,    ///< Only what already is of the type: overloads are tried this way first.
    Lenient,  ///< Also a whole float as an integer, a table as a record, a name as an enumerator...
  };

  /// With a `scratch`, views and spans look into values that are put there. Without, they must outlive any call.
  Reader(lua_State* L, Mode mode, std::deque<Any>* scratch = nullptr) : L(L), mode(mode), scratch(scratch) {}

  /// Assigns to the constructed value at `target`; false when the Lua value does not convert.
  bool Read(int index, const engine::Type& type, void* target) const;

  /// The address to pass for the parameter; null when the Lua value does not convert. Needs a `scratch`.
  void* ReadArgument(int index, const engine::Parameter& parameter) const;

  /// As `Read`, but raises an error that begins with `what`.
  void Expect(int index, const engine::Type& type, void* target, std::string_view what) const;

 private:
  bool ReadInteger(int index, const engine::Type& type, void* target) const;
  bool ReadText(int index, const engine::Type& type, void* target) const;
  bool ReadFloats(int index, const engine::Type& type, float* target) const;
  bool ReadRecord(int index, engine::Instance target) const;
  bool ReadFields(int index, engine::Instance target) const;
  bool ReadPointer(int index, const engine::Type& type, void* target) const;
  bool ReadContainer(int index, const engine::Type& type, void* target) const;
  bool ReadEntry(int keyIndex, int index, std::size_t position, const engine::Type& type, void* target) const;
  bool ReadSpan(int index, const engine::Type& type, void* target) const;
  bool ReadCallback(int index, const engine::Type& type, void* target) const;

  lua_State* L;
  Mode mode;
  std::deque<Any>* scratch;
};

Any ToAny(lua_State* L, int index);

template <class T>
T Expect(lua_State* L, int index) {
  T value{};
  Reader(L, Reader::Mode::Lenient).Expect(index, engine::TypeOf<T>(), &value, "Bad value");
  return value;
}

}  // namespace vorda::lua
