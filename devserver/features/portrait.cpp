// A heroine's portrait screen: feeding her, the care events that follow, the poke reward and the guard award.
#include <algorithm>

#include "core/util/queries.h"
#include "design/food/food_config.h"
#include "design/global_design_config.h"
#include "design/heroes/hero_config.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "net/records/constants.h"

namespace vorda::devserver {
namespace {

using Game::HeroEventType;
using namespace Game::GOODS_ID;

/// What a poke brings besides favor.
constexpr Game::ItemData kPokeGift{.ItemID = GOODS_ID_GOLD, .Count = 500};
constexpr int kPokeFavor = 12;
constexpr int kCleanHairFavor = 8;

/// 1 when she likes the dish, 2 when she hates it, 0 otherwise: by the tags that it shares with her tastes.
int16_t Taste(const HeroConfig& hero, const FoodConfig& dish) {
  const auto shared = [&](const std::vector<std::string>& tags) {
    return std::ranges::count_if(dish.tag, [&](const std::string& tag) { return Contains(tags, tag); });
  };
  const auto liked = shared(hero.likeTag), hated = shared(hero.hateTag);
  return liked > hated ? 1 : hated > liked ? 2 : 0;
}

void Feed(Context& context, const Game::FeedHeroWrap& request) {
  Game::HeroData& hero = HeroOf(context.Player(), request.HeroID);
  auto* food = FindRecord(context.Player().Foods, &Game::FoodData::FoodUID, request.FoodUID);
  Require(food && food->Count > 0, ErrCode::ERR_FOOD_INVALID);
  const FoodConfig* dish = FoodConfig::_()->GetData(food->FoodID);
  Require(dish != nullptr, ErrCode::ERR_FOOD_INVALID);
  Require(hero.HungerPoint + dish->FullPoint <= hero.MaxHungerPoint || hero.MaxHungerPoint == 0,
          ErrCode::ERR_FOOD_TOO_MUCH);
  --food->Count;
  context.Push<&IClientCmds::FoodDataNtf>(*food);
  hero.HungerPoint += dish->FullPoint;
  const int16_t taste = Taste(*HeroConfig::_()->GetData(hero.HeroID), *dish);
  const bool liked = taste == 1;
  if (liked && !Contains(hero.FavorFoods, dish->baseID)) {
    hero.FavorFoods.push_back(dish->baseID);
    context.Push<&IClientCmds::HeroFavorFoodNtf>(
        Game::HeroFavorFoodData{.HeroId = hero.HeroID, .FavorFoods = hero.FavorFoods});
  }
  GiveFavor(context, hero, dish->FavorPoint);
  AdvanceRoadConditions(context, WarriorRoadConditionConfig::ContitionType::RoadCondtion_FeedFood, 1);
  // A dish that she loves leaves rice on her cheek, for the player to wipe off.
  if (liked) {
    context.Push<&IClientCmds::HeroEventNtf>(
        Game::HeroEventWrap{.HeroID = hero.HeroID, .EventType = HeroEventType::HeroEventType_CleanMouth});
  }
  context.Push<&IClientCmds::FeedResultNtf>(Game::FeedHeroResult{.HeroID = hero.HeroID, .LikeFlag = taste});
}

void TakeCare(Context& context, const Game::HeroEventWrap& request) {
  Game::HeroData& hero = HeroOf(context.Player(), request.HeroID);
  context.Push<&IClientCmds::HeroEventNtf>(Game::HeroEventWrap{.HeroID = hero.HeroID});
  if (request.EventType == HeroEventType::HeroEventType_CleanHair) GiveFavor(context, hero, kCleanHairFavor);
}

/// Gives back the poke chances whose time has come, one an interval, up to the cap. The clock runs only below the cap,
/// and starts when a chance is spent there. Answers whether the count changed.
bool RecoverPokes(Context& context) {
  Game::PlayerWrap& player = context.Player();
  int64_t& next = context.account.pokeNextTime;
  const int held = CountOf(player, GOODS_ID_POKESTAMINA);
  int chances = held;
  if (chances < GlobalDesignConfig::PokeRewardTimesMax && next == 0)
    next = Now() + GlobalDesignConfig::PokeRecoverInterval;
  while (chances < GlobalDesignConfig::PokeRewardTimesMax && next <= Now()) {
    ++chances;
    next += GlobalDesignConfig::PokeRecoverInterval;
  }
  if (chances >= GlobalDesignConfig::PokeRewardTimesMax) next = 0;
  SetItemCount(player, GOODS_ID_POKESTAMINA, chances);
  return chances != held;
}

void PushPokeTime(Context& context) {
  context.Push<&IClientCmds::PokeDataNtf>(Game::PokeData{.PokeNextTime = context.account.pokeNextTime});
}

void Poke(Context& context, int heroID) {
  Game::PlayerWrap& player = context.Player();
  Game::HeroData& hero = HeroOf(player, heroID);
  RecoverPokes(context);
  const int chances = CountOf(player, GOODS_ID_POKESTAMINA);
  Require(chances >= 1, ErrCode::ERR_POKE_NOT_ENOUGH);
  SetItemCount(player, GOODS_ID_POKESTAMINA, chances - 1);
  RecoverPokes(context);
  AddItemCount(player, kPokeGift.ItemID, kPokeGift.Count);
  context.Push<&IClientCmds::ItemChangeNtf>(
      Game::ItemDataList{{{.ItemID = GOODS_ID_POKESTAMINA, .Count = chances - 1},
                          {.ItemID = kPokeGift.ItemID, .Count = CountOf(player, kPokeGift.ItemID)}}});
  PushPokeTime(context);
  const int favor = GiveFavor(context, hero, kPokeFavor).AddFavor;
  context.Push<&IClientCmds::PokeHeroResultNtf>(Game::PokeResultData{.Items = {{kPokeGift}}, .AddFavor = favor});
}

void TellPokeTime(Context& context) {
  RecoverPokes(context);
  PushPokeTime(context);
}

/// A chance that comes back while she plays reaches her at once.
void ReturnPokes(Context& context) {
  if (!RecoverPokes(context)) return;
  const int chances = CountOf(context.Player(), GOODS_ID_POKESTAMINA);
  context.Push<&IClientCmds::ItemChangeNtf>(Game::ItemDataList{{{.ItemID = GOODS_ID_POKESTAMINA, .Count = chances}}});
  PushPokeTime(context);
}

void GuardAward(Context&) {}

const Registration kPortrait({.requests =
                                  {
                                      {ServerCSCmdsCodes::FEED_HERO, Feed},
                                      {ServerCSCmdsCodes::HERO_ACTION, TakeCare},
                                      {ServerCSCmdsCodes::POKE_REWARD, Poke},
                                      {ServerCSCmdsCodes::GUARD_AWARD, GuardAward},
                                  },
                              .onLogin = TellPokeTime,
                              .onBeat = ReturnPokes});

}  // namespace
}  // namespace vorda::devserver
