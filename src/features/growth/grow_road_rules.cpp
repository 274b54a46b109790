/*
 * Works out which nodes can be studied now, and the totals that this rests on. NodesWhere walks
 * the rows of either the player's table or a heroine's; for each row not yet studied,
 * GetHeroCanUnlockGird joins IsCanLock, which judges the node's own requirements, with IsStudyed
 * for its parent. Nothing is kept between calls: the answers come from GrowRoadMgr's records and
 * from PlayerResources as they stand, so they may differ after a change to either.
 */
#include "core/util/queries.h"
#include "design/growth/player_road_configs.h"
#include "design/growth/warrior_road_configs.h"
#include "design/heroes/hero_config.h"
#include "features/growth/grow_road_mgr.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

using ExtentionBase::GetAt;

PlayerResources& Store() { return *PlayerResources::Instance(); }

// The i-th id goes with the i-th count, and a node that lists no items passes. With ids {5, 7} and
// counts {2, 1}, holding two of 5 and none of 7 fails at the second.
bool HasItemsFor(const auto& node) {
  for (int i = 0; i < std::ssize(node.unlockItemID); ++i) {
    if (Store().GetItemCount(node.unlockItemID[i]) < GetAt(node.unlockItemCnt, i)) return false;
  }
  return true;
}

bool HasCardFor(const WarriorRoadConfig& node) {
  const auto hasStars = [&](const Card& card) { return card.StarLevel >= node.needCardStar; };
  // needCardID 0 lets any of her cards serve; otherwise that one card must be held and have the
  // stars.
  if (node.needCardID == 0) return AnyOf(Store().GetCardsByHeroID(node.heroId), hasStars);
  const std::shared_ptr<Card> card = Store().GetCardByCardID(node.needCardID);
  return card && hasStars(*card);
}

bool MeetsCondition(const WarriorRoadConfig& node) {
  // A condition whose id has no row in the table counts as met, like id 0.
  return node.conditionID == 0 || !WarriorRoadConditionConfig::_()->ContainsKey(node.conditionID) ||
         _Get(Store().WarriorRoadConditionDic, node.conditionID) >= node.conditionCount;
}

/// The row that the table keeps under the node's key: the first of the rows that share it.
const PlayerRoadConfig* KeptRow(const PlayerRoadConfig& node) { return PlayerRoadConfig::_()->GetData(node.gridID); }
const WarriorRoadConfig* KeptRow(const WarriorRoadConfig& node) {
  return WarriorRoadConfig::_()->GetItems(node.heroId, node.gridID);
}

/// The grid ids of those nodes of a tree that pass `test`, which is given the rows of either table.
std::vector<int> NodesWhere(int heroId, auto test) {
  std::vector<int> grids;
  const auto collect = [&](const auto& nodes) {
    for (const auto* node : nodes) {
      if (test(node)) grids.push_back(node->gridID);
    }
  };
  if (GrowRoadMgr::IsPlayer(heroId)) {
    collect(PlayerRoadConfig::_()->GetItems());
  } else {
    collect(WarriorRoadConfig::_()->GetItems(heroId).value_or(std::vector<WarriorRoadConfig*>{}));
  }
  return grids;
}

}  // namespace

bool GrowRoadMgr::IsCanLock(const WarriorRoadConfig* wrc) {
  // A null row gives a null hero, which ends the test below before wrc is read.
  const std::shared_ptr<Hero> hero = wrc ? Store().GetHero(wrc->heroId) : nullptr;
  return hero && hero->FavorLevel >= wrc->needFavorLevel && (wrc->ownGold <= 0 || Store().Coin >= wrc->ownGold) &&
         HasItemsFor(*wrc) && MeetsCondition(*wrc) && HasCardFor(*wrc) &&
         GetRealOwnPoint(wrc->heroId) >= wrc->needPoint;
}

bool GrowRoadMgr::IsCanLock(const PlayerRoadConfig* wrc) {
  return wrc && Store().PlayerLevel() >= wrc->needLevel && MeetsSpecialNeed(*wrc) && HasItemsFor(*wrc);
}

bool GrowRoadMgr::MeetsSpecialNeed(const PlayerRoadConfig& node) {
  using enum PlayerRoadConfig::SpType;
  const int first = GetAt(node.needSpParam, 0);
  const auto favorOf = [](Race race) { return GetRaceTotalFavor(static_cast<int>(race)); };
  switch (node.needSpType) {
    case HumenFavorTotal: return favorOf(Race::Human) >= first;
    case MonsterFavorTotal: return favorOf(Race::Monster) >= first;
    case GhostFavorTotal: return favorOf(Race::Ghost) >= first;
    case XirenFavorTotal: return favorOf(Race::Xinren) >= first;
    // Two parameters: {5, 3} asks for three cards of at least five stars.
    case CardStarTotal: return GetCardStarHeroCount(first) >= GetAt(node.needSpParam, 1);
    case SpaTimeTotal: return Store().TotalhangTimes >= first;
    case GardenTotal: return Store().TotalGardens >= first;
    default: return true;
  }
}

// Looks at items alone; the gold that IsCanLock asks for is not counted.
bool GrowRoadMgr::IsResourceEnough(const WarriorRoadConfig* wrc) { return wrc && HasItemsFor(*wrc); }

bool GrowRoadMgr::IsResourceEnough(const PlayerRoadConfig* wrc) { return wrc && HasItemsFor(*wrc); }

int GrowRoadMgr::GetRealOwnPoint(int heroId) {
  const Game::HeroData* record = GetHeroData(heroId);
  if (!record) return 0;
  // Each node of the tree takes one studied id away; what is left belongs to no node of it.
  std::vector<int> others = record->WarriorRoad;
  // With studied ids {1, 2, 9} and nodes 1, 2 and 3, only 9 is left, and 3 - 1 gives 2 points.
  for (const int grid : NodesWhere(heroId, [](const auto*) { return true; })) {
    if (const auto studied = std::ranges::find(others, grid); studied != others.end()) others.erase(studied);
  }
  return std::ssize(record->WarriorRoad) - std::ssize(others);
}

std::vector<int> GrowRoadMgr::GetHeroCanUnlockGird(int heroId) {
  const bool hasTree = IsPlayer(heroId) ? GetHeroData(heroId) != nullptr : IsOwn(heroId);
  if (!hasTree) return {};
  // Both branches of hasTree require a record, so it can be read without a test.
  const std::vector<int>& studied = GetHeroData(heroId)->WarriorRoad;
  return NodesWhere(heroId, [&](const auto* node) {
    if (Contains(studied, node->gridID)) return false;
    const auto* kept = KeptRow(*node);
    // A null kept row fails in IsCanLock, so its parentID is not read.
    return IsCanLock(kept) && IsStudyed(heroId, kept->parentID);
  });
}

int GrowRoadMgr::GetRaceTotalFavor(int race) {
  int total = 0;
  for (const auto& [id, hero] : Store().Heros()) {
    const HeroConfig* row = hero->Config;
    // Only heroines whom the player has and whose row is open are summed: levels 3 and 5 give 8.
    if (row && row->IsOpen && row->Race == static_cast<Race>(race) && !IsPlayer(id)) total += hero->FavorLevel;
  }
  return total;
}

int GrowRoadMgr::GetCardStarHeroCount(int cardStar) {
  return CountOf(Store().CardList(), [=](const Card& card) { return card.StarLevel >= cardStar; });
}

}  // namespace vorda
