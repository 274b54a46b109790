/*
 * Holds the rows that say which attribute a modifier changes, and in which event, side, scope and
 * tier, and turns modifier values into text. Add fills one shared table by id, and Find and the
 * formatting functions read it, so an id counts as unknown until its row is loaded.
 */
#include "battle/numeric/modifier_attr.h"

#include "battle/numeric/detail/zion_data.h"
#include "core/text/format.h"
#include "design/framework/locale/i18n.h"

namespace vorda {
namespace {

using Zion::detail::EnumCell;

// Takes the value as a double or a float, so one body serves both overloads of FormatAttr.
std::string Show(int attr, auto value) {
  const ModifierAttr* definition = ModifierAttr::Find(attr);
  return definition ? Format(definition->diplayFormatter, value) : "0";
}

}  // namespace

tsl::ordered_map<int, ModifierAttr> ModifierAttr::lookupTable = engine::FirstValue<ModifierAttr::lookupTable>();
std::vector<ExpressionDelegateExplicit> ModifierAttr::parsedTiers = engine::FirstValue<ModifierAttr::parsedTiers>();

// The cells are read in this order, so a row with several faults is told of the first of them.
void ModifierAttr::Add(const CSVInfo& content, int index) {
  ModifierAttr& definition = Zion::GetOrCreate(lookupTable, content.GetIntData(index, "id"));
  definition.eventType = EnumCell<Zion::EventType>(content, index, "event");
  definition.applyAs = EnumCell<ModifierAttrAs>(content, index, "as");
  definition.applyScope = EnumCell<ModifierScope>(content, index, "scope");
  definition.tier = content.GetIntData(index, "tier");
  definition.overrideContext = content.Get<std::string>(index, "override");
  definition.diplayFormatter = content.Get<std::string>(index, "display");
}

const ModifierAttr* ModifierAttr::Find(int attr) {
  const auto found = lookupTable.find(attr);
  return found == lookupTable.end() ? nullptr : &found->second;
}

std::string ModifierAttr::FormatAttr(int attr, Fix64 value) { return Show(attr, value.ToDouble()); }

std::string ModifierAttr::FormatAttr(int attr, float value) { return Show(attr, value); }

std::string ModifierAttr::FormatDesc(int attr, Fix64 value) {
  // For id 1000 the sentence is looked up under "attribute_des_1000", and the value formatted by
  // FormatAttr is its argument. A missing sentence leaves an empty pattern.
  return Format(I18n::Instance()->__(Format("attribute_des_{0}", attr)).value_or(""), FormatAttr(attr, value));
}

}  // namespace vorda
