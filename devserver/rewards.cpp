/*
 * Adds items to the player's counts and queues the pushes that report them. The two kinds of push
 * differ in what they carry: ITEM_CHANGE_NTF has the new totals, GETITEMLIST_NTF the amounts
 * gained.
 */
#include "devserver/rewards.h"

#include "devserver/holdings.h"

namespace vorda::devserver {

using namespace ClientCmdsCodes;

namespace {

void AddTo(Context& context, const std::vector<Game::ItemData>& gained, Game::ItemDataList& changed) {
  for (const Game::ItemData& item : gained) {
    SetItemCount(context.Player(), item.ItemID, CountOf(context.Player(), item.ItemID) + item.Count);
    // An item listed twice gets two entries, the later one final: holding 5 and gaining 2, then 3,
    // reports 7, then 10.
    changed.ItemDatas.push_back({.ItemID = item.ItemID, .Count = CountOf(context.Player(), item.ItemID)});
  }
  context.Push(ITEM_CHANGE_NTF, changed);
}

}  // namespace

void Give(Context& context, const std::vector<Game::ItemData>& gained, Game::ItemDataList& changed) {
  AddTo(context, gained, changed);
  context.Push(GETITEMLIST_NTF, Game::ItemDataList{gained});
}

void Add(Context& context, const std::vector<Game::ItemData>& gained) {
  Game::ItemDataList changed;
  AddTo(context, gained, changed);
}

void Give(Context& context, const std::vector<Game::ItemData>& gained) {
  Game::ItemDataList changed;
  Give(context, gained, changed);
}

}  // namespace vorda::devserver
