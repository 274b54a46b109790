// The friends: the player's friends with their gifts, the players who applied to her, the friends of her messenger
// platform, and players recommended or searched for by id; and the card of another player's record.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "net/records/profile_records.h"
#include "net/records/social_records.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_view_item.h"
#include "ui/widgets/panels/grid_view_panel.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class CBBridgeInput;
struct CBEvent;
class FriendPanel;

/// One player of the friends' list: head, name, level, sign and online state, and by page the coin buttons, the tick
/// of a batch deletion, the apply button, or the answers to an application. Names and signs are other players' own,
/// and show as typed, tags and all.
class FriendView : public GridViewItem<Game::PlayerBaseInfoData, FriendPanel> {
 public:
  enum class Mode { onFriend, onDelete, onFind, onApplied, onChannel };

  void SetMode(Mode mode);
  /// The coin buttons, from the friend's gift record; a friend without one shows none.
  void FreshGiftState(int64_t uid);
  void OnChange() override;

  /// "Online", or how long ago the player left: whole days up to seven, else hours, else minutes, at least one.
  static std::string Parse(int64_t LastLogoutTime);

  BIND Handle<CBBridgeButton> btn;
  BIND Handle<engine::Image> imgHead;
  BIND Handle<engine::Image> imgHeadFrame;
  BIND Handle<engine::Text> txtName;
  BIND Handle<engine::Text> txtSign;
  BIND Handle<engine::Text> txtLevel;
  BIND Handle<engine::Text> txtOnline;
  BIND Handle<RectTransform> transFriend;
  BIND Handle<CBBridgeButton> btnSendCoin;
  BIND Handle<CBBridgeButton> btnReceiveCoin;
  BIND Handle<CBBridgeButton> btnReceiveSendCoin;
  /// Nothing answers it; it stays hidden.
  BIND_INACTIVE Handle<CBBridgeButton> btnCall;
  BIND_INACTIVE Handle<RectTransform> transDelete;
  BIND Handle<engine::Toggle> TogDel;
  BIND_INACTIVE Handle<RectTransform> transFind;
  BIND Handle<CBBridgeButton> btnPlus;
  BIND_INACTIVE Handle<RectTransform> transApplied;
  BIND Handle<CBBridgeButton> btnAgree;
  BIND Handle<CBBridgeButton> btnReject;
  BIND_INACTIVE Handle<engine::Button> btnPlatform;
  BIND_INACTIVE Handle<engine::Button> btnStartPriv;

 protected:
  void OnReady() override;
  void OnData(const Game::PlayerBaseInfoData& data) override;

 private:
  void OnReceiveCoin();
  void OnReceiveSendCoin();
  void OnSendCoin();
  void OnAgree();
  void onTog(bool value);
  bool AtReceiveLimit() const;
  void MarkDone(const Handle<CBBridgeButton>& button);

  Mode mode = Mode::onFriend;
};

class FriendPanel : public CBBridgePanelBase {
 public:
  enum class State { Channel = 0, Friend = 1, Find = 2, Applied = 3 };

  static constexpr char _PvpIconPath[] = "UIMain/Common/Grade/pvp_grade_";
  /// Seconds between two refreshes of the recommendations.
  static constexpr int32_t totalTime = 60;

  void FreshGiftState();
  void FreshButton();
  void ToApply(int64_t uuid);
  void onAgree(int64_t uuid);
  void onReject(int64_t uuid);
  void SetGridData(std::vector<Game::PlayerBaseInfoData> list, int selectIndex);
  void SetNoDataTips(bool show);
  void ChangePageState(State state);
  void onClose();
  void ShowDetail(const Game::PlayerInfoData& info);
  void ShowTime(const std::string& text);
  // The cell clicks of the pages, each of which asks for the player's card with the page's action button: none on the
  // platform's page and the applications, the removal among the friends, the application among those found.
  void ClickShowFriend(Game::PlayerBaseInfoData player);
  void ClickDeleteFriend(Game::PlayerBaseInfoData player);
  void ClickAddFriend(Game::PlayerBaseInfoData player);

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<RectTransform> buttons;
  BIND Handle<CBBridgeButton> btnFriend;
  BIND Handle<CBBridgeButton> btnApplied;
  BIND Handle<CBBridgeButton> btnChannel;
  BIND Handle<engine::Text> txtChanenl;
  BIND Handle<CBBridgeButton> btnFindFriend;
  BIND Handle<RectTransform> friendPart;
  BIND_INACTIVE Handle<RectTransform> AppliedPart;
  BIND_INACTIVE Handle<RectTransform> channelPart;
  BIND_INACTIVE Handle<RectTransform> findPart;
  BIND Handle<GridViewPanel<FriendView>> srvFriend;
  BIND_INACTIVE Handle<RectTransform> noFriendData;
  BIND Handle<engine::Text> txtNoDataTips;
  BIND Handle<engine::Text> txtFriendCount;
  BIND Handle<engine::Text> txtFriendPoints;
  BIND_INACTIVE Handle<RectTransform> imgFriendRed;
  BIND Handle<RectTransform> giftPart;
  BIND Handle<CBBridgeButton> btnReceiveAll;
  BIND Handle<CBBridgeButton> btnSendAll;
  BIND Handle<CBBridgeButton> btnDelete;
  BIND_INACTIVE Handle<RectTransform> deletePart;
  BIND Handle<CBBridgeButton> btnDeleteEnsure;
  BIND Handle<CBBridgeButton> btnDeleteCancel;
  BIND Handle<CBBridgeButton> btnArgeeAll;
  BIND Handle<CBBridgeButton> btnRejectAll;
  BIND Handle<engine::Toggle> TogRejectApplied;
  BIND_INACTIVE Handle<RectTransform> imgAppliedRed;
  BIND Handle<engine::Text> txtChannelFriendCount;
  BIND_INACTIVE Handle<CBBridgeButton> btnTribe;
  BIND Handle<CBBridgeInput> inputID;
  BIND Handle<CBBridgeButton> btnSearch;
  BIND_INACTIVE Handle<CBBridgeButton> btnSearchCancel;
  BIND Handle<CBBridgeButton> btnRefresh;
  BIND_INACTIVE Handle<engine::Text> txtCountDown;
  BIND_INACTIVE Handle<CBBridgeButton> transDetail;
  BIND Handle<RectTransform> imgArtist;
  BIND Handle<engine::Text> txtDetailName;
  BIND Handle<engine::Image> imgDetailHead;
  BIND Handle<engine::Image> imgDetailHeadFrame;
  BIND Handle<engine::Text> txtID;
  BIND Handle<engine::Text> txtDetailSign;
  BIND Handle<engine::Text> txtTopPVPLevel;
  BIND Handle<engine::Image> imgPVPIcon;
  BIND Handle<engine::Text> txtCollection;
  BIND Handle<engine::Text> txtBattleTimes;
  BIND Handle<engine::Text> txtEventTimes;
  BIND Handle<engine::Text> txtGet;
  BIND Handle<engine::Text> txtPVPTimes;
  BIND Handle<engine::Text> txtInviteTimes;
  BIND Handle<CBBridgeButton> btnDeleteFriend;
  BIND Handle<CBBridgeButton> btnAddFriend;
  BIND_INACTIVE Handle<RectTransform> transApply;
  BIND Handle<CBBridgeInput> inputIntroduction;
  BIND Handle<CBBridgeButton> btnApplyCancel;
  BIND Handle<CBBridgeButton> btnApplyEnsure;
  BIND_INACTIVE Handle<RectTransform> deleteConfirm;
  BIND Handle<CBBridgeButton> btnDeleteConfirmCancel;
  BIND Handle<CBBridgeButton> btnDeleteConfirmEnsure;

  State _PageState = State::Friend;
  int64_t _SelectUuid = 0;
  /// The ticks of a batch deletion, by player; they outlast the delete mode and the cells' recycling.
  std::map<int64_t, bool> DicDeleteState;

 protected:
  void OnReady() override;
  void OnDispose() override;
  void OnShow() override;
  int GetLayout() const override;

 private:
  void BindButtons();
  void SetUpPlatform();
  void StartCountDown();
  void EnterFriend();
  void EnterApplied();
  void EnterChannel();
  void EnterFind();
  void SetCellMode(FriendView::Mode mode);
  void OnSearch();
  void OnSearchResult(const Game::PlayerBaseInfoData& found);
  void OnRefreshRecommended();
  void OnRecommended(const Game::FriendRecommendListData& data);
  void ShowCard(int64_t uid, bool canAdd, bool canDelete);
  void OnAddFriend();
  void OnApplyEnsure();
  void onRejectApplied(bool refuses);
  void OnDeleteMode();
  void LeaveDeleteMode();
  void ConfirmSingleDeletion();
  void ConfirmBatchDeletion();
  void OnDeleteConfirmed();
  void RebindKeeping(State page, std::vector<Game::PlayerBaseInfoData> list);
  void ShowFriendCount();
  void OnSendAll();
  void OnReceiveAll();
  void FreshFriendPoint(const CBEvent& e);

  enum class Deletion { None, Single, Batch };
  Deletion pendingDeletion = Deletion::None;
  RoutineHandle countDown;
};

}  // namespace vorda
