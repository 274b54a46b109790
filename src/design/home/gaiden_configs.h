// Side stories ("Gaiden"): the timed jobs that heroines are sent on. Fatigue is in hundredths throughout.
#pragma once

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"

namespace vorda {

/// One series of a side story, by side story and series.
class HonjinGaidenConfig : public SingletonConfig<PairKey<int, int>, HonjinGaidenConfig> {
 public:
  COLUMN int ID = 0;
  COLUMN int SeriesID = 0;

  // Who can go besides the player's heroines, as home locations, and the activity that each way gives.
  COLUMN int ActivityAdd = 0;
  COLUMN std::vector<int> NpcHonjinID;
  COLUMN int NPCActivityAdd = 0;
  COLUMN int AutoActivityAdd = 0;
  COLUMN std::vector<int> FinishHonjinID;

  // On the dispatch screen and in the home base.
  COLUMN int HonjinTabIndex = 0;
  COLUMN int HonjinTabOrder = 0;
  COLUMN int HonjinArea = 0;
  COLUMN int HonjinPost = 0;
  COLUMN std::string Title;
  COLUMN int PickPost = 0;
  COLUMN int offset_x = 0;
  COLUMN int offset_y = 0;

  // What unlocks it. Type 2 is the player level `UnlockParam`.
  COLUMN int NeedPlayerLevel = 0;
  COLUMN int UnlockType = 0;
  COLUMN int UnlockParam = 0;

  COLUMN std::string Icon;
  COLUMN std::string bgpath;

  /// No column fills this; the award rows have the cost.
  int FatigueCost = 0;
  // What finishing at once costs.
  COLUMN int FinishNeedItemID = 0;
  COLUMN int FinishNeedItemCnt = 0;

  // What it gives: rows of `HonjinGaidenAwardConfig`.
  COLUMN std::vector<int> AwardID;
  COLUMN int AwardIDShow = 0;

 private:
  void InitInstance() override;
};

/// What a job takes and gives.
class HonjinGaidenAwardConfig : public SingletonConfig<int, HonjinGaidenAwardConfig> {
 public:
  COLUMN int AwardID = 0;
  COLUMN int Pos = 0;
  COLUMN int FatigueCost = 0;
  COLUMN std::vector<int> ItemID;
  COLUMN std::vector<int> ItemCnt;
  ItemList rewardList;
  /// Seconds.
  COLUMN int NeedTime = 0;
  COLUMN int NeedFavorLevel = 0;
  COLUMN int FavorAdd = 0;

  // The preview.
  COLUMN int ItemIDShow = 0;
  COLUMN int ItemCntShow = 0;

  // The reward of the event at her chibi.
  COLUMN std::vector<int> TriggerItemID;
  COLUMN std::vector<int> TriggerItemCnt;
  ItemList TriggerRewardList;

  COLUMN int AddProficiency = 0;

 private:
  void InitInstance() override;
};

/// What the journal says of a heroine's side story.
class HonjinGaidenDesConfig : public SingletonConfig<PairKey<int, int>, HonjinGaidenDesConfig> {
 public:
  using SingletonConfig::GetData;
  HonjinGaidenDesConfig* GetData(int gid, int hid) const;

  COLUMN int GaidenID = 0;
  COLUMN int HeroID = 0;
  COLUMN std::string TitleEnd;
  /// When it finished by itself.
  COLUMN std::string TitleAtouEnd;

 private:
  void InitInstance() override;
};

/// A dispatch slot. The ids run from 1 without a gap.
class HonjinGaidenSlotConfig : public SingletonConfig<int, HonjinGaidenSlotConfig> {
 public:
  COLUMN int ID = 0;
  COLUMN std::string Des;

 private:
  void InitInstance() override;
};

/// The price of opening a slot.
class HonjinGaidenPosUnlockConfig : public SingletonConfig<int, HonjinGaidenPosUnlockConfig> {
 public:
  COLUMN int Pos = 0;
  COLUMN int NeedItemID = 0;
  COLUMN int NeedItemCnt = 0;

  // In a sale: the former price, and the badge.
  COLUMN int OriginItemCnt = 0;
  COLUMN std::string Onsale;

 private:
  void InitInstance() override;
};

/// A band of fatigue and what it does to rewards. In all four values 10,000 is the whole.
class FatigueModityConfig : public SingletonConfig<int, FatigueModityConfig> {
 public:
  COLUMN int ID = 0;

  // Both included.
  COLUMN int FatigueMinRatio = 0;
  COLUMN int FatigueMaxRatio = 0;

  COLUMN int GaidenModity = 0;
  COLUMN int OllaModity = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
