/*
 * Keeps the server's latest list of follow slots and answers questions about it; a change is only
 * requested here, and the list itself is replaced solely by a push.
 */
#include "features/portrait/favor/fans_mgr.h"

#include "core/events/world_event.h"
#include "net/session/player_net_work.h"
#include "net/transport/request_codes.h"
#include "player/hero.h"
#include "player/player_resources.h"

namespace vorda {

void FansMgr::HeroFollowListNtf(const std::optional<std::vector<Game::FollowData>>& data) {
  if (!data) return;
  Heros = *data;
  // Sent after the list is replaced, so listeners that read it back find the new slots.
  WorldEvent::Dispatcher(FAN_EVENT);
}

const std::vector<Game::FollowData>& FansMgr::GetHeros() const { return Heros; }

const Game::FollowData* FansMgr::GetHero(int index) const {
  return index >= 0 && index < std::ssize(Heros) ? &Heros[index] : nullptr;
}

bool FansMgr::IsFan(int heroid) const { return std::ranges::count(Heros, heroid, &Game::FollowData::EffectHeroID) > 0; }

bool FansMgr::IsContain(int heroid) const {
  // With a slot of `HeroID` 5 and `EffectHeroID` 7, `IsFan` holds for 7 alone, while this holds
  // for both.
  return IsFan(heroid) || std::ranges::count(Heros, heroid, &Game::FollowData::HeroID) > 0;
}

bool FansMgr::IsfavorBuff(int heroid) const {
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(heroid);
  // A heroine the player does not have counts as without the buff.
  return hero && hero->UnlockFavorBuff();
}

void FansMgr::ChangeFan(int pos, int heroid) {
  PlayerNetWork::Instance()->SendRPC(ServerCSCmdsCodes::HERO_FOLLOW_EXCHANGE, Game::HeroFollowExchange{pos, heroid},
                                     true);
}

}  // namespace vorda
