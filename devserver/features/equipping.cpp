/*
 * Puts a weapon on a card or takes it off, keeping the weapon's CardUID and the card's CardEquip
 * in step. Equip empties the card first, Wear then links the new weapon, and the card is pushed
 * last, once both sides are settled.
 */
#include "design/cards/card_config.h"
#include "design/weapons/weapon_config.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"

namespace vorda::devserver {
namespace {

void TakeOff(Context& context, Game::CardData& card) {
  // The exchange empties the card's list before the loop, so only the weapons' side is left to
  // clear.
  for (const int uid : std::exchange(card.CardEquip, {})) {
    Game::EquipData& weapon = WeaponOf(context.Player(), uid);
    weapon.CardUID = 0;
    context.Push<&IClientCmds::EquipDataNtf>(weapon);
  }
}

void Wear(Context& context, Game::CardData& card, Game::EquipData& weapon) {
  Require(WeaponConfig::_()->GetData(weapon.EquipID)->Class == CardConfig::_()->GetData(card.CardID)->Class,
          ErrCode::ERR_EQUIP_SLOT_WRONG);
  // A weapon this card itself wore arrives here with 0, since Equip has already taken it off.
  if (weapon.CardUID != 0) {
    Game::CardData& wearer = CardOf(context.Player(), weapon.CardUID);
    TakeOff(context, wearer);
    context.Push<&IClientCmds::CardDataNtf>(wearer);
  }
  weapon.CardUID = card.CardUID;
  card.CardEquip = {weapon.EquipUID};
  context.Push<&IClientCmds::EquipDataNtf>(weapon);
}

void Equip(Context& context, const Game::CardEquipOpReq& request) {
  Game::CardData& card = CardOf(context.Player(), request.Carduid);
  TakeOff(context, card);
  if (request.OperateType == Game::CardEquipOp::CardEquipOp_Wear) {
    Wear(context, card, WeaponOf(context.Player(), request.Equipuid));
  }
  context.Push<&IClientCmds::CardDataNtf>(card);
}

const Registration kEquipping({.requests = {{ServerCSCmdsCodes::CARD_EQUIP_OP, Equip}}});

}  // namespace
}  // namespace vorda::devserver
