/*
 * Sends purchases, gacha draws, history requests and gift codes, and turns the answers into
 * callbacks. The two forms of a store purchase share a command code, and both outcomes end in
 * RunResultAction. A draw comes together from two sides: SetItemList stores the items, and
 * OnSuccess hands them on with the remembered type.
 */
#include "net/requests/shop_protocols.h"

#include "net/transport/pack_util.h"

namespace vorda {

void StoreProtocol::SendRPC(Action<Command&, ErrCode> callback, const Game::ShopBuyData& shopData) {
  Send(callback, shopData);
}

void StoreProtocol::SendRPCAction(Action<int> onResult, const Game::ShopBuyData& shopData) {
  // Returns before callbackAction is touched, so a purchase turned away here leaves a waiting
  // one's callback alone.
  if (!TryLock(ServerCSCmdsCodes::SHOP_BUY, kSilent)) return;
  callbackAction = std::move(onResult);
  Dispatch(shopData);
}

void StoreProtocol::OnSuccess(Command& cmd) {
  AcknowledgedRequest::OnSuccess(cmd);
  RunResultAction(ErrCode::SUCCESS);
}

void StoreProtocol::OnFailure(Command& cmd, ErrCode ec) {
  AcknowledgedRequest::OnFailure(cmd, ec);
  RunResultAction(ec);
}

void StoreProtocol::RunResultAction(ErrCode ec) {
  // Emptied before it runs, so a purchase started from inside it keeps its own callback. It can be
  // null, as SendRPC does not set it.
  if (const Action<int> onResult = std::exchange(callbackAction, nullptr)) onResult(static_cast<int>(ec));
}

void WalkStoreProtocol::SendRPC(Action<> callback, const Game::WalkShopBuyData& shopData) { Send(callback, shopData); }

void LotteryProtocol::SendRPC(int lotteryType, bool discount, bool free,
                              Action<int, const Game::LotteryDataList&> callback, Action<> cancleCallback) {
  // The latest draw's values are used, also when the session turns it away while another is unanswered.
  Send(callback, Game::LotteryDrawData{.LotteryID = lotteryType, .Discount = discount, .Free = free});
  _currentType = lotteryType;
  _cancleCallback = std::move(cancleCallback);
}

void LotteryProtocol::SetItemList(const Game::LotteryDataList& itemList) { _items = itemList; }

void LotteryProtocol::SetGMCallBack(int lotteryType, Action<int, const Game::LotteryDataList&> callback) {
  _currentType = lotteryType;
  // Nothing is sent here; the callback is stored directly for an answer to come.
  StoredCallback() = callback;
}

void LotteryProtocol::OnSuccess(Command& cmd) {
  SaveGuide(GetProType());
  // Leaves an empty list behind, so these items are not handed out again with a later draw.
  Complete(_currentType, std::exchange(_items, {}));
}

void LotteryProtocol::OnFailure(Command& cmd, ErrCode ec) { std::exchange(_cancleCallback, nullptr)(); }

void LotteryRecordProtocol::SendRPC(int32_t recordType) { Send(nullptr, recordType); }

void GiftCodeProtocol::SendRPC(Action<> callback, const Game::GiftCodeReq& req) { Send(callback, req); }

}  // namespace vorda
