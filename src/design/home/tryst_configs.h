#pragma once

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"

namespace vorda {

/// A tryst: a date to which a heroine can be invited.
class TrystConfig : public SingletonConfig<int, TrystConfig> {
 public:
  COLUMN int HeroID = 0;
  COLUMN int ID = 0;
  // When the server offers it.
  COLUMN int UnlockType = 0;
  COLUMN int UnlockParam = 0;
  /// In hundredths.
  COLUMN int FatigueCost = 0;
  COLUMN int ActivityAdd = 0;
  COLUMN int FavorAdd = 0;
  ItemList rewardList;

  // Read after the rewards, as they follow them in the table.
  int Ratio = 0;
  int FirstRatio = 0;
  /// Its row of `HeroStoryConfig`.
  int StroyID = 0;
  /// Its row of `TrystBackGroundIconConfig`.
  int BackGroundIcon = 0;
  std::string Description;
  /// 0 keeps it off the invitation screen.
  int IsShow = 0;
  /// The key of its line in the journal.
  std::string jouneyDes;

 private:
  void InitInstance() override;
  void ReadAfterRewards(const RowCells& cells);
};

/// A picture that drifts behind the invitation.
class TrystBackGroundIconConfig : public SingletonConfig<int, TrystBackGroundIconConfig> {
 public:
  COLUMN int ID = 0;
  COLUMN std::string BgIcon;
  /// Where it starts.
  COLUMN float BgIconPosX = 0;
  COLUMN float MoveTime = 0;
  /// Where it hands over to the next picture.
  COLUMN float BgIconAnchorPosX = 0;
  /// The seconds that it then takes to fade.
  COLUMN float BgAlpha = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
