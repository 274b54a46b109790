// Cooking, and the records of cooking trials.
#pragma once

#include <vector>

#include "net/records/food_records.h"
#include "net/session/request.h"

namespace vorda {

// Beyond releasing the lock with the result, this request also carries kSavesGuide, which trying a
// recipe does not.
class FoodMakeProtocol : public Request<FoodMakeProtocol, ServerCSCmdsCodes::MAKE_FOOD, kSavesGuide | kUnlockedByResult,
                                        const Game::MakeFoodResult&> {
 public:
  // The same code as in the base's template arguments. The two are written separately, so a change
  // to one has to be made to the other.
  static constexpr int16_t codes = ServerCSCmdsCodes::MAKE_FOOD;

  static void SendRPC(Action<const Game::MakeFoodResult&> callback, const Game::MakeFoodReq& request);
  // Takes the parsed result by reference and passes it on; a callback that needs it after
  // returning should keep a copy.
  static void Response(const Game::MakeFoodResult& result);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// A trial has its own code and its own result type, so its callback cannot be mixed up with that
// of real cooking.
class FoodTryProtocol : public Request<FoodTryProtocol, ServerCSCmdsCodes::TRY_MAKEFOOD, kUnlockedByResult,
                                       const Game::TryMakeFoodResultData&> {
 public:
  static constexpr int16_t codes = ServerCSCmdsCodes::TRY_MAKEFOOD;

  // Takes only the materials; the record around them is built inside, so callers need not know it.
  static void SendRPC(Action<const Game::TryMakeFoodResultData&> callback,
                      const std::vector<Game::TryMakeFoodMaterialData>& materials);
  // Also releases the lock, so a trial whose result never gets here is not unlocked by this class.
  static void Response(const Game::TryMakeFoodResultData& result);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// Shares its result type with FoodTryFavorListProtocol. The compiler cannot tell the two lists
// apart; only the code and the choice of Response do.
class FoodTrySelfRecordProtocol : public Request<FoodTrySelfRecordProtocol, ServerCSCmdsCodes::TRY_MAKEFOOD_RECORD_LIST,
                                                 kUnlockedByResult, const Game::TryMakeFoodRecordListData&> {
 public:
  static constexpr int16_t codes = ServerCSCmdsCodes::TRY_MAKEFOOD_RECORD_LIST;

  static void SendRPC(Action<const Game::TryMakeFoodRecordListData&> callback);
  static void Response(const Game::TryMakeFoodRecordListData& records);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// The shared records have a record type of their own, unlike the player's own records and the
// favourites.
class FoodTryShareRecordProtocol
    : public Request<FoodTryShareRecordProtocol, ServerCSCmdsCodes::TRY_MAKEFOOD_RECORD_SHARE_LIST, kUnlockedByResult,
                     const Game::TryMakeFoodRecordShareListData&> {
 public:
  static constexpr int16_t codes = ServerCSCmdsCodes::TRY_MAKEFOOD_RECORD_SHARE_LIST;

  static void SendRPC(Action<const Game::TryMakeFoodRecordShareListData&> callback);
  static void Response(const Game::TryMakeFoodRecordShareListData& records);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// Reads the favourites that the two classes below add to and remove from. Neither of those returns
// the list, so seeing it anew takes another request.
class FoodTryFavorListProtocol : public Request<FoodTryFavorListProtocol, ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_LIST,
                                                kUnlockedByResult, const Game::TryMakeFoodRecordListData&> {
 public:
  static constexpr int16_t codes = ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_LIST;

  static void SendRPC(Action<const Game::TryMakeFoodRecordListData&> callback);
  static void Response(const Game::TryMakeFoodRecordListData& records);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// With kUsual and no Response: the lock is left to the base, and the callback receives a code in
// place of a record.
class FoodTryFavorAddProtocol
    : public Request<FoodTryFavorAddProtocol, ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_ADD, kUsual, ErrCode> {
 public:
  static constexpr int16_t codes = ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_ADD;

  static void SendRPC(const Game::TryMakeFoodRecordData& record, Action<ErrCode> callback);

 protected:
  void OnSuccess(Command& cmd) override;
  // Replaces the way an error is shown with a floating tip, for this request alone among the
  // cooking ones.
  void Report(ErrCode ec) const override;

 public:
  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// Has no Report of its own, so a failed removal is shown in the base's way and not by the tip used
// for adding.
class FoodTryFavorRemoveProtocol
    : public Request<FoodTryFavorRemoveProtocol, ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_REMOVE, kUsual, ErrCode> {
 public:
  static constexpr int16_t codes = ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_REMOVE;

  // The whole record is sent, as for adding, and not an id or a position in the list.
  static void SendRPC(const Game::TryMakeFoodRecordData& record, Action<ErrCode> callback);

 protected:
  void OnSuccess(Command& cmd) override;

 public:
  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

}  // namespace vorda
