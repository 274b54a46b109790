// Weapons and items.
#pragma once

#include <vector>

#include "net/records/equip_records.h"
#include "net/records/shop_records.h"
#include "net/session/request.h"

namespace vorda {

class EquipEnhanceProtocol : public Request<EquipEnhanceProtocol, ServerCSCmdsCodes::WEAPON_ENHANCE> {
 public:
  static void SendRPC(Action<> callback, const Game::EquipEnhanceReq& request);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class EquipSoulProtocol : public Request<EquipSoulProtocol, ServerCSCmdsCodes::EQUIP_SOUL> {
 public:
  static void SendRPC(Action<> callback, const Game::EquipSoulReq& request);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// A refused inlay or item use shows nothing, as every answer does, and runs no callback, where a callback on every
// answer would show it done: the gem screen would play the inlay, the recipe list mark the recipe learnt and the
// experience pool train.
class EquipGemProtocol : public Request<EquipGemProtocol, ServerCSCmdsCodes::EQUIP_EMBED_GEM, kNoLock | kSilent> {
 public:
  static void SendRPC(Action<> callback, int weaponUID, int slotPos, int gemUID);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class EquipSyntheticProtocol
    : public Request<EquipSyntheticProtocol, ServerCSCmdsCodes::WEAPON_MAKE, kNoLock | kSilent | kSavesGuide> {
 public:
  static void SendRPC(Action<> callback, int embryoID);

  void OnWithheld() override;

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

/// A card sends it, having changed its weapon already. A refusal takes the change back, where the card would keep a
/// weapon that the server did not give it.
class EquipWeaponProtocol
    : public Request<EquipWeaponProtocol, ServerCSCmdsCodes::CARD_EQUIP_OP, kNoLock | kSilent | kSavesGuide> {
 protected:
  void OnFailure(Command& cmd, ErrCode ec) override;
};

class WeaponForgingProtocol : public Request<WeaponForgingProtocol, ServerCSCmdsCodes::WEAPON_FORGING,
                                             kBlocksAtOnce | kNamesError, const std::vector<int>&> {
 public:
  static void SendRPC(Action<const std::vector<int>&> callback, int Id, int Count);
  static void WeaponForgingCallback(const std::vector<int>& equipUID);

 protected:
  void OnSuccess(Command& cmd) override;

 public:
  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

/// Refused, it shows nothing and runs no callback, as the inlay does.
class UseItemProtocol : public Request<UseItemProtocol, ServerCSCmdsCodes::USE_ITEM, kSilent> {
 public:
  static void SendRPC(Action<> callback, int itemID, int count);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class SelectRewardItemProtocol
    : public Request<SelectRewardItemProtocol, ServerCSCmdsCodes::USE_CHOICE_GITF, kBlocksAtOnce | kNamesError> {
 public:
  static void SendRPC(Action<> callback, const Game::ChoiceGiftData& data);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

}  // namespace vorda
