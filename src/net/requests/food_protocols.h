// Cooking, and the records of cooking trials.
#pragma once

#include <vector>

#include "net/records/food_records.h"
#include "net/session/request.h"

namespace vorda {

class FoodMakeProtocol
    : public Request<ServerCSCmdsCodes::MAKE_FOOD, kSavesGuide | kUnlockedByResult, const Game::MakeFoodResult&> {
 public:
  static constexpr int16_t codes = ServerCSCmdsCodes::MAKE_FOOD;

  static void SendRPC(Action<const Game::MakeFoodResult&> callback, const Game::MakeFoodReq& request);
  static void Response(const Game::MakeFoodResult& result);
};

class FoodTryProtocol
    : public Request<ServerCSCmdsCodes::TRY_MAKEFOOD, kUnlockedByResult, const Game::TryMakeFoodResultData&> {
 public:
  static constexpr int16_t codes = ServerCSCmdsCodes::TRY_MAKEFOOD;

  static void SendRPC(Action<const Game::TryMakeFoodResultData&> callback,
                      const std::vector<Game::TryMakeFoodMaterialData>& materials);
  static void Response(const Game::TryMakeFoodResultData& result);
};

class FoodTrySelfRecordProtocol : public Request<ServerCSCmdsCodes::TRY_MAKEFOOD_RECORD_LIST, kUnlockedByResult,
                                                 const Game::TryMakeFoodRecordListData&> {
 public:
  static constexpr int16_t codes = ServerCSCmdsCodes::TRY_MAKEFOOD_RECORD_LIST;

  static void SendRPC(Action<const Game::TryMakeFoodRecordListData&> callback);
  static void Response(const Game::TryMakeFoodRecordListData& records);
};

class FoodTryShareRecordProtocol : public Request<ServerCSCmdsCodes::TRY_MAKEFOOD_RECORD_SHARE_LIST, kUnlockedByResult,
                                                  const Game::TryMakeFoodRecordShareListData&> {
 public:
  static constexpr int16_t codes = ServerCSCmdsCodes::TRY_MAKEFOOD_RECORD_SHARE_LIST;

  static void SendRPC(Action<const Game::TryMakeFoodRecordShareListData&> callback);
  static void Response(const Game::TryMakeFoodRecordShareListData& records);
};

class FoodTryFavorListProtocol : public Request<ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_LIST, kUnlockedByResult,
                                                const Game::TryMakeFoodRecordListData&> {
 public:
  static constexpr int16_t codes = ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_LIST;

  static void SendRPC(Action<const Game::TryMakeFoodRecordListData&> callback);
  static void Response(const Game::TryMakeFoodRecordListData& records);
};

class FoodTryFavorAddProtocol : public Request<ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_ADD, kUsual, ErrCode> {
 public:
  static constexpr int16_t codes = ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_ADD;

  static void SendRPC(const Game::TryMakeFoodRecordData& record, Action<ErrCode> callback);

 protected:
  void OnSuccess(Command& cmd) override;
  void Report(ErrCode ec) const override;
};

class FoodTryFavorRemoveProtocol : public Request<ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_REMOVE, kUsual, ErrCode> {
 public:
  static constexpr int16_t codes = ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_REMOVE;

  static void SendRPC(const Game::TryMakeFoodRecordData& record, Action<ErrCode> callback);

 protected:
  void OnSuccess(Command& cmd) override;
};

}  // namespace vorda
