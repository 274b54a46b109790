// The classes, fields and methods of every header under src/, as buildtools/reflect/generate.py lists them.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/object/any.h"
#include "engine/object/enum_names.h"
#include "engine/object/type.h"

namespace engine {

class Data;

/// The `MARK`s of one declaration.
struct UNREFLECTED Marks {
  std::string_view text;  ///< Separated by semicolons.

  /// The argument of the mark of that name (empty when it has none), if the declaration has the mark.
  std::optional<std::string_view> Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name).has_value(); }
};

struct UNREFLECTED Field {
  enum Flags : unsigned { kPublic = 1, kConst = 2, kSerialized = 4 };

  std::string_view name;
  const Type* type;
  std::size_t offset;
  /// Set for a static field, which has no offset.
  const void* staticAddress;
  /// The size of a trivially copyable field, else 0.
  std::size_t trivialSize;
  unsigned flags;
  Marks marks;

  bool Is(Flags flag) const { return (flags & flag) != 0; }
  void* AddressIn(void* instance) const;
};

using Code = void (*)();

/// What all functions of one signature share. A method counts as a function whose first parameter is `void* self`.
struct UNREFLECTED Calling {
  const Signature* signature;
  void (*invoke)(Code function, void** arguments, void* result);
  /// Gives a function of this signature that calls `RunReplacement`, or null when the result has no default value.
  Code (*thunk)();
};

/// A method or a function of a namespace. One with default arguments has a row for each number of arguments.
/// A constructor with parameters is a method "new", whose `self` is the memory to construct in.
struct UNREFLECTED Method {
  enum Flags : unsigned { kPublic = 1, kStatic = 2, kShortened = 4 };

  std::string_view name;
  /// Null when a type in the signature is not defined where the method is declared.
  const Calling* calling;
  /// What a call goes through; it dispatches virtually.
  Code code;
  /// The compiled body; null when the method is defined in its header, or is pure.
  Code entry;
  unsigned flags;
  Marks marks;

  bool Is(Flags flag) const { return (flags & flag) != 0; }
  /// Without `self`.
  std::span<const Parameter> Parameters() const;
};

struct UNREFLECTED BaseClass {
  std::string_view name;
  void* (*upcast)(void* derived);
};

/// A class or namespace as one generated file states it. A namespace has a row in each folder that adds to it.
struct UNREFLECTED ClassRow {
  std::string_view qualifiedName;
  std::span<const BaseClass> baseRows;
  std::span<const Field> fieldRows;
  std::span<const Method> methodRows;
  Marks marks;

  // The rest is empty for a namespace.
  const Type* type = nullptr;
  const std::type_info* typeInfo = nullptr;
  std::size_t size = 0;
  bool isTrivial = false;
  bool isCopyable = false;
  void (*construct)(void* memory) = nullptr;
  void (*destroy)(void* instance) = nullptr;
  /// Set where ownership must be taken by the class's own type, for `shared_from_this`.
  std::shared_ptr<void> (*makeShared)() = nullptr;
  /// Set for a polymorphic class: moves the address to the whole object and gives its type.
  const std::type_info* (*findWhole)(void** address) = nullptr;
  /// Set when the class reads itself from data, with a `static T FromData(const Data&)`.
  void (*fromData)(void* instance, const Data& data) = nullptr;
};

/// An object together with its class.
struct UNREFLECTED Instance {
  const Class* type = nullptr;
  void* address = nullptr;

  /// The address as a pointer to `base`; null when the class is not derived from it.
  void* As(const Class& base) const;
  template <class T>
  T* As() const;

  /// The same object under its run-time class, if that is reflected.
  Instance MostDerived() const;
};

class UNREFLECTED Class : public ClassRow {
 public:
  struct Base {
    const Class* type;
    void* (*upcast)(void* derived);
  };

  /// A field, with the class that declares it.
  struct Member {
    const Class* owner;
    const Field* field;

    void* AddressIn(Instance instance) const { return field->AddressIn(instance.As(*owner)); }
  };

  struct Overloads {
    const Class* owner = nullptr;
    std::vector<const Method*> methods;
  };

  std::string_view Name() const { return WithoutScope(qualifiedName); }
  bool IsA(const Class& other) const;

  const Member* FindField(std::string_view name) const;
  /// The methods of that name in the nearest class that has any.
  Overloads FindMethods(std::string_view name) const;
  /// The mark on this class or on the nearest base that has it.
  std::optional<std::string_view> FindMark(std::string_view name) const;

  /// Default-constructs an instance on the heap, for the caller to own. Raises `std::invalid_argument` when the class
  /// is abstract or needs arguments.
  Instance New() const;
  /// An instance on the heap that `make(memory)` constructs.
  Instance New(const Action<void*>& make) const;
  std::shared_ptr<void> NewShared() const;

  std::vector<Base> bases;
  /// Inherited ones first, each class's in the order of declaration.
  std::vector<Member> fields;
  /// Its own only.
  std::vector<const Method*> methods;
};

/// By qualified or plain name; null when there is none. Of several classes of one plain name, the game's comes first.
const Class* FindClass(std::string_view name);
const Class* FindClass(const std::type_info& type);

/// As `FindClass`, but raises `std::invalid_argument` when there is none.
const Class& GetClass(std::string_view name);

/// In the order of their qualified names.
std::span<const Class* const> AllClasses();

template <class T>
const Class& ClassOf() {
  static const Class& found = GetClass(QualifiedName<T>());
  return found;
}

template <class T>
T* Instance::As() const {
  return static_cast<T*>(As(ClassOf<T>()));
}

/// The object under its run-time class; under `Object` when its class is not declared in a header.
Instance InstanceOf(const Object& object);

/// A new instance of the class of that name, or null when there is no such class derived from `T`.
/// `Pointer` is `Owned<T>` for an `Object`, else `std::unique_ptr<T>`.
template <class T, class Pointer = std::conditional_t<std::is_base_of_v<Object, T>, Owned<T>, std::unique_ptr<T>>>
Pointer CreateByName(std::string_view name) {
  const Class* type = FindClass(name);
  return Pointer(type && type->IsA(ClassOf<T>()) ? type->New().As<T>() : nullptr);
}

/// Calls the first method of that name that accepts the arguments, and drops its result. False when there is none.
bool CallMethod(const Object& object, std::string_view name, std::span<const Any> arguments = {});

/// A second name of a class or enumeration, which a class gives it by a member alias (`using Kind = vorda::Kind;`).
struct UNREFLECTED Alias {
  std::string_view qualifiedName;
  std::string_view target;
};

/// The tables of one generated file, which defines one of these to make them known.
struct UNREFLECTED ReflectionUnit {
  ReflectionUnit(std::span<const ClassRow> classes, std::span<const Enum> enums, std::span<const Alias> aliases);

  std::span<const ClassRow> classes;
  std::span<const Enum> enums;
  std::span<const Alias> aliases;
  const ReflectionUnit* next;
};

}  // namespace engine
