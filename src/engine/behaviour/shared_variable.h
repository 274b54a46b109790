#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/object/any.h"
#include "engine/object/data.h"

namespace engine {

/// The named variables of one tree. A variable is a flag, a number, a text, a vector, an object or a list of
/// transforms, and stays of that kind.
class UNREFLECTED Blackboard {
 public:
  /// Declares a variable for each entry of the map; see `ValueFromData`.
  explicit Blackboard(const Data& declarations = {});

  /// Tells the kind from the data: null is an object, `[x, y, z]` a vector, and `[]` a list of transforms.
  static Any ValueFromData(const Data& data);
  static bool AreOfOneKind(const Any& a, const Any& b);

  /// Where the variable's value is kept; null when there is no such variable.
  std::shared_ptr<Any> Find(const std::string& name) const;
  /// Declares the variable if need be. False, and nothing changes, when it is of another kind.
  bool Set(const std::string& name, const Any& value);

  std::map<std::string, Any> Values() const;

 private:
  std::map<std::string, std::shared_ptr<Any>> slots;
};

/// An input or output of a task. The tree's data gives it a value, or binds it to a variable with "$name".
/// Tasks use `Shared<T>`, unless they work on values of any kind.
class SharedVariable {
 public:
  SharedVariable() = default;
  /// Not copied, since a copy would write to the same value.
  SharedVariable(const SharedVariable&) = delete;

  /// False while it has only the default that the task declared.
  bool IsGiven() const { return isGiven; }

  const Any& Value() const { return *slot; }
  /// Raises `std::invalid_argument` for a value of another kind.
  void SetValue(const Any& value);

  /// Raises `DataError` when the value or the variable is of another kind, or the variable is not declared.
  UNREFLECTED void Configure(const Data& data, const Blackboard& variables);

 protected:
  UNREFLECTED explicit SharedVariable(Any initial);

 private:
  bool Accepts(const Any& value) const;

  std::shared_ptr<Any> slot = std::make_shared<Any>();
  bool isGiven = false;
};

template <class T>
class Shared : public SharedVariable {
 public:
  Shared(T initial = {}) : SharedVariable(Any(std::move(initial))) {}

  T Get() const { return Value().template Get<T>(); }
  void Set(T value) { SetValue(Any(std::move(value))); }
};

namespace detail {

/// Reflection sees every `Shared<T>` as its base, to which it adds no fields.
template <class T>
constexpr Type DescribeClass(Tag<Shared<T>>) {
  return DescribeClass(Tag<SharedVariable>());
}

}  // namespace detail
}  // namespace engine

namespace vorda {
using engine::Shared;
}
