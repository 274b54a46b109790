// The comment board of a card series. A `cardID` here is the series' id.
#pragma once

#include <string>

#include "net/records/card_records.h"
#include "net/session/request.h"

namespace vorda {

class GetCardCommentProtocol : public Request<ServerCSCmdsCodes::GET_CARD_COMMENTS,
                                              kNoLock | kNamesError | kKeepsCallback, const Game::CardCommentList&> {
 public:
  /// The board reaches its screen through `SetResult`; the callback is never called.
  static void SendRPC(int cardID, Action<const Game::CardCommentList&> callback);
  static void SetResult(const Game::CardCommentList& v);
  /// The board that was received last.
  static Game::CardCommentList CommentList();
};

class PostCardCommentProtocol
    : public Request<ServerCSCmdsCodes::POST_CARD_COMMENT, kNoLock | kNamesError | kKeepsAfterFailure> {
 public:
  static void SendRPC(int cardID, const std::string& comment, Action<> callback);
};

class LikeCardCommentProtocol
    : public Request<ServerCSCmdsCodes::LIKE_CARD_COMMENT, kNoLock | kNamesError | kKeepsAfterFailure> {
 public:
  static void SendRPC(int cardID, int64_t commentID, Action<> callback);
};

class CancleLikeCardCommentProtocol
    : public Request<ServerCSCmdsCodes::CANCEL_LIKE_CARD_COMMENT, kNoLock | kNamesError | kKeepsAfterFailure> {
 public:
  static void SendRPC(int cardID, int64_t commentID, Action<> callback);
};

class LikeCardProtocol : public Request<ServerCSCmdsCodes::LIKE_CARD, kNoLock | kNamesError | kKeepsAfterFailure> {
 public:
  static void SendRPC(int cardID, Action<> callback);
};

class CancleLikeCardProtocol
    : public Request<ServerCSCmdsCodes::CANCEL_LIKE_CARD, kNoLock | kNamesError | kKeepsAfterFailure> {
 public:
  static void SendRPC(int cardID, Action<> callback);
};

}  // namespace vorda
