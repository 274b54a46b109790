#pragma once

#include <map>

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// One level of a favor curve.
class FavorConfig : public SingletonConfig<std::string, FavorConfig> {
 public:
  static std::string GetKey(int favorType, int level);
  using SingletonConfig::GetData;
  static FavorConfig* GetData(int favorType, int level);
  /// 0 for a curve without rows.
  static int getMaxFavorLev(int favorType);

  COLUMN_NAMED("typeId") int FavorType = 0;
  COLUMN_NAMED("level") int Level = 0;
  /// The step from the level below needs this plus `ExtraNeedValue`.
  COLUMN_NAMED("needValue") int BaseNeedValue = 0;
  COLUMN_NAMED("extraValue") int ExtraNeedValue = 0;
  COLUMN int TrainPropMaxLevel = 0;

 private:
  void InitInstance() override;

  /// The highest level of each curve, by curve id; each load makes it anew.
  static std::map<int, int> maxFavorLev;
};

/// What the player is told when a heroine reaches a favor level. The tips are localised.
class FavorUnlockTipsConfig : public SingletonConfig<PairKey<int, int>, FavorUnlockTipsConfig> {
 public:
  using SingletonConfig::GetData;
  FavorUnlockTipsConfig* GetData(int heroID, int favorLevel) const;

  std::string GetFavorUnlockTipsString(std::string_view seperation) const;

  COLUMN_NAMED("heroID") int HeroID = 0;
  COLUMN_NAMED("favorLevel") int FavorLevel = 0;
  COLUMN_NAMED("tips") std::vector<std::string> Tips;
  COLUMN_NAMED("shortTips") std::string ShortTips;

 private:
  void InitInstance() override;
};

}  // namespace vorda
