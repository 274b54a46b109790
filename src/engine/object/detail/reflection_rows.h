// What the generated reflection tables are written in. Nothing else includes this.
#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/object/data.h"
#include "engine/object/reflection.h"
#include "engine/object/replacement.h"

namespace engine::detail {

// Supplies one `Calling` per signature, so functions of the same signature share it.
template <class R, class... Args>
struct CallingOf {
  // `function` must really have this signature: it is cast back to that type, and calling it as
  // another is undefined.
  static void Invoke(Code function, void** arguments, void* result) {
    Apply<R, Args...>(reinterpret_cast<R (*)(Args...)>(function), arguments, result);
  }

  static R Thunk(Args... args) { return Erase<R>(RunReplacement, args...); }

  static Code ThunkIfAny() {
    // A result that cannot be default-constructed and moved gets no thunk: a method returning
    // `int&` yields null here, one returning `int` or void does not.
    if constexpr (std::is_void_v<R> || (std::is_default_constructible_v<R> && std::is_move_constructible_v<R>)) {
      return reinterpret_cast<Code>(&Thunk);
    }
    return nullptr;
  }

  // Holds the address of `ThunkIfAny` rather than its result, because a `reinterpret_cast` cannot
  // run in a constant expression.
  static constexpr Calling kCalling{&kSignature<R, Args...>, &Invoke, &ThunkIfAny};
};

/// Lets any type be written in front of a name.
template <class T>
using Id = T;

// `Member<Foo, void(int)>` is `void (Foo::*)(int)`.
template <class Owner, class Function>
using Member = Function Owner::*;

// Left undefined, so a method whose form has no specialization below, such as a ref-qualified one,
// fails to compile.
template <class Method>
struct MemberShape;

template <class Owner, class R, class... Args>
struct MemberShape<R (Owner::*)(Args...)> {
  static Method Apply(const auto& visit) { return visit.template operator()<R, Args...>(); }
};

// Constness is dropped here, so const and non-const methods get the same kind of row.
template <class Owner, class R, class... Args>
struct MemberShape<R (Owner::*)(Args...) const> : MemberShape<R (Owner::*)(Args...)> {};

/// The row of a method that `T` inherits from a class template.
template <class T, auto kMethod>
Method InheritedMethod(std::string_view name, bool isPublic) {
  const unsigned access = isPublic ? Method::kPublic : 0u;
  if constexpr (std::is_member_function_pointer_v<decltype(kMethod)>) {
    return MemberShape<decltype(kMethod)>::Apply([&]<class R, class... Args>() {
      // Captures nothing, so `+` can turn it into a plain function pointer. `self` must point to a
      // `T`; the call through it then makes any adjustment to the base that declares the method.
      const auto call = +[](void* self, Args... args) -> R {
        return (static_cast<T*>(self)->*kMethod)(static_cast<Args&&>(args)...);
      };
      return Method{name, &CallingOf<R, void*, Args...>::kCalling, reinterpret_cast<Code>(call), nullptr, access};
    });
  } else {
    return [&]<class R, class... Args>(R (*function)(Args...)) {
      return Method{name, &CallingOf<R, Args...>::kCalling, reinterpret_cast<Code>(function), nullptr,
                    access | Method::kStatic};
    }(kMethod);
  }
}

// Goes through `Derived` because a `void*` carries no layout: casting straight to `Base` would
// miss its offset when it is not at the start.
template <class Derived, class Base>
void* Upcast(void* derived) {
  return static_cast<Base*>(static_cast<Derived*>(derived));
}

// Zero means that the type is not trivially copyable; no type has that size itself.
template <class T>
constexpr std::size_t kTrivialSize = std::is_trivially_copyable_v<T> ? sizeof(T) : 0;

// Fills in what can be derived from `T` and leaves the row's other fields as the caller set them.
// An operation that `T` does not support also keeps its incoming value.
template <class T>
constexpr ClassRow DescribeClassRow(ClassRow row) {
  row.type = &kType<T>;
  row.typeInfo = &typeid(T);
  row.size = sizeof(T);
  row.isCopyable = std::is_copy_constructible_v<T>;
  row.isTrivial = std::is_trivially_copyable_v<T>;
  if constexpr (std::is_default_constructible_v<T>) row.construct = &Construct<T>;
  if constexpr (std::is_destructible_v<T> && !std::is_abstract_v<T>) row.destroy = &Destruct<T>;
  // `weak_from_this` marks a type that expects a `shared_ptr` to own it, hence `make_shared`.
  if constexpr (std::is_default_constructible_v<T> && requires(T& value) { value.weak_from_this(); }) {
    row.makeShared = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
  }
  if constexpr (std::is_polymorphic_v<T>) {
    // Moves the address from a base part to the start of the complete object and returns that
    // object's dynamic type, so the two belong together.
    row.findWhole = [](void** address) {
      T* part = static_cast<T*>(*address);
      *address = dynamic_cast<void*>(part);
      return &typeid(*part);
    };
  }
  // `Color` qualifies, for example. The instance must already be constructed, as it is assigned
  // to.
  if constexpr (requires(T& value, const Data& data) { value = T::FromData(data); }) {
    row.fromData = [](void* instance, const Data& data) { *static_cast<T*>(instance) = T::FromData(data); };
  }
  return row;
}

}  // namespace engine::detail
