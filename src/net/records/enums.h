// Enumerations shared with the server. A record field of one of these types is two bytes on the wire.
#pragma once

#include <cstdint>

namespace Game {

/// The operation of the card equipment request.
enum class CardEquipOp : uint16_t {
  CardEquipOp_Wear = 0,
  CardEquipOp_Takeoff = 1,
};

/// The operation on a home-base task.
enum class HonjinTaskOp : uint16_t {
  HonjinTask_None = 0,
  HonjinTask_Take = 1,
  HonjinTask_Giveup = 2,
  HonjinTask_Delivery = 3,
};

/// The state of a home-base task.
enum class HonjinTaskState : uint16_t {
  HonjinTaskState_None = 0,
  HonjinTaskState_Received = 1,
  HonjinTaskState_Finish = 2,
  HonjinTaskState_Giveup = 3,
};

/// What completes a home-base task.
enum class HonjinTaskFinishEvent : uint16_t {
  HonjinTaskFinishEvent_None = 0,
  HonjinTaskFinishEvent_Story = 1,
  HonjinTaskFinishEvent_Item = 2,
  HonjinTaskFinishEvent_Monster = 3,
  HonjinTaskFinishEvent_Stage = 4,
  HonjinTaskFinishEvent_MonsterTag = 5,
};

/// What unlocks a home-base task.
enum class HonjinTaskUnlockEvent : uint16_t {
  HonjinTaskUnlockEvent_None = 0,
  HonjinTaskUnlockEvent_Task = 1,
  HonjinTaskUnlockEvent_TaskGroup = 2,
};

/// The kind of a home-base event (tasks, events, moves, delegations, side stories, daily events).
enum class HonjinEventType : uint16_t {
  HonjinEventType_None = 0,
  HonjinEventType_Task = 1,
  HonjinEventType_Event = 2,
  HonjinEventType_Move = 3,
  HonjinEventType_ChipTask = 4,
  HonjinEventType_InitTask = 5,
  HonjinEventType_SingleTask = 6,
  HonjinEventType_Delegation = 7,
  HonjinEventType_DelegationGoods = 8,
  HonjinEventType_DelegationMove = 9,
  HonjinEventType_Gaiden = 10,
  HonjinEventType_GaidenEvent = 11,
  HonjinEventType_DelegationEvent = 12,
  HonjinEventType_RunMap = 13,
  HonjinEventType_DailyEvent = 14,
  HonjinEventType_DailyMove = 15,
  HonjinEventType_DailyRelateGoods = 16,
  HonjinEventType_DailyRelateMove = 17,
};

/// The follow operation of the follower request.
enum class HeroFollowOp : uint16_t {
  HeroFollowOp_Follow = 0,
  HeroFollowOp_UnFollow = 1,
};

/// A heroine's care event.
enum class HeroEventType : uint16_t {
  HeroEventType_None = 0,
  HeroEventType_CleanMouth = 1,
  HeroEventType_CleanHair = 2,
};

/// The kind of a weapon slot.
enum class WeaponSlotType : uint16_t {
  WeaponSlotType_None = 0,
  WeaponSlotType_A = 1,
  WeaponSlotType_D = 2,
  WeaponSlotType_F = 3,
};

/// Bit numbers within CardData::CardState.
enum class CardState : uint16_t {
  CardState_Lock = 0,
};

/// A step of a spa stay.
enum class CardHangOP : uint16_t {
  HangOP_None = 0,
  HangOP_Ready = 1,
  HangOP_Start = 2,
  HangOP_Finish = 3,
};

/// The event of a statistics log entry.
enum class StatLogEvent : uint16_t {
  StatLogEvent_Honjin = 0,
  StatLogEvent_HeroInteract = 1,
  StatLogEvent_HeroClick = 2,
  StatLogEvent_Story = 3,
  StatLogEvent_Tutorial = 4,
  StatLogEvent_OpenFunction = 5,
  StatLogEvent_Crash = 6,
};

/// The kind of a home-base task award.
enum class TaskAwardType : uint16_t {
  TaskAwardType_None = 0,
  TaskAwardType_Sakura = 1,
  TaskAwardType_Chip = 2,
};

/// The read state of a heroine's information, voice, CG or story entry.
enum class HeroInfoState : uint16_t {
  HeroInfoState_Lock = 0,
  HeroInfoState_Unread = 1,
  HeroInfoState_Read = 2,
};

/// The kind of a heroine information entry.
enum class HeroInfoType : uint16_t {
  HeroInfoType_None = 0,
  HeroInfoType_Info = 1,
  HeroInfoType_Voices = 2,
};

/// What unlocks a heroine information entry.
enum class HeroInfoUnlockType : uint16_t {
  HeroInfoUnlockType_None = 0,
  HeroInfoUnlockType_WarriorLoad = 1,
  HeroInfoUnlockType_FavorLevel = 2,
  HeroInfoUnlockType_Task = 3,
  HeroInfoUnlockType_HeroStory = 4,
  HeroInfoUnlockType_HeroVoice = 5,
  HeroInfoUnlockType_MainStory = 6,
  HeroInfoUnlockType_Unable = 7,
  HeroInfoUnlockType_AddCard = 8,
  HeroInfoUnlockType_Bathrobe = 9,
};

/// The class of a story.
enum class StoryClass : uint16_t {
  StoryClass_None = 0,
  StoryClass_Main = 1,
  StoryClass_Gaiden = 2,
  StoryClass_CG = 3,
  StoryClass_Hero = 4,
  StoryClass_Tale = 5,
  StoryClass_Activity = 6,
  StoryClass_Honjin = 7,
  StoryClass_Olla = 8,
};

/// The kind of shop.
enum class ShopType : uint16_t {
  ShopType_None = 0,
  ShopType_Normal = 1,
  ShopType_PVP = 2,
};

/// The refresh period of a limit.
enum class TimeRefresh : uint16_t {
  TimeRefresh_None = 0,
  TimeRefresh_Day = 1,
  TimeRefresh_Week = 2,
  TimeRefresh_Month = 3,
  TimeRefresh_Gift = 4,
  TimeRefresh_SpecialWeekDay = 5,
};

/// The kind of a mail attachment.
enum class MailAttachType : uint16_t {
  MailAttachType_Normal = 0,
  MailAttachType_Gem = 1,
  MailAttachType_Equip = 2,
  MailAttachType_Gift = 3,
};

/// The state of a newbie task.
enum class NewbieTaskState : uint16_t {
  NewbieTaskState_None = 0,
  NewbieTaskState_CanAccept = 1,
  NewbieTaskState_Accepted = 2,
  NewbieTaskState_CanFinish = 3,
  NewbieTaskState_Finish = 4,
};

/// The state of an achievement.
enum class AchievementState : uint16_t {
  AchievementState_None = 0,
  AchievementState_CanFinish = 1,
  AchievementState_Finish = 2,
};

/// The state of a daily task.
enum class DailyTaskState : uint16_t {
  DailyTaskState_None = 0,
  DailyTaskState_Active = 1,
  DailyTaskState_CanFinish = 2,
  DailyTaskState_Finish = 3,
  DailyTaskState_Closed = 4,
};

/// The kind of award of a heroine's growth-road node.
enum class WarriorRoadAwardType : uint16_t {
  WarriorRoadAwardType_None = 0,
  WarriorRoadAwardType_Prop = 1,
  WarriorRoadAwardType_Story = 2,
  WarriorRoadAwardType_CG = 3,
  WarriorRoadAwardType_Voice = 4,
  WarriorRoadAwardType_Info = 5,
  WarriorRoadAwardType_TaskSingle = 6,
  WarriorRoadAwardType_TaskInvite = 7,
  WarriorRoadAwardType_LifeSkill = 8,
  WarriorRoadAwardType_Follow = 9,
  WarriorRoadAwardType_Guard = 10,
  WarriorRoadAwardType_Relation = 11,
  WarriorRoadAwardType_UnlockInvite = 12,
  WarriorRoadAwardType_EventRate = 13,
  WarriorRoadAwardType_UnlockBathrobe = 14,
  WarriorRoadAwardType_UnlockFollowEx = 15,
  WarriorRoadAwardType_UnlockInviteEx = 16,
  WarriorRoadAwardType_FatigueMax = 17,
  WarriorRoadAwardType_FullPointMax = 18,
  WarriorRoadAwardType_TrystMax = 19,
  WarriorRoadAwardType_StoryRiChang = 20,
  WarriorRoadAwardType_StoryHuDong = 21,
};

/// The kind of award of a node of the player's own growth road.
enum class PlayerRoadAwardType : uint16_t {
  PlayerRoadAwardType_None = 0,
  PlayerRoadAwardType_FollowPos = 1,
  PlayerRoadAwardType_SpaPos = 2,
  PlayerRoadAwardType_AssistPos = 3,
  PlayerRoadAwardType_ConsecrateCat = 4,
  PlayerRoadAwardType_FetterHuman = 5,
  PlayerRoadAwardType_FetterDemon = 6,
  PlayerRoadAwardType_FetterGhost = 7,
  PlayerRoadAwardType_FetterRareHuman = 8,
  PlayerRoadAwardType_ExpContain = 9,
  PlayerRoadAwardType_SpanTime = 10,
  PlayerRoadAwardType_ServantNum = 11,
  PlayerRoadAwardType_Gaiden = 12,
  PlayerRoadAwardType_TrystMax = 13,
  PlayerRoadAwardType_HonjinArea = 14,
};

/// The state of a player skill.
enum class SkillState : uint16_t {
  SkillState_None = 0,
  SkillState_Active = 1,
};

/// What a heroine is busy with (dispatch slot, side story, outing, travel).
enum class HeroState : uint16_t {
  HeroState_None = 0,
  HeroState_Hang = 1,
  HeroState_Gaiden = 2,
  HeroState_Olla = 3,
  HeroState_Travel = 4,
};

/// The amount of an experience-pool training (once or as much as possible).
enum class TrainType : uint16_t {
  TrainType_Once = 0,
  TrainType_Max = 1,
};

/// The operation of the home-base delegation request.
enum class HonjinOp : uint16_t {
  Honjin_None = 0,
  Honjin_Take = 1,
  Honjin_Award = 2,
};

/// The kind of an activity award.
enum class ActivityAwardType : uint16_t {
  ActivityAwardType_None = 0,
  ActivityAwardType_Tale = 1,
  ActivityAwardType_Prize = 2,
};

/// The kind of a finished home-base appointment.
enum class HonjinFinishedType : uint16_t {
  HonjinFinishedType_None = 0,
  HonjinFinishedType_Honjin = 1,
  HonjinFinishedType_Tale = 2,
  HonjinFinishedType_Prize = 3,
  HonjinFinishedType_Faker = 4,
  HonjinFinishedType_Tryst = 5,
};

/// The state of an exploration event.
enum class TokoyoEventState : uint16_t {
  TokoyoEventState_Normal = 0,
  TokoyoEventState_Doing = 1,
};

/// The kind of a card star-up award.
enum class CardStarAwardType : uint16_t {
  CardStarAwardType_Normal = 0,
  CardStarAwardType_Icon = 1,
  CardStarAwardType_Bathrobe = 2,
  CardStarAwardType_ShowCard = 3,
};

/// The state of a side story in a home-base slot.
enum class HonjinGaidenState : uint16_t {
  HonjinGaidenState_Normal = 0,
  HonjinGaidenState_Doing = 1,
  HonjinGaidenState_Finished = 2,
  HonjinGaidenState_Locked = 3,
};

/// The state of a heroine's task.
enum class HeroTaskState : uint16_t {
  HeroTaskState_None = 0,
  HeroTaskState_CanFinish = 1,
  HeroTaskState_Finish = 2,
};

}  // namespace Game
