// The trysts: a heroine invited out spends fatigue and one of her trysts for the period, the server picks which of her
// open trysts it is, and she comes back with its favor, activity and rewards. The next of her trysts then opens.
#include <algorithm>

#include "core/util/queries.h"
#include "design/global_design_config.h"
#include "design/home/tryst_configs.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "devserver/sample_accounts.h"
#include "engine/object/random.h"
#include "net/records/activity_records.h"
#include "net/records/constants.h"
#include "net/records/home_records.h"
#include "net/records/side_story_records.h"

namespace vorda::devserver {
namespace {

using namespace Game::GOODS_ID;

constexpr int16_t kOpen = 0;
constexpr int16_t kDone = 1;
/// Trysts that each heroine may take in a period.
constexpr int kTrystsPerPeriod = 3;

std::vector<const TrystConfig*> TrystsOf(int heroID) {
  std::vector<const TrystConfig*> trysts;
  for (const TrystConfig* row : TrystConfig::_()->Rows()) {
    if (row->HeroID == heroID && row->IsShow != 0) trysts.push_back(row);
  }
  return trysts;
}

/// Her trysts that need nothing to open: the first of them at once.
void OpenFirstTryst(Game::HeroData& hero) {
  for (const TrystConfig* row : TrystsOf(hero.HeroID)) {
    if (row->UnlockType != 0) continue;
    PutRecord(hero.Trysts, &Game::HonjinTryst::TrystID, Game::HonjinTryst{.TrystID = row->ID, .State = kOpen});
    return;
  }
}

/// Among her open trysts, by weight: a new one by its first weight, one she has had by its weight.
const TrystConfig* Choose(const Game::HeroData& hero) {
  std::vector<std::pair<const TrystConfig*, int>> weighted;
  int total = 0;
  for (const TrystConfig* row : TrystsOf(hero.HeroID)) {
    const Game::HonjinTryst* record = FindRecord(hero.Trysts, &Game::HonjinTryst::TrystID, row->ID);
    if (!record) continue;
    const int weight = std::max(record->State == kOpen ? row->FirstRatio : row->Ratio, 0);
    weighted.emplace_back(row, weight);
    total += weight;
  }
  if (weighted.empty()) return nullptr;
  int draw = engine::Random::Range(0, std::max(total, 1));
  for (const auto& [row, weight] : weighted) {
    if (draw < weight) return row;
    draw -= weight;
  }
  return weighted.front().first;
}

/// After a tryst the next of hers that opens with the favor level she has reached.
void OpenNext(Game::HeroData& hero) {
  for (const TrystConfig* row : TrystsOf(hero.HeroID)) {
    if (FindRecord(hero.Trysts, &Game::HonjinTryst::TrystID, row->ID) || row->UnlockParam > hero.FavorLevel) continue;
    hero.Trysts.push_back({.TrystID = row->ID, .State = kOpen});
    return;
  }
}

Game::HeroShortData ShortOf(const Game::HeroData& hero) {
  return {.HeroID = hero.HeroID,
          .Favorability = hero.Favorability,
          .FavorLevel = hero.FavorLevel,
          .KitsunaPoint = hero.KitsunaPoint,
          .UnlockInvite = hero.UnlockInvite,
          .UnlockFollow = hero.UnlockFollow,
          .UnlockGuard = hero.UnlockGuard,
          .RelationLevel = hero.RelationLevel,
          .HungerPoint = hero.HungerPoint,
          .MaxHungerPoint = hero.MaxHungerPoint,
          .UnlockBathrobe = hero.UnlockBathrobe,
          .MaxCardStar = hero.MaxCardStar,
          .UnlockFollowEx = hero.UnlockFollowEx,
          .UnlockInviteEx = hero.UnlockInviteEx,
          .Fatigue = hero.Fatigue,
          .FatigueMax = hero.FatigueMax,
          .ShowCardID = hero.ShowCardID,
          .FavorLevelMax = hero.FavorLevelMax,
          .GaidenActivityAdd = hero.GaidenActivityAdd,
          .TrystCount = hero.TrystCount,
          .TrystMax = hero.TrystMax,
          .HeroState = hero.HeroState};
}

/// The inn's activity points fill up to the day's cap; the client floats the gain itself.
void GiveActivity(Context& context, int activity) {
  if (activity <= 0) return;
  const int before = CountOf(context.Player(), GOODS_ID_ACTIVITY);
  const int total = std::min(before + activity, std::max(before, GlobalDesignConfig::ActivityOnlineMax()));
  GiveQuietly(context, {{.ItemID = GOODS_ID_ACTIVITY, .Count = total - before}});
  context.Push<&IClientCmds::ActivityChangeNtf>(Game::ActivityChange{total, total - before, true, 0});
}

void Tryst(Context& context, int32_t heroID) {
  Game::HeroData& hero = HeroOf(context.Player(), heroID);
  Require(hero.TrystMax - hero.TrystCount > 0, ErrCode::ERR_HERO_ACTION_INVALID);
  const std::vector<const TrystConfig*> trysts = TrystsOf(heroID);
  Require(!trysts.empty(), ErrCode::ERR_HERO_ACTION_INVALID);
  // Fatigue is what she has to spend on trysts, counted in whole points as the client shows it.
  const int cost = trysts.front()->FatigueCost / 100;
  Require(hero.Fatigue / 100 >= cost, ErrCode::ERR_HERO_ACTION_INVALID);
  const TrystConfig* tryst = Choose(hero);
  Require(tryst != nullptr, ErrCode::ERR_HERO_ACTION_INVALID);

  // The client starts the meeting on this push, so it comes first.
  context.Push<&IClientCmds::HonjinTrystResultNtf>(int32_t{tryst->ID});
  hero.Fatigue -= cost * 100;
  ++hero.TrystCount;
  context.Push<&IClientCmds::HeroFatigueNtf>(Game::HeroFatigueDataList{{{.HeroID = heroID, .Fatigue = hero.Fatigue}}});
  GiveFavor(context, hero, tryst->FavorAdd);
  PutRecord(hero.Trysts, &Game::HonjinTryst::TrystID, Game::HonjinTryst{.TrystID = tryst->ID, .State = kDone});
  OpenNext(hero);
  context.Push<&IClientCmds::HonjinTrystNtf>(Game::HonjinTrystList{.HeroID = heroID, .Trysts = hero.Trysts});
  context.Push<&IClientCmds::HeroShortDataNtf>(ShortOf(hero));

  std::vector<Game::ItemData> rewards;
  for (const std::shared_ptr<Item>& item : tryst->rewardList)
    rewards.push_back({.ItemID = item->ItemID, .Count = item->Count});
  GiveQuietly(context, rewards);
  GiveActivity(context, tryst->ActivityAdd);
  const Game::HonjinFinishedDate entry{.Type = Game::HonjinFinishedType::HonjinFinishedType_Tryst,
                                       .ID = tryst->ID,
                                       .HonjinFinishTime = Now(),
                                       .TargetHero = heroID,
                                       .ActivityAdd = tryst->ActivityAdd};
  context.Player().Honjin.HonjinFinishs.push_back(entry);
  context.Push<&IClientCmds::HonjinFinishedNtf>(entry);
}

/// A heroine new to trysts may take a few a period, and as many more as the innkeeper's own tree gives, and has her
/// first open; false when she has them already.
bool Welcome(const Game::PlayerWrap& player, Game::HeroData& hero) {
  if (hero.TrystMax != 0) return false;
  hero.TrystMax = kTrystsPerPeriod + RoadBonus(player, Game::PlayerRoadAwardType::PlayerRoadAwardType_TrystMax);
  OpenFirstTryst(hero);
  return true;
}

/// Every heroine of a new account has her trysts. The veteran's Kaede has had hers already.
void OpenTrysts(Account& account) {
  for (Game::HeroData& hero : account.player.Heros.HeroDatas) Welcome(account.player, hero);
  if (!IsVeteran(account)) return;
  if (Game::HeroData* kaede = FindRecord(account.player.Heros.HeroDatas, &Game::HeroData::HeroID, 5))
    kaede->TrystCount = kaede->TrystMax;
}

/// Heroines gained since the account was made: at login the snapshot holds their trysts.
void WelcomeAtLogin(Context& context) {
  for (Game::HeroData& hero : context.Player().Heros.HeroDatas) Welcome(context.Player(), hero);
}

/// A heroine gained in the game is told her trysts by push.
void WelcomeNewcomers(Context& context) {
  for (Game::HeroData& hero : context.Player().Heros.HeroDatas) {
    if (!Welcome(context.Player(), hero)) continue;
    context.Push<&IClientCmds::HonjinTrystNtf>(Game::HonjinTrystList{.HeroID = hero.HeroID, .Trysts = hero.Trysts});
    context.Push<&IClientCmds::HeroShortDataNtf>(ShortOf(hero));
  }
}

const Registration kTrysts({.requests = {{ServerCSCmdsCodes::HONJIN_TRYST, Tryst}},
                            .onCreate = OpenTrysts,
                            .onLogin = WelcomeAtLogin,
                            .onBeat = WelcomeNewcomers});

}  // namespace
}  // namespace vorda::devserver
