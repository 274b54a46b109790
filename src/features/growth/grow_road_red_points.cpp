#include "core/text/text.h"
#include "core/util/preferences.h"
#include "core/util/queries.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/hero_relation_config.h"
#include "features/growth/grow_road_mgr.h"
#include "player/function_ids.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

/// An empty list leaves the preference as it is.
void Remember(std::string_view keyFormat, int heroId, const std::vector<int>& numbers) {
  if (!numbers.empty()) UtilNorra::WritePlayerPrefs(Format(keyFormat, heroId), fmt::to_string(fmt::join(numbers, "_")));
}

bool IsRoadOpen() { return PlayerResources::Instance()->IsFunctionOpen(FunctionID::FetterHeroHuima); }

}  // namespace

int GrowRoadMgr::GetHeroRelationMaxLevel(int heroId, int RelationId) {
  const Game::HeroData* record = GetHeroData(heroId);
  if (!record) return 0;
  int highest = 0;
  for (const auto [relation, level] : record->HeroRelations) {
    if (relation == RelationId) highest = std::max(highest, level);
  }
  return highest;
}

int GrowRoadMgr::GetRelationUnlockCount(int heroId) {
  const Game::HeroData* record = GetHeroData(heroId);
  if (!record) return 0;
  int total = 0;
  for (const Game::HeroRelationWrap& reached : record->HeroRelations) total += reached.Level;
  return total;
}

std::vector<int> GrowRoadMgr::CheckHeroRelation(int hero) {
  std::vector<int> nextLevels;
  const HeroRelationConfig* row = HeroRelationConfig::_()->GetData(hero);
  if (!row) return nextLevels;
  for (const int relation : row->Relations) {
    const auto* next = HeroRelationRewardConfig::_()->GetData({relation, GetHeroRelationMaxLevel(hero, relation) + 1});
    if (!next) continue;
    const HeroConfig* partner = HeroConfig::_()->GetData(next->HeroID);
    const Game::HeroData* record = GetHeroData(next->HeroID);
    const bool reachable = partner && partner->IsOpen && record && record->FavorLevel >= next->NeedFavorLevel;
    nextLevels.push_back(reachable ? next->Level : 0);
  }
  return nextLevels;
}

void GrowRoadMgr::RecordRelationRead(int heroId) { Remember(RelationPref, heroId, CheckHeroRelation(heroId)); }

// Unlike that of the tree, this point stays until the level has been claimed. It is red while any relation's next
// level can be reached. The preference just written holds a number only for each relation that has a next level, so
// reading it back place by place against all the hero's relations would shift past one at its last level, and a level
// within reach behind it would show no point.
bool GrowRoadMgr::HeroRelationRed(int hero) {
  RecordRelationRead(hero);
  return IsOwn(hero) && std::ranges::any_of(CheckHeroRelation(hero), [](int level) { return level != 0; });
}

bool GrowRoadMgr::HeroGrowroadRed(int heroId) {
  std::vector<int> unseen = GetHeroCanUnlockGird(heroId);
  if (unseen.empty()) return false;
  const auto seen = UtilNorra::ReadPlayerPrefs<std::string>(Format(GrowRoadRedPref, heroId));
  for (const std::string& grid : SplitAny(seen, "_")) std::erase(unseen, TryParse<int>(grid));
  return !unseen.empty();
}

void GrowRoadMgr::RecordHeroRead(int heroId) { Remember(GrowRoadRedPref, heroId, GetHeroCanUnlockGird(heroId)); }

bool GrowRoadMgr::IsHeroRed(int heroId) { return IsRoadOpen() && (HeroGrowroadRed(heroId) || HeroRelationRed(heroId)); }

bool GrowRoadMgr::IsGrowroadRed() {
  for (const auto& [heroId, record] : DicHeroData) {
    if (!IsPlayer(heroId) && !IsRoadOpen()) return false;
    if (HeroGrowroadRed(heroId) || HeroRelationRed(heroId)) return true;
  }
  return false;
}

}  // namespace vorda
