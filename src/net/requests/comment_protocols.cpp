/*
 * Sends the reads and writes of the comment board. A read comes back through `SetResult`, while
 * likes and their withdrawals go through `Write`, each with its own code.
 */
#include "net/requests/comment_protocols.h"

#include "net/ports.h"
#include "net/transport/pack_util.h"

namespace vorda {

void GetCardCommentProtocol::SendRPC(int cardID, Action<const Game::CardCommentList&> callback) {
  Send(callback, cardID);
}

// Stores the board before telling the port, so that a listener reading `commentList` already finds
// the new one.
void GetCardCommentProtocol::SetResult(const Game::CardCommentList& v) {
  commentList = v;
  engine::Global<NetPorts>().cardComments(v);
}

void PostCardCommentProtocol::SendRPC(int cardID, const std::string& comment, Action<> callback) {
  Send(callback, Game::PostCardCommentReq{.CardID = cardID, .Comment = comment});
}

// The callback is stored before the attempt to send, so it replaces an earlier one even if nothing
// goes out. `code` varies by caller, `kTraits` does not.
void PostCardCommentProtocol::Write(int16_t code, Action<> callback, const Argument& arg) {
  StoredCallback() = std::move(callback);
  TryTransmit(code, kTraits, arg);
}

void LikeCardCommentProtocol::SendRPC(int cardID, int64_t commentID, Action<> callback) {
  Write(ServerCSCmdsCodes::LIKE_CARD_COMMENT, callback, Game::CardCommentReq{.CardID = cardID, .CommentID = commentID});
}

void CancleLikeCardCommentProtocol::SendRPC(int cardID, int64_t commentID, Action<> callback) {
  Write(ServerCSCmdsCodes::CANCEL_LIKE_CARD_COMMENT, callback,
        Game::CardCommentReq{.CardID = cardID, .CommentID = commentID});
}

void LikeCardProtocol::SendRPC(int cardID, Action<> callback) { Write(ServerCSCmdsCodes::LIKE_CARD, callback, cardID); }

void CancleLikeCardProtocol::SendRPC(int cardID, Action<> callback) {
  Write(ServerCSCmdsCodes::CANCEL_LIKE_CARD, callback, cardID);
}

}  // namespace vorda
