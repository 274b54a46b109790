/*
 * Keeps a tree's variables and connects task fields to them. Each variable lives in a shared slot,
 * and a field bound with "$name" holds the same slot as the blackboard, so a write on either side
 * is seen by the other. Every write is checked against the kind of value already in the slot.
 */
#include "engine/behaviour/shared_variable.h"

#include <fmt/format.h>

#include "engine/object/serializer.h"
#include "engine/scene/transform.h"

namespace engine {

Blackboard::Blackboard(const Data& declarations) {
  for (const auto& [name, value] : declarations.AsMap()) Set(name, ValueFromData(value));
}

Any Blackboard::ValueFromData(const Data& data) {
  if (data.IsNull()) return Handle<Object>();
  if (data.IsBool()) return data.AsBool();
  if (data.IsNumber()) return data.AsNumber();
  if (data.IsString()) return data.AsString();
  if (data.AsList().empty()) return std::vector<Handle<Transform>>();
  return FromData<Vector3>(data);
}

bool Blackboard::AreOfOneKind(const Any& a, const Any& b) {
  // An int and a double count as one kind, so either can be stored over the other; a flag matches
  // only a flag.
  const auto isNumber = [](const Type* type) { return type && type->IsNumeric() && type->kind != Kind::Bool; };
  return a.GetType() == b.GetType() || (isNumber(a.GetType()) && isNumber(b.GetType()));
}

std::shared_ptr<Any> Blackboard::Find(const std::string& name) const {
  const auto found = slots.find(name);
  return found == slots.end() ? nullptr : found->second;
}

bool Blackboard::Set(const std::string& name, const Any& value) {
  // An empty value becomes a null object, so it is refused by a variable that holds, say, a
  // number.
  const Any stored = value.HasValue() ? value : Any(Handle<Object>());
  std::shared_ptr<Any>& slot = slots[name];
  // A new slot starts with the value itself and so passes the check below. An existing slot is
  // written in place, because replacing the pointer would cut off the fields bound to it.
  if (!slot) slot = std::make_shared<Any>(stored);
  if (!AreOfOneKind(*slot, stored)) return false;
  *slot = stored;
  return true;
}

std::map<std::string, Any> Blackboard::Values() const {
  std::map<std::string, Any> values;
  for (const auto& [name, slot] : slots) values[name] = *slot;
  return values;
}

SharedVariable::SharedVariable(Any initial) : slot(std::make_shared<Any>(std::move(initial))) {}

bool SharedVariable::Accepts(const Any& value) const {
  // A field declared without a default has an empty slot and takes its kind from the first value
  // or variable it gets.
  return !slot->HasValue() || Blackboard::AreOfOneKind(*slot, value);
}

void SharedVariable::SetValue(const Any& value) {
  if (!Accepts(value)) throw std::invalid_argument("A tree variable cannot take a value of another kind");
  *slot = value;
}

void SharedVariable::Configure(const Data& data, const Blackboard& variables) {
  isGiven = true;
  if (data.IsString() && data.AsString().starts_with('$')) {
    const std::string name = data.AsString().substr(1);
    const std::shared_ptr<Any> variable = variables.Find(name);
    if (!variable) throw DataError(fmt::format("there is no variable \"{}\"", name));
    if (!Accepts(*variable)) throw DataError(fmt::format("the variable \"{}\" is of another kind", name));
    slot = variable;
    return;
  }
  // A rotation is written in the data as three Euler angles. ValueFromData would make a vector of
  // them, which a Quaternion field does not accept.
  const Any value =
      slot->Find<Quaternion>() ? Any(FromEuler(FromData<Vector3>(data))) : Blackboard::ValueFromData(data);
  if (!Accepts(value)) throw DataError("the value is of another kind");
  *slot = value;
}

}  // namespace engine
