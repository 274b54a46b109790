#include "net/requests/equip_protocols.h"

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "net/records/item_records.h"
#include "net/transport/pack_util.h"
#include "player/card.h"

namespace vorda {

void EquipEnhanceProtocol::SendRPC(Action<> callback, const Game::EquipEnhanceReq& request) { Send(callback, request); }

void EquipSoulProtocol::SendRPC(Action<> callback, const Game::EquipSoulReq& request) { Send(callback, request); }

void EquipGemProtocol::SendRPC(Action<> callback, int weaponUID, int slotPos, int gemUID) {
  Send(callback,
       Game::EquipEmbedGemReq{.EquipUID = weaponUID, .Slot = static_cast<int16_t>(slotPos), .GemUID = gemUID});
}

void EquipSyntheticProtocol::SendRPC(Action<> callback, int embryoID) {
  // Busy while a callback is kept: a further one is dropped, and the first keeps its callback. A send without one sets
  // no mark.
  if (HasCallback()) return;
  Send(callback, embryoID);
}

// A withheld answer never completes the making, and the kept callback would drop every later one for good.
void EquipSyntheticProtocol::OnWithheld() {
  StoredCallback() = nullptr;
  Request::OnWithheld();
}

void EquipWeaponProtocol::OnFailure(Command& cmd, ErrCode ec) {
  Card::UndoEquip();
  // The weapon screens showed the change at once, and show the weapons as they are again.
  WorldEvent::Dispatcher(EventConfig::REFRESH_WEAPON_VIEW);
  Request::OnFailure(cmd, ec);
}

void WeaponForgingProtocol::SendRPC(Action<const std::vector<int>&> callback, int Id, int Count) {
  Send(callback, Game::ForgingData{.ForgID = Id, .Count = Count});
}

void WeaponForgingProtocol::WeaponForgingCallback(const std::vector<int>& equipUID) { Complete(equipUID); }

void WeaponForgingProtocol::OnSuccess(Command& cmd) { StoredCallback() = nullptr; }

void UseItemProtocol::SendRPC(Action<> callback, int itemID, int count) {
  Send(callback, Game::ItemUseData{.ItemID = itemID, .Count = count});
}

void SelectRewardItemProtocol::SendRPC(Action<> callback, const Game::ChoiceGiftData& data) { Send(callback, data); }

}  // namespace vorda
