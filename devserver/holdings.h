// Finding and giving what a player owns. These change the account only: the pushes are the caller's.
// A reference that they return is good until its list next grows.
#pragma once

#include <cstdint>

#include "devserver/account.h"
#include "net/records/snapshot_records.h"

namespace vorda::devserver {

// These refuse the request when the player has no such thing.
Game::HeroData& HeroOf(Game::PlayerWrap& player, int heroID);
Game::CardData& CardOf(Game::PlayerWrap& player, int cardUID);
Game::EquipData& WeaponOf(Game::PlayerWrap& player, int equipUID);

/// The heroine of an owned card; 0 for none.
int HeroOfCard(const Game::PlayerWrap& player, int cardUID);

/// Of a currency or a stack; 0 for none.
int CountOf(const Game::PlayerWrap& player, int itemID);
/// Of a currency or a stack.
void SetItemCount(Game::PlayerWrap& player, int itemID, int count);
/// Changes a currency's or a stack's count, which stops at the most that a count holds rather than wrap round, and
/// gives the new count.
int AddItemCount(Game::PlayerWrap& player, int itemID, int64_t change);
/// With the skills of its stars. The first card of a heroine brings her along, in her everyday look.
Game::CardData& AddCard(Game::PlayerWrap& player, int cardID, int level = 1, int star = 1);
/// With the fewest gem slots of its star level, and its random base property rolled from its row's attributes.
Game::EquipData& AddWeapon(Game::PlayerWrap& player, int weaponID);

/// One more skill advance made on the card, which the heroines' tasks count.
void CountSkillAdvance(Account& account, int cardUID);

/// A point in [0, 1) for the n-th draw, spread evenly over the draws: the stand-in has no dice, and a journey sees the
/// same draws every time.
double DrawPoint(int nth);

}  // namespace vorda::devserver
