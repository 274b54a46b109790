// The comment board of a card series.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "net/records/card_records.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_view_item.h"
#include "ui/widgets/panels/grid_view_panel.h"

namespace engine {
class Animator;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace vorda {

class Card;
class CardCommentPanel;
class CBBridgeButton;
class ScrollMultContent;

/// A recent comment.
class CommentView : public GridViewItem<Game::CardCommentEntry, CardCommentPanel> {
 public:
  /// What every cell's like button does; the panel sets it.
  static Action<const Game::CardCommentEntry&, Handle<Transform>> click;

  BIND Handle<CBBridgeButton> btn;
  Handle<CardCommentPanel> panel;

 protected:
  void OnReady() override;
  void OnData(const Game::CardCommentEntry& entry) override;
};

/// The comments of the series of one card: the likes of the series and the player's own, the top comments and the
/// recent ones, each with its likes. The player likes and unlikes the series and each comment, and posts while the
/// day's allowance lasts. Other players' comments are shown as they were written, never as markup.
class CardCommentPanel : public CBBridgePanelBase {
 public:
  static constexpr char kPanelName[] = "CardCommentPanel";

  /// Which comment a cell shows.
  struct ObjTmp {
    Handle<Transform> obj;
    int64_t id = 0;
  };

  void Show(std::shared_ptr<Card> card);
  /// Draws a board that the server pushed.
  void Fresh(const Game::CardCommentList& data);
  void ShowSingleComment(const Game::CardCommentEntry& info, Handle<Transform> obj, bool showAni);
  /// The like button of a cell: likes the comment, or takes the like back.
  void ChangeLike(Game::CardCommentEntry info, Handle<Transform> obj);
  void updateSelfLike();

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<CBBridgeButton> btnComment;
  BIND Handle<CBBridgeButton> btnLike;
  BIND Handle<CBBridgeButton> btnTip;
  BIND Handle<CBBridgeButton> btnTipBg;
  BIND Handle<GridViewPanel<CommentView>> latestList;
  BIND Handle<ScrollMultContent> commentList;
  BIND Handle<engine::InputField> input;
  BIND Handle<engine::Text> txtLike;
  BIND_INACTIVE Handle<engine::Animator> tips;
  BIND Handle<engine::Image> imgChara;
  BIND Handle<engine::Image> cardnameImg;

 protected:
  void OnReady() override;
  void OnHide() override;

 private:
  void Register(Handle<Transform> obj, int64_t id);
  void OnLikeSeries();
  void OnPost();
  void OnTip();
  void ShowAllowance(int todayCount);
  int SeriesID() const;

  std::shared_ptr<Card> card;
  /// Null until the first board arrives.
  std::optional<Game::CardCommentList> commentData;
  std::vector<int64_t> likeList;
  std::vector<ObjTmp> objIDDic;
  /// The recent comments as the list shows them, newest first; a like is counted in them as on the board.
  std::shared_ptr<std::vector<Game::CardCommentEntry>> recentShown;
};

}  // namespace vorda
