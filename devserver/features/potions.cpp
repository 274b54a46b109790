// Potions: timed boosts that the server keeps. The client holds the whole list, as pushed at each login; one that has
// ended is dropped then.
#include "devserver/handler.h"

namespace vorda::devserver {
namespace {

void OnLogin(Context& context) {
  std::erase_if(context.account.potions,
                [now = Now()](const Game::PotionData& potion) { return potion.PotionEndTime <= now; });
  context.Push<&IClientCmds::PotionDataNtf>(Game::PotionDataList{context.account.potions});
}

const Registration kPotions({.onLogin = OnLogin});

}  // namespace
}  // namespace vorda::devserver
