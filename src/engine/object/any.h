#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/object/type.h"

namespace engine {

/// A value of any type, for event payloads, named messages and scripts.
///
/// Numbers, handles, pointers and other small plain values are held without allocating. Larger ones are shared between
/// copies. Every text is held as a `std::string`, and every `Object` as a `Handle<Object>`.
class UNREFLECTED Any {
 public:
  Any() = default;
  Any(std::nullptr_t) {}
  Any(const char* text) : Any(std::string(text)) {}
  Any(std::string_view text) : Any(std::string(text)) {}

  template <class T>
    requires(!std::is_same_v<T, Any>)
  Any(T value) {
    if constexpr (std::is_base_of_v<HandleBase, T>) {
      Store(TypeOf<Handle<Object>>(), HandleBase(value.Id()));
    } else if constexpr (std::is_convertible_v<T, Object*>) {
      Store(TypeOf<Handle<Object>>(), HandleBase(Handle<Object>(value)));
    } else {
      Store(TypeOf<T>(), std::move(value));
    }
  }

  /// A default value of a type known only at run time. Raises `std::invalid_argument` when the type has none.
  static Any Make(const Type& type);

  /// A value that `construct(memory)` makes.
  static Any Emplace(const Type& type, const Func<void(void*)>& construct);

  /// Null when empty.
  const Type* GetType() const { return type; }
  bool HasValue() const { return type != nullptr; }
  void* Address() { return box ? box.get() : local; }
  const void* Address() const { return box ? box.get() : local; }

  /// The value when it is exactly a `T`, else null.
  template <class T>
  const T* Find() const {
    return type == &TypeOf<T>() ? static_cast<const T*>(Address()) : nullptr;
  }

  /// The value as a `T`, if it is one. Numbers and enumerations convert to one another; handles and pointers convert up
  /// and down their classes, and are null when there is no value.
  template <class T>
  std::optional<T> As() const {
    if constexpr (std::is_base_of_v<HandleBase, T>) {
      return AsHandle(static_cast<T*>(nullptr));
    } else {
      if (const T* exact = Find<T>()) return *exact;
      if constexpr (std::is_default_constructible_v<T>) {
        if (T converted{}; ConvertTo(TypeOf<T>(), &converted)) return converted;
      }
      return std::nullopt;
    }
  }

  /// As `As`, but raises `std::invalid_argument` when the value is not a `T`.
  template <class T>
  T Get() const {
    if (auto value = As<T>()) return *std::move(value);
    ThrowNot(QualifiedName<T>());
  }

  /// Assigns the value to `target` by the conversions of `As`; false when none applies.
  bool ConvertTo(const Type& targetType, void* target) const;

 private:
  template <class T>
  void Store(const Type& valueType, T value) {
    type = &valueType;
    if constexpr (std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof local && alignof(T) <= alignof(double)) {
      ::new (local) T(value);
    } else {
      box = std::make_shared<T>(std::move(value));
    }
  }

  template <class T>
  std::optional<Handle<T>> AsHandle(Handle<T>*) const {
    if (type && type->kind != Kind::Handle) return std::nullopt;
    const Handle<Object> object = HeldObject();
    const Handle<T> converted = object.template As<T>();
    return object && !converted ? std::nullopt : std::optional(converted);
  }

  Handle<Object> HeldObject() const;
  [[noreturn]] void ThrowNot(std::string_view typeName) const;
  /// `Emplace` for any callable, so that a plain function is called as it is and not wrapped in a `Func`.
  template <class Construct>
  static Any EmplaceWith(const Type& type, const Construct& construct);

  const Type* type = nullptr;
  alignas(double) std::byte local[16] = {};
  std::shared_ptr<void> box;
};

}  // namespace engine

namespace vorda {
using engine::Any;
}
