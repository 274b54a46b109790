/*
 * Turns attribute amounts into texts and builds lists of them from parallel lists of numbers and
 * values. An entry answers with the text set on it, or else derives one from its type and value at
 * each call through the static functions.
 */
#include "design/items/prop_data.h"

#include "design/battle/attribute_display_config.h"
#include "design/framework/locale/to_i18n.h"

namespace vorda {

PropData::PropData(PropType type, Fix64 value) : type(type), value(value) {}

PropData::PropData(int type, float value) : PropData(PropType{type}, Fix64::FromFloat(value)) {}

// The optional tells a text that was never set from one set to empty, which is shown as empty.
std::string PropData::KeyDes() const { return keyDes ? *keyDes : GetKeyDes(static_cast<int>(type)); }

std::string PropData::ValueDes() const { return valueDes ? *valueDes : GetValueDes(static_cast<int>(type), value); }

void PropData::SetKeyDes(std::string text) { keyDes = std::move(text); }

void PropData::SetValueDes(std::string text) { valueDes = std::move(text); }

// Type 2 reads the text key "attribute_enum_2".
std::string PropData::GetKeyDes(int type) { return ToI18n(Format("attribute_enum_{0}", type)); }

std::string PropData::GetValueDes(int type, Fix64 value) { return AttributeDisplayConfig::FormatAttr(type, value); }

std::string PropData::GetPropDes(int type, Fix64 value) {
  return Format("{0} +{1}", GetKeyDes(type), GetValueDes(type, value));
}

// Entries already in `list` stay. When `values` runs out, `at` throws, and the pairs appended
// before that remain.
void PropData::ParsePropData(const std::vector<int>& ids, const std::vector<UnsafeFix64>& values,
                             std::vector<PropData>& list) {
  // The loads check that the lists match; a script that hands in fewer values is refused, not read past them.
  for (size_t i = 0; i < ids.size(); ++i) list.emplace_back(PropType{ids[i]}, Fix64(values.at(i)));
}

std::string PropAdd::PropAddDes() const {
  const PropData increase(type, value);
  return _ToI18nFormate("attribute_add", increase.KeyDes(), increase.ValueDes());
}

}  // namespace vorda
