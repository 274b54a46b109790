#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string_view>

#include "engine/object/object.h"
#include "engine/object/type_name.h"

namespace engine {

/// The part of a handle that does not depend on its type.
class HandleBase {
 public:
  HandleBase() = default;
  explicit HandleBase(ObjectId id) : id(id) {}

  /// True while the object is alive.
  explicit operator bool() const {
    const Object* object = detail::FindObject(id);
    return object && !object->IsDead();
  }

  /// True when the handle was given an object and that object's memory is gone.
  bool IsFreed() const { return id.generation != 0 && !detail::FindObject(id); }

  ObjectId Id() const { return id; }

 protected:
  [[noreturn]] void ThrowNull(std::string_view typeName) const;

  ObjectId id;
};

/// A weak reference to an `Object`, or to an interface that an `Object` implements. As cheap to copy as a pointer.
///
/// It tests false once the object is dead. `->` still reaches a dead object until the frame ends, and throws
/// `NullError` after that. `==` compares identity, dead or alive; `== nullptr` is the test for absence.
template <class T>
class Handle : public HandleBase {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <std::derived_from<T> U>
  Handle(U* object) : HandleBase(object ? IdOf(*object) : ObjectId{}) {}

  template <std::derived_from<T> U>
  Handle(const Owned<U>& owner) : Handle(owner.get()) {}

  template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>)
  Handle(Handle<U> other) : HandleBase(other.Id()) {}

  T* operator->() const { return &**this; }

  T& operator*() const {
    Object* object = detail::FindObject(id);
    if (!object) ThrowNull(TypeName<T>());
    return *Downcast(object);
  }

  /// The object while it is alive, else null. For use within one call: never store it.
  T* Get() const { return *this ? Downcast(detail::FindObject(id)) : nullptr; }

  /// A handle to the same object as a `U`; empty when it is dead or of another class.
  template <class U>
  Handle<U> As() const {
    return *this ? dynamic_cast<U*>(detail::FindObject(id)) : nullptr;
  }

  // Templates, so that a comparison with a handle of another class or with `this` is never ambiguous.
  template <class U>
  bool operator==(const Handle<U>& other) const {
    return id == other.Id();
  }
  template <class U>
  bool operator==(const U* object) const {
    return object ? id == IdOf(*object) : !*this;
  }
  bool operator==(std::nullptr_t) const { return !*this; }
  bool operator<(const Handle& other) const { return id < other.id; }

 private:
  template <class U>
  static ObjectId IdOf(const U& object) {
    if constexpr (std::derived_from<U, Object>) {
      return static_cast<const Object&>(object).Id();
    } else {
      return dynamic_cast<const Object&>(object).Id();
    }
  }

  static T* Downcast(Object* object) {
    if constexpr (requires { static_cast<T*>(object); }) {
      return static_cast<T*>(object);
    } else {
      return dynamic_cast<T*>(object);
    }
  }
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
  std::size_t operator()(const engine::Handle<T>& handle) const { return handle.Id().index; }
};

// The vocabulary that all game code speaks.
namespace vorda {
using engine::Handle;
using engine::MakeOwned;
using engine::Owned;
}  // namespace vorda
