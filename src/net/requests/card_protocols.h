// Cards: growing, trading in and locking them.
#pragma once

#include <memory>
#include <vector>

#include "net/records/card_records.h"
#include "net/session/request.h"

namespace vorda {

// Declaring the name is enough here, because items appear only inside `shared_ptr`. Code that
// looks into an item needs the full type.
class Item;

class StarUpProtocol : public Request<StarUpProtocol, ServerCSCmdsCodes::CARD_STAR_UPGRADE, kSavesGuide> {
 public:
  static void SendRPC(Action<> callback, int uid);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class CardInheritProtocol : public Request<CardInheritProtocol, ServerCSCmdsCodes::CARD_INHERIT> {
 public:
  static void SendRPC(Action<> callback, const Game::CardInheritReq& data);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// The request ends with its result, not with the bare success: `Response` both runs the callback
// and unlocks.
class DecomposeProtocol : public Request<DecomposeProtocol, ServerCSCmdsCodes::CARD_DECOMPOSE, kUnlockedByResult,
                                         const std::vector<std::shared_ptr<Item>>&> {
 public:
  static void SendRPC(Action<const std::vector<std::shared_ptr<Item>>&> callback, const Game::CarduidList& cardUID);
  // Has to be called for an empty list as well, since the callback and the unlocking both hang on
  // it.
  static void Response(const std::vector<std::shared_ptr<Item>>& items);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class DecomposePreviewProtocol
    : public Request<DecomposePreviewProtocol, ServerCSCmdsCodes::CARD_DECOMPOSE_PREVIEW,
                     kInBackground | kUnlockedByResult, const std::vector<std::shared_ptr<Item>>&,
                     const std::vector<std::shared_ptr<Item>>&> {
 public:
  static void SendRPC(
      Action<const std::vector<std::shared_ptr<Item>>&, const std::vector<std::shared_ptr<Item>>&> callback,
      const Game::CarduidList& cardUID);
  // Both lists have the same type, so swapping them would compile unnoticed. The callback receives
  // them in this order, `items` first and `extraItems` second.
  static void Response(const std::vector<std::shared_ptr<Item>>& items,
                       const std::vector<std::shared_ptr<Item>>& extraItems);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

/// Makes a card of its chips; the callback receives the new card's uid.
class ComposeProtocol : public Request<ComposeProtocol, ServerCSCmdsCodes::CARDCHIPCOMPOSE, kUnlockedByResult, int> {
 public:
  static void SendRPC(Action<int> callback, int chipID);
  // Passes the uid to the callback and unlocks, as `Response` does for the trade-in.
  static void Receive(int uid);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// Two different locks meet here: the name means the card's own, while `kNoLock` concerns the one
// that requests take before sending.
class CardLockProtocol : public Request<CardLockProtocol, ServerCSCmdsCodes::CARD_LOCK_CHANGE, kNoLock> {
 public:
  static void SendRPC(Action<> callback, const Game::CardLockData& data);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

/// The callback hears every result, and decides what to show.
class ChangeSpSkillProtocol
    : public Request<ChangeSpSkillProtocol, ServerCSCmdsCodes::CARD_SP_CHANGE, kSilent, ErrCode> {
 public:
  // The callback has to check the code it is given, as it runs for refusals as well as for
  // success.
  static void SendRPC(Action<ErrCode> callback, const Game::CardSPChangeReq& req);

 protected:
  void OnSuccess(Command& cmd) override;
  // Together with `OnSuccess` this covers both outcomes through the same callback: `SUCCESS` from
  // there, the server's refusal code from here.
  void OnFailure(Command& cmd, ErrCode ec) override;

 public:
  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class SkillBreakOutProtocol : public Request<SkillBreakOutProtocol, ServerCSCmdsCodes::SKILL_ADVANCE, kKeepsCallback> {
 public:
  static void SendRPC(Action<> callback, const Game::SkillAdvance& skillData);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

/// The experience pool sends it.
class TrainStartProtocol : public Request<TrainStartProtocol, ServerCSCmdsCodes::TRAIN_CARD, kNoLock | kNamesError> {
 protected:
  // Announces the training through `NetPorts`; with no callback field in this class, a sender has
  // nothing of its own to wait on.
  void OnSuccess(Command& cmd) override;
};

}  // namespace vorda
