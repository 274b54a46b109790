// Weapons ("equipment" on the wire), gems, forging and potions.
#pragma once

#include <cstdint>
#include <vector>

#include "net/records/common_records.h"
#include "net/records/enums.h"
#include "net/records/item_records.h"
#include "net/records/wire_record.h"

namespace Game {

/// One gem slot of a weapon.
struct SlotData {
  WeaponSlotType SlotType{};
  int32_t GemID = 0;  // gem inlaid in the slot (key of GemConfig)
  std::vector<IntFloatPairWrap> Props;
  float PropExtra = 0;

  WIRE_RECORD;
};

/// One sub-property of a weapon.
struct EquipProperty {
  int32_t SubPID = 0;
  int32_t Level = 0;

  WIRE_RECORD;
};

/// The full record of one owned weapon.
struct EquipData {
  int32_t EquipID = 0;
  int32_t EquipUID = 0;
  int32_t EquipLevel = 0;
  int32_t EquipExp = 0;
  int32_t CardUID = 0;  // instance id of the card wearing it
  std::vector<SlotData> EquipSlot;
  int32_t SkillID = 0;
  int32_t SkillLevel = 0;
  int32_t SoulLevel = 0;
  std::vector<EquipProperty> Property;
  IntFloatPairWrap InitProp;

  WIRE_RECORD;
};

struct EquipDataList {
  std::vector<EquipData> ListData;

  WIRE_RECORD;
};

/// Weapons that no longer exist.
struct EquipDeleteWrap {
  std::vector<int32_t> EquipUID;

  WIRE_RECORD;
};

/// Enhance a weapon by consuming other weapons and materials.
struct EquipEnhanceReq {
  int32_t EquipUID = 0;
  std::vector<int32_t> ConsumeUID;
  std::vector<ItemData> ItemDatas;

  WIRE_RECORD;
};

/// Merge another weapon into a weapon's soul.
struct EquipSoulReq {
  int32_t EquipUID = 0;
  int32_t ConsumeUID = 0;

  WIRE_RECORD;
};

/// Put a gem into a slot of a weapon.
struct EquipEmbedGemReq {
  int32_t EquipUID = 0;
  int16_t Slot = 0;
  int32_t GemUID = 0;

  WIRE_RECORD;
};

/// Pass one weapon's growth to another.
struct EquipInheritReq {
  int32_t EquipUID = 0;
  int32_t InheritUID = 0;  // instance id of the weapon inherited from
  std::vector<ItemData> ItemDatas;

  WIRE_RECORD;
};

/// One owned gem stack.
struct GemData {
  int32_t GemID = 0;
  int32_t GemUID = 0;
  int32_t Count = 0;
  std::vector<IntFloatPairWrap> Props;  // the gem's attributes (attribute id, value)

  WIRE_RECORD;
};

/// Forge weapons.
struct ForgingData {
  int32_t ForgID = 0;
  int32_t Count = 0;

  WIRE_RECORD;
};

/// The weapons a forging produced.
struct ForgingList {
  std::vector<int32_t> EquipUID;

  WIRE_RECORD;
};

/// One running potion.
struct PotionData {
  int32_t SeriesID = 0;
  int64_t PotionEndTime = 0;

  WIRE_RECORD;
};

struct PotionDataList {
  std::vector<PotionData> Potions;

  WIRE_RECORD;
};

}  // namespace Game
