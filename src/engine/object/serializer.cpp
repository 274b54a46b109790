#include "engine/object/serializer.h"

#include <fmt/format.h>

#include <cstring>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/object/global.h"

namespace engine {
namespace {

constexpr std::string_view kTypeKey = "type";

const Class& RequireClass(const Type& type) {
  if (!type.GetClass()) throw DataError(fmt::format("data cannot describe a {}", type.name));
  return *type.GetClass();
}

/// The addresses of one instance's fields, for a walk over many of them. A field lies in the part of the instance that
/// its class makes up, and finding that part walks the bases; fields come grouped by their class, so this finds it once
/// for each group rather than once for each field.
class FieldAddresses {
 public:
  explicit FieldAddresses(Instance instance) : instance(instance) {}

  void* Of(const Class::Member& member) {
    if (member.owner != owner) {
      owner = member.owner;
      part = instance.As(*owner);
    }
    return member.field->AddressIn(part);
  }

 private:
  Instance instance;
  const Class* owner = nullptr;
  void* part = nullptr;
};

/// Records only: components and assets are told by their loader, once the whole of what they refer to is ready.
void NotifyLoaded(Instance record) {
  const Class::Overloads hook = record.type->FindMethods("OnAfterLoad");
  if (hook.methods.empty()) return;
  void* self = record.As(*hook.owner);
  void* arguments[] = {&self};
  hook.methods.front()->calling->invoke(hook.methods.front()->code, arguments, nullptr);
}

/// Runs `fill`, putting `step` in front of the path that its error names.
template <class Fill>
void Within(std::string_view step, Fill fill) {
  try {
    fill();
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", step, error.what()));
  }
}

/// The same for the entry of a list at `index`, whose step is written only for an error, since most fills succeed.
template <class Fill>
void WithinEntry(std::size_t index, Fill fill) {
  try {
    fill();
  } catch (const DataError& error) {
    throw DataError(fmt::format("[{}]: {}", index, error.what()));
  }
}

/// Reads a tree of `Data`, or one that lies packed in its bytes, whose texts it reads where they lie. Both read alike.
template <class Value>
class Filler {
 public:
  static constexpr bool kPacked = std::is_same_v<Value, PackedValue>;

  explicit Filler(const ReferenceResolver& resolve) : resolve(resolve) {}

  void Fill(const Type& type, void* value, const Value& data) {
    switch (type.kind) {
      case Kind::Bool: return type.WriteInteger(value, data.AsBool());
      case Kind::Integer: return FillInteger(type, value, data.AsInteger());
      case Kind::Float: return type.WriteNumber(value, data.AsNumber());
      case Kind::Enum: return FillInteger(type, value, data.IsString() ? ParseFlags(type, data) : data.AsInteger());
      case Kind::String: return FillString(*static_cast<std::string*>(value), data);
      case Kind::Floats: return FillFloats({static_cast<float*>(value), type.size / sizeof(float)}, data);
      case Kind::Record: return FillRecord({&RequireClass(type), value}, data, false);
      case Kind::Handle: *static_cast<HandleBase*>(value) = Resolve(type, data); return;
      case Kind::Shared:
      case Kind::Unique: return FillPointer(type, value, data);
      case Kind::Optional:
      case Kind::List:
      case Kind::Map: return FillContainer(type, value, data);
      default: throw DataError("data cannot describe a value of this type");
    }
  }

  void FillFields(Instance instance, const Value& data, bool skipTypeKey) {
    FieldAddresses fields(instance);
    for (const auto& [name, entry] : data.AsMap()) {
      if (skipTypeKey && name == kTypeKey) continue;
      const Class::Member* member = instance.type->FindField(name);
      if (!member || !member->field->Is(Field::kSerialized)) {
        throw DataError(fmt::format("{} has no field \"{}\"", instance.type->Name(), name));
      }
      FillField(fields, *member, entry);
    }
  }

  /// The class that the "type" key names, if it names one derived from `base`.
  static const Class* NamedClass(const Class& base, const Value& data) {
    if (!data.IsMap()) return nullptr;
    const auto& typeKey = data[kTypeKey];
    if (!typeKey.IsString()) return nullptr;
    const std::string name = typeKey.AsString();
    if (const Class* named = FindClass(name); named && named->IsA(base) && named->construct) return named;
    if (base.FindField(kTypeKey)) return nullptr;
    throw DataError(fmt::format("\"{}\" is not a kind of {}", name, base.Name()));
  }

  Any Read(const Type& type, const Value& data) {
    if (type.kind == Kind::Record) RequireClass(type);
    Any value = Any::Make(type);
    Fill(type, value.Address(), data);
    return value;
  }

 private:
  /// What reads itself from data reads a tree.
  static const Data& AsTree(const Data& data) { return data; }
  static Data AsTree(const PackedValue& data) { return data.ToData(); }

  static void FillInteger(const Type& type, void* value, std::int64_t number) {
    if (!type.Fits(number)) throw DataError(fmt::format("{} is out of range", number));
    type.WriteInteger(value, number);
  }

  static void FillString(std::string& text, const Value& data) {
    if constexpr (kPacked) {
      if (data.IsString()) return void(text.assign(data.AsText()));
    }
    text = data.IsNull() ? "" : data.AsString();
  }

  static std::int64_t ParseFlags(const Type& type, const Value& data) {
    const std::string text = data.AsString();
    std::int64_t flags = 0;
    for (std::size_t start = text.find_first_not_of("| "); start != std::string::npos;) {
      const std::size_t end = text.find_first_of("| ", start);
      const std::string name = text.substr(start, end - start);
      const auto flag = type.GetEnum() ? type.GetEnum()->ValueOf(name) : std::nullopt;
      if (!flag) throw DataError(fmt::format("{} has no value \"{}\"", WithoutScope(type.name), name));
      flags |= *flag;
      start = text.find_first_not_of("| ", end);
    }
    return flags;
  }

  /// A short list leaves the later components as they were, so [x, y] can set a position.
  static void FillFloats(std::span<float> components, const Value& data) {
    if (!data.IsList()) return void(std::ranges::fill(components, data.AsFloat()));
    const auto entries = data.AsList();
    if (entries.size() > components.size()) {
      throw DataError(fmt::format("expected at most {} numbers", components.size()));
    }
    auto component = components.begin();
    for (const auto& entry : entries) *component++ = entry.AsFloat();
  }

  void FillField(FieldAddresses& fields, const Class::Member& member, const Value& data) {
    Within(member.field->name, [&] { Fill(*member.field->type, fields.Of(member), data); });
  }

  void FillRecord(Instance record, const Value& data, bool skipTypeKey) {
    if (record.type == &ClassOf<Data>()) {
      *record.As<Data>() = AsTree(data);
    } else if (record.type->fromData) {
      record.type->fromData(record.address, AsTree(data));
    } else {
      data.IsList() ? FillFieldsInOrder(record, data) : FillFields(record, data, skipTypeKey);
      NotifyLoaded(record);
    }
  }

  void FillFieldsInOrder(Instance record, const Value& data) {
    FieldAddresses fields(record);
    const auto entries = data.AsList();
    auto entry = entries.begin();
    for (const Class::Member& member : record.type->fields) {
      if (entry != entries.end() && member.field->Is(Field::kSerialized)) FillField(fields, member, *entry++);
    }
    if (entry != entries.end()) throw DataError(fmt::format("too many values for a {}", record.type->Name()));
  }

  Handle<Object> Resolve(const Type& type, const Value& data) {
    if (data.IsNull()) return nullptr;
    if constexpr (kPacked) {
      if (data.IsString()) return ResolveText(type, data.AsText());
    }
    return ResolveText(type, data.AsString());
  }

  Handle<Object> ResolveText(const Type& type, std::string_view reference) {
    if (reference.empty()) return nullptr;
    const Class& wanted = RequireClass(type);
    const Handle<Object> found = resolve(reference, wanted);
    if (!found || !InstanceOf(*found).type->IsA(wanted)) {
      throw DataError(fmt::format("there is no {} \"{}\"", wanted.Name(), reference));
    }
    return found;
  }

  void FillPointer(const Type& type, void* pointer, const Value& data) {
    type.destroy(pointer);
    type.construct(pointer);
    if (data.IsNull()) return;

    const Class& base = RequireClass(type);
    const Class* named = NamedClass(base, data);
    Instance record{named ? named : &base};
    if (!record.type->construct) throw DataError(fmt::format("a {} needs a \"type\"", base.Name()));
    if (type.kind == Kind::Shared) {
      const std::shared_ptr<void> owner = record.type->NewShared();
      record.address = owner.get();
      type.pointer->set(pointer, {owner, record.As(base)});
    } else {
      record = record.type->New();
      type.pointer->adopt(pointer, record.As(base));
    }
    FillRecord(record, data, named != nullptr);
  }

  void FillContainer(const Type& type, void* container, const Value& data) {
    type.container->clear(container);
    if (type.kind == Kind::Optional) {
      if (!data.IsNull()) type.container->insert(container, 0, nullptr, Read(*type.element, data).Address());
    } else if (type.kind == Kind::Map) {
      for (const auto& [key, entry] : data.AsMap()) {
        // A key is a text of the map, which reads as a tree of its own.
        Any converted = Filler<Data>(resolve).Read(*type.key, Data(key));
        Within(key, [&] { Insert(type, container, 0, std::move(converted), entry); });
      }
    } else {
      std::size_t index = 0;
      for (const auto& entry : data.AsList()) {
        WithinEntry(index, [&] { Insert(type, container, index, {}, entry); });
        ++index;
      }
    }
  }

  void Insert(const Type& type, void* container, std::size_t index, Any key, const Value& data) {
    try {
      type.container->insert(container, index, key.Address(), Read(*type.element, data).Address());
    } catch (const std::out_of_range&) {
      throw DataError("too many values");
    }
  }

  const ReferenceResolver& resolve;
};

/// What a copy takes of an instance of one class, worked out once for the class: walking the bases to the part of each
/// field, and asking of each field whether a copy takes it, cost more than copying the field. Every field is placed
/// from the start of the instance, which holds for every instance of the class since no class has a virtual base.
struct CopyPlan {
  /// Fields of plain bytes that lie side by side, copied as one.
  struct Run {
    std::size_t offset;
    std::size_t size;
  };
  /// A field that a copy writes by its type, after the runs.
  struct Value {
    std::size_t offset;
    const Type* type;
  };

  std::vector<Run> runs;
  std::vector<Value> values;

  static const CopyPlan& Of(Instance instance) {
    auto& plans = Global<std::unordered_map<const Class*, CopyPlan>>();
    const auto [plan, isNew] = plans.try_emplace(instance.type);
    if (isNew) plan->second = Make(instance);
    return plan->second;
  }

 private:
  /// A record's private fields are its value, while an `Object`'s are its run-time state.
  static CopyPlan Make(Instance instance) {
    const bool isObject = instance.type->IsA(ClassOf<Object>());
    CopyPlan plan;
    FieldAddresses fields(instance);
    for (const Class::Member& member : instance.type->fields) {
      const Field& field = *member.field;
      if (field.staticAddress || field.Is(Field::kConst)) continue;
      if (!field.Is(Field::kSerialized) && (isObject || field.marks.Has("transient"))) continue;
      const auto offset = static_cast<std::size_t>(static_cast<std::byte*>(fields.Of(member)) -
                                                   static_cast<std::byte*>(instance.address));
      if (field.trivialSize != 0) plan.AddBytes(offset, field.trivialSize);
      if (field.trivialSize == 0 || !IsPlainBytes(field.type->kind)) plan.values.push_back({offset, field.type});
    }
    return plan;
  }

  /// The kinds that `Copier::Copy` copies by their bytes alone, or not at all: a field of one of them that is trivially
  /// copyable is done with its run.
  static bool IsPlainBytes(Kind kind) {
    switch (kind) {
      case Kind::String:
      case Kind::Any:
      case Kind::Handle:
      case Kind::Record:
      case Kind::Shared:
      case Kind::Unique:
      case Kind::Optional:
      case Kind::List:
      case Kind::Map:
      case Kind::Callback: return false;
      default: return true;
    }
  }

  void AddBytes(std::size_t offset, std::size_t size) {
    if (!runs.empty() && runs.back().offset + runs.back().size == offset) {
      runs.back().size += size;
    } else {
      runs.push_back({offset, size});
    }
  }
};

class Copier {
 public:
  explicit Copier(const CopyOptions& options) : options(options) {}

  void Copy(const Type& type, void* target, const void* source) {
    switch (type.kind) {
      case Kind::String: *static_cast<std::string*>(target) = *static_cast<const std::string*>(source); return;
      case Kind::Any: *static_cast<Any*>(target) = *static_cast<const Any*>(source); return;
      case Kind::Handle: return CopyHandle(*static_cast<HandleBase*>(target), *static_cast<const HandleBase*>(source));
      case Kind::Record:
        if (type.assign) return type.assign(target, source);
        return CopyRecord({type.GetClass(), target}, {type.GetClass(), const_cast<void*>(source)});
      case Kind::Shared: return type.pointer->set(target, CopyShared(type, type.pointer->get(source)));
      case Kind::Unique: return type.pointer->adopt(target, CopyUnique(type, type.pointer->get(source).get()));
      case Kind::Optional:
      case Kind::List:
      case Kind::Map: return CopyContainer(type, target, source);
      case Kind::Callback: return options.keepCallbacks ? type.callback->assign(target, source) : void();
      case Kind::Opaque:
      case Kind::Void: return;
      default: std::memcpy(target, source, type.size);
    }
  }

  void CopyFields(Instance target, Instance source) {
    const CopyPlan& plan = CopyPlan::Of(source);
    auto* const to = static_cast<std::byte*>(target.address);
    const auto* const from = static_cast<const std::byte*>(source.address);
    for (const CopyPlan::Run& run : plan.runs) std::memcpy(to + run.offset, from + run.offset, run.size);
    for (const CopyPlan::Value& value : plan.values) Copy(*value.type, to + value.offset, from + value.offset);
  }

 private:
  void CopyHandle(HandleBase& target, const HandleBase& source) const {
    target = options.remap ? HandleBase(options.remap(source.Id())) : source;
  }

  void CopyRecord(Instance target, Instance source) {
    if (!source.type) return;
    if (source.type == &ClassOf<Data>()) return void(*target.As<Data>() = *source.As<Data>());
    if (source.type->isTrivial) std::memcpy(target.address, source.address, source.type->size);
    CopyFields(target, source);
  }

  std::shared_ptr<void> CopyShared(const Type& type, const std::shared_ptr<void>& original) {
    if (!options.duplicateShared || !original || !type.GetClass()) return original;
    const Instance source = Instance{type.GetClass(), original.get()}.MostDerived();
    if (!source.type->construct) return original;
    const auto [entry, isNew] = duplicates.try_emplace(source.address);
    if (isNew) entry->second = source.type->NewShared();
    const std::shared_ptr<void> owner = entry->second;
    const Instance target{source.type, owner.get()};
    if (isNew) CopyRecord(target, source);
    return {owner, target.As(*type.GetClass())};
  }

  void* CopyUnique(const Type& type, void* original) {
    if (!original || !type.GetClass()) return nullptr;
    const Instance source = Instance{type.GetClass(), original}.MostDerived();
    const Instance target = source.type->New();
    CopyRecord(target, source);
    return target.As(*type.GetClass());
  }

  void CopyContainer(const Type& type, void* target, const void* source) {
    if (!CanCopy(*type.element) || (type.key && !CanCopy(*type.key))) return;
    type.container->clear(target);
    std::size_t index = 0;
    type.ForEach(source, [&](const void* key, const void* element) {
      Any keyCopy = key ? Duplicate(*type.key, key) : Any();
      type.container->insert(target, index++, keyCopy.Address(), Duplicate(*type.element, element).Address());
    });
  }

  bool CanCopy(const Type& type) const {
    if (type.kind == Kind::Record) return type.GetClass() && type.GetClass()->construct;
    return type.kind != Kind::Opaque && (type.kind != Kind::Callback || options.keepCallbacks);
  }

  Any Duplicate(const Type& type, const void* source) {
    Any copy = Any::Make(type);
    Copy(type, copy.Address(), source);
    return copy;
  }

  const CopyOptions& options;
  /// Keeps a record that is reached twice one record in the copy, and ends cycles.
  std::unordered_map<const void*, std::shared_ptr<void>> duplicates;
};

}  // namespace

void FillFields(Instance instance, const Data& data, const ReferenceResolver& resolve) {
  Filler<Data>(resolve).FillFields(instance, data, false);
}

void FillFields(Instance instance, const PackedValue& data, const ReferenceResolver& resolve) {
  Filler<PackedValue>(resolve).FillFields(instance, data, false);
}

void FillValue(const Type& type, void* value, const Data& data, const ReferenceResolver& resolve) {
  Filler<Data>(resolve).Fill(type, value, data);
}

void FillValue(const Type& type, void* value, const PackedValue& data, const ReferenceResolver& resolve) {
  Filler<PackedValue>(resolve).Fill(type, value, data);
}

Owned<Asset> LoadDataAsset(std::string_view source, const Data& data, const ReferenceResolver& resolve) {
  Owned<Asset> asset;
  Within(source, [&] {
    const Class* type = Filler<Data>::NamedClass(ClassOf<Asset>(), data);
    if (!type) throw DataError("a data asset needs a \"type\"");
    const Instance instance = type->New();
    asset.reset(instance.As<Asset>());
    asset->SetName(std::string(source));
    Filler<Data>(resolve).FillFields(instance, data, true);
    asset->OnAfterLoad();
  });
  return asset;
}

void CopyFields(Instance target, Instance source, const CopyOptions& options) {
  Copier(options).CopyFields(target, source);
}

void CopyValue(const Type& type, void* target, const void* source, const CopyOptions& options) {
  Copier(options).Copy(type, target, source);
}

Owned<Asset> CopyAsset(const Asset& original) {
  const Instance source = InstanceOf(original);
  const Instance target = source.type->New();
  Owned<Asset> copy(target.As<Asset>());
  const auto remap = [&](ObjectId id) { return id == original.Id() ? copy->Id() : id; };
  CopyFields(target, source, {.remap = remap, .duplicateShared = true});
  copy->SetName(original.Name());
  copy->OnAfterLoad();
  return copy;
}

}  // namespace engine
