// A heroine's bonds with the others: each level is claimed once her partner's favor reaches it.
#include <algorithm>

#include "design/heroes/hero_relation_config.h"
#include "design/items/item.h"
#include "design/items/reward_config.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "net/records/hero_records.h"

namespace vorda::devserver {
namespace {

using RewardType = HeroRelationRewardConfig::HeroRelationRewardType;

// Claims are appended one entry per level, so a relation can appear several times and the highest
// entry counts. With none on record the result is 0, which makes level 1 the first that can be
// claimed.
int ClaimedLevel(const Game::HeroData& hero, int relation) {
  int claimed = 0;
  for (const Game::HeroRelationWrap& reached : hero.HeroRelations) {
    if (reached.RelationID == relation) claimed = std::max(claimed, reached.Level);
  }
  return claimed;
}

/// The next level only, and only once the partner's favor has reached its need.
void ClaimRelation(Context& context, const Game::HeroRelationRewardReq& claim) {
  const HeroRelationConfig* relations = HeroRelationConfig::_()->GetData(claim.HeroID);
  Require(relations && std::ranges::count(relations->Relations, claim.RelationID) > 0, ErrCode::ERR_HERO_INVALID);
  const HeroRelationRewardConfig* level = HeroRelationRewardConfig::_()->GetData({claim.RelationID, claim.Level});
  Game::HeroData& hero = HeroOf(context.Player(), claim.HeroID);
  // Levels go strictly in order: with 1 and 2 on record only 3 passes, while a repeated 2 or a
  // jump to 4 is refused.
  Require(level && claim.Level == ClaimedLevel(hero, claim.RelationID) + 1, ErrCode::ERR_HERO_INVALID);
  Require(HeroOf(context.Player(), level->HeroID).FavorLevel >= level->NeedFavorLevel, ErrCode::ERR_FAVOR_NOT_ENOUGH);
  // The parameter's meaning follows the reward type: a RewardConfig key for an item, an amount to
  // add for a raised favor cap.
  const int param = level->RewardParam.empty() ? 0 : level->RewardParam.front();
  const bool isItem = level->RewardType == RewardType::Item;
  const RewardConfig* reward = isItem ? RewardConfig::_()->GetData(param) : nullptr;
  // This must come before the claim is recorded, or a missing reward row would use up the level
  // and give nothing.
  Require(!isItem || reward, ErrCode::ERR_ITEM_NOT_ENOUGH);
  hero.HeroRelations.push_back({.RelationID = claim.RelationID, .Level = claim.Level});
  if (level->RewardType == RewardType::FavorLevelMax) hero.FavorLevelMax += param;
  // Pushed after both changes, so the client gets the new level and any raised cap together.
  context.Push<&IClientCmds::HeroDataNtf>(hero);
  if (!reward) return;
  std::vector<Game::ItemData> gained;
  for (const std::shared_ptr<Item>& item : reward->itemList)
    gained.push_back({.ItemID = item->ItemID, .Count = item->Count});
  GiveQuietly(context, gained);
}

const Registration kRelations({.requests = {{ServerCSCmdsCodes::HERO_RELATION_REWARD, ClaimRelation}}});

}  // namespace
}  // namespace vorda::devserver
