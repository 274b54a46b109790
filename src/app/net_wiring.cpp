// What the requests, the pushes and the session reach above them.
#include "app/wiring.h"
#include "battle/stage/battle_state.h"
#include "battle/stage/stage_loading.h"
#include "battle/stage/stage_manager.h"
#include "features/collection/card_window/card_comment_panel.h"
#include "features/collection/card_window/card_skill.h"
#include "features/dojo/dojo_mgr.h"
#include "features/dojo/exp_pool.h"
#include "features/growth/grow_road_mgr.h"
#include "features/guide/guide_manager.h"
#include "features/portrait/favor/add_favor_pop_panel.h"
#include "features/portrait/favor/fans_mgr.h"
#include "features/portrait/panel/painting_panel.h"
#include "features/shop/lottery/lottery_info_panel.h"
#include "features/shop/store_panel.h"
#include "features/social/friend_panel.h"
#include "features/spa/spa_mgr.h"
#include "home/gaiden/gaiden_center.h"
#include "home/hub/hon_jin_god.h"
#include "home/incidents/incident_mgr.h"
#include "home/incidents/red_alert.h"
#include "net/ports.h"
#include "net/records/snapshot_records.h"
#include "net/session/session_host.h"
#include "platform/sdk/sdk_manager.h"
#include "platform/services/apps_flyer_helper.h"
#include "platform/services/stat_log_manager.h"
#include "startup/login/account_logic.h"
#include "startup/login/login_panel.h"
#include "startup/login/main_loading_panel.h"
#include "startup/login/server_panel.h"
#include "ui/dialogs/network_panels.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// A session can run without any screen, as the stand-in's tests run it.
bool HasUi() { return static_cast<bool>(CBGameUIManager::Instance()); }

/// The session's host of the game, which shows what the session has to say.
class GameSessionHost : public SessionHost {
 public:
  // Without a screen the text is dropped and not kept for later, so nothing that must happen may
  // depend on it being seen.
  void ShowToast(const std::string& text) override {
    if (HasUi()) TipsToolPanel::Show(text, -1);
  }

  void ShowFloatingTip(const std::string& text) override {
    if (HasUi()) PopTipsPanel::Show(text, nullptr);
  }

  // The same callback is given for both of the dialog's actions, so it does not matter which one
  // the player takes. Without a screen there is no dialog and onClose is not called.
  void ShowNetworkDialog(const std::string& text, Action<> onClose) override {
    if (HasUi()) PlayerNetWorkPanel::Show(text, onClose, onClose);
  }

  // Gives null without a screen, so the session must accept a busy view that does not exist.
  Handle<engine::Object> OpenBusyView() override {
    return HasUi() ? CBGameUIManager::Instance()->OpenWindow<PlayerNetWorkBusying>(false) : nullptr;
  }

  // Uses the panel's static Show instead of opening a window and returning a handle; CloseBusyView
  // is the counterpart that hides it.
  void BlockAtOnce() override {
    if (HasUi()) PlayerNetWorkBusying::Show(true);
  }

  void CloseBusyView() override {
    if (HasUi()) PlayerNetWorkBusying::Hide();
  }

  bool IsGuideShowing() override { return GuideManager::IsShowing(); }

  // Any state other than None counts as a battle, so a state added to the enumeration counts as
  // one too.
  bool IsInBattle() override { return BattleState::StateType() != BattleState::BattleStateType::None; }

  // The context type records that the network is the reason for going back. There is no test for a
  // screen here, unlike in the methods that show something.
  void ReturnToLogin() override { BackContext::BackToLogin(BackContext::BackContextType::FromNetWork); }
};

void WireSignIn(NetPorts& ports) {
  // Gives an account ID just for the Google and iOS store types. No SDK manager or another type
  // gives nullopt, which differs from an ID that is empty.
  ports.storeAccountID = []() -> std::optional<std::string> {
    const Handle<SDKManager> sdk = SDKManager::Instance();
    if (!sdk || (sdk->SdkType != SDKManager::ESDKType::GoogleSDK && sdk->SdkType != SDKManager::ESDKType::IOSIAP)) {
      return std::nullopt;
    }
    return AccountLogic::Instance()->AccountID();
  };
  // Reaches the server panel if there is one; with no UI manager or no such panel the event is
  // dropped.
  ports.onDeviceLoginConnect = [] {
    if (const Handle<CBGameUIManager> ui = CBGameUIManager::Instance()) {
      if (const Handle<ServerPanel> server = ui->GetPanel<ServerPanel>()) server->OnDeviceLoginConnect();
    }
  };
  ports.showLoginQueue = &LoginPanel::ShowQueue;
  ports.restartSignIn = [] {
    // The server panel is hidden before the login panel is shown, so the two do not overlap.
    ServerPanel::Hide();
    LoginPanel::ShowLoginPanel();
  };
}

void WireScreens(NetPorts& ports) {
  // The false between the two flags is fixed here: callers of the port can choose isGift and
  // isHonjin but not that one. The callback is moved on, as this function does not need it again.
  ports.showReward = [](const ItemList& items, Action<> onClosed, bool isGift, bool isHonjin) {
    RewardPanel::ShowReward(items, std::move(onClosed), isGift, false, isHonjin);
  };
  // Takes the items as the net records hold them and leaves the remaining arguments to
  // ShowReward's defaults, so a caller cannot mark these as a gift.
  ports.showRewardRecords = [](const std::vector<Game::ItemData>& items, Action<> onClosed) {
    RewardPanel::ShowReward(items, std::move(onClosed));
  };
  // The answer updates a panel that is there and opens none. If the player has closed it in the
  // meantime, the comments are dropped.
  ports.cardComments = [](const Game::CardCommentList& board) {
    if (const Handle<CardCommentPanel> panel = CBGameUIManager::Instance()->GetPanel<CardCommentPanel>()) {
      panel->Fresh(board);
    }
  };
  ports.refreshShop = [] {
    if (const Handle<StorePanel> shop = CBGameUIManager::Instance()->GetPanel<StorePanel>()) shop->StoreNftFresh();
  };
  ports.lotteryRecords = [](const Game::LotteryRecordListData& history) {
    // As with the comments, a history that arrives after its panel has gone is not shown.
    if (const Handle<LotteryInfoPanel> panel = CBGameUIManager::Instance()->GetPanel<LotteryInfoPanel>()) {
      panel->ShowRecord(history);
    }
  };
  // The port passes the gain and the hero; the other arguments are fixed here, so the net layer
  // need not know them.
  ports.showFavorGain = [](int addFavor, int heroID) { AddFavorPopPanel::Show(addFavor, heroID, {}, false, 0); };
  ports.playPortraitFavorEffect = [] {
    if (const auto portrait = CBGameUIManager::Instance()->GetPanel<PaintingPanel>()) {
      portrait->PlayAddFavorEffect(std::nullopt, {});
    }
  };
}

void WireFriends(NetPorts& ports) {
  ports.refreshFriendGifts = [] {
    const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
    // Tests the manager before asking for the panel, so this also works in a session without a
    // screen.
    if (const auto friends = ui ? ui->GetPanel<FriendPanel>() : nullptr) friends->FreshGiftState();
  };
}

void WireHome(NetPorts& ports) {
  ports.reconnectHome = [] {
    if (HonJinGod::HasInstance()) HonJinGod::Instance()->Reconnect();
  };
  ports.loadHomeIncidents = [](const Game::PlayerWrap& player) {
    // Hands over addresses inside the player's record, not copies. They are good only as long as
    // that record lives and stays in place.
    RedAlert::_().HonJinData(&player.Honjin.Honjins, &player.Honjin.HonjinFinishs, &player.Honjin.HonjinTask);
  };
  // The record is a reference that belongs to the caller and may end with the call. The shared
  // copy lets the receiver keep it for as long as it wants; the other RedAlert callbacks that use
  // make_shared do the same.
  ports.honjinData = [](const Game::HonjinDateList& data) {
    RedAlert::_().HonjinDataNtf(std::make_shared<Game::HonjinDateList>(data));
  };
  ports.incidentData = [](const Game::HonjinTaskData& data) {
    RedAlert::_().IncidentDataNtf(std::make_shared<Game::HonjinTaskData>(data));
  };
  // Removal and finishing are separate notices that carry the same kind of ID; swapping the two
  // would compile and go unnoticed.
  ports.incidentRemoved = [](int32_t taskID) { RedAlert::_().IncidentRemoveNtf(taskID); };
  ports.incidentFinished = [](int32_t taskID) { RedAlert::_().IncidentFinishNtf(taskID); };
  ports.honjinRemoved = [](int32_t honjinID) { RedAlert::_().RemoveHonJin(honjinID); };
  ports.honjinChanged = [](const Game::HonjinDate& data) {
    RedAlert::_().HonjinChangeNtf(std::make_shared<Game::HonjinDate>(data));
  };
  ports.honjinFinished = [](const Game::HonjinFinishedDate& data) {
    RedAlert::_().HonjinFinishedNtf(std::make_shared<Game::HonjinFinishedDate>(data));
  };
  ports.activityChanged = [](const Game::ActivityChange& data) {
    RedAlert::_().ActivityChangeNtf(std::make_shared<Game::ActivityChange>(data));
  };
  ports.taskAward = [](const Game::ItemDataList& items) { IncidentMgr::Instance()->OnTaskAward(items); };
  // The success flag is passed on unchanged, so a refused request reaches the manager too and has
  // to be handled there.
  ports.delegated = [](bool success) { IncidentMgr::Instance()->DelegateCallback(success); };
  ports.taskOperated = [] { IncidentMgr::Instance()->HUNJIN_TASK_OP(); };
  ports.taskAwarded = [](bool success) { IncidentMgr::Instance()->HUNJIN_TASK_AWARD(success); };
  ports.gaidenSelected = [] { IncidentMgr::Instance()->SelectGaidenCallback(); };
  ports.gaidenCancelled = [] { IncidentMgr::Instance()->CancelGaidenCallback(); };
  // This and the next line call UpdateData with different record types, so the overload is chosen
  // by the type of the argument: the current list here, the history there.
  ports.gaidens = [](const Game::HonjinGaidenList& data) { GaidenCenter::Instance()->UpdateData(data); };
  ports.gaidenHistory = [](const Game::GaidenHistoryList& data) { GaidenCenter::Instance()->UpdateData(data); };
  ports.gaidenAwarded = [] { GaidenCenter::Instance()->Gaiden_AWARD(); };
  ports.gaidenGivenUp = [] { GaidenCenter::Instance()->Gaiden_GIVEUP(); };
  ports.followList = [](const std::vector<Game::FollowData>& data) { FansMgr::_().HeroFollowListNtf(data); };
  // Hands over the full list of slots, whereas spaLeft below removes a single hero by ID.
  ports.spaSlots = [](const std::vector<Game::HangData>& slots) { SpaMgr::Instance()->CacheHangData(slots, true); };
  ports.spaFinished = [](const Game::HangFinishData& finish) { SpaMgr::Instance()->NWDnCallBack(finish); };
  ports.spaLeft = [](int32_t heroID) { SpaMgr::Instance()->HangRemove(heroID); };
  ports.spaGel = [](const Game::HangDoveData& gel) { SpaMgr::Instance()->UpdateHangDoveItemList(gel); };
  // Gets the request that was sent and not an answer, so the manager can tell from it which
  // operation has gone through.
  ports.spaOperated = [](const Game::HangOPReq& request) { SpaMgr::Instance()->HangOPCallBack(request); };
  // The command is passed by a reference that can be changed, together with its error code. The
  // manager must deal with it during the call and not keep the reference.
  ports.warriorRead = [](Command& cmd, const std::string& errcode) {
    GrowRoadMgr::Instance()->WarriorReadCallBack(cmd, errcode);
  };
}

void WireDojo(NetPorts& ports) {
  // Brings one slot at a time, and dojoRemoved takes it away again by the card's UID.
  ports.dojoSlot = [](const Game::DojoData& slot) { DojoMgr::Instance()->CacheHangData(slot); };
  ports.dojoRemoved = [](int32_t cardUID) { DojoMgr::Instance()->RemoveHangData(cardUID); };
  ports.dojoResult = [](const Game::DojoFinishResult& result) { DojoMgr::Instance()->OnDojoResult(result); };
  ports.dojoStarted = [] { DojoMgr::Instance()->DojoStartCallBack(); };
  ports.dojoFinished = [] { DojoMgr::Instance()->DojoFinishCallBack(); };
  ports.skillAdvanceResult = [](const Game::SkillAdvanceResultList& result) {
    // Stores the result in a static member and calls nothing, so it can arrive before the window
    // that shows it. A later result replaces the earlier one.
    CardSkill::BreakOutSkillResult = result;
  };
  // The result and the end of the request come through separate callbacks: this one carries the
  // data, and the next carries none and just tells the pool that the training was answered.
  ports.trainResult = [](const Game::TrainCardResult& result) { ExpPool::Instance()->TrainData(result); };
  ports.trained = [] { ExpPool::Instance()->ResponseTrain(); };
}

void WireBattles(NetPorts& ports) {
  // Reads the stage from the loading object when asked, so the answer follows whichever stage is
  // being loaded at that moment.
  ports.loadingStage = [] { return StageLoading::Instance()->StageConfig; };
  // With no stage manager there is nothing to hold the result, so it is dropped; Instance is not
  // called in that case.
  ports.keepBattleResult = [](const Game::PvEBattleResult& result) {
    if (StageManager::HasInstance()) StageManager::Instance()->_PVEResult = result;
  };
  // Has the same guard, so a failure reported after the battle's manager has gone has no effect.
  ports.leaveFailedBattle = [] {
    if (StageManager::HasInstance()) StageManager::Instance()->CheckFailFinish();
  };
  // This and the next line write static members, which exist without a manager. They need no guard
  // and can be set before a battle begins.
  ports.setWalkShop = [](int32_t walkID) { StageManager::walkID = walkID; };
  ports.setActionStage = [](int32_t stageID) { StageManager::actionStageID = stageID; };
}

void WireTelemetry(NetPorts& ports) {
  ports.uploadSensorData = &StatLogManager::UploadSensor;
  // The event's name and values go to the helper as they come; nothing here filters or renames
  // them.
  ports.sendAttributionEvent = [](const std::string& event, const std::map<std::string, std::string>& values) {
    AppsFlyerHelper::Instance()->SendMsg(event, values);
  };
  ports.onRenamed = [] { AppsFlyerHelper::Instance()->OnServerNameOK(); };
}

}  // namespace

// Fills the net ports and then installs the session's host. The helpers write different fields of
// the same object, so they can run in any order, and new ports belong in the helper for their
// subject.
void WireNetPorts() {
  NetPorts& ports = engine::Global<NetPorts>();
  WireSignIn(ports);
  WireScreens(ports);
  WireFriends(ports);
  WireHome(ports);
  WireDojo(ports);
  WireBattles(ports);
  WireTelemetry(ports);
  // The host is installed last, when the ports are already filled, and is handed over as a shared
  // pointer, so no owner is needed here after the function returns.
  SessionHost::Install(std::make_shared<GameSessionHost>());
}

}  // namespace vorda
