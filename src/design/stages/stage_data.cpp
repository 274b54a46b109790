#include "design/stages/stage_data.h"

#include <algorithm>
#include <stdexcept>

#include "design/game_design.h"

namespace vorda::StageData {
namespace {

/// The numbers in the stage's cell; empty when there is no such stage or the column holds no list of numbers.
std::vector<int> IntList(const CSVInfoIndexer_String& table, const std::string& id, std::string_view column) {
  const std::span<const int> list = table.GetIntArrayData(id, column).value_or(std::span<const int>());
  return {list.begin(), list.end()};
}

/// Fills the waves of `cd` from the row `id` of `table`. False when the row lists none.
bool ReadWaves(const CSVInfoIndexer_String& table, const std::string& id, CombatData& cd) {
  const std::vector<int> waveIds = IntList(table, id, "waves");
  if (waveIds.empty()) return false;
  cd.id = id;
  cd.map = table.GetStringData(id, "map").value_or("");
  for (const int waveId : waveIds) {
    std::optional<std::vector<WaveData>> wave = LoadStageWave(waveId);
    // The waves that did load stay consecutive, so the last one is still the one that ends the stage.
    if (!wave) continue;
    ++cd.realWaves;
    cd.waves.insert_or_assign(cd.realWaves, std::move(*wave));
  }
  return true;
}

}  // namespace

std::shared_ptr<CombatData> LoadStage(const std::string& id) {
  const auto table = GameDesign::Combat();
  if (!table) return nullptr;
  auto cd = std::make_shared<CombatData>();
  if (!ReadWaves(*table, id, *cd)) return nullptr;
  return cd;
}

std::shared_ptr<SpecialCombatData> LoadSpecialStage(const std::string& id) {
  const auto table = GameDesign::SpecialCombat();
  if (!table) return nullptr;
  auto cd = std::make_shared<SpecialCombatData>();
  if (!ReadWaves(*table, id, *cd)) return nullptr;
  cd->heros = IntList(*table, id, "heros");
  cd->levels = IntList(*table, id, "lvls");
  cd->ranks = IntList(*table, id, "ranks");
  cd->sps = IntList(*table, id, "sps");
  cd->captain = table->GetIntData(id, "captain");
  return cd;
}

std::optional<std::vector<WaveData>> LoadStageWave(int waveId) {
  const auto table = GameDesign::WaveData();
  if (!table) return std::nullopt;
  std::vector<WaveData> wave;
  try {
    for (int row = 0; row < table->RowCount; ++row) {
      if (table->GetIntData(row, "wave") != waveId) continue;
      wave.push_back({.id = table->GetIntData(row, "id"),
                      .mon = table->GetIntData(row, "mon"),
                      .num = table->GetIntData(row, "num"),
                      .delay = table->GetFloatData(row, "delay"),
                      .interval = table->GetFloatData(row, "interval"),
                      .dis = table->GetFloatData(row, "dis_factor"),
                      .level = table->GetIntData(row, "level"),
                      .waveTime = table->GetIntData(row, "WaveTime")});
    }
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return wave;
}

int GetWaveEnemyCount(const CombatData& cd, int waveIndex, std::vector<int>* preSpawnEnemies) {
  if (preSpawnEnemies) preSpawnEnemies->clear();
  const auto wave = cd.waves.find(waveIndex);
  if (wave == cd.waves.end()) return 0;
  int count = 0;
  for (const WaveData& entry : wave->second) {
    count += entry.num;
    if (preSpawnEnemies) preSpawnEnemies->insert(preSpawnEnemies->end(), std::max(entry.num, 0), entry.mon);
  }
  return count;
}

}  // namespace vorda::StageData
