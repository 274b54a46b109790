// Loading the numeric tables, and the plain questions that they answer.
#include <stdexcept>

#include "battle/numeric/detail/zion_data.h"
#include "design/framework/table/csv_mgr.h"
#include "design/game_design.h"

namespace vorda::Zion {

// Maps a full attribute name to its short one, such as "caster_atk" to "atk".
TextMap<std::string> Decap = engine::FirstValue<Decap>();
TextMap<std::string> VocabularyDisplay = engine::FirstValue<VocabularyDisplay>();
tsl::ordered_map<int, std::string> CardOrMonsterIdMapping = engine::FirstValue<CardOrMonsterIdMapping>();
// Extra values by cmid, then by name.
tsl::ordered_map<int, TextMap<UnsafeFix64>> UnitExts = engine::FirstValue<UnitExts>();
TextMap<TextMap<UnsafeFix64>> MoveExts = engine::FirstValue<MoveExts>();
// Numbers of health bars by cmid, then by level.
tsl::ordered_map<int, tsl::ordered_map<int, int>> DictMonsterHealthBar = engine::FirstValue<DictMonsterHealthBar>();
// True only after LoadTables has run to its end.
bool loaded = engine::FirstValue<loaded>(false);
// These six tables are held in raw form because InitExpressionEnv reads its formulas, tiers,
// modifiers, limits and rules from them.
std::shared_ptr<const CSVInfo> formuladata = engine::FirstValue<formuladata>();
std::shared_ptr<const CSVInfo> mtdata = engine::FirstValue<mtdata>();
std::shared_ptr<const CSVInfo> madata = engine::FirstValue<madata>();
std::shared_ptr<const CSVInfo> mdata = engine::FirstValue<mdata>();
std::shared_ptr<const CSVInfo> aldata = engine::FirstValue<aldata>();
std::shared_ptr<const CSVInfo> ruledata = engine::FirstValue<ruledata>();

namespace {

using detail::Data;

constexpr int kDefaultHealthBars = 5;

/// Every series has a row with this second key, which names its character.
constexpr int kBaseOfSeries = 1;

// The reference points into Data(), so it must not be kept across a reload or a call of the
// matching setter.
const auto& Loaded(const auto& table) {
  if (!table) throw std::logic_error("the numeric tables are not loaded");
  return *table;
}

/// The value under `key`, or null.
template <class Map, class Key>
const typename Map::mapped_type* Find(const Map& map, const Key& key) {
  // The result points into the map and holds only until the map is changed.
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

// Accepts a null map, so that the result of an outer Find can be passed straight on.
Fix64 ValueOrZero(const TextMap<UnsafeFix64>* values, std::string_view key) {
  const UnsafeFix64* value = values ? Find(*values, key) : nullptr;
  return value ? Fix64(*value) : Fix64::Zero;
}

void LoadVocabularyDisplay() {
  // Without this, every row of a reload would collide with its own earlier entry and be reported
  // as a duplicate.
  VocabularyDisplay.clear();
  const auto table = CSVMgr::Require("VocabularyDisplay");
  for (int row = 0; row < table->RowCount; ++row) {
    const std::string& key = table->Get<std::string>(row, "key");
    if (!VocabularyDisplay.try_emplace(key, table->Get<std::string>(row, "display")).second)
      detail::FailOnDuplicate(*table, key);
  }
}

void LoadIndexedTables() {
  Setunits(CSVInfoIndexer_Int_UnsafeFix64(CSVMgr::Require("Unit")));
  Setrankings(CSVInfoIndexer_Int_UnsafeFix64(CSVMgr::Require("Ranking")));
  Setmoves(CSVInfoIndexer_String(CSVMgr::Require("MoveZion")));
  Sethits(CSVInfoIndexer_String(CSVMgr::Require("HitDamage")));
  SetunitsDesc(CSVInfoIndexer_String(CSVMgr::Require("UnitsDesc")));
}

void LoadHitTags() {
  const auto table = CSVMgr::Require("HitTags");
  const auto* tags = table->Column("tags").As<std::string>();
  // As gives null when the column was parsed as another type.
  if (!tags) throw TableError("the column tags of HitTags must hold texts");
  SetHitTagSystem(std::make_unique<TagSystem>(*tags));
}

// Cards and monsters share one map, so an id used by both counts as a duplicate, just as one
// repeated within a table does.
void MapToCharacter(const CSVInfo& table, int id, const std::string& uuid) {
  if (!CardOrMonsterIdMapping.try_emplace(id, uuid).second) detail::FailOnDuplicate(table, id);
}

// Must run before LoadMonsterCharacters: this function empties the shared map, while the other
// only adds to it.
void LoadCardCharacters() {
  CardOrMonsterIdMapping.clear();
  const auto cards = CSVMgr::Require("CardDesign");
  const CSVInfoIndexer_Int_Int series(CSVMgr::Require("CardSeriesDesign"));
  for (int row = 0; row < cards->RowCount; ++row) {
    const int seriesID = cards->GetIntData(row, "SeriesID");
    // A card with SeriesID 7 takes the uuid of the series row (7, 1). Without that row the card
    // gets no entry, and CharacterOfCardOrMonster throws for its cid.
    if (series.ContainsKey(seriesID, kBaseOfSeries))
      MapToCharacter(*cards, cards->GetIntData(row, "cid"),
                     std::string(series.GetStringData(seriesID, kBaseOfSeries, "uuid").value_or("")));
  }
}

void LoadMonsterCharacters() {
  const auto monsters = CSVMgr::Require("MonId");
  for (int row = 0; row < monsters->RowCount; ++row) {
    MapToCharacter(*monsters, monsters->GetIntData(row, "monid"), monsters->Get<std::string>(row, "uuid"));
  }
}

// In the next three tables the first of two rows with one key wins.

void LoadUnitExts() {
  UnitExts.clear();
  const auto table = CSVMgr::Require("UnitExt");
  for (int row = 0; row < table->RowCount; ++row) {
    // Rows with the same cmid gather in one inner map, each under its own key.
    TextMap<UnsafeFix64>& values = GetOrCreate(UnitExts, table->GetIntData(row, "cmid"));
    values.try_emplace(table->Get<std::string>(row, "key"), table->GetUnsafeFix64Data(row, "value"));
  }
}

void KeepRawTables() {
  formuladata = CSVMgr::Require("Formulas");
  mtdata = CSVMgr::Require("ModTiers");
  madata = CSVMgr::Require("ModAttr");
  mdata = CSVMgr::Require("Modifiers");
  aldata = CSVMgr::Require("AttrLimit");
  ruledata = CSVMgr::Require("Rules");
}

}  // namespace

// The table is optional: null leaves MoveExts empty, and MoveExt then answers zero for every move.
// The values are copied, so the table need not outlive the call.
void InitMoveExt(const CSVInfo* moves) {
  MoveExts.clear();
  for (int row = 0; moves && row < moves->RowCount; ++row) {
    TextMap<UnsafeFix64>& values = GetOrCreate(MoveExts, moves->Get<std::string>(row, "uuid"));
    values.try_emplace(moves->Get<std::string>(row, "key"), moves->GetUnsafeFix64Data(row, "value"));
  }
}

void InitHealthBar() {
  DictMonsterHealthBar.clear();
  // This table is optional too. Without it every monster has the default number of health bars.
  const auto table = CSVMgr::GetCSVData(CSVMgr::PathOf("HealthBarNum"));
  for (int row = 0; table && row < table->RowCount; ++row) {
    tsl::ordered_map<int, int>& levels = GetOrCreate(DictMonsterHealthBar, table->GetIntData(row, "cmid"));
    levels.try_emplace(table->GetIntData(row, "lv"), table->GetIntData(row, "health_bar_num"));
  }
}

void Init() {
  // Repeated calls cost nothing once the tables are loaded. After a failed load the flag is still
  // false, so the next call tries again.
  if (IsLoaded()) return;
  GameDesign::Init();
  LoadTables();
}

void Reinit() {
  // Init would return at once if the flag were still set.
  loaded = false;
  Init();
}

// The flag is lowered first and raised last, so a load that throws midway leaves IsLoaded false.
void LoadTables() {
  loaded = false;
  // Besides the tables and words, this drops the cached row attributes. They are keyed by table
  // address, which a newly loaded table could reuse, and a stale entry would then answer for the
  // wrong row.
  Data() = {};
  detail::LoadVocabulary();
  LoadVocabularyDisplay();
  LoadIndexedTables();
  LoadHitTags();
  LoadCardCharacters();
  LoadMonsterCharacters();
  LoadUnitExts();
  // The temporary shared pointer lives until the end of this statement, which keeps the table
  // alive while InitMoveExt reads it.
  InitMoveExt(CSVMgr::GetCSVData(CSVMgr::PathOf("MoveExt")).get());
  InitHealthBar();
  KeepRawTables();
  // Has to follow KeepRawTables, whose tables it reads.
  InitExpressionEnv();
  loaded = true;
}

bool IsLoaded() { return loaded; }

// This and the next accessors test only their own table, not the flag, so each can be used during
// a load as soon as its table is set.
const CSVInfoIndexer_String& Vocabulary() { return Loaded(Data().vocabulary); }

const CSVInfoIndexer_Int_UnsafeFix64& units() { return Loaded(Data().units); }

const CSVInfoIndexer_Int_UnsafeFix64& rankings() { return Loaded(Data().rankings); }

const CSVInfoIndexer_String& moves() { return Loaded(Data().moves); }

const CSVInfoIndexer_String& hits() { return Loaded(Data().hits); }

const CSVInfoIndexer_String& unitsDesc() { return Loaded(Data().unitsDesc); }

const TagSystem& HitTagSystem() { return Loaded(Data().hitTagSystem); }

void SetVocabulary(CSVInfoIndexer_String value) { Data().vocabulary = std::move(value); }

void Setunits(CSVInfoIndexer_Int_UnsafeFix64 value) { Data().units = std::move(value); }

void Setrankings(CSVInfoIndexer_Int_UnsafeFix64 value) { Data().rankings = std::move(value); }

void Setmoves(CSVInfoIndexer_String value) { Data().moves = std::move(value); }

void Sethits(CSVInfoIndexer_String value) { Data().hits = std::move(value); }

void SetunitsDesc(CSVInfoIndexer_String value) { Data().unitsDesc = std::move(value); }

void SetHitTagSystem(std::unique_ptr<TagSystem> value) { Data().hitTagSystem = std::move(value); }

// Lets a caller ask first, since HitTagSystem throws when there is none.
bool HasHitTagSystem() { return Data().hitTagSystem != nullptr; }

// Only these three names are known and any other gives null, but a known name throws while its
// table is not loaded. The indexer keeps ownership.
const CSVInfo* GetTable(std::string_view name) {
  if (name == "Unit") return units().content.get();
  if (name == "MoveZion") return moves().content.get();
  if (name == "HitDamage") return hits().content.get();
  return nullptr;
}

const std::string& DisplayOfAttribute(std::string_view attr) {
  const std::string* display = Find(VocabularyDisplay, attr);
  if (!display) throw std::out_of_range(fmt::format("the attribute {} has no display text", attr));
  return *display;
}

const std::string& CharacterOfCardOrMonster(int id) {
  const auto found = CardOrMonsterIdMapping.find(id);
  if (found == CardOrMonsterIdMapping.end()) throw std::out_of_range(fmt::format("no card or monster {}", id));
  return found->second;
}

// A missing cmid and a missing key both give zero, so a caller cannot tell them from a stored
// zero.
Fix64 UnitExt(int cmid, std::string_view key) { return ValueOrZero(Find(UnitExts, cmid), key); }

Fix64 MoveExt(std::string_view uuid, std::string_view key) { return ValueOrZero(Find(MoveExts, uuid), key); }

int GetMonsterHealthBar(int monsterID, int lv) {
  const auto* levels = Find(DictMonsterHealthBar, monsterID);
  // Levels are matched exactly: a monster with a row for level 2 only has 5 bars at level 3.
  const int* bars = levels ? Find(*levels, lv) : nullptr;
  return bars ? *bars : kDefaultHealthBars;
}

}  // namespace vorda::Zion
