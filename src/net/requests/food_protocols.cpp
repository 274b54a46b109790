/*
 * Sends cooking requests and hands their results to the waiting callbacks. Making, trying and the
 * three record lists get their result through Response, which completes the callback and releases
 * the lock together. Adding and removing a favourite have no result record, so their OnSuccess
 * completes the callback with a code.
 */
#include "net/requests/food_protocols.h"

#include "engine/object/enum_names.h"
#include "net/session/session_host.h"
#include "net/transport/pack_util.h"

namespace vorda {

void FoodMakeProtocol::SendRPC(Action<const Game::MakeFoodResult&> callback, const Game::MakeFoodReq& request) {
  Send(callback, request);
}

void FoodMakeProtocol::Response(const Game::MakeFoodResult& result) { CompleteAndUnlock(result); }

void FoodTryProtocol::SendRPC(Action<const Game::TryMakeFoodResultData&> callback,
                              const std::vector<Game::TryMakeFoodMaterialData>& materials) {
  // The bare list of materials is wrapped in a record, which is the form that goes out.
  Send(callback, Game::TryMakeFoodData{.Materials = materials});
}

void FoodTryProtocol::Response(const Game::TryMakeFoodResultData& result) { CompleteAndUnlock(result); }

// Nothing to ask with, so the body is empty; the code alone says which list is wanted.
void FoodTrySelfRecordProtocol::SendRPC(Action<const Game::TryMakeFoodRecordListData&> callback) { Send(callback, {}); }

void FoodTrySelfRecordProtocol::Response(const Game::TryMakeFoodRecordListData& records) { CompleteAndUnlock(records); }

void FoodTryShareRecordProtocol::SendRPC(Action<const Game::TryMakeFoodRecordShareListData&> callback) {
  Send(callback, {});
}

void FoodTryShareRecordProtocol::Response(const Game::TryMakeFoodRecordShareListData& records) {
  CompleteAndUnlock(records);
}

void FoodTryFavorListProtocol::SendRPC(Action<const Game::TryMakeFoodRecordListData&> callback) { Send(callback, {}); }

void FoodTryFavorListProtocol::Response(const Game::TryMakeFoodRecordListData& records) { CompleteAndUnlock(records); }

void FoodTryFavorAddProtocol::SendRPC(const Game::TryMakeFoodRecordData& record, Action<ErrCode> callback) {
  Send(callback, record);
}

// The callback expects an ErrCode, so SUCCESS is passed by hand; a Complete without an argument
// would not fit it.
void FoodTryFavorAddProtocol::OnSuccess(Command& cmd) { Complete(ErrCode::SUCCESS); }

// The name of the error's enum value is the key for its localized text, so renaming a value also
// changes which text is looked up.
void FoodTryFavorAddProtocol::Report(ErrCode ec) const {
  SessionHost& host = SessionHost::Current();
  host.ShowFloatingTip(host.Localize(engine::EnumName(ec)));
}

void FoodTryFavorRemoveProtocol::SendRPC(const Game::TryMakeFoodRecordData& record, Action<ErrCode> callback) {
  Send(callback, record);
}

// As for adding: the code is supplied here because the callback needs one.
void FoodTryFavorRemoveProtocol::OnSuccess(Command& cmd) { Complete(ErrCode::SUCCESS); }

}  // namespace vorda
