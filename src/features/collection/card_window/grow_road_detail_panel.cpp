/*
 * Runs the card window from opening to closing: it fills the header, portrait and lock picture
 * from one entry of a card list and hands the detail tabs to a property panel. A new list enters
 * through Fresh, where paging and reconnects also end, while FreshPanel redraws in place and can
 * rebuild the list. The portrait and its speech bubble belong to a shared painting manager, so the
 * window borrows them when it becomes active and gives them back when it becomes inactive. The
 * manager can be absent, which is why its handle is checked before use.
 */
#include "features/collection/card_window/grow_road_detail_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "battle/lineup/lineup_panel.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/painting_config.h"
#include "engine/object/log.h"
#include "engine/object/time.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/collection/card_window/card_comment_panel.h"
#include "features/collection/card_window/card_inherit.h"
#include "features/collection/card_window/hero_property.h"
#include "features/collection/hero_list_panel.h"
#include "features/portrait/painting/painting_drag.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/ports.h"
#include "net/requests/card_protocols.h"
#include "player/card.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/stars_level.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/pointer/listeners.h"

namespace vorda {
namespace {

constexpr int kLayout = 1400;
constexpr Vector2 kPortraitOffset{-2.81f, 0.5f};
/// Where the borrowed bubble sits, from its anchor under the portrait.
constexpr Vector2 kBubblePosition{358, -40};
/// The portrait sorts this far above the window's canvas.
constexpr int kPortraitLayerAbove = 10;
constexpr int kUICamera1 = 1;
constexpr int kEnterDialogPage = 0;
/// The profile screen's page for a card series.
constexpr int kProfileCardPage = 3;
constexpr char kLocked[] = "uimain/Common/common_btn/common_btn_lock";
constexpr char kUnlocked[] = "uimain/Common/common_btn/common_btn_unlock";

Handle<PaintingMgr> Portraits() { return PaintingMgr::Instance(); }

// Called before another screen opens from here, so that the speech bubble does not stay up over
// it.
void HidePortraitDialog() {
  if (const Handle<PaintingMgr> portraits = Portraits()) portraits->HideDialog(false, false);
}

/// The global script function at `path`, with its arguments; nothing when the scripts lack it.
template <class... Args>
void CallScript(const char* path, Args... args) {
  // The path is looked up anew on each call, so a script function defined or replaced later is
  // picked up without any registration here.
  if (const LuaFunction script = VordaLua::Globals().GetInPath<LuaFunction>(path)) script.Call(args...);
}

}  // namespace

int GrowRoadDetailPanel::GetLayout() const { return kLayout; }

// Null comes back for an empty list and for the index -1 that FreshPanel stores when a rebuilt
// list has lost the shown card. The button handlers rely on this and test the result before using
// it.
std::shared_ptr<Card> GrowRoadDetailPanel::card() const {
  return _Index >= 0 && _Index < std::ssize(_CardList) ? _CardList[_Index] : nullptr;
}

void GrowRoadDetailPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBack->AddClickEvent(Bind(this, [this] { onCloseClick({}); }));
  btnInherit->AddClickEvent(Bind(this, &GrowRoadDetailPanel::OnInherit));
  btnIllustrate->AddClickEvent(Bind(this, &GrowRoadDetailPanel::OnIllustrate));
  btnComment->AddClickEvent(Bind(this, &GrowRoadDetailPanel::OnComment));
  btnLock->AddClickEvent(Bind(this, &GrowRoadDetailPanel::OnLock));
  btnCardBook->AddClickEvent(Bind(this, &GrowRoadDetailPanel::OnCardBook));
  // The release of the pointer drives the swipe, while the click on the same button drives the
  // portrait's speech, so both handlers hang on btnBody.
  UIEventListener::Get(btnBody->Source())->onUp = Bind(this, &GrowRoadDetailPanel::onDragEnd);
  btnLeft->AddClickEvent(Bind(this, [this] { OnArrow(-1); }));
  btnRight->AddClickEvent(Bind(this, [this] { OnArrow(1); }));
  btnBody->AddClickEvent(Bind(this, &GrowRoadDetailPanel::OnBodyClick));
  PlayerResources::Instance()->CheckOpenFunction(btnIllustrate, FunctionID::FunctionID_Relation);
  PlayerResources::Instance()->CheckOpenFunction(btnComment, FunctionID::FunctionID_CardComment);
  lastClickTime = engine::Time::RealNow();
  PaintingMgr::SafeClose();
  // Paired with the removal in OnDispose, not with onUnActive, so a window that is inactive but
  // not yet disposed of still hears reconnects.
  WorldEvent::RegisterEvent(EventConfig::NETWORK_RECONNECT_SUCCESS, Bind(this, &GrowRoadDetailPanel::OnReconnected));
}

void GrowRoadDetailPanel::onActive() {
  CBBridgePanelBase::onActive();
  UpdateDlg();
}

// Undoes what UpdateDlg set up. The bubble goes home first, while the manager still has the small
// one selected.
void GrowRoadDetailPanel::onUnActive() {
  CBBridgePanelBase::onUnActive();
  const Handle<PaintingMgr> portraits = Portraits();
  if (!portraits) return;
  portraits->SetShowPokeReward(true);
  if (const Handle<RectTransform> bubble = portraits->dialogTrans().As<RectTransform>()) {
    // If the remembered parent no longer exists, the manager's own transform takes the bubble. The
    // position is written after the change of parent because an anchored position counts from the
    // parent.
    bubble->SetParent(lastDlgParent ? lastDlgParent : portraits->GetTransform(), false);
    bubble->SetAnchoredPosition(lastDlgPostion);
  }
  portraits->isShowUIPainting = false;
  ReleasePortrait();
  portraits->HideDialog(false, false);
  // Must come after the bubble has been handed back: dialogTrans follows this choice, and
  // switching earlier would move the large bubble and leave the small one under this window.
  portraits->SetShowSmallDlg(false);
  PaintingMgr::SafeClose();
}

void GrowRoadDetailPanel::OnDispose() {
  WorldEvent::UnRegisterEvent(EventConfig::NETWORK_RECONNECT_SUCCESS, Bind(this, &GrowRoadDetailPanel::OnReconnected));
  CBBridgePanelBase::OnDispose();
  ReleasePortrait();
  if (const Handle<PaintingMgr> portraits = Portraits()) {
    portraits->isShowUIPainting = false;
    // With the current painting cleared, a window opened later for the same card does not take the
    // portrait as already shown, and so plays the entrance line again.
    portraits->SetCurrentPainting(nullptr);
  }
  PaintingMgr::SafeClose();
}

// In place of the base's, which announces the panel as opened again.
void GrowRoadDetailPanel::BackShow() { FreshPanel(false); }

void GrowRoadDetailPanel::ReleasePortrait() {
  PaintingMgr::ClearUIPainting(0);
  if (const Handle<PaintingMgr> portraits = Portraits()) portraits->SetSpineAnimation(nullptr);
}

// Runs when the window becomes active and again on each FreshPanel, so it has to stand being
// repeated while the bubble is already borrowed.
void GrowRoadDetailPanel::UpdateDlg() {
  const Handle<PaintingMgr> portraits = Portraits();
  if (!portraits) return;
  portraits->SetTouchArea(PaintingMgr::AllClose);
  PaintingMgr::SafeClose();
  portraits->SetShowSmallDlg(true);
  // The place saved is the small bubble's own, the one that is borrowed: saved before it is chosen, it would be the
  // large bubble's, and the small one would be left there when it goes home.
  if (const Handle<RectTransform> bubble = portraits->dialogTrans().As<RectTransform>()) {
    // Borrowed again (shown again, or redrawn), it keeps where it came from: saving now would save the borrowed place,
    // and the bubble would not find its way home.
    if (bubble->Parent() != btnBody->Source()->GetTransform()) {
      lastDlgPostion = bubble->AnchoredPosition();
      lastDlgParent = bubble->Parent();
    }
    bubble->SetParent(btnBody->Source()->GetTransform(), false);
    bubble->SetAnchoredPosition(kBubblePosition);
  }
  portraits->isShowUIPainting = true;
  // The layer is relative to this window's canvas: with a canvas order of 200 the portrait sorts
  // at 210.
  portraits->ChangeLayer(baseCanvasSortingOrder() + kPortraitLayerAbove);
}

// The list is taken by value, which lets Page pass _CardList itself: the copy is complete before
// the member is replaced. The index is checked before anything is stored, so a rejected call
// leaves the window as it was.
void GrowRoadDetailPanel::Fresh(CardList _list, int _index, Action<> _close) {
  if (_index < 0 || _index >= std::ssize(_list)) return;
  _Index = _index;
  _CardList = std::move(_list);
  _HeorID = card()->config->HeroId;
  if (_close) CloseAction = std::move(_close);
  // List and index are already in place here, because the tabs refreshed on the next line read
  // their card through card().
  FreshCard(card());
  PropertyPanel->Fresh();
  imgArtist->GetGameObject()->SetActive(true);
}

void GrowRoadDetailPanel::ShowProperty(int tabIndex) {
  heroPainting->GetGameObject()->SetActive(false);
  PropertyPanel->Show(tabIndex);
  infoBg->GetGameObject()->SetActive(false);
  propertyBg->GetGameObject()->SetActive(true);
}

void GrowRoadDetailPanel::FreshPanel(bool updateList) {
  const Handle<GrowRoadDetailPanel> window = CBGameUIManager::Instance()->GetPanel<GrowRoadDetailPanel>();
  if (!window) return;
  if (updateList) {
    const std::shared_ptr<Card> shown = window->card();
    CardList cards = HeroListPanel::FilteredCards();
    // Compares pointers, not ids, so it finds the card only while the hero list hands out the same
    // object. OnReconnected, where the objects are new, matches by instanceID instead.
    const auto found = std::ranges::find(cards, shown);
    window->_Index = found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
    window->_CardList = std::move(cards);
  }
  window->UpdateDlg();
  // An emptied list keeps the window on what it last drew, for the player to close.
  if (window->_CardList.empty()) return;
  // A lost card left the index at -1, which becomes 0, the first card of the new list. In a list
  // of 5, an index of 3 stays 3. The list must not be empty here, since the upper bound would be
  // -1, below the lower one, and std::clamp does not allow that.
  window->_Index = std::clamp(window->_Index, 0, static_cast<int>(window->_CardList.size()) - 1);
  window->FreshCard(window->card());
}

// Draws the header, the red marks and the portrait; the property panel is refreshed by Fresh. The
// argument must not be null: it is dereferenced at once, and the callers here check or clamp the
// index first.
void GrowRoadDetailPanel::FreshCard(const std::shared_ptr<Card>& shown) {
  // This local name hides the method card(), so everything below reads the card passed in, not the
  // entry at the current index.
  const Card& card = *shown;
  heroStars->SetCount(card.StarLevel, card.StarMax(), 0, false);
  txtHeroName->SetText(card.config->HeroName());
  UtilGame::ShowImage(imgCardRarity, card.config->RarityWordRes());
  UtilGame::ShowImage(imgCardRarityType, card.config->cardRarityTypePath());
  imgStarUpRed->GetGameObject()->SetActive(card.CanStarUp());
  imgSkillRed->GetGameObject()->SetActive(card.CanChangeSkin());
  ShowLockImage(card);
  const Handle<PaintingMgr> portraits = Portraits();
  if (!portraits) return;
  portraits->isShowUIPainting = true;
  // Has to be read before SetCurrentPainting below, or it would compare the new painting with
  // itself. It keeps a mere redraw of the same card from starting the entrance line again.
  const bool samePortrait = portraits->currentPainting() && portraits->currentPainting()->id == card.PaintingID();
  const bool dynamicSkin = PlayerResources::Instance()->IsHeroSkinDynamic(card.config->HeroId);
  imgArtist->SetTexture(PaintingMgr::ShowUIPainting(card.PaintingID(), SceneType::Normal, dynamicSkin, kPortraitOffset,
                                                    "", "", kUICamera1)
                            .As<engine::Texture>());
  if (const Handle<PaintingDrag> figure = PaintingMgr::spineUI1) {
    figure->SetKeepMove(dynamicSkin);
    portraits->SetSpineAnimation(figure);
  }
  const PaintingConfig* painting = PaintingConfig::_()->GetData(card.PaintingID(), SceneType::Normal);
  portraits->SetCurrentPainting(painting);
  // A card without a painting entry stops here too, with the current painting set to null and no
  // line to speak.
  if (samePortrait || !painting) return;
  portraits->SetDialogConfig(painting->GetRandomEnterDialog(kEnterDialogPage));
  portraits->ShowDialog(nullptr, false);
}

// The login after a reconnect brings every card anew, and what comes after it changes those.
void GrowRoadDetailPanel::OnReconnected(const CBEvent&) {
  const std::shared_ptr<Card> shown = card();
  if (!shown) return;
  const Handle<PlayerResources> store = PlayerResources::Instance();
  CardList cards;
  // Keeps the old order and drops cards that the store no longer has. With cards 11, 12 and 13 and
  // 13 on show, losing 12 gives 11 and 13, and the index moves from 2 to 1.
  for (const std::shared_ptr<Card>& held : _CardList) {
    if (std::shared_ptr<Card> now = store->GetCard(held->instanceID)) cards.push_back(std::move(now));
  }
  const auto found = std::ranges::find(cards, shown->instanceID, &Card::instanceID);
  // A card gone meanwhile leaves the window on what it last drew, for the player to page on or close.
  if (found == cards.end()) return;
  const int index = static_cast<int>(found - cards.begin());
  // The empty close action makes Fresh keep the one that the opener gave.
  Fresh(std::move(cards), index, nullptr);
}

void GrowRoadDetailPanel::ShowLockImage(const Card& shown) {
  UtilGame::ShowImage(btnLock->Source()->GetComponent<engine::Image>(), shown.IsLock ? kLocked : kUnlocked);
}

void GrowRoadDetailPanel::Page(int step) {
  // Forgetting the painting makes FreshCard treat the next portrait as new, so the entrance line
  // plays even when two cards share a painting or a list of one wraps to itself.
  if (const Handle<PaintingMgr> portraits = Portraits()) portraits->SetCurrentPainting(nullptr);
  const int count = static_cast<int>(_CardList.size());
  // A list that a rebuild emptied has no card to page to, and no count to wrap around.
  if (count == 0) return;
  // Adding the count keeps the left operand from going negative, since % in C++ takes the sign of
  // its left operand. With 5 cards, stepping back from 0 gives (5 + 0 - 1) % 5 = 4, and stepping
  // on from 4 gives 10 % 5 = 0.
  Fresh(_CardList, (count + _Index + step) % count, nullptr);
}

void GrowRoadDetailPanel::FreshLeft() { Page(-1); }

void GrowRoadDetailPanel::FreshRight() { Page(1); }

// Only the arrows are held back; swipes reach Page directly. An ignored press does not restart the
// wait: after a page at 10.0 s, a press at 10.3 s does nothing and one at 10.6 s pages.
void GrowRoadDetailPanel::OnArrow(int step) {
  const double now = engine::Time::RealNow();
  if (now - lastClickTime <= kArrowInterval) return;
  lastClickTime = now;
  Page(step);
}

void GrowRoadDetailPanel::onDragEnd(Handle<GameObject> go, const UiPointerEvent& eventData) {
  // Positive when the finger moved left: pressed at x 400 and released at 320 gives 80, which
  // pages to the next card. A plain tap also arrives here, but its travel is too short to page.
  const float travel = eventData.pressPosition.x - eventData.position.x;
  if (travel > kSwipeDistance) {
    FreshRight();
  } else if (travel < -kSwipeDistance) {
    FreshLeft();
  }
}

void GrowRoadDetailPanel::OnBodyClick() {
  const Handle<PaintingMgr> portraits = Portraits();
  // A tap while a line is showing is ignored, so the line is not replaced halfway. Without a
  // current painting there is nothing to pick a line from.
  if (!portraits || portraits->IsShowDialog() || !portraits->currentPainting()) return;
  portraits->SetDialogConfig(portraits->currentPainting()->GetRandomHeroPageDialog());
  portraits->ShowDialog(nullptr, false);
}

void GrowRoadDetailPanel::OnLock() {
  const std::shared_ptr<Card> shown = card();
  if (!shown) return;
  // Off until the answer: a refusal shows why and leaves the toggle off while the window lives.
  btnLock->GetButton()->SetInteractable(false);
  // Sends the wanted state, not a request to flip: an unlocked card goes out with LockState true.
  CardLockProtocol::SendRPC(Bind(this, &GrowRoadDetailPanel::OnLockChanged),
                            {.CardUID = shown->instanceID, .LockState = !shown->IsLock});
}

void GrowRoadDetailPanel::OnLockChanged() {
  engine::Log::Info("CardLockProtocol succ");
  // The answer can come in the frame that closed the window, whose buttons are gone by then.
  if (IsDead()) return;
  btnLock->GetButton()->SetInteractable(true);
  // The player may have paged on while the request was under way, so the picture is drawn for the
  // card shown now, not for the one that was sent.
  if (const std::shared_ptr<Card> shown = card()) ShowLockImage(*shown);
}

// Both refusals return before the bubble is hidden, so a refused press leaves the portrait as it
// was.
void GrowRoadDetailPanel::OnInherit() {
  const std::shared_ptr<Card> shown = card();
  if (!CardInherit::canOpenWin(shown)) return TipsToolPanel::Show(ExtentionNorra::ToI18n("CardInheritConfirm4"), -1);
  if (PlayerResources::Instance()->IsCardInTokoyo(*shown)) {
    return TipsToolPanel::Show(ExtentionNorra::ToI18n("CardInheritConfirm5"), -1);
  }
  HidePortraitDialog();
  const Handle<CardInherit> inherit =
      CBGameUIManager::Instance()->OpenWindow(CardInherit::kPanelName, false, true, nullptr).As<CardInherit>();
  // The card is handed over after opening, because OpenWindow takes only the panel's name and
  // options; if no such window comes back, nothing is set.
  if (inherit) inherit->setCard(shown);
}

void GrowRoadDetailPanel::OnIllustrate() {
  const std::shared_ptr<Card> shown = card();
  if (!shown) return;
  HidePortraitDialog();
  CallScript("util.showHeroFetter", shown->config->HeroId);
}

void GrowRoadDetailPanel::OnCardBook() {
  const std::shared_ptr<Card> shown = card();
  // A card without a series has no profile page to open, so this is tested before the bubble is
  // hidden.
  if (!shown || !shown->SeriesConfig()) return;
  HidePortraitDialog();
  CallScript("util.showHeroProfile", shown->SeriesConfig()->sid, kProfileCardPage);
}

void GrowRoadDetailPanel::OnComment() {
  const std::shared_ptr<Card> shown = card();
  if (!shown) return;
  HidePortraitDialog();
  const Handle<CardCommentPanel> board = CBGameUIManager::Instance()
                                             ->OpenWindow(CardCommentPanel::kPanelName, false, true, nullptr)
                                             .As<CardCommentPanel>();
  if (board) board->Show(shown);
}

void GrowRoadDetailPanel::onCloseClick(const CBEvent& e) {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  ui->CloseWindow(PanelName());
  PaintingMgr::SafeClose();
  ui->CloseWindow("PaintingPanel");
  if (const Handle<LineupPanel> lineup = ui->GetPanel<LineupPanel>()) lineup->FreshPanel();
  // Comes last, so the opener's action runs after the window has been told to close and a lineup
  // panel, if one is found, has been refreshed.
  if (CloseAction) CloseAction();
}

void GrowRoadDetailPanel::onPropertyClick(const CBEvent& e) { ShowProperty(0); }

void GrowRoadDetailPanel::onClick(Handle<InfoItem> item) {
  // The hero id is the one that the last successful Fresh stored, or -1 before the first.
  engine::Global<ModePorts>().readProfileEntry(item, _HeorID);
}

}  // namespace vorda
