// Cards, their skills, training and comment boards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/enums.h"
#include "net/records/item_records.h"
#include "net/records/wire_record.h"

namespace Game {

/// The cards chosen for decomposition.
struct CarduidList {
  std::vector<int32_t> CardUID;

  WIRE_RECORD;
};

/// One skill of a card.
struct SkillData {
  int32_t SkillID = 0;
  int32_t SkillLevel = 0;
  int32_t SkillExp = 0;
  int32_t SkillAdvanceLevel = 0;
  int16_t SkillInvalid = 0;  // not 0 while the skill is not in effect

  WIRE_RECORD;
};

/// The full record of one owned card.
struct CardData {
  int32_t CardID = 0;
  int32_t CardUID = 0;
  int32_t CardLevel = 0;
  int64_t CardExp = 0;
  int32_t CardStar = 0;
  int32_t CardSkillID = 0;  // id of the card's chosen special (SP) skill
  std::vector<SkillData> CardSkill;
  std::vector<int32_t> CardEquip;  // instance ids of worn weapons; only the first counts
  int32_t CardState = 0;           // bit 0: locked
  bool SkillAdvancePainting = false;

  WIRE_RECORD;
};

/// Experience a battle gave one card.
struct CardAddExp {
  int32_t CardUID = 0;
  int32_t AddExp = 0;
  int32_t OverExp = 0;  // experience beyond what the card could take
  int32_t OldLevel = 0;
  int32_t NewLevel = 0;

  WIRE_RECORD;
};

/// Lock or unlock a card.
struct CardLockData {
  int32_t CardUID = 0;
  bool LockState = false;

  WIRE_RECORD;
};

/// Put a weapon on a card or take it off.
struct CardEquipOpReq {
  int32_t Carduid = 0;
  int32_t Equipuid = 0;  // instance id of the weapon put on, or of the weapon taken off
  CardEquipOp OperateType{};

  WIRE_RECORD;
};

/// Inherit one card into another.
struct CardInheritReq {
  int32_t CardUID = 0;
  int32_t ConsumeUID = 0;

  WIRE_RECORD;
};

/// Change a card's special skill.
struct CardSPChangeReq {
  int32_t CardUID = 0;
  int32_t SPSkillID = 0;

  WIRE_RECORD;
};

/// Change the skin shown for a heroine.
struct ShowCardChangeReq {
  int32_t HeroID = 0;
  int32_t ShowCardID = 0;

  WIRE_RECORD;
};

/// What decomposing the chosen cards would give.
struct DecomposePreviewData {
  std::vector<ItemData> ItemDatas;
  std::vector<ItemData> ExItemDatas;

  WIRE_RECORD;
};

/// One comment on a card series.
struct CardCommentEntry {
  int64_t CommentID = 0;
  int64_t UID = 0;  // player id of the author
  std::string UserName;
  std::string Comment;
  int32_t LikeCount = 0;
  int64_t PostTime = 0;

  WIRE_RECORD;
};

/// The comments of one card series.
struct CardCommentList {
  int32_t CardID = 0;     // card series id
  int32_t LikeCount = 0;  // likes of the card series itself
  bool SelfLike = false;  // the player has liked the card series
  std::vector<CardCommentEntry> TopComment;
  std::vector<CardCommentEntry> RecentComment;
  std::vector<int64_t> SelfLikeComment;  // ids of the comments the player has liked
  int32_t TodayCount = 0;                // comments the player may still post today

  WIRE_RECORD;
};

/// Like or unlike one comment.
struct CardCommentReq {
  int32_t CardID = 0;  // card series id
  int64_t CommentID = 0;

  WIRE_RECORD;
};

/// Post a comment.
struct PostCardCommentReq {
  int32_t CardID = 0;  // card series id
  std::string Comment;

  WIRE_RECORD;
};

/// One of the player's own skills.
struct PlayerSkillInfo {
  int32_t SkillID = 0;
  SkillState State{};
  int32_t Process = 0;

  WIRE_RECORD;
};

struct SkillDataList {
  std::vector<PlayerSkillInfo> SkillDatas;

  WIRE_RECORD;
};

/// Break through a card's skill.
struct SkillAdvance {
  int32_t CardUID = 0;
  int32_t ConsumeUID = 0;  // instance id of what is consumed
  int32_t ConsumeType = 0;

  WIRE_RECORD;
};

/// The level of one skill as reported by a breakthrough.
struct SkillAdvanceResult {
  int32_t SkillID = 0;
  int32_t SkillAdvanceLevel = 0;

  WIRE_RECORD;
};

struct SkillAdvanceResultList {
  std::vector<SkillAdvanceResult> Data;

  WIRE_RECORD;
};

/// Upgrade a card's skill with cards and items.
struct SkillUpgrade {
  int32_t CardUID = 0;
  int32_t SkillID = 0;
  std::vector<int32_t> ConsumeUID;
  std::vector<ItemData> ItemDatas;

  WIRE_RECORD;
};

/// One skill's state after an upgrade.
struct SkillUpgradeData {
  int32_t SkillID = 0;
  int32_t SkillLevel = 0;
  int32_t SkillExp = 0;
  int32_t AddExp = 0;

  WIRE_RECORD;
};

/// Result or preview of a skill upgrade.
struct SkillUpgradeResult {
  int32_t NeedMoney = 0;
  std::vector<SkillUpgradeData> Skill;
  int32_t OverflowExp = 0;  // experience beyond the maximum

  WIRE_RECORD;
};

/// Train a card from the experience pool.
struct TrainReq {
  int16_t TrainType = 0;  // a TrainType value
  int32_t CardUID = 0;
  int32_t ItemID = 0;  // id of the training item chosen, 0 for none

  WIRE_RECORD;
};

/// The result of experience-pool training.
struct TrainCardResult {
  bool Result = false;
  int32_t CardUID = 0;
  int32_t OldLevel = 0;
  int32_t OldExp = 0;
  int32_t AddExp = 0;
  int32_t NowLevel = 0;
  int32_t NowExp = 0;

  WIRE_RECORD;
};

/// Train a heroine with books.
struct TrainData {
  int32_t HeroID = 0;
  std::vector<int32_t> BookUID;  // instance ids of the books used

  WIRE_RECORD;
};

/// What one book gave.
struct TrainBookResult {
  int32_t BookUID = 0;
  int32_t EventID = 0;
  bool Combo = false;

  WIRE_RECORD;
};

struct TrainDataResult {
  std::vector<TrainBookResult> Data;

  WIRE_RECORD;
};

/// Study one node of a growth road.
struct GetWarriorRoadReq {
  int32_t HeroID = 0;
  int32_t GridID = 0;

  WIRE_RECORD;
};

}  // namespace Game
