// Run-time descriptions of value types. The serializer and the script bindings work from these alone, so neither needs
// code of its own for each class.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/object/action.h"
#include "engine/object/math.h"
#include "engine/object/type_name.h"

namespace engine {

class Any;
class Class;
struct Enum;
struct Signature;

enum class Kind : std::uint8_t {
  Opaque,  ///< Nothing can be done with it.
  Void,
  Bool,
  Integer,
  Float,
  Enum,
  String,
  StringView,
  CString,
  Floats,  ///< A vector or a quaternion.
  Record,  ///< A class held by value.
  Handle,
  Pointer,
  Shared,
  Unique,
  Optional,
  List,
  Map,
  Span,
  Callback,
  Any,
};

struct UNREFLECTED ContainerOps {
  using Visitor = void (*)(void* context, const void* key, const void* element);

  void (*clear)(void* container);
  /// `key` is null unless the container is a map.
  void (*forEach)(const void* container, void* context, Visitor visit);
  /// Moves the element in. Lists are filled in the order of `index`. A span is given its whole `backing` list instead.
  void (*insert)(void* container, std::size_t index, void* key, void* element);
  /// Exchanges the contents of two containers, storage and all.
  void (*swap)(void* container, void* other);
};

struct UNREFLECTED PointerOps {
  /// Shares ownership where the pointer does.
  std::shared_ptr<void> (*get)(const void* pointer);
  /// A `Unique` is set by `adopt`, the others by `set`.
  void (*set)(void* pointer, const std::shared_ptr<void>& target);
  void (*adopt)(void* pointer, void* target);
  /// Gives up a `Unique`'s target without freeing it, and returns it for `adopt`.
  void* (*release)(void* pointer);
};

/// A function whose signature is known only at run time. It assigns its result to `result`, which is null for void.
using DynamicFunction = Func<void(void** arguments, void* result)>;

struct UNREFLECTED CallbackOps {
  const Signature* signature;
  bool (*isSet)(const void* callback);
  /// Constructs the result at `result`.
  void (*call)(const void* callback, void** arguments, void* result);
  /// Callbacks made from equal functions are equal.
  void (*set)(void* callback, DynamicFunction function);
  void (*assign)(void* callback, const void* other);
};

struct UNREFLECTED Type {
  Kind kind = Kind::Opaque;
  bool isSigned = false;
  /// 0 for a `Record`, whose size is its class's.
  std::uint32_t size = 0;
  /// Of the enumeration, of the record, or of the class pointed at.
  std::string_view name;
  void (*construct)(void* memory) = nullptr;
  void (*destroy)(void* value) = nullptr;
  /// Set for a variant, which has no fields to be copied by: assigns a whole value.
  void (*assign)(void* target, const void* source) = nullptr;
  const Type* key = nullptr;
  const Type* element = nullptr;
  /// A list that a `Span` can look into.
  const Type* backing = nullptr;
  const ContainerOps* container = nullptr;
  const PointerOps* pointer = nullptr;
  const CallbackOps* callback = nullptr;

  /// The class or enumeration called `name`; null when it is not reflected.
  const Class* GetClass() const;
  const Enum* GetEnum() const;

  /// For `Bool`, `Integer`, `Float` and `Enum` values.
  bool IsNumeric() const { return kind >= Kind::Bool && kind <= Kind::Enum; }
  std::int64_t ReadInteger(const void* value) const;
  double ReadNumber(const void* value) const;
  void WriteInteger(void* value, std::int64_t number) const;
  void WriteNumber(void* value, double number) const;
  /// Whether an `Integer` or `Enum` can hold the number.
  bool Fits(std::int64_t number) const;

  /// Calls `visit(key, element)` for each entry of an `Optional`, `List`, `Map` or `Span`.
  template <class Visit>
  void ForEach(const void* value, Visit visit) const {
    container->forEach(value, &visit, [](void* context, const void* entryKey, const void* entry) {
      (*static_cast<Visit*>(context))(entryKey, entry);
    });
  }

  mutable const Class* cachedClass = nullptr;
};

enum class Passing : std::uint8_t { Value, ConstReference, Reference };

struct UNREFLECTED Parameter {
  const Type* type;
  Passing passing;
};

struct UNREFLECTED Signature {
  Parameter result;
  std::span<const Parameter> parameters;
};

namespace detail {

template <class T>
constexpr Type Describe();

template <class T>
inline constinit const Type kType = Describe<T>();

template <class T>
constexpr Parameter kParameter{&kType<std::remove_cvref_t<T>>, !std::is_lvalue_reference_v<T> ? Passing::Value
                                                               : std::is_const_v<std::remove_reference_t<T>>
                                                                   ? Passing::ConstReference
                                                                   : Passing::Reference};

template <class... Args>
inline constexpr std::array<Parameter, sizeof...(Args)> kParameters{kParameter<Args>...};

template <class R, class... Args>
inline constexpr Signature kSignature{kParameter<R>, kParameters<Args...>};

/// Calls `function` on type-erased arguments, moving from those that it takes by value. The result is constructed at
/// `result`; a reference is stored there as a pointer.
template <class R, class... Args, class F>
void Apply(const F& function, void** arguments, void* result) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      function(static_cast<Args&&>(*static_cast<std::remove_reference_t<Args>*>(arguments[I]))...);
    } else if constexpr (std::is_reference_v<R>) {
      auto&& target = function(static_cast<Args&&>(*static_cast<std::remove_reference_t<Args>*>(arguments[I]))...);
      *static_cast<const void**>(result) = std::addressof(target);
    } else {
      ::new (result) R(function(static_cast<Args&&>(*static_cast<std::remove_reference_t<Args>*>(arguments[I]))...));
    }
  }(std::index_sequence_for<Args...>());
}

/// The inverse of `Apply`: hands typed arguments to a function that takes them type-erased.
template <class R, class F, class... Args>
R Erase(const F& function, Args&... args) {
  void* arguments[] = {const_cast<void*>(static_cast<const void*>(std::addressof(args)))..., nullptr};
  if constexpr (std::is_void_v<R>) {
    function(arguments, nullptr);
  } else {
    std::remove_cv_t<R> result{};
    function(arguments, std::addressof(result));
    return result;
  }
}

template <class T>
void Construct(void* memory) {
  ::new (memory) T();
}

template <class T>
void Destruct(void* value) {
  static_cast<T*>(value)->~T();
}

template <class T>
void Assign(void* target, const void* source) {
  *static_cast<T*>(target) = *static_cast<const T*>(source);
}

template <class T>
constexpr Type Plain(Kind kind, std::string_view name = {}) {
  return {.kind = kind, .size = sizeof(T), .name = name, .construct = &Construct<T>, .destroy = &Destruct<T>};
}

template <class C, class Element>
struct ContainerAccess {
  static constexpr bool kIsMap = requires { typename C::mapped_type; };
  static constexpr bool kIsOptional = requires(C c) { c.has_value(); };

  static void Clear(void* container) {
    Destruct<C>(container);
    Construct<C>(container);
  }

  static void ForEach(const void* erased, void* context, ContainerOps::Visitor visit) {
    const C& container = *static_cast<const C*>(erased);
    if constexpr (kIsOptional) {
      if (container) visit(context, nullptr, &*container);
    } else if constexpr (kIsMap) {
      for (const auto& entry : container) visit(context, &entry.first, &entry.second);
    } else {
      for (const auto& element : container) visit(context, nullptr, &element);
    }
  }

  static void Insert(void* erased, std::size_t index, void* key, void* erasedElement) {
    C& container = *static_cast<C*>(erased);
    Element&& element = std::move(*static_cast<Element*>(erasedElement));
    if constexpr (std::is_same_v<C, std::span<const Element>>) {
      container = *static_cast<std::vector<Element>*>(erasedElement);
    } else if constexpr (kIsOptional) {
      container.emplace(std::move(element));
    } else if constexpr (kIsMap) {
      container.emplace(std::move(*static_cast<typename C::key_type*>(key)), std::move(element));
    } else if constexpr (requires { container.push_back(std::move(element)); }) {
      container.push_back(std::move(element));
    } else if constexpr (requires { typename C::key_type; }) {
      container.insert(std::move(element));
    } else {
      container.at(index) = std::move(element);
    }
  }

  static void Swap(void* container, void* other) { std::swap(*static_cast<C*>(container), *static_cast<C*>(other)); }

  static constexpr ContainerOps kOps{&Clear, &ForEach, &Insert, &Swap};
};

template <class C, class Element>
constexpr Type Container(Kind kind) {
  if constexpr (std::is_move_constructible_v<Element> && std::is_default_constructible_v<C>) {
    Type type = Plain<C>(kind);
    type.element = &kType<Element>;
    type.container = &ContainerAccess<C, Element>::kOps;
    if constexpr (ContainerAccess<C, Element>::kIsMap) type.key = &kType<typename C::key_type>;
    return type;
  }
  return {};
}

template <class P, class T, Kind kKind>
struct PointerAccess {
  static std::shared_ptr<void> Get(const void* erased) {
    const P& pointer = *static_cast<const P*>(erased);
    if constexpr (kKind == Kind::Shared) {
      return {pointer, const_cast<T*>(pointer.get())};
    } else {
      return {std::shared_ptr<void>(), const_cast<T*>(std::to_address(pointer))};
    }
  }

  static void Set(void* pointer, const std::shared_ptr<void>& target) {
    if constexpr (kKind == Kind::Shared) *static_cast<P*>(pointer) = P(target, static_cast<T*>(target.get()));
    if constexpr (kKind == Kind::Pointer) *static_cast<P*>(pointer) = static_cast<T*>(target.get());
  }

  static void Adopt(void* pointer, void* target) {
    if constexpr (kKind == Kind::Unique) static_cast<P*>(pointer)->reset(static_cast<T*>(target));
  }

  static void* Release(void* pointer) {
    if constexpr (kKind == Kind::Unique) return const_cast<T*>(static_cast<P*>(pointer)->release());
    return nullptr;
  }

  static constexpr PointerOps kOps{&Get, &Set, &Adopt, &Release};
};

template <class P, class T, Kind kKind>
constexpr Type PointerTo() {
  if constexpr (std::is_class_v<T>) {
    Type type = Plain<P>(kKind, QualifiedName<std::remove_cv_t<T>>());
    type.pointer = &PointerAccess<P, std::remove_cv_t<T>, kKind>::kOps;
    return type;
  }
  return {};
}

template <class R, class... Args>
struct CallbackAccess {
  using F = Func<R(Args...)>;

  struct Adapter {
    DynamicFunction function;

    R operator()(Args... args) const { return Erase<R>(function, args...); }
    bool operator==(const Adapter&) const = default;
  };

  static bool IsSet(const void* callback) { return bool(*static_cast<const F*>(callback)); }
  static void Call(const void* callback, void** arguments, void* result) {
    Apply<R, Args...>(*static_cast<const F*>(callback), arguments, result);
  }
  static void Set(void* callback, DynamicFunction function) { *static_cast<F*>(callback) = Adapter{function}; }
  static void Assign(void* callback, const void* other) { *static_cast<F*>(callback) = *static_cast<const F*>(other); }

  static constexpr CallbackOps kOps{&kSignature<R, Args...>, &IsSet, &Call, &Set, &Assign};
};

// Class types are told apart by overloading on a tag, which leaves classes that are only declared untouched.

template <class T>
struct Tag {};

template <class T>
constexpr Type DescribeClass(Tag<T>) {
  return {.kind = Kind::Record, .name = QualifiedName<T>()};
}

template <class... Alternatives>
constexpr Type DescribeClass(Tag<std::variant<Alternatives...>>) {
  using Variant = std::variant<Alternatives...>;
  Type type = {.kind = Kind::Record, .name = QualifiedName<Variant>()};
  if constexpr (std::is_copy_assignable_v<Variant>) type.assign = &Assign<Variant>;
  return type;
}

template <class T>
constexpr Type DescribeClass(Tag<Handle<T>>) {
  return Plain<HandleBase>(Kind::Handle, QualifiedName<std::remove_cv_t<T>>());
}

template <class T>
constexpr Type DescribeClass(Tag<std::shared_ptr<T>>) {
  return PointerTo<std::shared_ptr<T>, T, Kind::Shared>();
}

template <class T, class Deleter>
  requires std::is_same_v<Deleter, Retire> || std::is_same_v<Deleter, std::default_delete<T>>
constexpr Type DescribeClass(Tag<std::unique_ptr<T, Deleter>>) {
  return PointerTo<std::unique_ptr<T, Deleter>, T, Kind::Unique>();
}

template <class T>
  requires(!std::is_same_v<T, bool>)
constexpr Type DescribeClass(Tag<std::span<const T>>) {
  Type type = Container<std::span<const T>, T>(Kind::Span);
  type.backing = &kType<std::vector<T>>;
  return type;
}

template <class T>
constexpr Type DescribeClass(Tag<std::optional<T>>) {
  return Container<std::optional<T>, T>(Kind::Optional);
}

template <class T, std::size_t N>
constexpr Type DescribeClass(Tag<std::array<T, N>>) {
  return Container<std::array<T, N>, T>(Kind::List);
}

template <class R, class... Args>
constexpr Type DescribeClass(Tag<Func<R(Args...)>>) {
  Type type = Plain<Func<R(Args...)>>(Kind::Callback);
  if constexpr (std::is_void_v<R> || std::is_default_constructible_v<R>) {
    type.callback = &CallbackAccess<R, Args...>::kOps;
    return type;
  }
  return {};
}

template <class C>
constexpr bool kIsContainer = QualifiedName<C>().starts_with("std::") || QualifiedName<C>().starts_with("tsl::");

/// Any allocator-aware container of the standard library or of tsl.
template <class C>
  requires kIsContainer<C> && requires { typename C::allocator_type; }
constexpr Type DescribeClass(Tag<C>) {
  if constexpr (requires { typename C::mapped_type; }) {
    return Container<C, typename C::mapped_type>(Kind::Map);
  } else {
    return Container<C, typename C::value_type>(Kind::List);
  }
}

template <class T, class... Options>
constexpr bool kIsOneOf = (std::is_same_v<T, Options> || ...);

template <class T>
constexpr Type Describe() {
  if constexpr (std::is_void_v<T>) {
    return {.kind = Kind::Void};
  } else if constexpr (std::is_same_v<T, bool>) {
    return Plain<T>(Kind::Bool);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    Type type = Plain<Number>(std::is_enum_v<T> ? Kind::Enum : Kind::Integer, QualifiedName<T>());
    type.isSigned = std::is_signed_v<Number>;
    return type;
  } else if constexpr (kIsOneOf<T, float, double>) {
    return Plain<T>(Kind::Float);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Plain<T>(Kind::String);
  } else if constexpr (std::is_same_v<T, std::string_view>) {
    return Plain<T>(Kind::StringView);
  } else if constexpr (std::is_same_v<T, const char*>) {
    return Plain<T>(Kind::CString);
  } else if constexpr (kIsOneOf<T, Vector2, Vector3, Vector4, Quaternion>) {
    return Plain<T>(Kind::Floats);
  } else if constexpr (std::is_same_v<T, Any>) {
    return Plain<T>(Kind::Any);
  } else if constexpr (std::is_pointer_v<T>) {
    return PointerTo<T, std::remove_pointer_t<T>, Kind::Pointer>();
  } else if constexpr (std::is_class_v<T>) {
    return DescribeClass(Tag<T>());
  } else {
    return {};
  }
}

}  // namespace detail

/// One object for each type, so types are compared by address.
template <class T>
constexpr const Type& TypeOf() {
  return detail::kType<T>;
}

}  // namespace engine
