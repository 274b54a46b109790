#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/object/handle.h"

namespace engine {
namespace detail {

/// A method and the object to call it on. The owner's handle is checked before the pointer is used.
template <class T, class Method>
struct BoundMethod {
  T* object;
  Method method;

  template <class... Args>
  auto operator()(Args&&... args) const -> std::invoke_result_t<Method, T*, Args...> {
    return (object->*method)(std::forward<Args>(args)...);
  }
  bool operator==(const BoundMethod&) const = default;
};

template <class F>
struct Bound {
  HandleBase owner;
  F function;
};

}  // namespace detail

template <class Signature>
class Func;

/// A callback. Copies share one target, so copying and calling never allocate.
///
/// Calling one that is empty, or whose owner (see `Bind`) has been freed, does nothing and gives a default result.
/// Two are equal when they bind the same method of the same object, point at the same function, or are copies.
template <class R, class... Args>
class Func<R(Args...)> {
 public:
  Func() = default;
  Func(std::nullptr_t) {}

  template <class F>
    requires(!std::same_as<F, Func> && std::is_invocable_r_v<R, F&, Args...>)
  Func(F function) : target(std::make_shared<Holder<F>>(std::move(function))) {}

  template <class F>
    requires std::is_invocable_r_v<R, F&, Args...>
  Func(detail::Bound<F> bound) : Func(std::move(bound.function)) {
    owner = bound.owner;
  }

  /// True when a call would run something.
  explicit operator bool() const { return target && !owner.IsFreed(); }

  R operator()(Args... args) const {
    if (!*this) return R();
    const auto running = target;  // The callback may overwrite the variable that holds it.
    return running->Call(std::forward<Args>(args)...);
  }

  bool operator==(const Func& other) const {
    if (owner.Id() != other.owner.Id()) return false;
    return target == other.target || (target && other.target && target->Equals(*other.target));
  }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual R Call(Args&&... args) = 0;
    virtual bool Equals(const Target& other) const = 0;
  };

  template <class F>
  struct Holder final : Target {
    explicit Holder(F function) : function(std::move(function)) {}

    R Call(Args&&... args) override { return static_cast<R>(function(std::forward<Args>(args)...)); }

    bool Equals(const Target& other) const override {
      if constexpr (std::equality_comparable<F>) {
        return typeid(other) == typeid(Holder) && static_cast<const Holder&>(other).function == function;
      }
      return false;
    }

    F function;
  };

  std::shared_ptr<Target> target;
  HandleBase owner;
};

template <class... Args>
using Action = Func<void(Args...)>;

/// Makes a callback that is skipped once `owner` has been freed.
///
///     Bind(this, &Panel::OnClick)    equal to any other binding of that method and object, so it can be removed again
///     Bind(this, [=, this] {...})    a lambda that may safely use `this`
template <std::derived_from<Object> T, class F>
auto Bind(T* owner, F function) {
  const HandleBase handle(static_cast<const Object*>(owner)->Id());
  if constexpr (std::is_member_function_pointer_v<F>) {
    // As the method's own class, so that a base and a derived class make equal bindings.
    return [&]<class Class, class Method>(Method Class::*) {
      using Self = std::conditional_t<std::is_const_v<T>, const Class, Class>;
      return detail::Bound<detail::BoundMethod<Self, F>>{handle, {owner, function}};
    }(function);
  } else {
    return detail::Bound<F>{handle, std::move(function)};
  }
}

template <class T, class F>
auto Bind(Handle<T> owner, F function) {
  return Bind(&*owner, std::move(function));
}

}  // namespace engine

namespace vorda {
using engine::Action;
using engine::Bind;
using engine::Func;
}  // namespace vorda
