#pragma once

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"

namespace vorda {

/// A tryst: a date to which a heroine can be invited.
class TrystConfig : public SingletonConfig<int, TrystConfig> {
 public:
  COLUMN int ID = 0;
  COLUMN int HeroID = 0;
  /// 0 keeps it off the invitation screen.
  COLUMN int IsShow = 0;
  /// Its row of `HeroStoryConfig`.
  COLUMN int StroyID = 0;
  /// Its row of `TrystBackGroundIconConfig`.
  COLUMN int BackGroundIcon = 0;
  COLUMN std::string Description;
  /// The key of its line in the journal.
  COLUMN std::string jouneyDes;

  /// In hundredths.
  COLUMN int FatigueCost = 0;
  COLUMN int ActivityAdd = 0;
  COLUMN int FavorAdd = 0;
  ItemList rewardList;

  // When the server offers it.
  COLUMN int UnlockType = 0;
  COLUMN int UnlockParam = 0;
  COLUMN int Ratio = 0;
  COLUMN int FirstRatio = 0;

 private:
  void InitInstance() override;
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
