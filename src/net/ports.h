// What requests, pushes and the session hand to the layers above them: the sign-in's screens, the battle, the home
// base's managers and the telemetry. `app/` fills it in at start-up; left empty, a call does nothing and answers the
// default. What the store needs as well is in `player/ports.h`.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/action.h"
#include "engine/object/global.h"
#include "net/records/result_codes.h"

namespace Game {
struct FollowData;
struct GaidenHistoryList;
struct HonjinDate;
struct HonjinDateList;
struct HonjinFinishedDate;
struct HonjinGaidenList;
struct HangData;
struct HangDoveData;
struct HangFinishData;
struct HangOPReq;
struct HonjinTaskData;
struct ActivityChange;
struct CardCommentList;
struct DojoData;
struct DojoFinishResult;
struct ItemData;
struct ItemDataList;
struct LotteryRecordListData;
struct PlayerWrap;
struct PvEBattleResult;
struct SkillAdvanceResultList;
struct TrainCardResult;
}  // namespace Game

namespace vorda {

class Command;
class Item;
class StageConfig;

/// Reach it as `engine::Global<NetPorts>()`.
struct NetPorts {
  // The sign-in

  /// The account that the device's store sign-in gives, where that is what names the device.
  Func<std::optional<std::string>()> storeAccountID;
  /// A device login has reached the server; the server list, if it is open, hears of it.
  Action<> onDeviceLoginConnect;
  Action<int> showLoginQueue;
  /// The server refused a sign-in before it began: its first screen comes back.
  Action<> restartSignIn;
  /// Leaves for the login screen, after the network has failed.
  Action<> backToLogin;

  // The screens that a session shows. Each does nothing while there is no UI.

  Action<const std::string&> showToast;
  Action<const std::string&> showFloatingTip;
  /// Whichever button closes the dialog runs the action.
  Action<const std::string&, Action<>> showNetworkDialog;
  Func<Handle<engine::Object>()> openBusyView;
  Action<> blockAtOnce;
  Action<> closeBusyView;
  Func<bool()> isInBattle;
  /// Runs the action once the popup has closed. A gift's popup looks like one, and so does the home base's.
  Func<void(const std::vector<std::shared_ptr<Item>>& items, Action<> onClosed, bool isGift, bool isHonjin)> showReward;
  Action<const std::vector<Game::ItemData>&, Action<>> showRewardRecords;
  /// The heroine's favour has grown by that much.
  Func<void(int addFavor, int heroID)> showFavorGain;
  /// The portrait, if it is open, shows the favour that it has gained.
  Action<> playPortraitFavorEffect;
  /// The friends' screen, if it is open, shows the gifts as they now stand.
  Action<> refreshFriendGifts;

  // The home base

  /// A lost connection is back.
  Action<> reconnectHome;
  /// The home's places, incidents and tasks in the login's snapshot.
  Action<const Game::PlayerWrap&> loadHomeIncidents;
  Action<const Game::HonjinDateList&> honjinData;
  Action<const Game::HonjinTaskData&> incidentData;
  Action<int32_t> incidentRemoved;
  Action<int32_t> incidentFinished;
  Action<int32_t> honjinRemoved;
  Action<const Game::HonjinDate&> honjinChanged;
  Action<const Game::HonjinFinishedDate&> honjinFinished;
  Action<const Game::ActivityChange&> activityChanged;
  Action<const Game::ItemDataList&> taskAward;
  /// The answers to the incident manager's own requests.
  Action<bool> delegated;
  Action<> taskOperated;
  Action<bool> taskAwarded;
  Action<> gaidenSelected;
  Action<> gaidenCancelled;
  Action<const Game::HonjinGaidenList&> gaidens;
  Action<const Game::GaidenHistoryList&> gaidenHistory;
  Action<> gaidenAwarded;
  Action<> gaidenGivenUp;
  Action<const std::vector<Game::FollowData>&> followList;

  // The spa

  Action<const std::vector<Game::HangData>&> spaSlots;
  Action<const Game::HangFinishData&> spaFinished;
  Action<int32_t> spaLeft;
  Action<const Game::HangDoveData&> spaGel;
  /// The server has accepted a start or finish of a stay.
  Action<const Game::HangOPReq&> spaOperated;

  // The dojo and the experience pool

  Action<const Game::DojoData&> dojoSlot;
  /// The card has left its slot.
  Action<int32_t> dojoRemoved;
  /// What a stay that has ended brought, ahead of the answer to the request that ended it.
  Action<const Game::DojoFinishResult&> dojoResult;
  Action<> dojoStarted;
  Action<> dojoFinished;
  /// The skills that the last advance raised, with their levels before it, as the server pushed them.
  Action<const Game::SkillAdvanceResultList&> skillAdvanceResult;
  /// How a training went, ahead of the answer to the request.
  Action<const Game::TrainCardResult&> trainResult;
  Action<> trained;

  // Cards

  /// A card series' comment board, pushed after a fetch or a post.
  Action<const Game::CardCommentList&> cardComments;

  // Shop

  /// Bought counts have come for the shop's offers: the open shop shows them.
  Action<> refreshShop;
  /// A gacha's latest draws, pushed after the rates screen asks for them, or at any time.
  Action<const Game::LotteryRecordListData&> lotteryRecords;

  // Heroes' growth

  /// The growth road's answer to reading a road or reporting a dialog.
  /// The error's text, empty on success.
  Action<Command&, const std::string&> warriorRead;

  // Battles

  Func<const StageConfig*()> loadingStage;
  /// Kept by the battle that is running, if one is.
  Action<const Game::PvEBattleResult&> keepBattleResult;
  /// After a refused report, the finished battle is left some other way.
  Action<> leaveFailedBattle;
  /// The walking trader that a battle has met.
  Action<int32_t> setWalkShop;
  /// The stage that an action started.
  Action<int32_t> setActionStage;

  // Telemetry

  Action<const std::string&> uploadSensorData;
  Action<const std::string&, const std::map<std::string, std::string>&> sendAttributionEvent;
  Action<> onRenamed;
};

}  // namespace vorda
