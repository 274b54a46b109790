// The comment boards of the card series: fetching one, posting, and liking the series and its comments.
#include <algorithm>

#include "devserver/game_day.h"
#include "devserver/handler.h"

namespace vorda::devserver {
namespace {

/// Posts a player may make on one board in a day.
constexpr int32_t kPostsADay = 3;
// Shown cuts the top list to this length after sorting it by likes; the list is shorter when fewer
// comments reach kTopLikes.
constexpr size_t kTopComments = 3;
/// A comment needs this many likes to stand among the top ones.
constexpr int32_t kTopLikes = 10;
// Compared with Comment.size(), which counts the string's stored units and not the characters a
// reader sees.
constexpr size_t kLongestComment = 140;
constexpr int64_t kDay = 24 * 60 * 60;

struct SampleComment {
  const char* author;
  const char* text;
  int32_t likes;
};

/// What other players have written, on every board. Comments are plain text: markup a player types shows as typed.
constexpr SampleComment kOthers[] = {
    {"Lantern Fox", "Took her to three stars in one evening. Worth every ember.", 42},
    {"Mochi", "Best girl, forever. Nobody else comes close.", 17},
    {"Tsubaki", "Her special skill clears the second wave on its own.", 12},
    {"Hayate", "Anyone know where the wisdom scrolls drop?", 3},
    {"Kurumi", "first!!", 0},
};

// Series 7 gets comments 7001 to 7005 by authors 900001 to 900005, posted from 600 to 3000 seconds
// after this time yesterday, so they are already in time order.
Game::CardCommentList SampleBoard(int32_t seriesID) {
  Game::CardCommentList board{.CardID = seriesID, .LikeCount = 128, .TodayCount = kPostsADay};
  // Widened before the multiplication, so that a large series id cannot overflow 32 bits.
  int64_t id = static_cast<int64_t>(seriesID) * 1000;
  int64_t author = 900'000;
  for (const SampleComment& comment : kOthers) {
    // Designated initializers run in the order written, so PostTime below sees the id already
    // raised here.
    board.RecentComment.push_back({.CommentID = ++id,
                                   .UID = ++author,
                                   .UserName = comment.author,
                                   .Comment = comment.text,
                                   .LikeCount = comment.likes,
                                   .PostTime = Now() - kDay + id % 1000 * 600});
  }
  return board;
}

/// The board of that series as the player sees it, made on first sight; its posting allowance is renewed daily.
Game::CardCommentList& BoardOf(Account& account, int32_t seriesID) {
  Require(seriesID > 0, ErrCode::ERR_INPUT_INVALID);
  const int64_t today = GameDayOf(Now());
  // The first request of a new game day that reaches any board renews the allowance on all of them
  // at once. A board made later that day starts with the full allowance from SampleBoard.
  if (account.commentDay != today) {
    account.commentDay = today;
    for (Game::CardCommentList& board : account.commentBoards) board.TodayCount = kPostsADay;
  }
  const auto found = std::ranges::find(account.commentBoards, seriesID, &Game::CardCommentList::CardID);
  if (found != account.commentBoards.end()) return *found;
  // The reference leads into the account's own list, so what the handlers change through it is
  // kept for later requests.
  return account.commentBoards.emplace_back(SampleBoard(seriesID));
}

/// The board as it goes to the client: the most liked comments on top, the rest after, oldest first.
Game::CardCommentList Shown(const Game::CardCommentList& board) {
  std::vector<Game::CardCommentEntry> all = board.TopComment;
  all.insert(all.end(), board.RecentComment.begin(), board.RecentComment.end());
  std::ranges::sort(all, {}, &Game::CardCommentEntry::PostTime);
  std::vector<Game::CardCommentEntry> top;
  std::ranges::copy_if(all, std::back_inserter(top), [](const auto& entry) { return entry.LikeCount >= kTopLikes; });
  // Stable, so comments with equal likes keep the time order from above and the older one wins the
  // last place. The samples with 42, 17 and 12 likes fill the list at first; a newer comment with
  // 12 stays out.
  std::ranges::stable_sort(top, std::greater{}, &Game::CardCommentEntry::LikeCount);
  if (top.size() > kTopComments) top.resize(kTopComments);
  // The sorting works on a copy. The stored board keeps its comments in posting order, which
  // PostComment relies on for the next id, and its TopComment is never filled.
  Game::CardCommentList shown = board;
  shown.TopComment = top;
  // This is the full list, so a top comment also appears here at its place in time.
  shown.RecentComment = all;
  return shown;
}

// Used after fetching and posting; the like handlers change the board without sending it.
void PushBoard(Context& context, const Game::CardCommentList& board) {
  context.Push<&IClientCmds::CardCommentsNtf>(Shown(board));
}

// RecentComment is the list that stores comments, so searching it also finds those the client sees
// among the top ones. An unknown id is refused.
Game::CardCommentEntry& CommentOf(Game::CardCommentList& board, int64_t commentID) {
  const auto found = std::ranges::find(board.RecentComment, commentID, &Game::CardCommentEntry::CommentID);
  Require(found != board.RecentComment.end(), ErrCode::ERR_INPUT_INVALID);
  return *found;
}

void GetComments(Context& context, int32_t seriesID) { PushBoard(context, BoardOf(context.account, seriesID)); }

void PostComment(Context& context, const Game::PostCardCommentReq& request) {
  Game::CardCommentList& board = BoardOf(context.account, request.CardID);
  Require(!request.Comment.empty() && request.Comment.size() <= kLongestComment, ErrCode::ERR_INPUT_INVALID);
  // Every check comes before the count goes down, so a refused post costs none of the day's
  // allowance.
  Require(board.TodayCount > 0, ErrCode::ERR_INPUT_INVALID);
  --board.TodayCount;
  // Comments are only ever appended, so the last one has the highest id: after the samples of
  // series 7 the next is 7006. The LL suffix keeps the multiplication in 64 bits.
  const int64_t id =
      board.RecentComment.empty() ? request.CardID * 1000LL + 1 : board.RecentComment.back().CommentID + 1;
  board.RecentComment.push_back({.CommentID = id,
                                 .UID = context.Player().UID,
                                 .UserName = context.Player().UserName,
                                 .Comment = request.Comment,
                                 .PostTime = Now()});
  PushBoard(context, board);
}

void LikeComment(Context& context, const Game::CardCommentReq& request) {
  Game::CardCommentList& board = BoardOf(context.account, request.CardID);
  Game::CardCommentEntry& comment = CommentOf(board, request.CommentID);
  // SelfLikeComment remembers what this player has liked, which limits each comment to one like
  // from them.
  Require(std::ranges::find(board.SelfLikeComment, request.CommentID) == board.SelfLikeComment.end(),
          ErrCode::ERR_INPUT_INVALID);
  board.SelfLikeComment.push_back(request.CommentID);
  ++comment.LikeCount;
}

void UnlikeComment(Context& context, const Game::CardCommentReq& request) {
  Game::CardCommentList& board = BoardOf(context.account, request.CardID);
  Game::CardCommentEntry& comment = CommentOf(board, request.CommentID);
  // The erase is both check and change: it removes nothing when the player had not liked the
  // comment, and the request is refused before the count drops. A comment at 17 thus goes to 18
  // and back to 17, never lower.
  Require(std::erase(board.SelfLikeComment, request.CommentID) > 0, ErrCode::ERR_INPUT_INVALID);
  --comment.LikeCount;
}

void LikeSeries(Context& context, int32_t seriesID) {
  Game::CardCommentList& board = BoardOf(context.account, seriesID);
  // SelfLike and LikeCount move together: a new board goes from 128 to 129, and a second like is
  // refused until UnlikeSeries clears the flag.
  Require(!board.SelfLike, ErrCode::ERR_INPUT_INVALID);
  board.SelfLike = true;
  ++board.LikeCount;
}

void UnlikeSeries(Context& context, int32_t seriesID) {
  Game::CardCommentList& board = BoardOf(context.account, seriesID);
  Require(board.SelfLike, ErrCode::ERR_INPUT_INVALID);
  board.SelfLike = false;
  --board.LikeCount;
}

const Registration kComments({.requests = {{ServerCSCmdsCodes::GET_CARD_COMMENTS, GetComments},
                                           {ServerCSCmdsCodes::POST_CARD_COMMENT, PostComment},
                                           {ServerCSCmdsCodes::LIKE_CARD_COMMENT, LikeComment},
                                           {ServerCSCmdsCodes::CANCEL_LIKE_CARD_COMMENT, UnlikeComment},
                                           {ServerCSCmdsCodes::LIKE_CARD, LikeSeries},
                                           {ServerCSCmdsCodes::CANCEL_LIKE_CARD, UnlikeSeries}}});

}  // namespace
}  // namespace vorda::devserver
