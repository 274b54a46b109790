/*
 * Keeps scratch values by making the base record's attributes and this unit's writable table one
 * object, so that a value stored by SetSpecial is at once an attribute.
 */
#include "battle/numeric/local_zion_unit.h"

namespace vorda {

LocalZionUnit::LocalZionUnit() { properties = values; }

bool LocalZionUnit::ContainsKey(std::string_view key) const { return values->Contains(key); }

void LocalZionUnit::ClearLocalValues() { values->Clear(); }

Fix64 LocalZionUnit::LookupSpecial(std::string_view /*key*/) const { return Fix64::Zero; }

void LocalZionUnit::SetSpecial(const ZionContext& /*zctx*/, std::string_view key, Fix64 value) {
  values->GetOrCreate(key) = ExpressionValue(value);
}

}  // namespace vorda
