// Cards: growing, trading in and locking them.
#pragma once

#include <memory>
#include <vector>

#include "net/records/card_records.h"
#include "net/session/request.h"

namespace vorda {

class Item;

class StarUpProtocol : public Request<ServerCSCmdsCodes::CARD_STAR_UPGRADE, kSavesGuide> {
 public:
  static void SendRPC(Action<> callback, int uid);
};

class CardInheritProtocol : public Request<ServerCSCmdsCodes::CARD_INHERIT> {
 public:
  static void SendRPC(Action<> callback, const Game::CardInheritReq& data);
};

class DecomposeProtocol
    : public Request<ServerCSCmdsCodes::CARD_DECOMPOSE, kUnlockedByResult, const std::vector<std::shared_ptr<Item>>&> {
 public:
  static void SendRPC(Action<const std::vector<std::shared_ptr<Item>>&> callback, const Game::CarduidList& cardUID);
  static void Response(const std::vector<std::shared_ptr<Item>>& items);
};

class DecomposePreviewProtocol
    : public Request<ServerCSCmdsCodes::CARD_DECOMPOSE_PREVIEW, kInBackground | kUnlockedByResult,
                     const std::vector<std::shared_ptr<Item>>&, const std::vector<std::shared_ptr<Item>>&> {
 public:
  static void SendRPC(
      Action<const std::vector<std::shared_ptr<Item>>&, const std::vector<std::shared_ptr<Item>>&> callback,
      const Game::CarduidList& cardUID);
  static void Response(const std::vector<std::shared_ptr<Item>>& items,
                       const std::vector<std::shared_ptr<Item>>& extraItems);
};

/// Makes a card of its chips; the callback receives the new card's uid.
class ComposeProtocol : public Request<ServerCSCmdsCodes::CARDCHIPCOMPOSE, kUnlockedByResult, int> {
 public:
  static void SendRPC(Action<int> callback, int chipID);
  static void Receive(int uid);
};

class CardLockProtocol : public Request<ServerCSCmdsCodes::CARD_LOCK_CHANGE, kNoLock> {
 public:
  static void SendRPC(Action<> callback, const Game::CardLockData& data);
};

/// The callback hears every result, and decides what to show.
class ChangeSpSkillProtocol : public Request<ServerCSCmdsCodes::CARD_SP_CHANGE, kSilent, ErrCode> {
 public:
  static void SendRPC(Action<ErrCode> callback, const Game::CardSPChangeReq& req);

 protected:
  void OnSuccess(Command& cmd) override;
  void OnFailure(Command& cmd, ErrCode ec) override;
};

class SkillBreakOutProtocol : public Request<ServerCSCmdsCodes::SKILL_ADVANCE, kKeepsCallback> {
 public:
  static void SendRPC(Action<> callback, const Game::SkillAdvance& skillData);
};

/// The experience pool sends it.
class TrainStartProtocol : public Request<ServerCSCmdsCodes::TRAIN_CARD, kNoLock | kNamesError> {
 protected:
  void OnSuccess(Command& cmd) override;
};

}  // namespace vorda
