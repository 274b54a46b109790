/*
 * Writes a battle attribute's value as text in two layers: the rounded number goes into the row's
 * `display` pattern, and `FormatDesc` puts that finished text into `des`. The static forms look
 * the row up first and fall back to the number alone.
 */
#include "design/battle/attribute_display_config.h"

#include <cmath>

namespace vorda {
namespace {

/// In single precision, with halves going to the even neighbour.
float Shown(float value) { return std::nearbyint(std::abs(value) * 10000.0f) / 10000.0f; }

std::string BareNumber(Fix64 value) { return Format("{0}", Shown(value.ToFloat())); }

}  // namespace

void AttributeDisplayConfig::InitInstance() { ReadTable("AttributeDisplay", &AttributeDisplayConfig::id); }

std::string AttributeDisplayConfig::FormatAttr(Fix64 value) const { return FormatAttrLua(value.ToFloat()); }

// The sign is gone before the pattern is filled, so -0.25 and 0.25 read the same.
std::string AttributeDisplayConfig::FormatAttrLua(float value) const { return Format(display, Shown(value)); }

std::string AttributeDisplayConfig::FormatDesc(Fix64 value) const { return Format(des, FormatAttr(value)); }

std::string AttributeDisplayConfig::FormatAttr(int attr, Fix64 value) {
  const AttributeDisplayConfig* row = Find(attr);
  return row ? row->FormatAttr(value) : BareNumber(value);
}

std::string AttributeDisplayConfig::FormatDesc(int attr, Fix64 value) {
  const AttributeDisplayConfig* row = Find(attr);
  return row ? row->FormatDesc(value) : BareNumber(value);
}

}  // namespace vorda
