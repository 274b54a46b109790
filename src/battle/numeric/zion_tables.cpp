// Loading the numeric tables, and the plain questions that they answer.
#include <stdexcept>

#include "battle/numeric/detail/zion_data.h"
#include "design/framework/table/csv_mgr.h"
#include "design/game_design.h"

namespace vorda::Zion {
namespace {

using detail::Data;

constexpr int kDefaultHealthBars = 5;

/// Every series has a row with this second key, which names its character.
constexpr int kBaseOfSeries = 1;

const auto& Loaded(const auto& table) {
  if (!table) throw std::logic_error("the numeric tables are not loaded");
  return *table;
}

Fix64 ValueOrZero(const NameMap<Fix64>* values, std::string_view key) {
  const Fix64* value = values ? values->Find(key) : nullptr;
  return value ? *value : Fix64::Zero;
}

void LoadVocabularyDisplay() {
  const auto table = CSVMgr::Require("VocabularyDisplay");
  for (int row = 0; row < table->RowCount; ++row) {
    const std::string& key = table->Get<std::string>(row, "key");
    if (!Data().vocabularyDisplay.Add(key, table->Get<std::string>(row, "display")))
      detail::FailOnDuplicate(*table, key);
  }
}

void LoadIndexedTables() {
  Data().units.emplace(CSVMgr::Require("Unit"));
  Data().rankings.emplace(CSVMgr::Require("Ranking"));
  Data().moves.emplace(CSVMgr::Require("MoveZion"));
  Data().hits.emplace(CSVMgr::Require("HitDamage"));
  Data().unitsDesc.emplace(CSVMgr::Require("UnitsDesc"));
}

void LoadHitTags() {
  const auto table = CSVMgr::Require("HitTags");
  const auto* tags = table->Column("tags").As<std::string>();
  if (!tags) throw TableError("the column tags of HitTags must hold texts");
  Data().hitTagSystem = std::make_unique<TagSystem>(*tags);
}

void MapToCharacter(const CSVInfo& table, int id, const std::string& uuid) {
  if (!Data().cardOrMonsterIdMapping.try_emplace(id, uuid).second) detail::FailOnDuplicate(table, id);
}

void LoadCardCharacters() {
  const auto cards = CSVMgr::Require("CardDesign");
  const CSVInfoIndexer_Int_Int series(CSVMgr::Require("CardSeriesDesign"));
  for (int row = 0; row < cards->RowCount; ++row) {
    const int seriesID = cards->GetIntData(row, "SeriesID");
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
  const auto table = CSVMgr::Require("UnitExt");
  for (int row = 0; row < table->RowCount; ++row) {
    NameMap<Fix64>& values = Data().unitExts[table->GetIntData(row, "cmid")];
    values.Add(table->Get<std::string>(row, "key"), Fix64(table->GetUnsafeFix64Data(row, "value")));
  }
}

}  // namespace

void InitMoveExt(const CSVInfo* moves) {
  Data().moveExts = {};
  for (int row = 0; moves && row < moves->RowCount; ++row) {
    NameMap<Fix64>& values = Data().moveExts.GetOrCreate(moves->Get<std::string>(row, "uuid"));
    values.Add(moves->Get<std::string>(row, "key"), Fix64(moves->GetUnsafeFix64Data(row, "value")));
  }
}

void InitHealthBar() {
  Data().dictMonsterHealthBar.clear();
  const auto table = CSVMgr::GetCSVData(CSVMgr::PathOf("HealthBarNum"));
  for (int row = 0; table && row < table->RowCount; ++row) {
    const std::pair key(table->GetIntData(row, "cmid"), table->GetIntData(row, "lv"));
    Data().dictMonsterHealthBar.try_emplace(key, table->GetIntData(row, "health_bar_num"));
  }
}

void Init() {
  if (IsLoaded()) return;
  GameDesign::Init();
  LoadTables();
}

void Reinit() {
  Data().loaded = false;
  Init();
}

void LoadTables() {
  Data() = {};
  detail::LoadVocabulary();
  LoadVocabularyDisplay();
  LoadIndexedTables();
  LoadHitTags();
  LoadCardCharacters();
  LoadMonsterCharacters();
  LoadUnitExts();
  InitMoveExt(CSVMgr::GetCSVData(CSVMgr::PathOf("MoveExt")).get());
  InitHealthBar();
  InitExpressionEnv();
  Data().loaded = true;
}

bool IsLoaded() { return Data().loaded; }

const CSVInfoIndexer_String& Vocabulary() { return Loaded(Data().vocabulary); }

const CSVInfoIndexer_Int_UnsafeFix64& units() { return Loaded(Data().units); }

const CSVInfoIndexer_Int_UnsafeFix64& rankings() { return Loaded(Data().rankings); }

const CSVInfoIndexer_String& moves() { return Loaded(Data().moves); }

const CSVInfoIndexer_String& hits() { return Loaded(Data().hits); }

const CSVInfoIndexer_String& unitsDesc() { return Loaded(Data().unitsDesc); }

const TagSystem& HitTagSystem() { return Loaded(Data().hitTagSystem); }

bool HasHitTagSystem() { return Data().hitTagSystem != nullptr; }

const CSVInfo* GetTable(std::string_view name) {
  if (name == "Unit") return units().content.get();
  if (name == "MoveZion") return moves().content.get();
  if (name == "HitDamage") return hits().content.get();
  return nullptr;
}

const std::string& VocabularyDisplay(std::string_view attr) {
  const std::string* display = Data().vocabularyDisplay.Find(attr);
  if (!display) throw std::out_of_range(fmt::format("the attribute {} has no display text", attr));
  return *display;
}

const std::string& CardOrMonsterIdMapping(int id) {
  const auto found = Data().cardOrMonsterIdMapping.find(id);
  if (found == Data().cardOrMonsterIdMapping.end()) throw std::out_of_range(fmt::format("no card or monster {}", id));
  return found->second;
}

Fix64 UnitExt(int cmid, std::string_view key) {
  const auto found = Data().unitExts.find(cmid);
  return ValueOrZero(found == Data().unitExts.end() ? nullptr : &found->second, key);
}

Fix64 MoveExt(std::string_view uuid, std::string_view key) { return ValueOrZero(Data().moveExts.Find(uuid), key); }

int GetMonsterHealthBar(int monsterID, int lv) {
  const auto found = Data().dictMonsterHealthBar.find({monsterID, lv});
  return found == Data().dictMonsterHealthBar.end() ? kDefaultHealthBars : found->second;
}

}  // namespace vorda::Zion
