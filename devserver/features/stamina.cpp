// The stamina that stage battles cost comes back over time, up to the player's most, and the client is told when.
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "net/records/constants.h"

namespace vorda::devserver {
namespace {

/// How long one spent stamina takes to come back.
constexpr int64_t kStaminaWait = 5 * 60;

Regained Stamina(const Game::PlayerWrap& player) {
  return {.itemID = Game::GOODS_ID::GOODS_ID_STAMINA, .most = player.Limits.MaxStamina, .wait = kStaminaWait};
}

void Tell(Context& context, const RegainTimes& times) {
  context.account.staminaFullAt = times.last;
  context.Push<&IClientCmds::StaminaRestoreNtf>(times.next, times.last);
}

/// Gives back what has come, and tells when the next and the last of the rest will come.
void LogIn(Context& context) { Tell(context, Regain(context, Stamina(context.Player()), context.account.staminaAt)); }

/// Stamina is spent and gained by many roads: within a heartbeat of one, or of the time for one to come back, the
/// client learns the new times.
void Beat(Context& context) {
  Account& account = context.account;
  const int64_t dueAt = account.staminaAt;
  const RegainTimes times = Regain(context, Stamina(account.player), account.staminaAt);
  if (times.next != dueAt || times.last != account.staminaFullAt) Tell(context, times);
}

const Registration kStamina({.onLogin = LogIn, .onBeat = Beat});

}  // namespace
}  // namespace vorda::devserver
