#include "engine/object/reflection.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

constinit const ReflectionUnit* firstUnit = nullptr;

/// Which of several declarations a plain name stands for: the lowest rank, so the game's before the engine's, and a
/// top-level one before a nested one.
auto Rank(std::string_view name) {
  return std::tuple(std::ranges::count(name, ':'), !name.starts_with("vorda::"), !name.starts_with("engine::"), name);
}

template <class Row>
void Index(std::unordered_map<std::string_view, const Row*>& index, const Row& row) {
  index[row.qualifiedName] = &row;
  const Row*& holder = index[WithoutScope(row.qualifiedName)];
  if (!holder || Rank(row.qualifiedName) < Rank(holder->qualifiedName)) holder = &row;
}

template <class Map, class Key>
typename Map::mapped_type FindOrNull(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

/// Fresh memory of `size` bytes that `make` constructs an instance in. A plain function is called as it is, since
/// wrapping it in an `Action` would allocate once more for every instance.
template <class Make>
void* ConstructIn(std::size_t size, const Make& make) {
  const auto release = [](void* memory) { ::operator delete(memory); };
  std::unique_ptr<void, decltype(release)> memory(::operator new(size));
  make(memory.get());
  return memory.release();
}

bool SameFields(std::span<const Field> some, std::span<const Field> others) {
  return std::ranges::equal(some, others, [](const Field& one, const Field& other) {
    return one.name == other.name && one.offset == other.offset && one.type->kind == other.type->kind &&
           one.type->size == other.type->size && one.type->name == other.type->name;
  });
}

/// The generated tables, merged and indexed. It never changes once made.
struct Registry {
  Registry() {
    for (const ReflectionUnit* unit = firstUnit; unit; unit = unit->next) {
      for (const ClassRow& row : unit->classes) Add(row);
      for (const Enum& row : unit->enums) Index(enumsByName, row);
    }
    for (auto& [name, type] : classes) LinkBases(type);
    for (auto& [name, type] : classes) {
      if (!type.bases.empty()) InheritFields(type);
      Index<Class>(classesByName, type);
      if (type.typeInfo) {
        classesByType[*type.typeInfo] = &type;
        classesByDescription[type.typeInfo] = &type;
      }
      sorted.push_back(&type);
    }
    for (const ReflectionUnit* unit = firstUnit; unit; unit = unit->next) {
      for (const Alias& alias : unit->aliases) AddAlias(alias);
    }
  }

  /// Under its full name; an alias in a namespace also under its plain name, where no declaration has that name. A
  /// plain name still finds the declaration itself.
  void AddAlias(const Alias& alias) {
    if (const Class* type = FindOrNull(classesByName, alias.target)) AddNames(classesByName, alias, type);
    if (const Enum* type = FindOrNull(enumsByName, alias.target)) AddNames(enumsByName, alias, type);
  }

  template <class Row>
  void AddNames(std::unordered_map<std::string_view, const Row*>& index, const Alias& alias, const Row* type) {
    index.try_emplace(alias.qualifiedName, type);
    const std::string_view owner = alias.qualifiedName.substr(0, alias.qualifiedName.rfind("::"));
    if (!classes.contains(owner)) index.try_emplace(WithoutScope(alias.qualifiedName), type);
  }

  void Add(const ClassRow& row) {
    Class& type = classes[row.qualifiedName];
    if (type.typeInfo) {
      // An instance of a template, which another folder names too. Two classes of one name laid out apart are two
      // definitions in one program: templates and scripts would fill one of them by the other's fields.
      if (!SameFields(type.fieldRows, row.fieldRows)) {
        throw std::logic_error(fmt::format("Two classes are named {}", row.qualifiedName));
      }
      return;
    }
    static_cast<ClassRow&>(type) = row;
    for (const Field& field : row.fieldRows) type.fields.push_back({&type, &field});
    for (const Method& method : row.methodRows) type.methods.push_back(&method);
  }

  void LinkBases(Class& type) {
    for (const BaseClass& base : type.baseRows) {
      if (classes.contains(base.name)) type.bases.push_back({&classes.at(base.name), base.upcast});
    }
  }

  static void InheritFields(Class& type) {
    type.fields.clear();
    CollectFields(type, type.fields);
  }

  static void CollectFields(const Class& type, std::vector<Class::Member>& fields) {
    for (const Class::Base& base : type.bases) CollectFields(*base.type, fields);
    for (const Field& field : type.fieldRows) fields.push_back({&type, &field});
  }

  std::map<std::string_view, Class> classes;
  std::vector<const Class*> sorted;
  std::unordered_map<std::string_view, const Class*> classesByName;
  /// By name, which is what tells two classes apart.
  std::unordered_map<std::type_index, const Class*> classesByType;
  /// By the address of the description that the compiler writes for the class, which is quicker to find than its name
  /// is to hash: an object's class is looked up by it whenever one is filled or copied.
  std::unordered_map<const std::type_info*, const Class*> classesByDescription;
  std::unordered_map<std::string_view, const Enum*> enumsByName;
};

const Registry& TheRegistry() {
  static const Registry registry;
  return registry;
}

/// Makes `argument` fit `parameter`. Texts are the one large type that converts, as named messages often carry one.
std::optional<Any> ConvertArgument(const Any& argument, const Parameter& parameter) {
  const Type& type = *parameter.type;
  if (argument.GetType() == &type) {
    if (parameter.passing != Passing::Value) return argument;
    if (type.kind == Kind::String) return Any(*argument.Find<std::string>());
    if (type.kind == Kind::Floats || (type.GetClass() && type.GetClass()->isTrivial)) return argument;
  }
  if (!type.construct) return std::nullopt;
  Any converted = Any::Make(type);
  return argument.ConvertTo(type, converted.Address()) ? std::optional(converted) : std::nullopt;
}

bool TryCall(const Method& method, void* self, std::span<const Any> arguments) {
  if (!method.calling || method.Parameters().size() != arguments.size()) return false;
  const Parameter& result = method.calling->signature->result;
  const bool resultNeedsRoom = result.passing == Passing::Value && result.type->kind != Kind::Void;
  if (resultNeedsRoom && !result.type->destroy && !result.type->GetClass()) return false;

  std::vector<Any> values;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const auto value = ConvertArgument(arguments[i], method.Parameters()[i]);
    if (!value) return false;
    values.push_back(*value);
  }
  std::vector<void*> addresses;
  if (!method.Is(Method::kStatic)) addresses.push_back(&self);
  for (Any& value : values) addresses.push_back(value.Address());

  const auto invoke = [&](void* room) { method.calling->invoke(method.code, addresses.data(), room); };
  if (void* reference = nullptr; resultNeedsRoom) {
    Any::Emplace(*result.type, invoke);
  } else {
    invoke(&reference);
  }
  return true;
}

}  // namespace

ReflectionUnit::ReflectionUnit(std::span<const ClassRow> classes, std::span<const Enum> enums,
                               std::span<const Alias> aliases)
    : classes(classes), enums(enums), aliases(aliases), next(std::exchange(firstUnit, this)) {}

std::optional<std::string_view> Marks::Find(std::string_view name) const {
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view mark = rest.substr(0, rest.find(';'));
    if (mark.substr(0, mark.find('=')) == name) return mark.substr(std::min(name.size() + 1, mark.size()));
    rest.remove_prefix(std::min(mark.size() + 1, rest.size()));
  }
  return std::nullopt;
}

void* Field::AddressIn(void* instance) const {
  return staticAddress ? const_cast<void*>(staticAddress) : static_cast<std::byte*>(instance) + offset;
}

std::span<const Parameter> Method::Parameters() const {
  return calling->signature->parameters.subspan(Is(kStatic) ? 0 : 1);
}

void* Instance::As(const Class& base) const {
  if (type == &base) return address;
  for (const Class::Base& direct : type->bases) {
    if (void* found = Instance{direct.type, direct.upcast(address)}.As(base)) return found;
  }
  return nullptr;
}

Instance Instance::MostDerived() const {
  if (!address || !type->findWhole) return *this;
  void* whole = address;
  const Class* wholeType = FindClass(*type->findWhole(&whole));
  return wholeType ? Instance{wholeType, whole} : *this;
}

bool Class::IsA(const Class& other) const {
  return this == &other || std::ranges::any_of(bases, [&](const Base& base) { return base.type->IsA(other); });
}

const Class::Member* Class::FindField(std::string_view name) const {
  const auto found = std::find_if(fields.rbegin(), fields.rend(), [&](Member m) { return m.field->name == name; });
  return found == fields.rend() ? nullptr : &*found;
}

Class::Overloads Class::FindMethods(std::string_view name) const {
  Overloads found{this};
  for (const Method* method : methods) {
    if (method->name == name) found.methods.push_back(method);
  }
  for (auto base = bases.begin(); found.methods.empty() && base != bases.end(); ++base) {
    found = base->type->FindMethods(name);
  }
  return found;
}

std::optional<std::string_view> Class::FindMark(std::string_view name) const {
  auto mark = marks.Find(name);
  for (auto base = bases.begin(); !mark && base != bases.end(); ++base) mark = base->type->FindMark(name);
  return mark;
}

Instance Class::New() const {
  if (!construct) throw std::invalid_argument(fmt::format("{} cannot be made without arguments", Name()));
  return {this, ConstructIn(size, construct)};
}

Instance Class::New(const Action<void*>& make) const { return {this, ConstructIn(size, make)}; }

std::shared_ptr<void> Class::NewShared() const {
  if (makeShared) return makeShared();
  return {New().address, [this](void* instance) {
            destroy(instance);
            ::operator delete(instance);
          }};
}

const Class* FindClass(std::string_view name) { return FindOrNull(TheRegistry().classesByName, name); }

const Class* FindClass(const std::type_info& type) {
  const Registry& registry = TheRegistry();
  if (const Class* found = FindOrNull(registry.classesByDescription, &type)) return found;
  return FindOrNull(registry.classesByType, type);
}

const Class& GetClass(std::string_view name) {
  if (const Class* type = FindClass(name)) return *type;
  throw std::invalid_argument(fmt::format("Unknown class {}", name));
}

std::span<const Class* const> AllClasses() { return TheRegistry().sorted; }

Instance InstanceOf(const Object& object) {
  return Instance{&ClassOf<Object>(), const_cast<Object*>(&object)}.MostDerived();
}

bool CallMethod(const Object& object, std::string_view name, std::span<const Any> arguments) {
  const Instance instance = InstanceOf(object);
  const Class::Overloads overloads = instance.type->FindMethods(name);
  return std::ranges::any_of(overloads.methods, [&](const Method* method) {
    return TryCall(*method, instance.As(*overloads.owner), arguments);
  });
}

std::string Enum::NameOf(std::int64_t value) const {
  const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
  return found == enumerators.end() ? std::to_string(value) : std::string(found->name);
}

std::optional<std::int64_t> Enum::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(enumerators, name, &Enumerator::name);
  return found == enumerators.end() ? std::nullopt : std::optional(found->value);
}

const Enum* FindEnum(std::string_view name) { return FindOrNull(TheRegistry().enumsByName, name); }

const Enum& GetEnum(std::string_view name) {
  if (const Enum* found = FindEnum(name)) return *found;
  throw std::invalid_argument(fmt::format("Unknown enumeration {}", name));
}

}  // namespace engine
