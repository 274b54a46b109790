#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/numeric/expression_value.h"
#include "battle/numeric/limiter.h"
#include "battle/numeric/tag_system.h"
#include "battle/numeric/zion_context.h"
#include "core/containers/name_map.h"
#include "core/formula/expression.h"
#include "core/formula/expression_parser.h"
#include "design/framework/table/csv_info_indexer.h"

namespace vorda {

class ZionUnit;

/// The front of the numeric model: its tables, the scoped names of its formulas, and its rules. No code computes damage
/// or subtracts HP; the table "Rules" does. `docs/battle_numbers.md` tells how the pieces fit.
namespace Zion {

/// A full attribute name of the vocabulary's rows marked as a header, to its name without the scope in front.
extern TextMap<std::string> Decap;
/// The format that shows an attribute.
extern TextMap<std::string> VocabularyDisplay;
/// The GUID of the character that plays a card or a monster.
extern tsl::ordered_map<int, std::string> CardOrMonsterIdMapping;
/// Extra values of a unit, by its id, and of a move, by its GUID.
extern tsl::ordered_map<int, TextMap<UnsafeFix64>> UnitExts;
extern TextMap<TextMap<UnsafeFix64>> MoveExts;
/// How many layers a boss's HP bar has, by monster and level.
extern tsl::ordered_map<int, tsl::ordered_map<int, int>> DictMonsterHealthBar;
/// One rule of the table "Rules": on its event, `expr` is computed and written through `attr`.
struct Rule {
  /// The column "id": rules run in its ascending order.
  int priority = 0;
  EventType evnt = EventType::CONSTANT;
  std::string attr;
  ExpressionValue expr;
};
/// Every rule, of every event, in the order of application.
extern std::vector<Rule> Rules;
/// The events that have a rule, in the order in which the table first names them.
extern std::vector<EventType> ValidEventTypes;
/// Set by the last step of a load that went through.
extern bool loaded;
/// "Formulas", "ModTiers", "ModAttr", "Modifiers", "AttrLimit" and "Rules", as the last load read them.
extern std::shared_ptr<const CSVInfo> formuladata;
extern std::shared_ptr<const CSVInfo> mtdata;
extern std::shared_ptr<const CSVInfo> madata;
extern std::shared_ptr<const CSVInfo> mdata;
extern std::shared_ptr<const CSVInfo> aldata;
extern std::shared_ptr<const CSVInfo> ruledata;

/// The one parser of battle formulas. It knows the rows of "Formulas" as functions. A load makes it again only when it
/// is gone.
extern std::unique_ptr<ExpressionParser> Parser;
/// The rows of "Formulas", compiled, by name. A call takes its arguments as "p1" to "p10".
extern TextMap<ExpressionDelegateExplicit> parsedUserRule;
/// By tier, the bounds of the attributes that the tier limits.
extern std::vector<TextMap<Limiter>> Limiters;

/// The value under `key`, made and stored when there is none.
template <class Dict, class Key>
auto& GetOrCreate(Dict& dict, const Key& key) {
  if constexpr (requires { dict.GetOrCreate(key); }) {
    return dict.GetOrCreate(key);
  } else {
    return dict[key];
  }
}

/// Loads the design tables and then the numeric ones, unless that has been done. When a table is missing or faulty the
/// error reaches the caller, and the next call starts over.
void Init();
void Reinit();
/// Loads the numeric tables alone, loaded or not.
void LoadTables();
bool IsLoaded();

// These throw `std::logic_error` before the first load.
const CSVInfoIndexer_String& Vocabulary();
/// By unit id and level.
const CSVInfoIndexer_Int_UnsafeFix64& units();
/// By unit id and rank.
const CSVInfoIndexer_Int_UnsafeFix64& rankings();
// By the GUID of the move, the hit, the character.
const CSVInfoIndexer_String& moves();
const CSVInfoIndexer_String& hits();
const CSVInfoIndexer_String& unitsDesc();
const TagSystem& HitTagSystem();
// Only a load sets these.
void SetVocabulary(CSVInfoIndexer_String value);
void Setunits(CSVInfoIndexer_Int_UnsafeFix64 value);
void Setrankings(CSVInfoIndexer_Int_UnsafeFix64 value);
void Setmoves(CSVInfoIndexer_String value);
void Sethits(CSVInfoIndexer_String value);
void SetunitsDesc(CSVInfoIndexer_String value);
void SetHitTagSystem(std::unique_ptr<TagSystem> value);
/// Whether the hit tags have been read, even by a load that failed later.
bool HasHitTagSystem();

/// "Unit", "MoveZion" or "HitDamage"; null for any other name.
const CSVInfo* GetTable(std::string_view name);

/// The format that shows an attribute. Throws `std::out_of_range` when it has none.
const std::string& DisplayOfAttribute(std::string_view attr);
/// The GUID of the character that plays a card or a monster. Throws `std::out_of_range` for an unknown id.
const std::string& CharacterOfCardOrMonster(int id);
/// Extra values of a unit or a move; 0 when there is none.
Fix64 UnitExt(int cmid, std::string_view key);
Fix64 MoveExt(std::string_view uuid, std::string_view key);
/// How many layers a boss's HP bar has.
int GetMonsterHealthBar(int monsterID, int lv);
/// Fill the extra values of the moves from the table, none without one, and the layers of the bosses' HP bars from
/// "HealthBarNum", each anew. `Init` calls them.
void InitMoveExt(const CSVInfo* moves);
void InitHealthBar();
/// Builds the formulas' environment anew from the loaded tables: the named formulas, the tiers of the modifiers, their
/// attributes, configurations and limits, and the rules. `Init` calls it.
void InitExpressionEnv();

/// `Parser`. Throws `std::logic_error` when a script has dropped it.
ExpressionParser& CurrentParser();
/// `exprv` evaluated in `ctx`; `debugMode` is handed on to its lookups.
Fix64 EvalWithContext(const ZionContext& ctx, const ExpressionValue& exprv, bool debugMode = false);

/// The value of a local name, a name of the vocabulary, or a function of the vocabulary followed by its parameter.
/// Whatever resolves to nothing reads as zero. `debugMode` is handed on to a record's look-up; a local value is read
/// without it.
Fix64 LookupValue(const ZionContext& ctx, std::string_view key, bool debugMode = false);
/// Writes through a name of the vocabulary. Any other name is a local one, and keeps the first value written to it.
/// Writing has no diagnostics: `debugMode` is there for the callers that pass it.
void SetValue(const ZionContext& ctx, std::string_view key, Fix64 value, bool debugMode = false);
/// Sets one value of a record and notes that in the battle record. The way for code to change a battle value.
void SetZionValue(const ZionContext& ctx, ZionUnit& zunit, std::string_view key, const ExpressionValue& value);

using Capture = Action<const ZionContext&, std::string_view, Fix64>;

/// Runs the rules of `ctx.evnt` in the order of their ids. `capture` is told each of `captureKey` once, when a rule
/// first reads it.
void ApplyRule(const ZionContext& ctx, CaptureKeys captureKey = {}, const Capture& capture = {});

}  // namespace Zion
}  // namespace vorda
