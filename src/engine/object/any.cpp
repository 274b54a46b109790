/*
 * Builds and converts values whose type is known only at run time, through the functions of their
 * Type. Make and Emplace put a value in the local bytes or in a shared box, and Address tells the
 * two apart by whether box is set. ConvertTo leaves handles and pointers to helpers that check the
 * object's class.
 */
#include "engine/object/any.h"

#include <fmt/format.h>

#include "engine/object/reflection.h"

namespace engine {
namespace {

// Kinds kept in the local bytes, which are copied as they are and never destroyed. Shared is
// absent because its reference count needs both steps.
bool IsPlain(const Type& type) {
  return type.IsNumeric() || type.kind == Kind::Floats || type.kind == Kind::Handle || type.kind == Kind::Pointer;
}

bool IsPointer(const Type& type) { return type.kind == Kind::Pointer || type.kind == Kind::Shared; }

bool ConvertPointer(const Type& from, const void* source, const Type& to, void* target) {
  // A plain pointer has no ownership to share.
  if (from.kind == Kind::Pointer && to.kind == Kind::Shared) return false;
  const std::shared_ptr<void> owner = from.pointer->get(source);
  void* address = owner.get();
  // A null pointer converts to any class. Others go through the most derived object, so the cast
  // works down as well as up.
  if (address && from.name != to.name) {
    if (!from.GetClass() || !to.GetClass()) return false;
    address = Instance{from.GetClass(), address}.MostDerived().As(*to.GetClass());
    if (!address) return false;
  }
  to.pointer->set(target, std::shared_ptr<void>(owner, address));
  return true;
}

bool ConvertHandle(Handle<Object> object, const Type& to, void* target) {
  if (object && !(to.GetClass() && InstanceOf(*object).As(*to.GetClass()))) return false;
  *static_cast<HandleBase*>(target) = object;
  return true;
}

}  // namespace

template <class Construct>
Any Any::EmplaceWith(const Type& type, const Construct& construct) {
  Any any;
  any.type = &type;
  if (IsPlain(type)) {
    construct(any.local);
    return any;
  }
  const Class* record = type.kind == Kind::Record ? type.GetClass() : nullptr;
  auto memory = std::make_unique<std::byte[]>(record ? record->size : type.size);
  // If construct throws, memory frees the bytes without destroying a value that was never built.
  // Only a built value passes to box, whose deleter destroys it before freeing.
  construct(memory.get());
  any.box.reset(memory.release(), [destroy = record ? record->destroy : type.destroy](std::byte* value) {
    destroy(value);
    delete[] value;
  });
  return any;
}

Any Any::Make(const Type& type) {
  const auto construct = type.kind == Kind::Record && type.GetClass() ? type.GetClass()->construct : type.construct;
  if (!construct) throw std::invalid_argument(fmt::format("{} has no default value", type.name));
  return EmplaceWith(type, construct);
}

Any Any::Emplace(const Type& type, const Func<void(void*)>& construct) { return EmplaceWith(type, construct); }

bool Any::ConvertTo(const Type& targetType, void* target) const {
  if (targetType.kind == Kind::Any) {
    *static_cast<Any*>(target) = *this;
    return true;
  }
  // Empty counts as null for these kinds and target is left as it is; As passes a default one.
  if (!type) return IsPointer(targetType) || targetType.kind == Kind::Handle || targetType.kind == Kind::Optional;
  if (type->IsNumeric() && targetType.IsNumeric()) {
    // Whole numbers are not read as floating point: a double would turn 9007199254740993 into
    // 9007199254740992.
    type->kind == Kind::Float ? targetType.WriteNumber(target, type->ReadNumber(Address()))
                              : targetType.WriteInteger(target, type->ReadInteger(Address()));
    return true;
  }
  // The view borrows the boxed string, so it must not outlive the last Any that shares it.
  if (type->kind == Kind::String && targetType.kind == Kind::StringView) {
    *static_cast<std::string_view*>(target) = *Find<std::string>();
    return true;
  }
  if (type->kind == Kind::Handle && targetType.kind == Kind::Handle) {
    return ConvertHandle(HeldObject(), targetType, target);
  }
  return IsPointer(*type) && IsPointer(targetType) && ConvertPointer(*type, Address(), targetType, target);
}

Handle<Object> Any::HeldObject() const {
  // Reads the bytes as a HandleBase unchecked, so callers first rule out other kinds.
  return type ? detail::FindObject(static_cast<const HandleBase*>(Address())->Id()) : nullptr;
}

void Any::ThrowNot(std::string_view typeName) const {
  throw std::invalid_argument(fmt::format("{} is not a {}", type ? "The value" : "An absent value", typeName));
}

}  // namespace engine
