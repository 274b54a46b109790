// The follow slots: which heroines follow the innkeeper about.
#include <algorithm>

#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "net/records/hero_records.h"

namespace vorda::devserver {
namespace {

/// One slot for each that the limit opens; the slots that it no longer opens are dropped.
std::vector<Game::FollowData>& SlotsOf(Account& account) {
  account.follows.resize(std::max(account.player.Limits.MaxHonjinFollow, 0));
  return account.follows;
}

void TellSlots(Context& context) {
  context.Push<&IClientCmds::HeroFollowListNtf>(Game::FollowDataList{SlotsOf(context.account)});
}

/// Puts the heroine into the slot, or with 0 empties it. She follows in one slot at most.
void Exchange(Context& context, const Game::HeroFollowExchange& request) {
  std::vector<Game::FollowData>& slots = SlotsOf(context.account);
  Require(request.Pos >= 0 && request.Pos < std::ssize(slots), ErrCode::ERR_HERO_FOLLOW_MAX);
  if (request.Heroid != 0) {
    Require(HeroOf(context.Player(), request.Heroid).UnlockFollow, ErrCode::ERR_HERO_FOLLOW_UNLOCK);
    for (int pos = 0; pos < std::ssize(slots); ++pos) {
      Require(pos == request.Pos || slots[pos].HeroID != request.Heroid, ErrCode::ERR_HERO_ALREADY_FOLLOW);
    }
  }
  slots[request.Pos] = {.EffectHeroID = request.Heroid, .HeroID = request.Heroid};
  TellSlots(context);
}

const Registration kFollow({.requests = {{ServerCSCmdsCodes::HERO_FOLLOW_EXCHANGE, Exchange}}, .onLogin = TellSlots});

}  // namespace
}  // namespace vorda::devserver
