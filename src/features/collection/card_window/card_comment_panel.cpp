/*
 * Shows the comment board of a card's series and sends the player's likes and posts. Show asks for
 * the board and hides the list; Fresh then stores the pushed data and draws the top cells and the
 * recent list. Both kinds of cell are drawn by ShowSingleComment and tapped through ChangeLike.
 * likeList decides which comments look liked, and objIDDic remembers which cell shows which
 * comment, so one like can update every cell of that comment. Counts change in the callbacks given
 * to the requests, not at the tap.
 */
#include "features/collection/card_window/card_comment_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/text/format.h"
#include "core/util/values.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "net/requests/comment_protocols.h"
#include "player/card.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/effect_loading.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/holders/layout_components.h"

namespace vorda {
namespace {

constexpr int kTopCells = 3;
constexpr char kTopCellsPath[] = "commentList/mask/content/content1";
constexpr char kOpenColor[] = "C3B9ACFF";
constexpr char kClosedColor[] = "f99d42ff";
constexpr char kLiked[] = "uimain/Common/comment_icon_zan01";
constexpr char kNotLiked[] = "uimain/Common/comment_icon_zan02";
constexpr char kSeriesLiked[] = "uimain/Common/comment_btn_zan01";
constexpr char kSeriesNotLiked[] = "uimain/Common/comment_btn_zan02";
constexpr char kLikeEffect[] = "effect/prefabe/uieffect_like";

Handle<engine::Text> TextAt(Handle<Transform> obj, std::string_view path) {
  return obj->Find(path)->GetGameObject()->GetComponent<engine::Text>();
}

/// What a player wrote stays as written: a tag in it is text.
void ShowWritten(Handle<engine::Text> text, const std::string& written) {
  text->SetRichText(false);
  text->SetText(written);
}

// The pointer leads into `entries` and is good only until that vector changes; null means the
// comment is not in it.
const Game::CardCommentEntry* Find(const std::vector<Game::CardCommentEntry>& entries, int64_t commentID) {
  const auto found = std::ranges::find(entries, commentID, &Game::CardCommentEntry::CommentID);
  return found == entries.end() ? nullptr : &*found;
}

// Copies the like count alone. A list without the comment is left untouched, so callers need not
// know which lists hold it.
void Recount(std::vector<Game::CardCommentEntry>& entries, const Game::CardCommentEntry& info) {
  const auto found = std::ranges::find(entries, info.CommentID, &Game::CardCommentEntry::CommentID);
  if (found != entries.end()) found->LikeCount = info.LikeCount;
}

}  // namespace

// A recent comment

Action<const Game::CardCommentEntry&, Handle<Transform>> CommentView::click = engine::FirstValue<click>();

void CommentView::OnReady() {
  GridViewItem::OnReady();
  panel = CBGameUIManager::Instance()->GetPanel(CardCommentPanel::kPanelName).As<CardCommentPanel>();
  // The data is read at the tap, not when the handler is bound, so a cell that has been given
  // another comment likes the one it shows now.
  btn->AddClickEvent(Bind(this, [this] {
    if (HasData()) click(Data(), Source()->GetTransform());
  }));
}

void CommentView::OnData(const Game::CardCommentEntry& entry) {
  GridViewItem::OnData(entry);
  // No animation here: a cell being filled is not a fresh like.
  if (HasData() && panel) panel->ShowSingleComment(entry, Source()->GetTransform(), false);
}

// The board

int CardCommentPanel::SeriesID() const { return card->config->SeriesID; }

void CardCommentPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  // `click` is static and serves every CommentView, so the panel that became ready last receives
  // the taps.
  CommentView::click = Bind(this, &CardCommentPanel::ChangeLike);
  btnBack->AddClickEvent(Bind(this, [this] { CBGameUIManager::Instance()->CloseWindow(PanelName()); }));
  btnLike->AddClickEvent(Bind(this, &CardCommentPanel::OnLikeSeries));
  btnComment->AddClickEvent(Bind(this, &CardCommentPanel::OnPost));
  btnTip->AddClickEvent(Bind(this, &CardCommentPanel::OnTip));
  btnTipBg->AddClickEvent(Bind(this, [this] { tips->GetGameObject()->SetActive(false); }));
}

void CardCommentPanel::OnHide() { CBBridgePanelBase::OnHide(); }

// The card is stored first because SeriesID reads it. The request carries no callback; the list
// stays hidden until Fresh is called with a board.
void CardCommentPanel::Show(std::shared_ptr<Card> shown) {
  card = std::move(shown);
  GetCardCommentProtocol::SendRPC(SeriesID(), nullptr);
  if (const CardSeriesDesign* series = card->SeriesConfig()) {
    UtilGame::ShowImage(imgChara, "UIMain/Img/Bg/growroad/" + series->name);
    if (const HeroConfig* hero = series->HeroConf()) UtilGame::ShowImage(cardnameImg, hero->ArtNameImage);
  }
  commentList->GetGameObject()->SetActive(false);
}

void CardCommentPanel::Fresh(const Game::CardCommentList& data) {
  commentData = data;
  commentList->GetGameObject()->SetActive(true);
  // Must be set before any cell is drawn, as ShowSingleComment looks here for the like icon.
  likeList = data.SelfLikeComment;
  // A reversed copy: comments 1, 2, 3 of the board are listed as 3, 2, 1. As it is separate from
  // commentData, ChangeLike has to update the counts in both.
  recentShown =
      std::make_shared<std::vector<Game::CardCommentEntry>>(data.RecentComment.rbegin(), data.RecentComment.rend());
  latestList->SetData(recentShown, -1);
  const Handle<Transform> top = Source()->GetTransform()->Find(kTopCellsPath);
  // Cells are named from 1 while the entries count from 0: item1 shows TopComment[0]. With two top
  // comments item3 is hidden.
  for (int n = 1; n <= kTopCells; ++n) {
    const Handle<Transform> cell = top->Find(Format("item{0}", n));
    const bool shown = n <= std::ssize(data.TopComment);
    cell->GetGameObject()->SetActive(shown);
    if (!shown) continue;
    const Game::CardCommentEntry& entry = data.TopComment[n - 1];
    ShowSingleComment(entry, cell, false);
    const Handle<engine::Button> like = cell->Find("btn")->GetGameObject()->GetComponent<engine::Button>();
    // Fresh can run many times on the same cells. Without the clear, one tap would also run the
    // handlers of earlier boards.
    like->onClick.Clear();
    like->onClick.Add(Bind(this, [this, entry, cell] { ChangeLike(entry, cell); }));
  }
  // Cells have just been switched on or off, so their layout is rebuilt before the scrolling list
  // is initialised.
  engine::Layout::Rebuild(top.As<RectTransform>());
  commentList->Init();
  ShowAllowance(data.TodayCount);
  updateSelfLike();
}

// todayCount is what is left, not what was used: 1 or more opens the input, 0 closes it and puts
// the limit message in its place.
void CardCommentPanel::ShowAllowance(int todayCount) {
  const bool open = todayCount >= 1;
  input->SetText(open ? "" : ExtentionNorra::ToI18n("MaxComment"));
  input->SetInteractable(open);
  input->Label()->SetColor(UtilGame::FormatColor(open ? kOpenColor : kClosedColor));
  // The images of the button and the input stop taking taps when posting is closed; a part without
  // an image is passed over.
  for (const Handle<GameObject> part : {btnComment->Source(), input->GetGameObject()}) {
    if (const Handle<engine::Image> image = part->GetComponent<engine::Image>()) image->raycastTarget = open;
  }
}

void CardCommentPanel::updateSelfLike() {
  txtLike->SetText(std::to_string(commentData->LikeCount));
  UtilGame::ShowImage(btnLike->Source()->GetComponent<engine::Image>(),
                      commentData->SelfLike ? kSeriesLiked : kSeriesNotLiked);
}

// Holds one entry per cell. A cell that showed comment 7 and now shows 9 has its entry changed, so
// a later like of 7 no longer redraws it.
void CardCommentPanel::Register(Handle<Transform> obj, int64_t id) {
  const auto found = std::ranges::find(objIDDic, obj, &ObjTmp::obj);
  if (found != objIDDic.end()) {
    found->id = id;
  } else {
    objIDDic.push_back({obj, id});
  }
}

void CardCommentPanel::ShowSingleComment(const Game::CardCommentEntry& info, Handle<Transform> obj, bool showAni) {
  Register(obj, info.CommentID);
  ShowWritten(TextAt(obj, "title"), info.UserName);
  ShowWritten(TextAt(obj, "txt"), info.Comment);
  // A count below zero is shown as 0; the stored number is not changed.
  TextAt(obj, "bg/num")->SetText(std::to_string(std::max(0, info.LikeCount)));
  const bool liked = std::ranges::find(likeList, info.CommentID) != likeList.end();
  const Handle<GameObject> like = obj->Find("btn")->GetGameObject();
  UtilGame::ShowImage(like->GetComponent<engine::Image>(), liked ? kLiked : kNotLiked);
  if (const Handle<engine::Animator> animator = like->GetComponent<engine::Animator>()) {
    const bool play = liked && showAni;
    // Speed 0 keeps the animator still, so only a like made just now plays the effect.
    animator->speed = play ? 1 : 0;
    if (play) animator->Play("effect_dianzan", 0, 0.0f);
  }
}

void CardCommentPanel::ChangeLike(Game::CardCommentEntry info, Handle<Transform> obj) {
  // A cell holds the comment as it was drawn; the board holds the likes counted since.
  if (commentData) {
    const Game::CardCommentEntry* now = Find(commentData->RecentComment, info.CommentID);
    if (!now) now = Find(commentData->TopComment, info.CommentID);
    if (now) info.LikeCount = now->LikeCount;
  }
  // Captured by the callback as well, so the request that is sent and the change made afterwards
  // go the same way. From 4 likes, a like gives 5 and adds the ID to likeList; taking it back
  // removes the ID and gives 4.
  const bool liked = std::ranges::find(likeList, info.CommentID) != likeList.end();
  Action<> done = Bind(this, [this, info, obj, liked]() mutable {
    if (liked) {
      std::erase(likeList, info.CommentID);
      --info.LikeCount;
    } else {
      likeList.push_back(info.CommentID);
      ++info.LikeCount;
    }
    // Comes after the change to likeList, which picks the icon.
    ShowSingleComment(info, obj, true);
    // Loops over a copy because ShowSingleComment calls Register, which may grow objIDDic and
    // invalidate its iterators. A comment can be in the top cells and the recent list at once.
    for (const ObjTmp& other : std::vector<ObjTmp>(objIDDic)) {
      if (other.obj != obj && other.obj && other.id == info.CommentID) ShowSingleComment(info, other.obj, false);
    }
    // The stored lists take the new count too, so the next tap starts from it and not from the
    // count in the cell.
    if (commentData) {
      Recount(commentData->TopComment, info);
      Recount(commentData->RecentComment, info);
    }
    if (recentShown) Recount(*recentShown, info);
  });
  if (liked) {
    CancleLikeCardCommentProtocol::SendRPC(SeriesID(), info.CommentID, std::move(done));
  } else {
    LikeCardCommentProtocol::SendRPC(SeriesID(), info.CommentID, std::move(done));
  }
}

void CardCommentPanel::OnLikeSeries() {
  // Before the first board it is unknown whether the series is liked, so there is nothing to
  // toggle.
  if (!commentData) return;
  if (commentData->SelfLike) {
    CancleLikeCardProtocol::SendRPC(SeriesID(), Bind(this, [this] {
                                      commentData->SelfLike = false;
                                      --commentData->LikeCount;
                                      updateSelfLike();
                                    }));
    return;
  }
  LikeCardProtocol::SendRPC(SeriesID(), Bind(this, [this] {
                              commentData->SelfLike = true;
                              ++commentData->LikeCount;
                              updateSelfLike();
                              UtilGame::ShowEffect(btnLike->Source()->GetTransform(), kLikeEffect);
                            }));
}

void CardCommentPanel::OnPost() {
  const std::string text = input->GetText();
  if (text.empty()) return PopTipsPanel::Show(ExtentionNorra::ToI18n("CardCommentEmpty"), nullptr);
  // The input is cleared in the callback, so the text stays in place until then.
  PostCardCommentProtocol::SendRPC(SeriesID(), text, Bind(this, [this] { input->SetText(""); }));
}

void CardCommentPanel::OnTip() {
  // The object is made active before its animation is played from the start; a tap on btnTipBg
  // hides it again.
  tips->GetGameObject()->SetActive(true);
  tips->Play("CardComment_tips", 0, 0.0f);
}

}  // namespace vorda
