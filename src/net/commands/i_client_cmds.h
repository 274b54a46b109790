/*
 * Declares the interface through which pushed commands reach the game as typed calls. A command's
 * code selects a route, the route unpacks the payload by the parameter types found here, and the
 * virtual call lands in ClientCmds or in the empty body below. A signature is therefore also the
 * description of a payload: changing a type or the order of parameters changes what is read from
 * the command. The bodies are empty rather than pure, so an implementation overrides just the
 * pushes it cares about, and the others are decoded and dropped.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/object/marks.h"
#include "net/records/activity_records.h"
#include "net/records/arena_records.h"
#include "net/records/card_records.h"
#include "net/records/common_records.h"
#include "net/records/equip_records.h"
#include "net/records/exploration_records.h"
#include "net/records/food_records.h"
#include "net/records/gacha_records.h"
#include "net/records/hero_records.h"
#include "net/records/home_records.h"
#include "net/records/item_records.h"
#include "net/records/login_records.h"
#include "net/records/outing_records.h"
#include "net/records/profile_records.h"
#include "net/records/shop_records.h"
#include "net/records/side_story_records.h"
#include "net/records/snapshot_records.h"
#include "net/records/social_records.h"
#include "net/records/spa_records.h"
#include "net/records/stage_records.h"
#include "net/records/story_records.h"
#include "net/records/task_records.h"
#include "net/records/wanted_records.h"
#include "net/transport/command.h"

namespace vorda {

/// Marks a handler of IClientCmds with the code of the push that it takes: `PUSH(NEWNAME_NTF)`. The build reads these
/// marks to write the routes of `kPushes` (net/commands/pushes.h).
#define PUSH(code) MARK("push=" #code)

/// One handler for each command that the server pushes, in the order of ClientCmdsCodes, each marked with its code.
/// The parameters after `cmd` are the command's payload, written here alone: the invoker decodes exactly these types,
/// in this order, the stand-in pushes them, and the overrides in ClientCmds take them from here.
class IClientCmds {
 public:
  // Virtual because handlers are held and called through this interface, for example by the
  // invoker's shared pointer.
  virtual ~IClientCmds();

  // A handler that throws does not break the connection: the invoker logs the exception and skips
  // its own callback for that command.
  PUSH(HEART_BEAT) virtual void HeartBeat(Command& cmd, int64_t ServerTime) {}
  // Record parameters are references into a tuple that the invoker builds for this one call. A
  // handler that needs the data later has to copy it, not keep its address.
  PUSH(LOGIN_SUCCESS) virtual void LoginSuccess(Command& cmd, const Game::PlayerWrap& player) {}
  // Read from left to right: first the 16-bit code, then the text. Other pushes carry their error
  // code in 32 bits, as PlayerError does, so the widths are not interchangeable.
  PUSH(LOGIN_FAILED) virtual void LoginFailed(Command& cmd, int16_t errorCode, const std::string& errMsg) {}
  PUSH(PLAYER_ERROR) virtual void PlayerError(Command& cmd, int32_t errorCode) {}
  // A reference to a const string is decoded as a plain std::string, since the invoker strips
  // reference and const from each parameter type before it unpacks.
  PUSH(GAME_VERION_ERROR) virtual void GameVersionError(Command& cmd, const std::string& serverGameVersion) {}
  PUSH(HERO_DATA_NTF) virtual void HeroDataNtf(Command& cmd, const Game::HeroData& hero) {}
  PUSH(CARD_DATA_NTF) virtual void CardDataNtf(Command& cmd, const Game::CardData& card) {}
  // Both values are int32_t, so swapping them would still compile in the overrides, yet a push of
  // card 12 at level 3 would be read as card 3 at level 12.
  PUSH(CARD_LEVELUP_NTF) virtual void CardLevelupNtf(Command& cmd, int32_t carduid, int32_t newlevel) {}
  // Six pushes share ItemDataList: this one, GetMailItemResult, CardDecomposeItemResult,
  // TaskAwardNtf, ShareRewardNtf and GetItemListNtf. A change to the record alters the payload of
  // all six.
  PUSH(ITEM_CHANGE_NTF) virtual void ItemChangeNtf(Command& cmd, const Game::ItemDataList& items) {}
  PUSH(EQUIP_DATA_NTF) virtual void EquipDataNtf(Command& cmd, const Game::EquipData& equip) {}
  PUSH(SKILL_DATA_NTF) virtual void SkillDataNtf(Command& cmd, const Game::SkillDataList& skills) {}
  // ClientCmds keeps this record whole in the store, replacing that of the previous stage.
  PUSH(STAGE_START_OK) virtual void StageStartOK(Command& cmd, const Game::StageStartData& data) {}
  // FunctionCloseNtf carries the same record type, so nothing but the code tells opening from
  // closing.
  PUSH(OPEN_FUNCTIONS_NTF) virtual void OpenFunctionsNtf(Command& cmd, const Game::OpenFunctionList& data) {}
  PUSH(HONJIN_DATA_NTF) virtual void HonjinDataNtf(Command& cmd, const Game::HonjinDateList& data) {}
  PUSH(HONJIN_TASK_DATA_NTF) virtual void HonjinTaskDataNtf(Command& cmd, const Game::HonjinTaskData& data) {}
  // Has the same shape as HonjinTaskFinishNtf. A mark put on the wrong one of the two would still
  // decode without error and report a finished task as removed.
  PUSH(HONJIN_TASK_REMOVE_NTF) virtual void HonjinTaskRemoveNtf(Command& cmd, int32_t TaskID) {}
  PUSH(HONJIN_TASK_FINISH_NTF) virtual void HonjinTaskFinishNtf(Command& cmd, int32_t TaskID) {}
  PUSH(PLAYER_BRIEF_DATA_NTF) virtual void PlayerBriefDataNtf(Command& cmd, const Game::PlayerBriefData& data) {}
  PUSH(FOOD_DATA_NTF) virtual void FoodDataNtf(Command& cmd, const Game::FoodData& data) {}
  // Deletions here mostly carry a bare id, while the matching data push carries the full record.
  // EquipDeleteNtf is an exception and has a record of its own.
  PUSH(FOOD_DELETE_NTF) virtual void FoodDeleteNtf(Command& cmd, int32_t foodUID) {}
  PUSH(HERO_EVENT_NTF) virtual void HeroEventNtf(Command& cmd, const Game::HeroEventWrap& data) {}
  PUSH(EQUIP_DELETE_NTF) virtual void EquipDeleteNtf(Command& cmd, const Game::EquipDeleteWrap& data) {}
  PUSH(RECIPE_NTF) virtual void RecipeNtf(Command& cmd, const Game::RecipeData& data) {}
  PUSH(MAKE_FOOD_RESULT) virtual void MakeFoodResult(Command& cmd, const Game::MakeFoodResult& data) {}
  PUSH(HANG_DATA_NTF) virtual void HangDataNtf(Command& cmd, const Game::HangDataList& data) {}
  PUSH(LOTTERY_DRAW_RESULT) virtual void LotteryDrawResult(Command& cmd, const Game::LotteryDataList& items) {}
  PUSH(EQUIP_MAKE_RESULT) virtual void EquipMakeResult(Command& cmd, int32_t EquipUID) {}
  PUSH(HONJIN_AREA_NTF) virtual void HonjinAreaNtf(Command& cmd, const Game::HonjinAreaList& data) {}
  PUSH(MAIL_NTF) virtual void MailNtf(Command& cmd, const Game::MailList& data) {}
  // The text comes before the count. PUSH turns the code's name into a string, so the compiler
  // does not check that name on this line; it has to match the constant in ClientCmdsCodes letter
  // for letter.
  PUSH(NEWNAME_NTF) virtual void NewNameNtf(Command& cmd, const std::string& newname, int32_t renamecount) {}
  PUSH(STAGEDATA_NTF) virtual void StageDataNtf(Command& cmd, const Game::StageData& data) {}
  PUSH(TASK_INVITE_NTF) virtual void TaskInviteNtf(Command& cmd, int32_t inviteID) {}
  // The code in this mark has a second use: ClientCmds passes HANG_FINISH_NTF to the tutorial as
  // the id of its save condition.
  PUSH(HANG_FINISH_NTF) virtual void HangFinishNtf(Command& cmd, const Game::HangFinishData& data) {}
  PUSH(GIFT_RESULT_NTF) virtual void GiftResultNtf(Command& cmd, const Game::GiftResultData& data) {}
  PUSH(MD_RESULT_NTF) virtual void MDResultNtf(Command& cmd, const Game::MDResultData& data) {}
  PUSH(HERO_SHORT_DATA_NTF) virtual void HeroShortDataNtf(Command& cmd, const Game::HeroShortData& data) {}
  PUSH(HERO_FAVOR_LEVELUP_NTF) virtual void HeroFavorLevelUpNtf(Command& cmd, const Game::HeroFavorLevelUpData& data) {}
  PUSH(CARD_DELETE_NTF) virtual void CardDeleteNtf(Command& cmd, int32_t CardUID) {}
  PUSH(GEM_DATA_NTF) virtual void GemDataNtf(Command& cmd, const Game::GemData& data) {}
  PUSH(GEM_DELETE_NTF) virtual void GemDeleteNtf(Command& cmd, int32_t gemUID) {}
  PUSH(HEROINFO_UNLOCK_NTF) virtual void HeroInfoUnlockNtf(Command& cmd, const Game::HeroInfoData& data) {}
  // The route comes from the mark and not from the method's name, so the two may be spelled
  // differently. The mark follows the spelling of the constant.
  PUSH(SRRVER_VERSION_ACK) virtual void ServerVersionAck(Command& cmd, const Game::VersionData& data) {}
  PUSH(PVP_TARGET_NTF) virtual void PvPTargetNtf(Command& cmd, const Game::PvPPlayerDataList& data) {}
  // ClientCmds stores the wins as pushed unless the fifth is set, in which case it stores zeros so
  // that the next series starts unfought.
  PUSH(PVP_BATTLE_RESULT_NTF) virtual void PvPBattleResultNtf(Command& cmd, const Game::PvPBattleResult& data) {}
  // A 32-bit id followed by a 64-bit time. ClientCmds treats a negative stored season as none, so
  // the first push after that does not count as a change of season.
  PUSH(PVP_SEASON_NTF) virtual void PvPSeasonNtf(Command& cmd, int32_t seasonID, int64_t seasonEndTime) {}
  PUSH(DOJO_DATA_NTF) virtual void DojoDataNtf(Command& cmd, const Game::DojoData& data) {}
  PUSH(CARDCHIP_COMPOSE_NTF) virtual void CardChipComposeNtf(Command& cmd, int32_t CardUID) {}
  PUSH(DOJO_REMOVE_NTF) virtual void DojoRemoveNtf(Command& cmd, int32_t CardUID) {}
  PUSH(TRIGGER_STAGE_NTF) virtual void TriggerStageNtf(Command& cmd, const Game::TriggerStageData& data) {}
  PUSH(TRIGGER_STAGE_REMOVE_NTF) virtual void TriggerStageRemoveNtf(Command& cmd, int32_t StageID) {}
  PUSH(SHOP_DATA_NTF) virtual void ShopDataNtf(Command& cmd, const Game::ShopDataList& data) {}
  // Brings the ranking together with the player's own rank, which both go to the rank request.
  // TopRankNtf brings the own rank alone, and that goes to the store.
  PUSH(TOPRANK_LIST_NTF) virtual void TopRankListNtf(Command& cmd, const Game::TopListWrap& data) {}
  PUSH(STATISTICS_DATA_NTF) virtual void StatisticsDataNtf(Command& cmd, const Game::PlayerStatisticsData& data) {}
  PUSH(NEWBIETASK_DATA_NTF) virtual void NewbieTaskDataNtf(Command& cmd, const Game::NewbieTaskData& data) {}
  PUSH(NEWBIEAWARD_DATA_NTF) virtual void NewbieAwardDataNtf(Command& cmd, const Game::NewbieAwardData& data) {}
  PUSH(HONJIN_REMOVE_NTF) virtual void HonjinRemoveNtf(Command& cmd, int32_t HonjinID) {}
  PUSH(SKILL_ADVANCE_RESULT_NTF)
  virtual void SkillAdvancdResultNtf(Command& cmd, const Game::SkillAdvanceResultList& data) {}
  PUSH(ACHIEVEMENT_DATA_NTF) virtual void AchievementDataNtf(Command& cmd, const Game::AchievementData& data) {}
  PUSH(LIMIT_DATA_NTF) virtual void LimitDataNtf(Command& cmd, const Game::LimitData& data) {}
  PUSH(UNLOCK_BORDER_NTF) virtual void UnlockBorderNtf(Command& cmd, int32_t borderID) {}
  PUSH(TOP_RANK_NTF) virtual void TopRankNtf(Command& cmd, int32_t rank) {}
  PUSH(PLAYERSTORY_UNLOCK_NTF) virtual void PlayerStoryUnlockNtf(Command& cmd, const Game::StoryChangeData& data) {}
  PUSH(DAILYTASK_DATA_NTF) virtual void DailyTaskDataNtf(Command& cmd, const Game::DailyTaskData& data) {}
  PUSH(TASK_INVITE_HERO_NTF) virtual void TaskInviteHeroNtf(Command& cmd, const Game::TaskInviteDataList& data) {}
  PUSH(TRIGGER_SHOP_NTF) virtual void TriggerShopNtf(Command& cmd, int32_t walkID) {}
  // Replaces the whole list of offers, so an empty list clears it.
  PUSH(TRIGGER_SHOP_DATA_NTF) virtual void TriggerShopDataNtf(Command& cmd, const Game::WalkShopDataList& data) {}
  PUSH(HONJIN_ADD_NTF) virtual void HonjinAddNtf(Command& cmd, const Game::HonjinAddData& data) {}
  // IntPairWrap is a general record of pairs that HeroRoadConditionNtf also uses, so the type says
  // nothing of what the pairs mean.
  PUSH(TUTORIAL_NTF) virtual void TutorialNtf(Command& cmd, const Game::IntPairWrap& data) {}
  // The record is the same as in TriggerShopDataNtf but is used differently: ClientCmds reads the
  // first entry only and takes its BuyCount for the offers with the same WalkID and ShopID.
  PUSH(TRIGGER_SHOP_UPDATE_NTF) virtual void TriggerShopUpdateNtf(Command& cmd, const Game::WalkShopDataList& data) {}
  PUSH(KICLOFFLINE_NTF) virtual void KickOffLineNtf(Command& cmd, int16_t reason) {}
  PUSH(FUNCTIONCLOSE_NTF) virtual void FunctionCloseNtf(Command& cmd, const Game::OpenFunctionList& data) {}
  PUSH(POKEDATA_NTF) virtual void PokeDataNtf(Command& cmd, const Game::PokeData& data) {}
  PUSH(POKEHERO_RESULT_NTF) virtual void PokeHeroResultNtf(Command& cmd, const Game::PokeResultData& data) {}
  PUSH(INITIAL_TASK_FINISH_NTF) virtual void InitialTaskFinishNtf(Command& cmd, bool finished) {}
  PUSH(HERO_FOLLOWLIST_NTF) virtual void HeroFollowListNtf(Command& cmd, const Game::FollowDataList& data) {}
  PUSH(HANG_REMOVE_NTF) virtual void HangRemoveNtf(Command& cmd, int32_t HeroID) {}
  PUSH(DOJO_FINISH_RESULT_NTF) virtual void DojoFinishResultNtf(Command& cmd, const Game::DojoFinishResult& data) {}
  PUSH(FEED_RESULT_NTF) virtual void FeedResultNtf(Command& cmd, const Game::FeedHeroResult& data) {}
  PUSH(GET_MAIL_ITEM_RESULT) virtual void GetMailItemResult(Command& cmd, const Game::ItemDataList& items) {}
  PUSH(CARD_DECOMPOSE_ITEM_RESULT)
  virtual void CardDecomposeItemResult(Command& cmd, const Game::ItemDataList& items) {}
  PUSH(CARD_DECOMPOSE_PREVIEW)
  virtual void CardDecomposePreview(Command& cmd, const Game::DecomposePreviewData& data) {}
  // Mail ids are 64 bits wide, unlike the int32_t ids of cards, food and gems. An override that
  // narrows the parameter would not match this handler.
  PUSH(MAIL_DELETE_NTF) virtual void MailDeleteNtf(Command& cmd, int64_t MailID) {}
  // Two 64-bit times in a fixed order, the next one first. StaminaRestoreNtf and
  // TokoyoStaminaRestoreNtf have the same shape, and in all three a swap of the two would go
  // unnoticed by the compiler.
  PUSH(PVP_TICKET_RESTORE) virtual void PvPTicketRestore(Command& cmd, int64_t NextTime, int64_t TotolTime) {}
  PUSH(SESSION_KEY_ACK) virtual void SessionKeyAck(Command& cmd, int64_t serverykey) {}
  PUSH(CHECKIN_DATA_NTF) virtual void CheckinDataNtf(Command& cmd, const Game::CheckinData& data) {}
  PUSH(STAMINA_RESTORE_NTF) virtual void StaminaRestoreNtf(Command& cmd, int64_t NextTime, int64_t TotolTime) {}
  PUSH(FOLLOWEX_EFFECT_NTF) virtual void FollowExEffectNtf(Command& cmd, const Game::FollowEffectDataList& data) {}
  PUSH(LOGIN_QUEUE_INFO) virtual void LoginQueueNtf(Command& cmd, const Game::LoginQueueData& data) {}
  PUSH(TASK_AWARD_NTF) virtual void TaskAwardNtf(Command& cmd, const Game::ItemDataList& items) {}
  PUSH(SERVER_DATE_NTF) virtual void ServerDateNtf(Command& cmd, int64_t NextDayTime, int32_t weekNumber) {}
  // Handled in two places: the whole result goes to a port, and its two drop lists go to the
  // store.
  PUSH(PVE_BATTLE_RESULT) virtual void PveBattleResult(Command& cmd, const Game::PvEBattleResult& result) {}
  PUSH(TRAIN_CARD_RESULT) virtual void TrainCardResult(Command& cmd, const Game::TrainCardResult& result) {}
  PUSH(POTION_DATA_NTF) virtual void PotionDataNtf(Command& cmd, const Game::PotionDataList& data) {}
  // Not to be confused with OperationMgrActivityNtf, whose payload is OperationMgrList. The two
  // record types differ, so their marks cannot be exchanged.
  PUSH(OPERATION_ACTIVITY_NTF) virtual void OperationActivityNtf(Command& cmd, const Game::OperationList& data) {}
  // Writes the same stored wins as PvPBattleResultNtf, but without the reset after a fifth battle:
  // the pushed list is taken as it is.
  PUSH(PVP_WINS_NTF) virtual void PvPWinsNtf(Command& cmd, const Game::PlayerPvPWins& data) {}
  PUSH(HONJIN_CHANGE_NTF) virtual void HonjinChangeNtf(Command& cmd, const Game::HonjinDate& data) {}
  PUSH(HONJIN_FINISHED_NTF) virtual void HonjinFinishedNtf(Command& cmd, const Game::HonjinFinishedDate& data) {}
  PUSH(SHOPGIFT_NTF) virtual void ShopGiftNtf(Command& cmd, const Game::ShopGiftData& data) {}
  PUSH(ACTIVITY_RECEIVERESULT)
  virtual void ActivityReceiveResult(Command& cmd, const Game::ActivityReceiveData& data) {}
  PUSH(LOTTERYLIST_NTF) virtual void LotteryListNtf(Command& cmd, const Game::LotteryList& data) {}
  PUSH(ACTIVITYTALERESULT) virtual void ActivityTaleResult(Command& cmd, const Game::ActivityRewardResult& data) {}
  PUSH(ACTIVITYCHANGENTF) virtual void ActivityChangeNtf(Command& cmd, const Game::ActivityChange& data) {}
  // Brings a single record, whereas MufuStagesNtf brings a list. The codes differ by one letter as
  // well, so take care when moving a mark.
  PUSH(MUFU_STAGE_NTF) virtual void MufuStageNtf(Command& cmd, const Game::MufuData& data) {}
  PUSH(MUFU_STAGES_NTF) virtual void MufuStagesNtf(Command& cmd, const Game::MufuDataList& data) {}
  PUSH(TOKOYO_GO_ACK) virtual void TokoyoGoAck(Command& cmd, const Game::TokoyoGoResp& data) {}
  // After the store is refreshed, ClientCmds raises a world event with this record as its payload,
  // so listeners depend on the type too.
  PUSH(TOKOYO_NTF) virtual void TokoyoNtf(Command& cmd, const Game::TokoyoData& data) {}
  PUSH(TOKOYOSTAMINA_RESTORE_NTF)
  virtual void TokoyoStaminaRestoreNtf(Command& cmd, int64_t NextTime, int64_t TotolTime) {}
  PUSH(HONJIN_REFRESH_NTF) virtual void HonjinRefreshNtf(Command& cmd, int64_t NextTime) {}
  // Two levels of the same type, kept in separate fields of the store. Their order is all that
  // tells them apart.
  PUSH(TOKOYO_CURRENT_LEVEL) virtual void TokoyoCurrentLevelNtf(Command& cmd, int32_t level, int32_t oplevel) {}
  PUSH(UNLOCK_ICON_NTF) virtual void UnlockIconNtf(Command& cmd, int32_t iconID) {}
  PUSH(TALEDATA_NTF) virtual void TaleDataNtf(Command& cmd, const Game::TaleDataList& data) {}
  PUSH(GUARDDATA_NTF) virtual void GuardDataNtf(Command& cmd, const Game::GuardData& data) {}
  // FriendSyncNtf carries the same record. Here it is the answer to a search; there it updates the
  // stored friend list.
  PUSH(FIND_PLAYER_NTF) virtual void FindPlayerNtf(Command& cmd, const Game::PlayerBaseInfoData& data) {}
  PUSH(SHOW_PLAYER_NTF) virtual void ShowPlayerNtf(Command& cmd, const Game::PlayerInfoData& data) {}
  PUSH(FRIEND_LIST_NTF) virtual void FriendListNtf(Command& cmd, const Game::FriendListData& data) {}
  PUSH(FRIEND_INVITED_LIST_NTF)
  virtual void FriendInvitedListNtf(Command& cmd, const Game::FriendInvitedListData& data) {}
  PUSH(FRIEND_RECOMMEND_LIST_NTF)
  virtual void FriendRecommendListNtf(Command& cmd, const Game::FriendRecommendListData& data) {}
  PUSH(FRIEND_ADD_NTF) virtual void FriendAddNtf(Command& cmd, const Game::FriendData& data) {}
  // Player uids are int64_t in all the friend pushes that carry a bare uid, the invitation's
  // removal included.
  PUSH(FRIEND_REMOVE_NTF) virtual void FriendRemoveNtf(Command& cmd, int64_t friend_uid) {}
  PUSH(FRIEND_INVITED_ADD_NTF) virtual void FriendInvitedAddNtf(Command& cmd, const Game::FriendInvitedData& data) {}
  PUSH(FRIEND_INVITED_REMOVE_NTF) virtual void FriendInvitedRemoveNtf(Command& cmd, int64_t invite_uid) {}
  // Carries no time, and neither does FriendOfflineNtf. ClientCmds sets the friend's last logout
  // time to 0 for online and to the current server time for offline.
  PUSH(FRIEND_ONLINE_NTF) virtual void FriendOnlineNtf(Command& cmd, int64_t friend_uid) {}
  PUSH(FRIEND_OFFLINE_NTF) virtual void FriendOfflineNtf(Command& cmd, int64_t friend_uid) {}
  PUSH(PVP_START) virtual void PvPStart(Command& cmd, const Game::PvPStartData& data) {}
  PUSH(UNLOCK_WEAPON_NTF) virtual void UnlockWeaponNtf(Command& cmd, int32_t weaponID) {}
  PUSH(HANGTRYFINISH_NTF) virtual void HangTryFinishNtf(Command& cmd, const Game::HangTryData& data) {}
  PUSH(SHARE_REWARD_NTF) virtual void ShareRewardNtf(Command& cmd, const Game::ItemDataList& items) {}
  PUSH(ZR_VIP_INFO) virtual void ZRVipInfo(Command& cmd, int16_t zrVipKind) {}
  PUSH(SHARE_COUNT_NTF) virtual void ShareCountNtf(Command& cmd, int32_t sharecount) {}
  PUSH(START_PRIV_NTF) virtual void StartPrivNtf(Command& cmd, bool startPriv) {}
  PUSH(FRIEND_GIFT_NTF) virtual void FriendGiftNtf(Command& cmd, const Game::FriendGiftData& data) {}
  PUSH(FRIEND_PLATFORM_LIST_NTF)
  virtual void FriendPlatformListNtf(Command& cmd, const Game::FriendPlatformListData& data) {}
  PUSH(FRIEND_SYNC_NTF) virtual void FriendSyncNtf(Command& cmd, const Game::PlayerBaseInfoData& data) {}
  PUSH(SHENCE_DATA_NTF) virtual void ShenCeDataNtf(Command& cmd, const std::string& data) {}
  PUSH(TRY_MAKEFOOD_RESULT_NTF)
  virtual void TryMakeFoodResultNtf(Command& cmd, const Game::TryMakeFoodResultData& data) {}
  PUSH(LONG_SIGNIN_RES_NTF) virtual void LongSigninResNtf(Command& cmd, const Game::LongSigninData& data) {}
  PUSH(LOTTERY_RECORD_LIST_NTF)
  virtual void LotteryRecordListNtf(Command& cmd, const Game::LotteryRecordListData& data) {}
  // With no parameters after cmd the invoker builds an empty tuple, reads nothing from the payload
  // and makes the call at once. LoginFinishNtf works the same way.
  PUSH(DAY_CHANGE) virtual void DayChangeNtf(Command& cmd) {}
  // The world event of the same name in EventConfig is a separate constant. ClientCmds raises that
  // event from TokoyoNtf, so the event does not imply that this push has arrived.
  PUSH(ITEM_RESTORE_NTF) virtual void ItemRestoreNtf(Command& cmd, const Game::ItemRestoreData& data) {}
  // TryMakeFoodCollectListNtf uses this record type as well; the shared list in the next push has
  // a type of its own.
  PUSH(TRY_MAKEFOOD_RECORD_LIST_NTF)
  virtual void TryMakeFoodRecordListNtf(Command& cmd, const Game::TryMakeFoodRecordListData& data) {}
  PUSH(TRY_MAKEFOOD_RECORD_SHARE_LIST_NTF)
  virtual void TryMakeFoodRecordShareListNtf(Command& cmd, const Game::TryMakeFoodRecordShareListData& data) {}
  PUSH(HONJIN_GAIDEN_NTF) virtual void HonjinGaidenNtf(Command& cmd, const Game::HonjinGaidenList& data) {}
  PUSH(HERO_FATIGUE_NTF) virtual void HeroFatigueNtf(Command& cmd, const Game::HeroFatigueDataList& data) {}
  PUSH(HONJIN_TRYST_NTF) virtual void HonjinTrystNtf(Command& cmd, const Game::HonjinTrystList& data) {}
  PUSH(HONJIN_TRYST_RESULT_NTF) virtual void HonjinTrystResultNtf(Command& cmd, int32_t TrystID) {}
  PUSH(GAIDEN_HISTORY_NTF) virtual void GaidenHistoryNtf(Command& cmd, const Game::GaidenHistoryList& data) {}
  PUSH(TRY_MAKEFOOD_COLLECT_LIST_NTF)
  virtual void TryMakeFoodCollectListNtf(Command& cmd, const Game::TryMakeFoodRecordListData& data) {}
  PUSH(LINEUP_CHANGE_NTF) virtual void LineupChangeNtf(Command& cmd, const Game::LineupDataList& data) {}
  PUSH(HERO_ROAD_CONDITION_NTF) virtual void HeroRoadConditionNtf(Command& cmd, const Game::IntPairWrap& data) {}
  PUSH(USER_MSG_NTF) virtual void UserMsgNtf(Command& cmd, const Game::UserMsgData& data) {}
  PUSH(SHOW_MSG_NTF) virtual void ShowMsgNtf(Command& cmd, const std::string& data) {}
  PUSH(AFEVENT_NTF) virtual void AFEventNtf(Command& cmd, const Game::AFEventWrap& data) {}
  PUSH(WEAPON_FORGING_NTF) virtual void WeaponForgingNtf(Command& cmd, const Game::ForgingList& data) {}
  PUSH(HOUSE_BACKGROUND_NTF) virtual void HouseBackgroundNtf(Command& cmd, int32_t id) {}
  // The four Olla pushes each carry their own record type and reach the store separately. Handling
  // one of them does not refresh what the others have stored.
  PUSH(OLLA_NTF) virtual void OllaNtf(Command& cmd, const Game::OllaData& data) {}
  PUSH(OLLA_FINISH_NTF) virtual void OllaFinishNtf(Command& cmd, const Game::OllaFinishData& data) {}
  PUSH(HERO_FAVORFOOD_NTF) virtual void HeroFavorFoodNtf(Command& cmd, const Game::HeroFavorFoodData& data) {}
  PUSH(OLLA_SELECTFINISH_NYF) virtual void OllaSelectFinishNtf(Command& cmd, const Game::OllaSelectFinishData& data) {}
  PUSH(FCM_REMIND_NTF) virtual void FCMRemindNtf(Command& cmd, const Game::FCMRemindWrap& data) {}
  PUSH(GAIDEN_TRIGGER_AWARD_ACK)
  virtual void GaidenTriggerAwardAck(Command& cmd, const Game::GaidenTriggerAwardData& data) {}
  PUSH(HANG_LUCKYEVENT_AWARD_ACK)
  virtual void HangLuckyEventAwardAck(Command& cmd, const Game::HangLuckyAwardData& data) {}
  PUSH(OLLA_RECENT_DATA_NTF) virtual void OllaRecentDataNtf(Command& cmd, const Game::OllaRecentData& data) {}
  PUSH(CHAPTER_DATA_NTF) virtual void ChapterDataNtf(Command& cmd, const Game::ChapterWrap& data) {}
  PUSH(HANG_DOVE_DATA_NTF) virtual void HangDoveDataNtf(Command& cmd, const Game::HangDoveData& data) {}
  PUSH(OPSIGN_DATA_NTF) virtual void OpSignDataNtf(Command& cmd, const Game::OpSignDataList& data) {}
  PUSH(OPERATION_MGR_ACTIVITY_NTF)
  virtual void OperationMgrActivityNtf(Command& cmd, const Game::OperationMgrList& data) {}
  PUSH(OPTASK_NTF) virtual void OpTaskNtf(Command& cmd, const Game::OpTaskData& data) {}
  PUSH(TRIGGER_GIFT_NTF) virtual void TriggerGiftNtf(Command& cmd, const Game::TriggerGiftWrap& data) {}
  PUSH(TRIGGER_GIFT_LIST) virtual void TriggerGiftListNtf(Command& cmd, const Game::TriggerGiftList& lst) {}
  PUSH(GETITEMLIST_NTF) virtual void GetItemListNtf(Command& cmd, const Game::ItemDataList& items) {}
  PUSH(CARDCOMMENTS_NTF) virtual void CardCommentsNtf(Command& cmd, const Game::CardCommentList& data) {}
  PUSH(TOWER_NTF) virtual void TowerNtf(Command& cmd, const Game::TowerDataList& data) {}
  // Carries one level, unlike TokoyoCurrentLevelNtf, which carries two.
  PUSH(TOWER_CURRENT_LEVEL) virtual void TowerCurrentLevelNtf(Command& cmd, int32_t level) {}
  PUSH(TRAVEL_NTF) virtual void TravelNtf(Command& cmd, const Game::TravelDataList& data) {}
  PUSH(BOOK_DATA_NTF) virtual void BookDataNtf(Command& cmd, const Game::BookDataList& data) {}
  PUSH(BOOK_DELETE_NTF) virtual void BookDeleteNtf(Command& cmd, int32_t bookUID) {}
  PUSH(TRAIN_RESULT_NTF) virtual void TrainResultNtf(Command& cmd, const Game::TrainDataResult& data) {}
  PUSH(OP_ONLINE_AWARD_NTF) virtual void OpOnlineAwardNtf(Command& cmd, const Game::OpOnlineAwardList& data) {}
  PUSH(TRAVEL_NO_REWARD_NTF) virtual void TravelNoRewardNtf(Command& cmd, int32_t num) {}
  PUSH(FIGURES_LIST_NTF) virtual void FiguresListNtf(Command& cmd, const Game::FiguresList& data) {}
  PUSH(LOGIN_FINISH_NTF) virtual void LoginFinishNtf(Command& cmd) {}
  // SkillUpgradePreviewNtf delivers the same type, so a handler cannot tell from the data whether
  // it holds a result or a preview.
  PUSH(SKILL_UPGRADE_NTF) virtual void SkillUpgradeNtf(Command& cmd, const Game::SkillUpgradeResult& data) {}
  PUSH(SKILL_UPGRADEPREVIEW_NTF)
  virtual void SkillUpgradePreviewNtf(Command& cmd, const Game::SkillUpgradeResult& data) {}
  PUSH(HONJIN_TRIGGER_EVENTAWARD_NTF)
  virtual void HonjinTriggerEventAwardNtf(Command& cmd, const Game::HonjinTriggerAwardResult& data) {}
  PUSH(LOTTERY_GROUP_NTF) virtual void LotteryGroupNtf(Command& cmd, const Game::LotteryGroupList& data) {}
  PUSH(LOTTERY_CHOOSE_NTF) virtual void LotteryChooseNtf(Command& cmd, const Game::LotteryChooseList& data) {}
  PUSH(HEROTASK_LIST) virtual void HeroTaskListNtf(Command& cmd, const Game::HeroTaskList& data) {}
  PUSH(HEROTASK_NTF) virtual void HeroTaskNtf(Command& cmd, const Game::HeroTaskData& data) {}
  PUSH(LOTTERY_DELETE_NTF) virtual void LotteryDeleteNtf(Command& cmd, int32_t LotteryID) {}
  // The number counts friends, not coins. ClientCmds multiplies it by the configured gift before
  // showing it.
  PUSH(FRIEND_RECEIVEALL_RESULT_NTF) virtual void FriendReceiveAllResultNtf(Command& cmd, int32_t FriendNum) {}
  PUSH(FRIEND_SENDALL_RESULT_NTF) virtual void FriendSendAllResultNtf(Command& cmd, int32_t FriendNum) {}
  // Three int32_t values in a row: birthday, limit, current amount. A change of their order
  // compiles but gives each value to the wrong name.
  PUSH(BIRTHDAY_NTF) virtual void BirthNtf(Command& cmd, int32_t birthday, int32_t chargelimit, int32_t chargecur) {}
  PUSH(OPTOP_LIST_NTF) virtual void OpTopListNtf(Command& cmd, const Game::OpTopListWrap& data) {}
  // A total and not an increment: ClientCmds overwrites the stored number with it.
  PUSH(FRIEND_GIFT_CNT_NTF) virtual void FriendGiftCntNtf(Command& cmd, int32_t cnt) {}
  // The invoker names this handler directly for its acknowledgement route and finds it by
  // comparing the code, outside the dense table. Renaming it means changing the invoker too. Any
  // other push must have a code from 0 to 196, or a static assertion there stops the build.
  PUSH(CLIENT_OPERATE_ACK) virtual void ClientOperateAck(Command& cmd, int16_t OpID, int16_t SeqID, int32_t Ret) {}
};

}  // namespace vorda
