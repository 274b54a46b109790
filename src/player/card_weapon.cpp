#include "battle/numeric/unit.h"
#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/weapons/weapon_config.h"
#include "net/records/card_records.h"
#include "net/transport/pack_util.h"
#include "net/transport/request_codes.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "player/weapon.h"

namespace vorda {
namespace {

/// What a refusal of the last Equip puts back.
struct LastEquip {
  std::weak_ptr<Card> card;
  std::shared_ptr<Weapon> previous;
};

}  // namespace

void Card::Wear(std::shared_ptr<vorda::Weapon> w) {
  if (Weapon) {
    CardUnit->RemoveModifier(Weapon->baseModifier);
    CardUnit->RemoveModifier(Weapon->attrModifier);
  }
  Weapon = std::move(w);
  if (Weapon) {
    CardUnit->AddModifier(Weapon->baseModifier);
    CardUnit->AddModifier(Weapon->attrModifier);
  }
}

// The new weapon's CardUID, and any card that wore it before, are put right by the server's records.
void Card::Equip(std::shared_ptr<vorda::Weapon> w) {
  using enum Game::CardEquipOp;
  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  // One change at a time: a refusal puts back the weapon that the last one took off (UndoEquip), which a second change
  // sent before the answer would have replaced, so that the card would be left wearing what the server never gave it.
  if ((!w && !Weapon) || ports.isUnanswered(ServerCSCmdsCodes::CARD_EQUIP_OP)) return;

  const Game::CardEquipOpReq request{instanceID, (w ? w : Weapon)->InstanceID,
                                     w ? CardEquipOp_Wear : CardEquipOp_Takeoff};
  engine::Global<LastEquip>() = {weak_from_this(), Weapon};
  if (Weapon) Weapon->CardUID = 0;
  Wear(std::move(w));
  ports.send(ServerCSCmdsCodes::CARD_EQUIP_OP, request, true);
  OnAttributeChange(*this);
}

void Card::UndoEquip() {
  const LastEquip last = std::exchange(engine::Global<LastEquip>(), {});
  const std::shared_ptr<Card> card = last.card.lock();
  if (!card) return;
  if (last.previous) last.previous->CardUID = card->instanceID;
  card->Wear(last.previous);
  card->OnAttributeChange(*card);
}

bool Card::ShowWeaponRedPoint(const std::optional<std::vector<std::shared_ptr<vorda::Weapon>>>& weapons) const {
  if (Weapon) return false;
  if (weapons) return !weapons->empty();
  return AnyOf(PlayerResources::Instance()->WeaponList(), [this](const vorda::Weapon& weapon) {
    return weapon.CardUID == 0 && weapon.config->Class == config->Class;
  });
}

}  // namespace vorda
