// What a stage fights: its waves and their monsters, as the design tables give them.
#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorda {

/// One spawn entry of a wave.
struct WaveData {
  /// The spawned enemies carry it as their index in the wave.
  int id = 0;
  int mon = 0;
  int num = 0;
  /// Seconds before the first spawn, and between two.
  float delay = 0;
  float interval = 0;
  /// How many screen widths to the right of the wave's origin the entry spawns.
  float dis = 0;
  int level = 0;
  /// The entry's share of a per-wave time limit, in seconds.
  int waveTime = 0;
};

/// The combat content of a stage.
class CombatData {
 public:
  virtual ~CombatData() = default;

  std::string id;
  /// The battle map scene.
  std::string map;
  int realWaves = 0;
  /// By 1-based position; iteration follows the order in which the waves were added.
  tsl::ordered_map<int, std::vector<WaveData>> waves;
};

/// A stage fought with a fixed team in place of the player's lineup.
class SpecialCombatData : public CombatData {
 public:
  std::vector<int> heros;
  std::vector<int> levels;
  std::vector<int> ranks;
  std::vector<int> sps;
  /// An index into `heros`.
  int captain = 0;
};

namespace StageData {

/// None when the row has no waves.
std::shared_ptr<CombatData> LoadStage(const std::string& id);
std::shared_ptr<SpecialCombatData> LoadSpecialStage(const std::string& id);
/// The rows of that wave, in table order; none when the table cannot be read.
std::optional<std::vector<WaveData>> LoadStageWave(int waveId);
/// The wave's enemy count; `preSpawnEnemies`, when given, receives each monster id once per enemy.
int GetWaveEnemyCount(const CombatData& cd, int waveIndex, std::vector<int>* preSpawnEnemies);

}  // namespace StageData
}  // namespace vorda
