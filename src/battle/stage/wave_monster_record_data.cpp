/*
 * Turns a packet into two parallel lists, ids and HPs, and groups their pairs by monster id.
 * `GetMonsterData` takes entries out of the groups, while `Encode` writes from the lists, so an
 * encoded record still holds the entries already taken.
 */
#include "battle/stage/wave_monster_record_data.h"

#include "net/transport/packet.h"

namespace vorda {
namespace {

/// A count read from the server, which must fit in what is left of the packet.
bool ReadList(Packet& packet, std::vector<int>& list) {
  const int count = packet.GetInt();
  // Checked before `reserve`, so a huge count allocates nothing. Dividing the remaining bytes
  // avoids the overflow that multiplying the count could cause; 12 bytes left allow at most 3
  // entries.
  if (count < 0 || count > packet.Remaining() / static_cast<int>(sizeof(int32_t))) return false;
  list.reserve(count);
  for (int i = 0; i < count; ++i) list.push_back(packet.GetInt());
  return true;
}

}  // namespace

const WaveMonsterRecordData::ServerMonsterData WaveMonsterRecordData::ServerMonsterData::EMPTY{-1, -1};

void WaveMonsterRecordData::Decode(Packet& packet) {
  MonsterIDs.clear();
  MonsterHPs.clear();
  MonsterDatas.clear();
  bool fits = false;
  try {
    WaveIndex = packet.GetInt();
    // Each id reads the HP at its place; HPs past the last id are read and go unused.
    fits = ReadList(packet, MonsterIDs) && ReadList(packet, MonsterHPs) && MonsterIDs.size() <= MonsterHPs.size();
  } catch (const PacketError&) {
  }
  // A `PacketError` also ends here, since `fits` is then still false. Either list may be partly
  // filled, so both are emptied.
  if (!fits) {
    MonsterIDs.clear();
    MonsterHPs.clear();
    IsValid = false;
    return;
  }
  for (std::size_t i = 0; i < MonsterIDs.size(); ++i) {
    // Ids 7, 9, 7 with HPs 50, -100, 30 give 7 the entries 50 and 30, and 9 the entry -100.
    MonsterDatas[MonsterIDs[i]].push_back({MonsterIDs[i], MonsterHPs[i]});
  }
}

void WaveMonsterRecordData::Encode(Packet& packet) const {
  packet.PutInt(WaveIndex);
  packet.PutInt(static_cast<int32_t>(MonsterIDs.size()));
  for (const int id : MonsterIDs) packet.PutInt(id);
  packet.PutInt(static_cast<int32_t>(MonsterHPs.size()));
  for (const int hp : MonsterHPs) packet.PutInt(hp);
}

int WaveMonsterRecordData::GetTotalMonsterCount(std::vector<int>* preSpawnEnemies) const {
  if (preSpawnEnemies) preSpawnEnemies->clear();
  int count = 0;
  for (const auto& [id, entries] : MonsterDatas) {
    count += static_cast<int>(entries.size());
    if (preSpawnEnemies) preSpawnEnemies->insert(preSpawnEnemies->end(), entries.size(), id);
  }
  return count;
}

bool WaveMonsterRecordData::GetMonsterData(int monsterID, ServerMonsterData& data) {
  auto found = MonsterDatas.find(monsterID);
  if (found == MonsterDatas.end() || found->second.empty()) {
    data = {0, 0};
    return false;
  }
  data = found->second.front();
  found.value().erase(found.value().begin());
  // An emptied group goes too, so `ContaineMonster` is true only while an entry is left.
  if (found->second.empty()) MonsterDatas.erase(found);
  return true;
}

bool WaveMonsterRecordData::ContaineMonster(int monsterID) const { return MonsterDatas.contains(monsterID); }

}  // namespace vorda
