/*
 * Holds the feature function numbers as plain int constants in a class scope, so they compare with
 * and pass as the integers in tables and messages without a cast. Each value is written out, so
 * moving or removing a line leaves the other numbers as they are.
 */
#pragma once

namespace vorda {

/// The feature functions, as the unlock table, the game server and the screens know them. They are wire and data
/// values. 61 and 63 to 69 are unassigned.
class FunctionID {
 public:
  // Equal to a zero-initialized int, so a number left at its default reads as this one.
  static constexpr int FunctionID_None = 0;
  // The values are plain numbers and not bit flags: 1 | 2 gives 3, which is FunctionID_Battle, so
  // a set of functions needs a container.
  static constexpr int FunctionID_Gacha = 1;
  static constexpr int FunctionID_Hero = 2;
  static constexpr int FunctionID_Battle = 3;
  static constexpr int FunctionID_Relation = 4;
  static constexpr int FunctionID_ChangeArea = 5;
  static constexpr int FunctionID_Feed = 6;
  static constexpr int FunctionID_Task = 7;
  static constexpr int FunctionID_Upgrade = 8;
  static constexpr int FunctionID_MainCity = 9;
  static constexpr int FunctionID_Setting = 10;
  static constexpr int FunctionID_Statistics = 11;
  static constexpr int FunctionID_Honjin = 12;
  static constexpr int FunctionID_Shop = 13;
  static constexpr int FunctionID_Story = 14;
  static constexpr int FunctionID_Mail = 15;
  static constexpr int FunctionID_Decompose = 16;
  static constexpr int FunctionID_ChipCompose = 17;
  static constexpr int FunctionID_Stage = 18;
  static constexpr int FunctionID_StageHard = 19;
  static constexpr int FunctionID_StageFood = 20;
  static constexpr int FunctionID_StageEquip = 21;
  static constexpr int FunctionID_StagePVP = 22;
  static constexpr int FunctionID_StageTrigger = 23;
  // A separate number from FunctionID_Honjin: a test for 12 matches neither this one nor any of
  // those up to 31.
  static constexpr int FunctionID_Honjin1 = 24;
  static constexpr int FunctionID_Honjin2 = 25;
  static constexpr int FunctionID_Honjin3 = 26;
  static constexpr int FunctionID_HonjinYard = 27;
  static constexpr int FunctionID_HonjinBlacksmith = 28;
  static constexpr int FunctionID_HonjinSpa = 29;
  static constexpr int FunctionID_HonjinKitchen = 30;
  static constexpr int FunctionID_HonjinDojo = 31;
  static constexpr int FunctionID_DailyTask = 32;
  static constexpr int FunctionID_SkillAdvance = 33;
  static constexpr int FunctionID_QiRi = 34;
  static constexpr int FunctionID_Achievement = 35;
  static constexpr int FunctionID_Assist = 36;
  static constexpr int FunctionID_SiHunAssist = 37;
  static constexpr int FunctionID_Tokoyo = 38;
  static constexpr int FunctionID_ExpPool = 39;
  static constexpr int FunctionID_Handbook = 40;
  static constexpr int FunctionID_BattleExit = 41;
  static constexpr int FunctionID_LineupExit = 42;
  static constexpr int FunctionID_NewbieTask = 43;
  static constexpr int FunctionID_Share = 44;
  static constexpr int FunctionID_Tryst = 45;
  static constexpr int FunctionID_Gaiden = 46;
  static constexpr int FunctionID_Activity = 47;
  static constexpr int FunctionID_Friend = 48;
  static constexpr int FunctionID_BackPack = 49;
  static constexpr int FunctionID_Weapon = 50;
  static constexpr int FunctionID_PlatformFriend = 51;
  static constexpr int FunctionID_Gift = 52;
  static constexpr int FunctionID_AutoFight = 53;
  static constexpr int FunctionID_LongSignin = 54;
  static constexpr int FunctionID_DailyRecord = 55;
  static constexpr int FunctionID_CardComment = 56;
  static constexpr int FunctionID_Train = 57;
  static constexpr int FunctionID_Travel = 58;
  // Likewise apart from FunctionID_Tokoyo, 38; each has to be asked for by its own number.
  static constexpr int FunctionID_TokoyoTower = 59;
  static constexpr int FunctionID_GiftBox = 60;
  // The one name without the FunctionID_ prefix, so a search for the prefix misses it.
  static constexpr int FetterHeroHuima = 62;
  // The highest value. An array indexed by these numbers needs 71 slots for the 63 names, and a
  // loop from 0 to 70 also passes over the unassigned ones.
  static constexpr int FunctionID_HeroTask = 70;
};

}  // namespace vorda
