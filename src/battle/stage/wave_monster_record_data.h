// The server's record of a partly fought wave, with which a tower stage resumes.
#pragma once

#include <tsl/ordered_map.h>

#include <vector>

namespace vorda {

class Packet;

class WaveMonsterRecordData {
 public:
  /// The HP of a monster of the wave that had not appeared yet.
  static constexpr int NOT_SPAWNED = -100;

  struct ServerMonsterData {
    int ID = 0;
    int HP = 0;
    /// What a plain placement passes: no recorded HP.
    static const ServerMonsterData EMPTY;
  };

  /// Reads the record; a record whose counts do not fit its bytes, or that has fewer HPs than ids, is left invalid and
  /// empty.
  void Decode(Packet& packet);
  void Encode(Packet& packet) const;

  /// The recorded monsters; `preSpawnEnemies`, when given, receives their ids, grouped in order of first appearance.
  int GetTotalMonsterCount(std::vector<int>* preSpawnEnemies) const;
  /// Takes the first remaining entry of that monster. False, with (0, 0), when none is left.
  bool GetMonsterData(int monsterID, ServerMonsterData& data);
  bool ContaineMonster(int monsterID) const;

  bool IsValid = true;
  int WaveIndex = 0;
  std::vector<int> MonsterIDs;
  std::vector<int> MonsterHPs;
  /// Grouped by monster id, in record order within each.
  tsl::ordered_map<int, std::vector<ServerMonsterData>> MonsterDatas;
};

}  // namespace vorda
