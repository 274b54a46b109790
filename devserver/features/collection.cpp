// The card collection: locking cards.
#include "devserver/handler.h"
#include "devserver/holdings.h"

namespace vorda::devserver {
namespace {

constexpr int32_t kLockedBit = 1;

void ChangeLock(Context& context, const Game::CardLockData& request) {
  Game::CardData& card = CardOf(context.Player(), request.CardUID);
  card.CardState = request.LockState ? card.CardState | kLockedBit : card.CardState & ~kLockedBit;
  context.Push<&IClientCmds::CardDataNtf>(card);
}

const Registration kCollection({.requests = {{ServerCSCmdsCodes::CARD_LOCK_CHANGE, ChangeLock}}});

}  // namespace
}  // namespace vorda::devserver
