// Giving a player items, with the pushes that tell the client.
#pragma once

#include <vector>

#include "devserver/handler.h"
#include "net/records/item_records.h"

namespace vorda::devserver {

/// Gives the items, then shows them to the player as gained. `changed` may already hold other new counts.
void Give(Context& context, const std::vector<Game::ItemData>& gained, Game::ItemDataList& changed);
/// Gives the items and tells their new counts only, for a request whose client shows the gain itself.
void GiveQuietly(Context& context, const std::vector<Game::ItemData>& gained);

}  // namespace vorda::devserver
