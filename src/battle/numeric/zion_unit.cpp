/*
 * Implements the record behind units, moves and hits: a set of named attributes read from one
 * table row, with values computed on demand. A look-up takes the attribute's expression, or a
 * special value where the row has none, adds the additive part and passes the sum through the
 * modifiers. Rows made up of plain values share one attribute map among their records.
 * Registration gives a record its instance id and the environment that Recorded writes to, while a
 * packet carries just the table name and row.
 */
#include "battle/numeric/zion_unit.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "battle/numeric/detail/zion_data.h"
#include "battle/numeric/modifier_unit.h"
#include "battle/numeric/zion.h"
#include "battle/record/festra_core_context.h"
#include "battle/record/festra_core_env.h"
#include "core/text/format.h"

namespace vorda {
namespace {

// The letter is the column's declared type: N, F and D hold numbers, and E holds the text of an
// expression. Any other type gives nothing, and LoadData then leaves the column out.
std::optional<ExpressionValue> ReadCell(const ParsedColumn& column, std::string_view type, int row) {
  if (type == "N") return ExpressionValue(column.Get<int>(row));
  if (type == "F") return ExpressionValue(column.Get<float>(row));
  if (type == "D") return ExpressionValue(column.Get<UnsafeFix64>(row));
  if (type == "E") return ExpressionValue(column.Get<std::string>(row));
  return std::nullopt;
}

}  // namespace

// The map is made even when empty, because look-ups dereference `properties` without a test.
ZionUnit::ZionUnit() : properties(std::make_shared<Attributes>()) {}

ZionUnit::ZionUnit(std::string_view uuid) : properties(std::make_shared<Attributes>()), entityKey(uuid) {}

// The copy shares the attribute map but takes over neither the instance id nor the environment, so
// it has to be registered in its own right.
ZionUnit::ZionUnit(const ZionUnit& zu)
    : enable_shared_from_this(),
      properties(zu.properties),
      tableName(zu.tableName),
      row(zu.row),
      entityKey(zu.entityKey) {}

ZionUnit::ZionUnit(const CSVInfoIndexer_String& table, std::string_view uuid)
    : tableName(table.content->name), row(table.GetRow(uuid)), entityKey(uuid) {
  // Checked before the attributes are read, since LoadData would accept a negative row and quietly
  // leave the record empty.
  if (row < 0)
    throw std::out_of_range(fmt::format("failed to load ZionUnit from [table:{}] [uuid:{}]", tableName, uuid));
  properties = RowAttributes(*table.content, row);
}

// Unlike the constructor by uuid, this one does not refuse a negative row; the record then has no
// attributes, and its look-ups start from LookupSpecial.
ZionUnit::ZionUnit(const CSVInfoIndexer_Int_UnsafeFix64& table, int cmid, int lvl)
    : tableName(table.content->name), row(table.GetRow(cmid, UnsafeFix64(lvl))) {
  properties = RowAttributes(*table.content, row);
}

void ZionUnit::LoadData(Attributes& map, const CSVInfo& table, int row) {
  map.Clear();
  if (row < 0) return;
  for (size_t column = 0; column < table.parsedColumns.size(); ++column) {
    const std::string& name = table.keyNameList[column];
    // These two columns do not become attributes, so looking up either name goes to LookupSpecial.
    if (name == "rank" || name == "cmid") continue;
    if (auto value = ReadCell(table.parsedColumns[column], table.keyTypeList[column], row))
      map.GetOrCreate(name) = *value;
  }
}

// Only rows made up wholly of instant values are cached and shared. If one cell is a formula, each
// call builds a new map for that row.
std::shared_ptr<const ZionUnit::Attributes> ZionUnit::RowAttributes(const CSVInfo& table, int row) {
  auto& rows = Zion::detail::Data().rowAttributes;
  if (const auto shared = rows.find({&table, row}); shared != rows.end()) return shared->second;
  auto attributes = std::make_shared<Attributes>();
  LoadData(*attributes, table, row);
  const auto formula = [&](const std::string& name) { return !attributes->Find(name)->IsInstantValue(); };
  if (std::ranges::none_of(attributes->Names(), formula)) rows.emplace(Zion::detail::TableRow{&table, row}, attributes);
  return attributes;
}

// The record must already be owned by a shared pointer, or shared_from_this throws; a constructor
// therefore cannot call this.
void ZionUnit::Register(Handle<FestraCoreEnv> env) {
  instanceId = env->core->RegisterZionUnit(shared_from_this());
  this->env = env;
}

Fix64 ZionUnit::LookupRawWithContext(const ZionContext& zctx, std::string_view key, bool debugMode) const {
  const ExpressionValue* property = properties->Find(key);
  // LookupSpecial is asked only when the row has no such attribute. The additive part is added in
  // either case.
  const Fix64 base = property ? property->Eval(zctx, debugMode) : LookupSpecial(key);
  return base + QueryAdditive(key, debugMode);
}

// The full, basic and bonus look-ups start from the same raw value and differ only in the tier
// range and limiter flag that they pass to QueryModification.
Fix64 ZionUnit::LookupWithContext(const ZionContext& zctx, std::string_view key, bool debugMode) const {
  constexpr TierRange all;
  return QueryModification(zctx, key, LookupRawWithContext(zctx, key, debugMode), all.tierMin, all.tierMax,
                           all.noLimiter, debugMode);
}

Fix64 ZionUnit::LookupBasicWithContext(const ZionContext& zctx, std::string_view key, bool debugMode) const {
  constexpr TierRange basic{.tierMax = 0};
  return QueryModification(zctx, key, LookupRawWithContext(zctx, key, debugMode), basic.tierMin, basic.tierMax,
                           basic.noLimiter, debugMode);
}

Fix64 ZionUnit::LookupBonusWithContext(const ZionContext& zctx, std::string_view key, bool debugMode) const {
  constexpr TierRange bonus{.tierMin = 0, .noLimiter = true};
  return QueryModification(zctx, key, LookupRawWithContext(zctx, key, debugMode), bonus.tierMin, bonus.tierMax,
                           bonus.noLimiter, debugMode);
}

// The look-ups without a context use the empty one, so a formula finds no caster, hit or other
// record in it.
Fix64 ZionUnit::Lookup(std::string_view key, bool debugMode) const {
  return LookupWithContext(ZionContext::Empty, key, debugMode);
}

Fix64 ZionUnit::LookupBasic(std::string_view key, bool debugMode) const {
  return LookupBasicWithContext(ZionContext::Empty, key, debugMode);
}

Fix64 ZionUnit::LookupBonus(std::string_view key, bool debugMode) const {
  return LookupBonusWithContext(ZionContext::Empty, key, debugMode);
}

void ZionUnit::SetWithContext(const ZionContext& zctx, std::string_view key, Fix64 value) {
  // Attributes that came from the table are fixed: a write to one is ignored, and only other names
  // reach SetSpecial.
  if (!properties->Contains(key)) SetSpecial(zctx, key, value);
}

void ZionUnit::SetWithContext(const ZionContext& zctx, std::string_view key, const ExpressionValue& expr,
                              bool debugMode) {
  // The expression is evaluated even when the write is then ignored, so its random draws still
  // take place.
  SetWithContext(zctx, key, expr.Eval(zctx, debugMode));
}

std::string ZionUnit::FormatAttr(std::string_view attr, AttrType typ) const {
  if (typ != AttrType::All && typ != AttrType::Basic && typ != AttrType::Bonus) return "0";
  // The text first: an attribute without one fails before its look-up can write to the battle record.
  const std::string& display = Zion::DisplayOfAttribute(attr);
  const Fix64 value = typ == AttrType::Bonus   ? LookupBonus(attr)
                      : typ == AttrType::Basic ? LookupBasic(attr)
                                               : Lookup(attr);
  return Format(display, value.ToDouble());
}

void ZionUnit::Decode(ZPacket& pck) {
  // A map of its own, not the one shared with its copies: reloading that in place would change the attributes of the
  // record it was copied from, and of every other copy of it.
  properties = std::make_shared<Attributes>();
  tableName = pck.GetString();
  row = pck.GetInt();
  // An unknown table name leaves the empty map in place, though the name and row are kept and can
  // be encoded again.
  if (const CSVInfo* table = Zion::GetTable(tableName)) properties = RowAttributes(*table, row);
}

// The attribute values are not written. The reader rebuilds them from its own tables, so both
// sides need the same rows in the same order.
void ZionUnit::Encode(StructuralPacket& pck) const {
  pck.PutString("tableName", tableName);
  pck.PutInt("row", row);
}

// Adds nothing by default, so the raw value is the base alone.
Fix64 ZionUnit::QueryAdditive(std::string_view /*key*/, bool /*debugMode*/) const { return Fix64::Zero; }

Fix64 ZionUnit::QueryModification(const ZionContext& zctx, std::string_view key, Fix64 originValue, int tierMin,
                                  int tierMax, bool noLimiter, bool debugMode) const {
  return ModifierUnit::AccumulateFor(zctx, key, nullptr, originValue, tierMin, tierMax, noLimiter, debugMode);
}

Fix64 ZionUnit::QueryFunction(std::string_view func, std::string_view /*parameter*/) const {
  // CallFunction ends up here when a formula calls a function on a record whose type does not
  // provide it.
  throw std::logic_error(fmt::format("this kind of record does not implement the function {}", func));
}

Fix64 ZionUnit::Recorded(Fix64 clientData) const {
  // A record that was never registered has no environment; its value is returned without being
  // recorded.
  if (env) env->PutArbitraryValue(clientData);
  return clientData;
}

bool ReservedKey::Contains(std::string_view word) { return std::ranges::count(All, word) > 0; }

int ZionUnitExtent::GetInstanceId(const ZionUnit* u) { return u ? u->InstanceId() : 0; }

}  // namespace vorda
