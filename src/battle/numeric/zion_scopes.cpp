// Reading and writing the scoped names of formulas.
#include <stdexcept>

#include "battle/numeric/detail/zion_data.h"
#include "battle/numeric/hit_damage.h"
#include "battle/numeric/local_zion_unit.h"
#include "battle/numeric/modifier_zion.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/unit.h"
#include "battle/record/core_events.h"
#include "design/framework/table/csv_mgr.h"

namespace vorda::Zion {
namespace {

using detail::Data;
using detail::Scope;
using detail::Word;

// Splits a vocabulary key by its scope. With the scope "caster", the key "caster_atk" becomes the
// caster's own name "atk"; with the scope "hit", a key is kept whole. Any other scope, or a unit
// key without its scope as prefix, gives an empty Word.
Word ReadWord(const std::string& key, const std::string& scope) {
  constexpr std::pair<std::string_view, Scope> kWholeNameScopes[] = {
      {"hit", Scope::hit}, {"move", Scope::move}, {"modifier", Scope::modifier}};
  constexpr std::pair<std::string_view, Scope> kUnitScopes[] = {
      {"caster", Scope::caster}, {"receiver", Scope::receiver}, {"target", Scope::target}, {"self", Scope::self}};

  for (const auto& [name, value] : kWholeNameScopes) {
    if (scope == name) return {value, key};
  }
  for (const auto& [name, value] : kUnitScopes) {
    // Testing for the scope and "_" together also guarantees that the cut stays within the key;
    // "self_" leaves an empty own name.
    if (scope == name && key.starts_with(scope + '_')) return {value, key.substr(scope.size() + 1)};
  }
  return {};
}

// Null means either that the context lacks this member or that the word has no scope. Readers turn
// it into zero, and SetValue drops the write.
ZionUnit* RecordOf(const ZionContext& ctx, Scope scope) {
  switch (scope) {
    case Scope::caster: return ctx.caster;
    case Scope::receiver: return ctx.receiver;
    case Scope::target: return ctx.target;
    case Scope::self: return ctx.self;
    case Scope::hit: return ctx.hit;
    case Scope::move: return ctx.move;
    case Scope::modifier: return ctx.mzion;
    case Scope::none: break;
  }
  return nullptr;
}

bool IsUnitScope(Scope scope) {
  return scope == Scope::caster || scope == Scope::receiver || scope == Scope::target || scope == Scope::self;
}

/// A unit knows an attribute by its short name, the other records by the full one.
const std::string& AttributeOf(std::string_view key, const Word& word) {
  // The short name of a unit's attribute comes from Decap, which LoadVocabulary fills from header
  // rows only. A unit word missing there throws here.
  if (!IsUnitScope(word.scope)) return word.ownName;
  const auto shortName = Decap.find(key);
  if (shortName == Decap.end())
    throw std::out_of_range(fmt::format("the vocabulary has no attribute {}", word.ownName));
  return shortName->second;
}

/// A function's name ends in "_", and its parameter follows. The shortest name wins.
Fix64 CallFunction(const ZionContext& ctx, std::string_view key) {
  // For "caster_buff_12" the prefixes "caster_" and "caster_buff_" are tried in turn. If only the
  // second is a word, its record is asked for the function "buff_" with the parameter "12". The
  // loop stops short of the whole key, so a parameter is never empty.
  for (size_t length = 1; length < key.size(); ++length) {
    const Word* word = key[length - 1] == '_' ? Data().words.Find(key.substr(0, length)) : nullptr;
    if (!word) continue;
    const ZionUnit* record = RecordOf(ctx, word->scope);
    return record ? record->QueryFunction(word->ownName, key.substr(length)) : Fix64::Zero;
  }
  return Fix64::Zero;
}

}  // namespace

void detail::LoadVocabulary() {
  // This must come first, because Vocabulary() throws until a table has been set.
  SetVocabulary(CSVInfoIndexer_String(CSVMgr::Require("Vocabulary")));
  const CSVInfo& table = *Vocabulary().content;
  for (int row = 0; row < table.RowCount; ++row) {
    const std::string& key = table.Get<std::string>(row, "key");
    const std::string& scope = table.Get<std::string>(row, "scope");
    Data().words.Add(key, ReadWord(key, scope));
    // A reload sets the short names again and keeps those of rows that are gone. A key no longer than its scope and
    // "_" has no short name: cutting them off would read past its end and stop the load.
    const bool isHeader = table.Get<std::string>(row, "header") == "yes";
    if (isHeader && key.size() > scope.size() + 1) Decap[key] = key.substr(scope.size() + 1);
  }
}

Fix64 LookupValue(const ZionContext& ctx, std::string_view key, bool debugMode) {
  // Local values are read before the vocabulary, so a local entry hides a word of the same name.
  if (ctx.local && ctx.local->ContainsKey(key)) return ctx.local->LookupWithContext(ctx, key);
  const Word* word = Data().words.Find(key);
  if (!word) return CallFunction(ctx, key);
  const ZionUnit* record = RecordOf(ctx, word->scope);
  return record ? record->LookupWithContext(ctx, AttributeOf(key, *word), debugMode) : Fix64::Zero;
}

void SetValue(const ZionContext& ctx, std::string_view key, Fix64 value, bool /*debugMode*/) {
  if (const Word* word = Data().words.Find(key)) {
    // A name in the vocabulary never falls back to the local values: if its record is absent, the
    // write is dropped.
    if (ZionUnit* record = RecordOf(ctx, word->scope)) record->SetWithContext(ctx, AttributeOf(key, *word), value);
    return;
  }
  if (!ctx.local) throw std::logic_error(fmt::format("the local name {} is written outside a rule", key));
  ctx.local->SetWithContext(ctx, key, value);
}

// Here `key` is the record's own attribute name, without a scope. The operation is opened before
// the expression is evaluated and stays open until the write is done, so random draws made by the
// expression fall within it.
void SetZionValue(const ZionContext& ctx, ZionUnit& zunit, std::string_view key, const ExpressionValue& value) {
  const RecordedOperation recorded(
      CoreEventSetValue::CreateEvent(ctx.ToZionContextInt(), zunit.InstanceId(), key, value));
  zunit.SetWithContext(ctx, key, value);
}

}  // namespace vorda::Zion
