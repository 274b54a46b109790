// A card's place in the lineup and in lists. Where a key is taken from the other card, the higher value comes first.
#include "core/util/ordering.h"
#include "design/cards/card_config.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "script/lua_env_manager.h"

namespace vorda {
namespace {

// A hero the player does not own counts as 0 and so ties with an owned one that has no points. The
// number is her points within the current level, so a level-up can lower it.
int FavorOf(const CardConfig& card) {
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(card.HeroId);
  return hero ? hero->FavorNum : 0;
}

}  // namespace

bool Card::IsCaptain() const { return engine::Global<PlayerPorts>().isCaptain(*this); }

int Card::GetCardStateInLineup() const { return engine::Global<PlayerPorts>().lineupStateOf(*this); }

bool Card::CanLineupInTower() const {
  if (!engine::Global<PlayerPorts>().isTowerLineup()) return true;
  const Handle<LuaEnvManager> scripts = LuaEnvManager::_;
  // A missing script environment or an unset function lets every card in; the script can refuse a
  // card only when both exist.
  return !scripts || !scripts->towerFunction || scripts->towerFunction.Call<bool>(instanceID);
}

int Card::CompareTo(const Card& other) const { return SortByClass(*this, other); }

int Card::SortByClass(const Card& x, const Card& y) { return Compare(x.config->Class, y.config->Class); }

int Card::SortByLevel(const Card& x, const Card& y) { return Compare(x.Level, y.Level); }

int Card::SortByRarity(const Card& x, const Card& y) { return Compare(x.config->Rarity, y.config->Rarity); }

int Card::SortAll(const Card& x, const Card& y) {
  const Func<int(const Card&)>& rank = engine::Global<PlayerPorts>().heroListLineupRank;
  // The first differing key decides: levels 30 for x and 20 for y, at equal rank, compare 20 with
  // 30, which puts x first. The card id and instance id come from each card's own side, so they
  // ascend, and the instance id settles copies that are alike in all else.
  return Compare(std::tuple(rank(y), y.Level, y.StarLevel, y.Exp, y.config->Rarity, x.config->CardId, x.instanceID),
                 std::tuple(rank(x), x.Level, x.StarLevel, x.Exp, x.config->Rarity, y.config->CardId, y.instanceID));
}

int Card::SortBreakHero(const Card& x, const Card& y) {
  const Handle<PlayerResources> store = PlayerResources::Instance();
  const int byCopies = Compare(store->GetCardsCount(y.config->CardId), store->GetCardsCount(x.config->CardId));
  // Copies of one card always tie on the count, so SortAll orders them among themselves.
  return byCopies != 0 ? byCopies : SortAll(x, y);
}

int Card::SortBreakMaterial(const Card& x, const Card& y) {
  // Within a rarity the least trained cards come first: skill totals of 3 and 8 put the 3 ahead,
  // whatever the levels are.
  return Compare(std::tuple(y.config->Rarity, x.GetAllSkillLev(), x.Level, x.instanceID),
                 std::tuple(x.config->Rarity, y.GetAllSkillLev(), y.Level, y.instanceID));
}

int Card::SortCardConfig(const CardConfig& x, const CardConfig& y) {
  // Configs have no instance id, so two with the same card id compare equal.
  return Compare(std::tuple(FavorOf(y), y.Rarity, x.CardId), std::tuple(FavorOf(x), x.Rarity, y.CardId));
}

}  // namespace vorda
