/*
 * Runs the friend screen, whose four pages share one list, srvFriend. Entering a page sets the
 * page state, the click handler, the list and the mode of the cells. Requests go out from the
 * panel and its cells; their answers change the store's lists, and RebindKeeping redraws the grid
 * if the page concerned is still open. _SelectUuid carries the chosen player from the card or cell
 * to the dialogs, and pendingDeletion tells the shared confirmation what to delete. DicDeleteState
 * keeps the ticks by player, so they survive the recycling of cells.
 */
#include "features/social/friend_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/math/numerics.h"
#include "core/objects/activation.h"
#include "core/ports.h"
#include "core/text/format.h"
#include "core/time/coroutine_mgr.h"
#include "core/time/util_time.h"
#include "core/visuals/looks.h"
#include "design/block_words_config.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/number_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "design/home/hon_jin_config.h"
#include "design/profile/icon_configs.h"
#include "engine/object/global.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/toggle.h"
#include "net/records/constants.h"
#include "net/requests/friend_protocols.h"
#include "net/session/login_user_data.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "ui/dialogs/network_panels.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/navigation.h"
#include "ui/displays/portraits.h"
#include "ui/displays/resource_counters.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/entry_bridges.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using Players = std::vector<Game::PlayerBaseInfoData>;
using Mode = FriendView::Mode;

/// The guard heroine shown for a player whose own is not in this build.
constexpr int kFallbackGuard = 44;
/// How far the page buttons move up when the platform's page is there without its game group.
constexpr float kButtonsShift = 100;

void ShowIf(const Handle<Component>& part, bool shown) { part->GetGameObject()->SetActive(shown); }

Handle<PlayerResources> Store() { return PlayerResources::Instance(); }

void FloatingTip(const std::string& key) { PopTipsPanel::Show(ToI18n(key), nullptr); }

std::string Introduction() { return ToI18n("Introduction") + Store()->PlayerName(); }

// Reaching the limit already counts as full: with a limit of 3, the third friend fills the list.
bool IsFriendListFull() { return std::ssize(Store()->_FriendList) >= GlobalDesignConfig::FriendNumMax(); }

// An id without a config row leaves the matching picture as it is.
void ShowHead(Handle<engine::Image> head, Handle<engine::Image> border, int iconID, int borderID) {
  if (const IconConfig* icon = IconConfig::_()->GetData(iconID)) UtilGame::ShowImage(head, icon->ResPath);
  if (const IconBorderConfig* frame = IconBorderConfig::_()->GetData(borderID)) {
    UtilGame::ShowImage(border, frame->ResPath);
  }
}

}  // namespace

int FriendPanel::GetLayout() const { return 1; }

void FriendPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  srvFriend->OnClick = Bind(this, &FriendPanel::ClickDeleteFriend);
  BindButtons();
  EnterFriend();
  TogRejectApplied->SetIsOn(Store()->_FriendRejectApplied);
  inputIntroduction->SetValue(Introduction());
  if (const Handle<engine::Text> hint =
          inputIntroduction->Source()->GetComponent<engine::InputField>()->Placeholder()) {
    hint->SetText(Introduction());
  }
  // The handler ignores its event, so an empty one serves to fill the points and the red dot
  // before the first real event.
  FreshFriendPoint({});
  SetUpPlatform();
  // Bound to the store and not to the panel, since the answer is meant for the store's list.
  RecommendFriendListProtocol::SendRPC(Bind(Store().Get(), &PlayerResources::UpdateRecommendFriendList));
  const bool channelOpen = Store()->CheckOpenFunction(btnChannel, FunctionID::FunctionID_PlatformFriend);
  if (channelOpen && Store()->Platform() != PlatformEnum::ZR) {
    const Vector2 at = buttons->AnchoredPosition();
    // The shift is added to the present position, so it must run once per panel: from -40 the
    // buttons go to 60, and a second run would take them to 160.
    buttons->SetAnchoredPosition({at.x, at.y + kButtonsShift});
  }
  WorldEvent::RegisterEvent(EventConfig::Sakura_EVENT, Bind(this, &FriendPanel::FreshFriendPoint));
  ShowIf(imgAppliedRed, Store()->isFriendApply());
  // The refresh time lives in the store, so a wait begun in an earlier opening goes on here. At
  // equality the countdown branch runs, and the next call of ShowTime brings the button back.
  if (Store()->FriendRefreshTime < Store()->CurServerTime()) {
    btnRefresh->SetActive(true);
    ShowIf(txtCountDown, false);
  } else {
    btnRefresh->SetActive(false);
    ShowIf(txtCountDown, true);
    StartCountDown();
  }
  const LuaTable serviceConfig = VordaLua::Load("Utils/config");
  btnTribe->AddClickEvent(
      [serviceConfig] { UtilGame::OpenNoticePanel(serviceConfig.Get<std::string>("Tribe_ZR"), false); });
  // Everyone starts unticked. A friend who joins later has no entry, and the readers of this map
  // take a missing entry as unticked.
  for (const Game::PlayerBaseInfoData& friendInfo : Store()->_FriendList) DicDeleteState[friendInfo.UID] = false;
}

void FriendPanel::BindButtons() {
  btnFriend->AddClickEvent(Bind(this, &FriendPanel::EnterFriend));
  btnApplied->AddClickEvent(Bind(this, &FriendPanel::EnterApplied));
  btnChannel->AddClickEvent(Bind(this, &FriendPanel::EnterChannel));
  btnFindFriend->AddClickEvent(Bind(this, &FriendPanel::EnterFind));
  // Cancelling a search simply enters the page again, which brings back the recommended players
  // and clears the typed id.
  btnSearchCancel->AddClickEvent(Bind(this, &FriendPanel::EnterFind));
  TogRejectApplied->onValueChanged.Add(Bind(this, &FriendPanel::onRejectApplied));
  // Accepting or refusing every application at once is not offered.
  btnArgeeAll->AddClickEvent([] {});
  btnRejectAll->AddClickEvent([] {});
  btnDelete->AddClickEvent(Bind(this, &FriendPanel::OnDeleteMode));
  btnDeleteEnsure->AddClickEvent(Bind(this, &FriendPanel::ConfirmBatchDeletion));
  btnDeleteCancel->AddClickEvent(Bind(this, &FriendPanel::LeaveDeleteMode));
  // The detail card is its own close button: a click on it hides it.
  transDetail->AddClickEvent(Bind(this, [this] { transDetail->SetActive(false); }));
  btnDeleteFriend->AddClickEvent(Bind(this, &FriendPanel::ConfirmSingleDeletion));
  btnAddFriend->AddClickEvent(Bind(this, &FriendPanel::OnAddFriend));
  btnApplyCancel->AddClickEvent(Bind(this, [this] { ShowIf(transApply, false); }));
  btnApplyEnsure->AddClickEvent(Bind(this, &FriendPanel::OnApplyEnsure));
  btnSearch->AddClickEvent(Bind(this, &FriendPanel::OnSearch));
  btnRefresh->AddClickEvent(Bind(this, &FriendPanel::OnRefreshRecommended));
  btnDeleteConfirmCancel->AddClickEvent(Bind(this, [this] { ShowIf(deleteConfirm, false); }));
  btnDeleteConfirmEnsure->AddClickEvent(Bind(this, &FriendPanel::OnDeleteConfirmed));
  btnReceiveAll->AddClickEvent(Bind(this, &FriendPanel::OnReceiveAll));
  btnSendAll->AddClickEvent(Bind(this, &FriendPanel::OnSendAll));
  btnBack->AddClickEvent(Bind(this, &FriendPanel::onClose));
}

void FriendPanel::SetUpPlatform() {
  switch (Store()->Platform()) {
    case PlatformEnum::ZR:
      txtChanenl->SetText("ZR");
      btnTribe->SetActive(!engine::Global<UpdatePort>().isReview());
      break;
    case PlatformEnum::Talvo: txtChanenl->SetText(ToI18n("Talvo")); break;
    // Without a platform account there are no platform friends to list, so the button to that page
    // goes away.
    case PlatformEnum::None:
    case PlatformEnum::YorvaneGuest: btnChannel->SetActive(false); break;
  }
}

void FriendPanel::OnShow() { CBBridgePanelBase::OnShow(); }

void FriendPanel::OnDispose() {
  // The countdown calls ShowTime on this panel, so it has to end before the panel does.
  if (countDown) CoroutineMgr::Instance()->MyStopCoroutine(std::exchange(countDown, nullptr));
  // This has to name the same event, object and method as the registration in OnReady, or the
  // handler would stay registered.
  WorldEvent::UnRegisterEvent(EventConfig::Sakura_EVENT, Bind(this, &FriendPanel::FreshFriendPoint));
  CBBridgePanelBase::OnDispose();
}

void FriendPanel::onClose() { Back(); }

// Pages

void FriendPanel::ChangePageState(State state) {
  for (const Handle<RectTransform>& part : {friendPart, AppliedPart, channelPart, findPart}) ShowIf(part, false);
  // Has to be set before the caller binds its list, because SetNoDataTips picks its note by this
  // state.
  _PageState = state;
  switch (state) {
    case State::Channel: return ShowIf(channelPart, true);
    case State::Friend: return ShowIf(friendPart, true);
    case State::Find: return ShowIf(findPart, true);
    case State::Applied: return ShowIf(AppliedPart, true);
  }
}

void FriendPanel::SetCellMode(Mode mode) {
  // This reaches the cells that exist now. Each keeps its mode and applies it again in
  // FriendView::OnData when it is given another player.
  for (const Handle<FriendView>& cell : srvFriend->itemList) cell->SetMode(mode);
}

void FriendPanel::SetGridData(Players list, int selectIndex) {
  // Asked before the move below, after which the content of list can no longer be relied on.
  const bool empty = list.empty();
  srvFriend->SetData(std::move(list), selectIndex);
  SetNoDataTips(empty);
}

void FriendPanel::SetNoDataTips(bool show) {
  ShowIf(noFriendData, show);
  if (!show) return;
  // Indexed by the value of State, so the notes have to stay in the order of that enum, and a new
  // state needs its note here.
  static constexpr const char* kNotes[] = {"NoChannelFriend", "NoFriend", "NoRecommendFriend",
                                           "_txt_FriendPanel_TextMeshProText_7"};
  txtNoDataTips->SetText(ToI18n(kNotes[static_cast<int>(_PageState)]));
}

void FriendPanel::EnterFriend() {
  ChangePageState(State::Friend);
  // The handler decides what the card offers: deletion on this page, an application on the find
  // page, and neither on the other two.
  srvFriend->OnClick = Bind(this, &FriendPanel::ClickDeleteFriend);
  SetGridData(Store()->_FriendList, 0);
  SetCellMode(Mode::onFriend);
  FreshButton();
  ShowFriendCount();
}

void FriendPanel::EnterApplied() {
  SetCellMode(Mode::onApplied);
  ChangePageState(State::Applied);
  srvFriend->OnClick = Bind(this, &FriendPanel::ClickShowFriend);
  // While applications are refused the page shows an empty list and its note, even if the store
  // still holds some.
  const bool shown = !TogRejectApplied->IsOn() && !Store()->_AppliedFriendList.empty();
  SetGridData(shown ? Store()->_AppliedFriendList : Players{}, 0);
}

void FriendPanel::EnterChannel() {
  ChangePageState(State::Channel);
  srvFriend->OnClick = Bind(this, &FriendPanel::ClickShowFriend);
  SetGridData(Store()->_PlatformFriendList, 0);
  SetCellMode(Mode::onChannel);
  txtChannelFriendCount->SetText(std::to_string(Store()->_PlatformFriendList.size()));
}

void FriendPanel::EnterFind() {
  ChangePageState(State::Find);
  srvFriend->OnClick = Bind(this, &FriendPanel::ClickAddFriend);
  SetGridData(Store()->_RecommendFriendList, 0);
  SetCellMode(Mode::onFind);
  btnSearchCancel->SetActive(false);
  inputID->SetValue("");
}

void FriendPanel::ShowFriendCount() {
  txtFriendCount->SetText(Format("{0}/{1}", Store()->_FriendList.size(), GlobalDesignConfig::FriendNumMax()));
}

/// The server's answer can come after the player has gone to another page, whose list stays.
void FriendPanel::RebindKeeping(State page, Players list) {
  if (_PageState != page) return;
  // The position is kept, not the player: with A, B and C and the selection on B at 1, removing B
  // leaves it on C. Without a last cell it goes to the start.
  const Handle<FriendView> last = srvFriend->GetLast();
  SetGridData(std::move(list), last ? last->dataIndex : 0);
}

// Gifts

void FriendPanel::FreshGiftState() {
  // Gift changes repaint the cells in place through OnChange, without binding the list anew, so
  // the list stays where it is.
  for (const Handle<FriendView>& cell : srvFriend->itemList) cell->OnChange();
  FreshButton();
}

void FriendPanel::FreshButton() {
  // The tint is colour alone. A grey button still takes clicks, and its handler then answers with
  // a tip that gives the reason.
  const auto tint = [](const Handle<CBBridgeButton>& button, bool lit) {
    UtilGame::SetColor(button->Source(), lit ? Color::kWhite : Color::kGrey);
  };
  tint(btnReceiveAll, Store()->CanReceiveFriendPoint());
  tint(btnSendAll, Store()->CanSendFriendPoint());
}

void FriendPanel::FreshFriendPoint(const CBEvent&) {
  txtFriendPoints->SetText(std::to_string(Store()->GetItemCount(Game::GOODS_ID::GOODS_ID_FRIENDSHIP)));
  ShowIf(imgFriendRed, Store()->CanReceiveFriendPoint());
}

void FriendPanel::OnSendAll() {
  if (!Store()->CanSendFriendPoint()) return FloatingTip("NoSendFriendCoin");
  PlayerNetWorkBusying::Show(true);
  SentAllGiftProtocol::SendRPC(nullptr);
}

void FriendPanel::OnReceiveAll() {
  // The daily limit is tested before the search for gifts, so a player who has reached it is told
  // of the limit even when no gift is waiting.
  if (Store()->ReceivedFriendPoint >= GlobalDesignConfig::FriendGiftReceiveLimit) {
    return FloatingTip("DailyFriendCoinMax");
  }
  if (!Store()->CanReceiveFriendPoint()) return FloatingTip("NoReceiveFriendCoin");
  PlayerNetWorkBusying::Show(true);
  ReceiveAllGiftProtocol::SendRPC(nullptr);
}

// Search and recommendations

void FriendPanel::OnSearch() {
  const std::string key = inputID->Value();
  if (key.empty()) return TipsToolPanel::Show(ToI18n("InputNull"), -1);
  FindFriendProtocol::SendRPC(Bind(this, &FriendPanel::OnSearchResult), key);
  // Shown as soon as the search is sent, so the player can return to the recommendations whatever
  // the answer is.
  btnSearchCancel->SetActive(true);
}

/// The server answers a search that finds nobody with an empty record.
void FriendPanel::OnSearchResult(const Game::PlayerBaseInfoData& found) {
  // The list on the page stays as it was.
  if (found.UID == 0) return TipsToolPanel::Show("no result", -1);
  SetGridData({found}, 0);
}

void FriendPanel::OnRefreshRecommended() {
  btnRefresh->SetActive(false);
  // A server time near the clock's last second holds the refresh there, rather than past it at the clock's first.
  Store()->FriendRefreshTime = Numerics::SaturatingAdd(Store()->CurServerTime(), int64_t{totalTime});
  ShowIf(txtCountDown, true);
  // Comes after the new refresh time is stored, since the countdown reads its end from there. With
  // a server time of 1000 and a totalTime of 60 it would run to 1060.
  StartCountDown();
  RecommendFriendListProtocol::SendRPC(Bind(this, &FriendPanel::OnRecommended));
}

void FriendPanel::OnRecommended(const Game::FriendRecommendListData& data) {
  Players shown;
  // The grid takes the plain player records out of the entries, while the store is given the whole
  // answer below.
  for (const Game::FriendRecommendData& entry : data.FriendRecommends) shown.push_back(entry.PlayerBaseInfo);
  SetGridData(std::move(shown), 0);
  Store()->UpdateRecommendFriendList(data);
}

void FriendPanel::StartCountDown() {
  // Two countdowns running side by side would both write the same text, so the former one is
  // stopped first.
  if (countDown) CoroutineMgr::Instance()->MyStopCoroutine(countDown);
  countDown = CoroutineMgr::Instance()->MyStartCoroutine(
      UtilTime::UpdateTimePerSecond(Store()->FriendRefreshTime, Bind(this, &FriendPanel::ShowTime), "{1:00}:{0:00}"));
}

void FriendPanel::ShowTime(const std::string& text) {
  // Whether the wait is over is decided by the store's clock and not by the text; the first call
  // at or after the refresh time swaps the countdown for the button.
  if (Store()->CurServerTime() < Store()->FriendRefreshTime) {
    txtCountDown->SetText(text);
    return;
  }
  btnRefresh->SetActive(true);
  ShowIf(txtCountDown, false);
}

// The detail card

void FriendPanel::ClickShowFriend(Game::PlayerBaseInfoData player) { ShowCard(player.UID, false, false); }

// Despite the name nothing is deleted here: the card opens with its delete button, and removal
// still needs the confirmation.
void FriendPanel::ClickDeleteFriend(Game::PlayerBaseInfoData player) { ShowCard(player.UID, false, true); }

void FriendPanel::ClickAddFriend(Game::PlayerBaseInfoData player) { ShowCard(player.UID, true, false); }

// The buttons are set before the request goes out; the card itself opens in ShowDetail once the
// server has answered.
void FriendPanel::ShowCard(int64_t uid, bool canAdd, bool canDelete) {
  btnAddFriend->SetActive(canAdd);
  btnDeleteFriend->SetActive(canDelete);
  ShowFriendProtocol::SendRPC(Bind(this, &FriendPanel::ShowDetail), uid);
}

void FriendPanel::ShowDetail(const Game::PlayerInfoData& shown) {
  // A copy, because the rank is adjusted below.
  Game::PlayerInfoData info = shown;
  transDetail->SetActive(true);
  // From here on the card's add and delete buttons act on the player shown.
  _SelectUuid = info.UID;
  const HeroConfig* guard = HeroConfig::_()->GetData(info.GuardID);
  if (!guard) guard = HeroConfig::_()->GetData(kFallbackGuard);
  // The fallback heroine may lack a row or a default card as well; the portrait then stays as it
  // was, and the rest of the card is filled.
  if (guard && guard->DefaultCard()) {
    const int painting = guard->DefaultCard()->PaintingID();
    const HonjinAssConfig* framing = HonjinAssConfig::_()->GetData(painting);
    // A painting without a framing row is drawn with a scale and a screen ratio of 1.
    UtilGame::SetCharater(imgArtist, painting, framing ? framing->Common_Scale : 1, framing ? framing->ScreenRatio : 1,
                          "idle", SceneType::Normal);
  }
  txtDetailSign->SetText(info.Sign);
  txtDetailName->SetText(info.UserName);
  ShowHead(imgDetailHead, imgDetailHeadFrame, info.IconID, info.IconBorder);
  txtID->SetText(std::to_string(info.UID));
  // A rank of 0 is shown as 1, so that the number word and the icon name both have a real rank:
  // the icon name then ends in "1_s".
  if (info.HighestRank == 0) info.HighestRank = 1;
  txtTopPVPLevel->SetText(UtilGame::NumberWord(info.HighestRank));
  UtilGame::ShowImage(imgPVPIcon, _PvpIconPath + std::to_string(info.HighestRank) + "_s");
  txtCollection->SetText(std::to_string(info.DistinctCard));
  txtGet->SetText(std::to_string(info.TotalCard));
  txtBattleTimes->SetText(std::to_string(info.TotalPve));
  txtPVPTimes->SetText(std::to_string(info.TotalPvp));
  txtEventTimes->SetText(std::to_string(info.TotalEvent));
  txtInviteTimes->SetText(std::to_string(info.TotalInvite));
}

// Applications

void FriendPanel::ToApply(int64_t uuid) {
  // The plus button of a cell opens the dialog without a detail card, so the player has to be
  // recorded here.
  _SelectUuid = uuid;
  ShowIf(transApply, true);
}

void FriendPanel::OnAddFriend() {
  if (IsFriendListFull()) return FloatingTip("117");
  ShowIf(transApply, true);
}

void FriendPanel::OnApplyEnsure() {
  const std::string typed = inputIntroduction->Value();
  // The word list has to be set up before IsValid is asked.
  BlockWordsConfig::Init(false);
  // Returning here leaves the dialog open, so the player can change the text.
  if (!BlockWordsConfig::IsValid(typed)) return TipsToolPanel::Show(ToI18n("message_invalid"), -1);
  // Both are copied now, because the player may open another card or page before the answer comes.
  const int64_t uid = _SelectUuid;
  const State page = _PageState;
  // An empty message is replaced by the standard introduction with the player's name.
  AddFriendProtocol::SendRPC({.UID = uid, .Message = typed.empty() ? Introduction() : typed},
                             Bind(this, [this, uid, page] {
                               if (page == State::Channel) RebindKeeping(page, Store()->_PlatformFriendList);
                               if (page == State::Find) {
                                 // The player asked leaves the recommendations whichever page is
                                 // open by then; RebindKeeping alone decides whether the grid is
                                 // redrawn.
                                 Store()->RecommendFriendListDelete(uid);
                                 RebindKeeping(page, Store()->_RecommendFriendList);
                               }
                             }));
  ShowIf(transApply, false);
}

// An application and its answers change the lists once the server has taken them, as a deletion does: changed at
// once, a refused one was shown as done.
void FriendPanel::onAgree(int64_t uuid) {
  AcceptAppliedProtocol::SendRPC(uuid, Bind(this, [this, uuid] {
                                   Store()->AppliedFriendListDelete(uuid);
                                   RebindKeeping(State::Applied, Store()->_AppliedFriendList);
                                   // Outside the page check of RebindKeeping, so the red dot is
                                   // right on the other pages as well.
                                   ShowIf(imgAppliedRed, Store()->isFriendApply());
                                 }));
}

void FriendPanel::onReject(int64_t uuid) {
  // Refusing takes the same course as onAgree, with the rejecting request in place of the
  // accepting one.
  RejectAppliedProtocol::SendRPC(uuid, Bind(this, [this, uuid] {
                                   Store()->AppliedFriendListDelete(uuid);
                                   RebindKeeping(State::Applied, Store()->_AppliedFriendList);
                                   ShowIf(imgAppliedRed, Store()->isFriendApply());
                                 }));
}

void FriendPanel::onRejectApplied(bool refuses) {
  IgnoreFriendAppliedProtocol::SendRPC(refuses);
  Store()->_FriendRejectApplied = refuses;
}

// Deletion

void FriendPanel::OnDeleteMode() {
  // With no friends there is nothing to tick, so the mode is not entered.
  if (Store()->_FriendList.empty()) return;
  // The deletion buttons take the place of the gift buttons, and the cells change to their tick
  // boxes. LeaveDeleteMode reverses each of these steps, so a part added here has to be added
  // there.
  ShowIf(deletePart, true);
  ShowIf(giftPart, false);
  btnDelete->SetActive(false);
  SetCellMode(Mode::onDelete);
}

void FriendPanel::LeaveDeleteMode() {
  ShowIf(deletePart, false);
  btnDelete->SetActive(true);
  ShowIf(giftPart, true);
  SetCellMode(Mode::onFriend);
}

void FriendPanel::ConfirmSingleDeletion() {
  // One confirmation dialog serves both kinds of deletion, and OnDeleteConfirmed learns from this
  // field which was asked for.
  pendingDeletion = Deletion::Single;
  ShowIf(deleteConfirm, true);
}

void FriendPanel::ConfirmBatchDeletion() {
  pendingDeletion = Deletion::Batch;
  ShowIf(deleteConfirm, true);
}

/// Each deletion leaves the list alone until the server has taken it: taken off at once, a friend whose removal the
/// server refused was shown as removed. A batch takes every ticked friend, those scrolled out of sight too, in one
/// request of the removal of several: one removal request per friend was held back by the request's lock after the
/// first, while all of them left the list, and ticked friends out of sight were left out unasked.
void FriendPanel::OnDeleteConfirmed() {
  // Run by both kinds after the store has dropped the friends. The grid is redrawn only if the
  // friend page is still open; the count is written in either case.
  const Action<> removed = Bind(this, [this] {
    RebindKeeping(State::Friend, Store()->_FriendList);
    ShowFriendCount();
  });
  if (pendingDeletion == Deletion::Single) {
    transDetail->SetActive(false);
    // Copied because another card may change _SelectUuid before the server answers.
    const int64_t uid = _SelectUuid;
    RemoveFriendProtocol::SendRPC(uid, Bind(this, [uid, removed] {
                                    Store()->FriendListDelete(uid);
                                    removed();
                                  }));
  } else if (pendingDeletion == Deletion::Batch) {
    Game::FriendUIDList ticked;
    // The walk goes over the friends and not over the ticks, so a tick left from someone who is no
    // longer a friend is not sent.
    for (const Game::PlayerBaseInfoData& friendInfo : Store()->_FriendList) {
      const auto tick = DicDeleteState.find(friendInfo.UID);
      if (tick != DicDeleteState.end() && tick->second) ticked.FriendUID.push_back(friendInfo.UID);
    }
    // With nobody ticked no request is sent, yet the deletion mode and the dialog still close.
    if (!ticked.FriendUID.empty()) {
      MultiRemoveFriendProtocol::SendRPC(ticked, Bind(this, [ticked, removed] {
                                           for (const int64_t uid : ticked.FriendUID) {
                                             Store()->FriendListDelete(uid);
                                           }
                                           removed();
                                         }));
    }
    LeaveDeleteMode();
  }
  ShowIf(deleteConfirm, false);
}

// FriendView

void FriendView::OnReady() {
  // The handlers are added once per cell and read Data() when clicked, so a recycled cell acts for
  // the player it shows at that moment.
  GridViewItem::OnReady();
  btn->AddClickEvent(Bind(this, [this] { Click(); }));
  btnAgree->AddClickEvent(Bind(this, &FriendView::OnAgree));
  btnReject->AddClickEvent(Bind(this, [this] {
    if (parentPanel) parentPanel->onReject(Data().UID);
  }));
  btnSendCoin->AddClickEvent(Bind(this, &FriendView::OnSendCoin));
  btnPlus->AddClickEvent(Bind(this, [this] {
    if (parentPanel) parentPanel->ToApply(Data().UID);
  }));
  btnReceiveSendCoin->AddClickEvent(Bind(this, &FriendView::OnReceiveSendCoin));
  btnReceiveCoin->AddClickEvent(Bind(this, &FriendView::OnReceiveCoin));
  TogDel->onValueChanged.Add(Bind(this, &FriendView::onTog));
}

void FriendView::onTog(bool value) {
  // The tick goes to the panel's map by UID, since the cell may show another player after
  // scrolling.
  if (parentPanel && HasData()) parentPanel->DicDeleteState[Data().UID] = value;
}

void FriendView::SetMode(Mode newMode) {
  mode = newMode;
  ShowIf(transFriend, mode == Mode::onFriend);
  ShowIf(transDelete, mode == Mode::onDelete);
  ShowIf(transApplied, mode == Mode::onApplied);
  ShowIf(txtOnline, mode != Mode::onApplied);
  if (mode == Mode::onChannel) {
    // On the platform's page the plus button appears only for players who are not friends yet. A
    // cell without data has nobody to check and leaves the button alone until OnData applies the
    // mode again.
    if (HasData()) ShowIf(transFind, !Store()->IsFriend(Data().UID));
  } else {
    ShowIf(transFind, mode == Mode::onFind);
  }
}

void FriendView::OnData(const Game::PlayerBaseInfoData& data) {
  GridViewItem::OnData(data);
  if (!HasData()) return;
  txtName->SetText(data.UserName);
  txtLevel->SetText(std::to_string(data.Level));
  txtSign->SetText(data.Sign);
  ShowHead(imgHead, imgHeadFrame, data.IconID, data.IconBorder);
  txtOnline->SetText(Parse(data.LastLogoutTime));
  FreshGiftState(data.UID);
  const Handle<RectTransform> name = txtName->GetRectTransform();
  const Handle<RectTransform> badge = btnPlatform->GetGameObject()->GetComponent<RectTransform>();
  // Moves the badge along with the end of the name: a text 120 wide in a box of 200 puts it at 120
  // - 200 + 206.8 = 126.8, and each further unit of text moves it one unit on.
  badge->SetAnchoredPosition({txtName->PreferredWidth() - name->GetRect().width + 206.8f, badge->AnchoredPosition().y});
  UtilGame::ShowYorvaneInfo(btnPlatform, btnStartPriv, Store()->Platform(), data.StartPriv, data.ZRVIPKind);
  bool ticked = false;
  if (parentPanel) {
    const auto tick = parentPanel->DicDeleteState.find(data.UID);
    ticked = tick != parentPanel->DicDeleteState.end() && tick->second;
  }
  // Restoring the tick must not pass for a click, which would run onTog and write to the map.
  TogDel->SetIsOnWithoutNotify(ticked);
  // A recycled cell is bound to another player after its page set the mode: on the platform's page the plus button
  // would follow whether the player that it showed before is a friend.
  SetMode(mode);
}

void FriendView::OnChange() {
  GridViewItem::OnChange();
  if (HasData()) FreshGiftState(Data().UID);
}

/// A friend without a gift record keeps the buttons that the cell shows. With one, every button starts lit and enabled
/// rather than show what the recycled cell showed before: a receive button greyed for the friend before could not take
/// her gift.
void FriendView::FreshGiftState(int64_t uid) {
  const Game::FriendGiftData* gift = Store()->FindGiftData(uid);
  if (!gift) return;
  // Exactly one of the three buttons shows. A gift waiting gives the receive button if one was
  // already sent back, else the button that does both; with no gift waiting it is the send button.
  btnReceiveCoin->SetActive(gift->GiftReceive && gift->GiftSend);
  btnReceiveSendCoin->SetActive(gift->GiftReceive && !gift->GiftSend);
  btnSendCoin->SetActive(!gift->GiftReceive);
  for (const Handle<CBBridgeButton>& button : {btnReceiveSendCoin, btnSendCoin, btnReceiveCoin}) {
    button->SetEnable(true);
    ExtentionNorra::SetUIGray(button->Source(), nullptr);
  }
  // The gift has been sent and none is waiting, so the send button stays in view, grey and
  // disabled.
  if (!gift->GiftReceive && gift->GiftSend) MarkDone(btnSendCoin);
}

void FriendView::MarkDone(const Handle<CBBridgeButton>& button) {
  ExtentionNorra::SetUIGray(button->Source(), Store()->Gray());
  button->SetEnable(false);
}

// Shows the tip itself when the limit is reached, so a caller has nothing to do but return.
bool FriendView::AtReceiveLimit() const {
  if (Store()->ReceivedFriendPoint < GlobalDesignConfig::FriendGiftReceiveLimit) return false;
  FloatingTip("DailyFriendCoinMax");
  return true;
}

void FriendView::OnReceiveCoin() {
  if (AtReceiveLimit()) return;
  PlayerNetWorkBusying::Show(true);
  ReceiveFriendGiftProtocol::SendRPC(
      Data().UID, Bind(this, [this] {
        MarkDone(btnReceiveCoin);
        PopTipsPanel::Show(_ToI18nFormate("ReceiveFriendCoin", GlobalDesignConfig::FriendshipGift), nullptr);
      }));
}

/// Both go out at once, the gift taken first; the tip tells of the gift taken only when the server took it.
void FriendView::OnReceiveSendCoin() {
  if (AtReceiveLimit()) return;
  // A copy, because the answer may come when the cell holds another player, and the tip needs this
  // one's name.
  const Game::PlayerBaseInfoData player = Data();
  // Two callbacks share this flag and run after the method has returned, so it lives on the heap
  // and is owned by both.
  const auto received = std::make_shared<bool>(false);
  PlayerNetWorkBusying::Show(true);
  ReceiveFriendGiftProtocol::SendRPC(player.UID, [received] { *received = true; });
  SentFriendGiftProtocol::SendRPC(
      player.UID, Bind(this, [this, player, received] {
        MarkDone(btnReceiveSendCoin);
        const int coins = GlobalDesignConfig::FriendshipGift;
        // The flag is read when the answer to the sending arrives: if the taking has not been
        // confirmed by then, the tip speaks of the gift sent alone.
        PopTipsPanel::Show(*received ? _ToI18nFormate("ReceiveSendFriendCoin", coins, player.UserName, coins)
                                     : _ToI18nFormate("SendFriendCoin", player.UserName, coins),
                           nullptr);
      }));
}

void FriendView::OnSendCoin() {
  const Game::PlayerBaseInfoData player = Data();
  PlayerNetWorkBusying::Show(true);
  SentFriendGiftProtocol::SendRPC(
      player.UID, Bind(this, [this, player] {
        MarkDone(btnSendCoin);
        PopTipsPanel::Show(_ToI18nFormate("SendFriendCoin", player.UserName, GlobalDesignConfig::FriendshipGift),
                           nullptr);
      }));
}

void FriendView::OnAgree() {
  // With a full friend list the request is not sent, and the application stays in the list.
  if (IsFriendListFull()) return FloatingTip("117");
  if (parentPanel) parentPanel->onAgree(Data().UID);
}

std::string FriendView::Parse(int64_t LastLogoutTime) {
  // A logout time of 0 marks a player who is online now.
  if (LastLogoutTime == 0) return ToI18n("Online");
  // Both moments are seconds since the epoch, so the span is their difference. Taking the epoch as a local date and
  // subtracting it from the local date of the heartbeat would add the zone's offset: a player eight hours east of
  // UTC would be told "8 Hours OffLine" of a friend gone a minute ago.
  const int64_t away = std::max<int64_t>(Store()->UpdateServerTime() - LastLogoutTime, 0);
  constexpr int64_t kMinute = 60, kHour = 60 * kMinute, kDayLength = 24 * kHour;
  constexpr int64_t kMostDays = 7;
  const auto text = [](int64_t count, const char* unit) {
    return Format("{0}{1}{2}", count, ToI18n(unit), ToI18n("OffLine"));
  };
  // Whole days, at most 7: 90000 seconds give 1 day, and 777600 seconds, which are 9 days, still
  // give 7.
  if (away >= kDayLength) return text(std::min(away / kDayLength, kMostDays), "Day");
  // Divisions drop the remainder: 7300 seconds give 2 hours.
  if (away >= kHour) return text(away / kHour, "Hours");
  // Less than a minute is rounded up, so 30 seconds give 1 and not 0.
  return text(std::max<int64_t>(away / kMinute, 1), "Minutes");
}

}  // namespace vorda
