#include "devserver/gifts.h"

#include "core/util/queries.h"
#include "devserver/holdings.h"

namespace vorda::devserver {

namespace {

void AddCounts(Context& context, const std::vector<Game::ItemData>& gained, Game::ItemDataList& changed) {
  Game::PlayerWrap& player = context.Player();
  for (const Game::ItemData& item : gained) {
    const Game::ItemData* held = FindRecord(player.Items, &Game::ItemData::ItemID, item.ItemID);
    const int count = (held ? held->Count : 0) + item.Count;
    SetItemCount(player, item.ItemID, count);
    changed.ItemDatas.push_back({.ItemID = item.ItemID, .Count = count});
  }
  context.Push(ClientCmdsCodes::ITEM_CHANGE_NTF, changed);
}

}  // namespace

void Give(Context& context, const std::vector<Game::ItemData>& gained, Game::ItemDataList& changed) {
  AddCounts(context, gained, changed);
  context.Push(ClientCmdsCodes::GETITEMLIST_NTF, Game::ItemDataList{gained});
}

void GiveQuietly(Context& context, const std::vector<Game::ItemData>& gained) {
  Game::ItemDataList changed;
  AddCounts(context, gained, changed);
}

}  // namespace vorda::devserver
