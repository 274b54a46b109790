/*
 * Loads the heroines' relations and the levels of each relation, and sums up what they give. A
 * heroine's row holds only relation ids; both sums follow these to the reward table and gather the
 * levels there.
 */
#include "design/heroes/hero_relation_config.h"

#include "core/util/collections.h"
#include "design/detail/row_queries.h"

namespace vorda {
namespace {

// For other reward types the first number is an id, which must not enter the sum.
int FavorCapGain(const HeroRelationRewardConfig& level) {
  const bool raisesCap = level.RewardType == HeroRelationRewardConfig::HeroRelationRewardType::FavorLevelMax;
  return raisesCap ? ExtentionBase::GetAt(level.RewardParam, 0) : 0;
}

// An unknown heroine gives an empty list, so the loops below simply do not run.
std::vector<int> RelationsOf(const HeroRelationConfig* hero) { return hero ? hero->Relations : std::vector<int>(); }

}  // namespace

void HeroRelationConfig::InitInstance() { ReadTable("HeroRelation", &HeroRelationConfig::HeroID); }

tsl::ordered_map<int, int> HeroRelationConfig::HeroFavorMaxByRelation(int heroId) const {
  tsl::ordered_map<int, int> gainByPartner;
  for (const int relation : RelationsOf(GetData(heroId))) {
    const auto levels = HeroRelationRewardConfig::_()->GetRelationAllLevel(relation);
    int gain = 0;
    for (const HeroRelationRewardConfig* level : levels) gain += FavorCapGain(*level);
    // A gain other than 0 proves that there is at least one level, so front() is valid. The
    // partner is taken from the first level alone. Levels that give 2, an item and 3 make 5.
    if (gain != 0) gainByPartner[levels.front()->HeroID] = gain;
  }
  return gainByPartner;
}

int HeroRelationConfig::GetRelationsCount(int heroId) const {
  int count = 0;
  for (const int relation : RelationsOf(GetData(heroId))) {
    count += ExtentionBase::GetCount(HeroRelationRewardConfig::_()->GetRelationAllLevel(relation));
  }
  return count;
}

void HeroRelationRewardConfig::InitInstance() {
  // Relation and level together form the key, as a relation has one row per level.
  ReadTable("HeroRelationReward", &HeroRelationRewardConfig::RelationID, &HeroRelationRewardConfig::Level);
}

std::vector<HeroRelationRewardConfig*> HeroRelationRewardConfig::GetRelationAllLevel(int relationId) const {
  return detail::RowsWhere(Rows(), &HeroRelationRewardConfig::RelationID, relationId);
}

}  // namespace vorda
