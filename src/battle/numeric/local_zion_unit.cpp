#include "battle/numeric/local_zion_unit.h"

namespace vorda {

bool LocalZionUnit::ContainsKey(std::string_view key) const { return properties->Contains(key); }

void LocalZionUnit::ClearLocalValues() { properties->Clear(); }

Fix64 LocalZionUnit::LookupSpecial(std::string_view /*key*/) const { return Fix64::Zero; }

void LocalZionUnit::SetSpecial(const ZionContext& /*zctx*/, std::string_view key, Fix64 value) {
  properties->GetOrCreate(key) = ExpressionValue(value);
}

}  // namespace vorda
