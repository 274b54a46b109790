// A battle's start data, end report and result; stage progress and saved lineups.
#pragma once

#include <cstdint>
#include <vector>

#include "net/records/card_records.h"
#include "net/records/hero_records.h"
#include "net/records/item_records.h"
#include "net/records/wire_record.h"

namespace Game {

/// What one wave drops.
struct StageWaveDrop {
  int32_t WaveID = 0;
  int32_t PlayerExp = 0;
  int32_t CardExp = 0;
  int32_t AddFavor = 0;
  std::vector<int32_t> ItemIDs;
  std::vector<int32_t> ItemCnts;

  WIRE_RECORD;
};

/// The start of a story-stage battle.
struct StageStartData {
  int32_t StageID = 0;
  std::vector<StageWaveDrop> WaveDrops;  // the drop of each normal wave, in wave order
  int32_t TriggerWave = 0;               // the wave group of a hidden extra wave; 0 or less for none
  StageWaveDrop TriggerDrop;             // the drop shown when the trigger wave is cleared with its condition met
  int32_t BattleSeed = 0;

  WIRE_RECORD;
};

/// One hero at the end of a battle.
struct StageCardData {
  int32_t CardUID = 0;
  int32_t MaxHp = 0;
  int32_t CurHp = 0;
  std::vector<int32_t> Combos;  // uses of single blocks, runs of two, runs of three and special skills

  WIRE_RECORD;
};

/// One hero as it entered the battle.
struct BattleCardInit {
  int32_t CardUID = 0;
  int32_t Level = 0;
  int32_t Star = 0;
  int32_t EquipID = 0;  // instance id of the weapon; -1 for none
  int32_t EquipLevel = 0;
  int32_t EquipSkillLevel = 0;

  WIRE_RECORD;
};

/// The player's lineup and the battle record of one battle.
struct BattleData {
  std::vector<BattleCardInit> Cards;
  std::vector<uint8_t> Data;  // the compressed battle record

  WIRE_RECORD;
};

/// The unfinished state of a stage.
struct StageProgress {
  float StageHP = 0;          // the share of enemy hit points left, from 0 to 1
  std::vector<uint8_t> Data;  // the wave-monster record of the current wave

  WIRE_RECORD;
};

/// The end report of a story stage, a tower stage or a wanted task.
struct StageEndData {
  int32_t StageID = 0;
  int16_t CompleteWave = 0;  // waves cleared, not counting the trigger wave
  std::vector<StageCardData> CardData;
  bool TriggerWaveComplete = false;  // the trigger wave's condition was met
  BattleData Data;
  int32_t BattleTime = 0;      // the battle's elapsed time in seconds, the fraction dropped
  StageProgress ProgressData;  // the enemies left when a tower battle is lost

  WIRE_RECORD;
};

/// One star condition of a stage in a result.
struct StageStarWrap {
  bool OK = false;  // the condition is fulfilled
  bool IsNew = false;

  WIRE_RECORD;
};

/// The result of a story-stage battle.
struct PvEBattleResult {
  bool Result = false;  // the battle was won
  int32_t StageID = 0;
  std::vector<CardAddExp> CardExps;
  std::vector<ItemData> WaveDrops;
  std::vector<ItemData> FPassDrops;
  int32_t PlayerExp = 0;
  int32_t FirstPlayerExp = 0;            // extra player experience of the first clear
  std::vector<StageStarWrap> StarAward;  // one entry per star condition of the stage, in the stage's order
  std::vector<HeroAddFavor> Favors;

  WIRE_RECORD;
};

/// A stage the player has cleared, with its star conditions.
struct StageData {
  int32_t StageID = 0;
  std::vector<bool> StarAward;  // per star condition; missing entries are unfulfilled

  WIRE_RECORD;
};

/// A stage that the server opens for a limited time.
struct TriggerStageData {
  int32_t StageID = 0;
  int64_t StartTime = 0;
  bool Real = false;  // false when the stage only announces itself at the end of a battle

  WIRE_RECORD;
};

/// The star-chest state of one chapter.
struct ChapterWrap {
  int32_t ChapID = 0;
  int32_t Star = 0;         // stars the player owns in the chapter
  std::vector<bool> Award;  // per star chest: claimed; missing entries are unclaimed

  WIRE_RECORD;
};

/// Claim one star chest of a chapter.
struct ChapStarAwardReq {
  int32_t ChapID = 0;
  int32_t Pos = 0;

  WIRE_RECORD;
};

/// One saved lineup (team).
struct LineupData {
  std::vector<int32_t> CardUID;        // owned card ids of the lineup's heroes, in lineup order
  int32_t LeadID = 0;                  // the captain; -1 for none
  std::vector<int32_t> AssistCardUID;  // one entry per assist slot; -1 for an empty one
  int32_t LineupID = 0;
  int32_t StageID = 0;

  WIRE_RECORD;
};

struct LineupDataList {
  std::vector<LineupData> Lineups;

  WIRE_RECORD;
};

}  // namespace Game
