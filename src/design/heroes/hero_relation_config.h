#pragma once

#include <tsl/ordered_map.h>

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// A heroine's relations with the others.
class HeroRelationConfig : public SingletonConfig<int, HeroRelationConfig> {
 public:
  // On the table object.
  /// By partner: how far all levels of their relation raise her favor cap. Partners that raise nothing are left out.
  tsl::ordered_map<int, int> HeroFavorMaxByRelation(int heroId) const;
  /// The number of levels of all her relations together.
  int GetRelationsCount(int heroId) const;

  COLUMN int HeroID = 0;
  COLUMN std::vector<int> Relations;

 private:
  void InitInstance() override;
};

/// One level of a relation, and its reward.
class HeroRelationRewardConfig : public SingletonConfig<PairKey<int, int>, HeroRelationRewardConfig> {
 public:
  /// What the first number of `RewardParam` is: levels of favor cap, or the id of a `RewardConfig`.
  enum class HeroRelationRewardType { FavorLevelMax = 1, Item };

  /// On the table object.
  std::vector<HeroRelationRewardConfig*> GetRelationAllLevel(int relationId) const;

  COLUMN int RelationID = 0;
  COLUMN int Level = 0;
  /// The partner.
  COLUMN int HeroID = 0;
  COLUMN int NeedFavorLevel = 0;
  COLUMN HeroRelationRewardType RewardType{};
  COLUMN std::vector<int> RewardParam;
  COLUMN std::string UiLineImg;

 private:
  void InitInstance() override;
};

}  // namespace vorda
