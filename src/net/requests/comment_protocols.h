// The comment board of a card series. A `cardID` here is the series' id.
#pragma once

#include <string>

#include "net/records/card_records.h"
#include "net/session/request.h"

namespace vorda {

class GetCardCommentProtocol : public Request<GetCardCommentProtocol, ServerCSCmdsCodes::GET_CARD_COMMENTS,
                                              kNoLock | kNamesError | kKeepsCallback, const Game::CardCommentList&> {
 public:
  /// The board reaches its screen through `SetResult`; the callback is never called.
  static void SendRPC(int cardID, Action<const Game::CardCommentList&> callback);
  static void SetResult(const Game::CardCommentList& v);
  /// The board that was received last.
  static inline Game::CardCommentList commentList = engine::FirstValue<commentList>();

  static inline Callback _callback;
  static constexpr auto& kCallbackField = _callback;
};

/// The writes of the board keep one callback between the five of them: the latest send's runs at the first success
/// of any of them.
class PostCardCommentProtocol : public Request<PostCardCommentProtocol, ServerCSCmdsCodes::POST_CARD_COMMENT,
                                               kNoLock | kNamesError | kKeepsAfterFailure> {
 public:
  static void SendRPC(int cardID, const std::string& comment, Action<> callback);
  static void KeepCallback(Action<> callback);
  static void RunCallback();

  static inline Callback _callback;
  static constexpr auto& kCallbackField = _callback;
};

/// Another write of the board, completed through the callback of `PostCardCommentProtocol`.
template <int16_t Code>
class CardCommentWrite : public Request<CardCommentWrite<Code>, Code, kNoLock | kNamesError | kKeepsAfterFailure> {
 protected:
  static void Write(Action<> callback, const Argument& arg) {
    PostCardCommentProtocol::KeepCallback(std::move(callback));
    CardCommentWrite::Dispatch(arg);
  }

  void OnSuccess(Command& cmd) override { PostCardCommentProtocol::RunCallback(); }
};

class LikeCardCommentProtocol : public CardCommentWrite<ServerCSCmdsCodes::LIKE_CARD_COMMENT> {
 public:
  static void SendRPC(int cardID, int64_t commentID, Action<> callback);
};

class CancleLikeCardCommentProtocol : public CardCommentWrite<ServerCSCmdsCodes::CANCEL_LIKE_CARD_COMMENT> {
 public:
  static void SendRPC(int cardID, int64_t commentID, Action<> callback);
};

class LikeCardProtocol : public CardCommentWrite<ServerCSCmdsCodes::LIKE_CARD> {
 public:
  static void SendRPC(int cardID, Action<> callback);
};

class CancleLikeCardProtocol : public CardCommentWrite<ServerCSCmdsCodes::CANCEL_LIKE_CARD> {
 public:
  static void SendRPC(int cardID, Action<> callback);
};

}  // namespace vorda
