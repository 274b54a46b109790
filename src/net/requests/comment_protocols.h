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
/// of any of them. The other four are kinds of this one, each of its own code, completed by this class's handling.
class PostCardCommentProtocol : public Request<PostCardCommentProtocol, ServerCSCmdsCodes::POST_CARD_COMMENT,
                                               kNoLock | kNamesError | kKeepsAfterFailure> {
 public:
  PostCardCommentProtocol() = default;

  static void SendRPC(int cardID, const std::string& comment, Action<> callback);

  static inline Callback _callback;
  static constexpr auto& kCallbackField = _callback;

 protected:
  explicit PostCardCommentProtocol(int16_t code) : Request(code) {}
  /// Keeps the callback in the shared field and sends the request of `code`.
  static void Write(int16_t code, Action<> callback, const Argument& arg);
};

class LikeCardCommentProtocol : public PostCardCommentProtocol {
 public:
  LikeCardCommentProtocol() : PostCardCommentProtocol(ServerCSCmdsCodes::LIKE_CARD_COMMENT) {}
  static void SendRPC(int cardID, int64_t commentID, Action<> callback);
};

class CancleLikeCardCommentProtocol : public PostCardCommentProtocol {
 public:
  CancleLikeCardCommentProtocol() : PostCardCommentProtocol(ServerCSCmdsCodes::CANCEL_LIKE_CARD_COMMENT) {}
  static void SendRPC(int cardID, int64_t commentID, Action<> callback);
};

class LikeCardProtocol : public PostCardCommentProtocol {
 public:
  LikeCardProtocol() : PostCardCommentProtocol(ServerCSCmdsCodes::LIKE_CARD) {}
  static void SendRPC(int cardID, Action<> callback);
};

class CancleLikeCardProtocol : public PostCardCommentProtocol {
 public:
  CancleLikeCardProtocol() : PostCardCommentProtocol(ServerCSCmdsCodes::CANCEL_LIKE_CARD) {}
  static void SendRPC(int cardID, Action<> callback);
};

}  // namespace vorda
