// The shops, the gacha and gift codes.
#pragma once

#include "net/records/gacha_records.h"
#include "net/records/shop_records.h"
#include "net/session/request.h"

namespace vorda {

/// The callback decides what to show for a failure.
class StoreProtocol : public AcknowledgedRequest<StoreProtocol, ServerCSCmdsCodes::SHOP_BUY, kSilent> {
 public:
  static void SendRPC(Action<Command&, ErrCode> callback, const Game::ShopBuyData& shopData);
  /// Under the same lock, with a callback of its own that hears the result code after the other form's callback.
  static void SendRPCAction(Action<int> onResult, const Game::ShopBuyData& shopData);

 protected:
  void OnSuccess(Command& cmd) override;
  void OnFailure(Command& cmd, ErrCode ec) override;

 private:
  static void RunResultAction(ErrCode ec);

 public:
  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
  static inline Action<int> callbackAction = engine::FirstValue<callbackAction>();
};

/// A refused purchase shows nothing, as every answer does, and drops the callback: the trader's callback tells of a
/// purchase made, and running it on a refusal as well told the player that goods she did not get were bought.
class WalkStoreProtocol : public Request<WalkStoreProtocol, ServerCSCmdsCodes::WALK_SHOP_BUY, kSilent> {
 public:
  static void SendRPC(Action<> callback, const Game::WalkShopBuyData& shopData);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

/// The callback receives the gacha type and what was drawn.
class LotteryProtocol : public Request<LotteryProtocol, ServerCSCmdsCodes::LOTTERY_DRAW,
                                       kNoLock | kNamesError | kKeepsAfterFailure, int, const Game::LotteryDataList&> {
 public:
  static void SendRPC(int lotteryType, bool discount, bool free, Action<int, const Game::LotteryDataList&> callback,
                      Action<> cancleCallback);
  static void SetItemList(const Game::LotteryDataList& itemList);
  /// Awaits a draw that a developer command causes.
  static void SetGMCallBack(int lotteryType, Action<int, const Game::LotteryDataList&> callback);

 protected:
  void OnSuccess(Command& cmd) override;
  void OnFailure(Command& cmd, ErrCode ec) override;

 public:
  static inline Callback _callback;
  static constexpr auto& kCallbackField = _callback;
  /// What the push ahead of the acknowledgement brought, until the draw completes.
  static inline Game::LotteryDataList _items = engine::FirstValue<_items>();
  static inline Action<> _cancleCallback = engine::FirstValue<_cancleCallback>();
  /// The gacha type of the draw under way.
  static inline int _currentType = engine::FirstValue<_currentType>(0);
};

/// The gacha information screen sends it. The history comes as a push, which the screen shows while it is open.
class LotteryRecordProtocol
    : public Request<LotteryRecordProtocol, ServerCSCmdsCodes::LOTTERY_RECORD_LIST, kNoLock | kNamesError> {
 public:
  static void SendRPC(int32_t recordType);
};

class GiftCodeProtocol : public Request<GiftCodeProtocol, ServerCSCmdsCodes::GIFTCODE, kKeepsCallback> {
 public:
  static void SendRPC(Action<> callback, const Game::GiftCodeReq& req);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

}  // namespace vorda
