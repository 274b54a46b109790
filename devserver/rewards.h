// Giving a player items, with the pushes that tell the client.
#pragma once

#include <vector>

#include "devserver/handler.h"
#include "net/records/item_records.h"

namespace vorda::devserver {

/// Adds the items, then pushes their new counts, with `changed` ahead of them, and shows them as gained.
void Give(Context& context, const std::vector<Game::ItemData>& gained, Game::ItemDataList& changed);
void Give(Context& context, const std::vector<Game::ItemData>& gained);
/// The same for a caller that shows the items itself: only their new counts are pushed.
void Add(Context& context, const std::vector<Game::ItemData>& gained);

}  // namespace vorda::devserver
