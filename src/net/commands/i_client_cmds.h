#pragma once

#include <cstdint>
#include <string>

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

/// One handler for each command that the server pushes, in the order of ClientCmdsCodes; `kPushes` pairs each with its
/// code. The parameters after `cmd` are the command's payload, written here alone: the invoker decodes exactly these
/// types, in this order, the stand-in pushes them, and the overrides in ClientCmds take them from here.
class IClientCmds {
 public:
  virtual ~IClientCmds();

  virtual void HeartBeat(Command& cmd, int64_t ServerTime) {}
  virtual void LoginSuccess(Command& cmd, const Game::PlayerWrap& player) {}
  virtual void LoginFailed(Command& cmd, int16_t errorCode, const std::string& errMsg) {}
  virtual void PlayerError(Command& cmd, int32_t errorCode) {}
  virtual void GameVersionError(Command& cmd, const std::string& serverGameVersion) {}
  virtual void HeroDataNtf(Command& cmd, const Game::HeroData& hero) {}
  virtual void CardDataNtf(Command& cmd, const Game::CardData& card) {}
  virtual void CardLevelupNtf(Command& cmd, int32_t carduid, int32_t newlevel) {}
  virtual void ItemChangeNtf(Command& cmd, const Game::ItemDataList& items) {}
  virtual void EquipDataNtf(Command& cmd, const Game::EquipData& equip) {}
  virtual void SkillDataNtf(Command& cmd, const Game::SkillDataList& skills) {}
  virtual void StageStartOK(Command& cmd, const Game::StageStartData& data) {}
  virtual void OpenFunctionsNtf(Command& cmd, const Game::OpenFunctionList& data) {}
  virtual void HonjinDataNtf(Command& cmd, const Game::HonjinDateList& data) {}
  virtual void HonjinTaskDataNtf(Command& cmd, const Game::HonjinTaskData& data) {}
  virtual void HonjinTaskRemoveNtf(Command& cmd, int32_t TaskID) {}
  virtual void HonjinTaskFinishNtf(Command& cmd, int32_t TaskID) {}
  virtual void PlayerBriefDataNtf(Command& cmd, const Game::PlayerBriefData& data) {}
  virtual void FoodDataNtf(Command& cmd, const Game::FoodData& data) {}
  virtual void FoodDeleteNtf(Command& cmd, int32_t foodUID) {}
  virtual void HeroEventNtf(Command& cmd, const Game::HeroEventWrap& data) {}
  virtual void EquipDeleteNtf(Command& cmd, const Game::EquipDeleteWrap& data) {}
  virtual void RecipeNtf(Command& cmd, const Game::RecipeData& data) {}
  virtual void MakeFoodResult(Command& cmd, const Game::MakeFoodResult& data) {}
  virtual void HangDataNtf(Command& cmd, const Game::HangDataList& data) {}
  virtual void LotteryDrawResult(Command& cmd, const Game::LotteryDataList& items) {}
  virtual void EquipMakeResult(Command& cmd, int32_t EquipUID) {}
  virtual void HonjinAreaNtf(Command& cmd, const Game::HonjinAreaList& data) {}
  virtual void MailNtf(Command& cmd, const Game::MailList& data) {}
  virtual void NewNameNtf(Command& cmd, const std::string& newname, int32_t renamecount) {}
  virtual void StageDataNtf(Command& cmd, const Game::StageData& data) {}
  virtual void TaskInviteNtf(Command& cmd, int32_t inviteID) {}
  virtual void HangFinishNtf(Command& cmd, const Game::HangFinishData& data) {}
  virtual void GiftResultNtf(Command& cmd, const Game::GiftResultData& data) {}
  virtual void MDResultNtf(Command& cmd, const Game::MDResultData& data) {}
  virtual void HeroShortDataNtf(Command& cmd, const Game::HeroShortData& data) {}
  virtual void HeroFavorLevelUpNtf(Command& cmd, const Game::HeroFavorLevelUpData& data) {}
  virtual void CardDeleteNtf(Command& cmd, int32_t CardUID) {}
  virtual void GemDataNtf(Command& cmd, const Game::GemData& data) {}
  virtual void GemDeleteNtf(Command& cmd, int32_t gemUID) {}
  virtual void HeroInfoUnlockNtf(Command& cmd, const Game::HeroInfoData& data) {}
  virtual void ServerVersionAck(Command& cmd, const Game::VersionData& data) {}
  virtual void PvPTargetNtf(Command& cmd, const Game::PvPPlayerDataList& data) {}
  virtual void PvPBattleResultNtf(Command& cmd, const Game::PvPBattleResult& data) {}
  virtual void PvPSeasonNtf(Command& cmd, int32_t seasonID, int64_t seasonEndTime) {}
  virtual void DojoDataNtf(Command& cmd, const Game::DojoData& data) {}
  virtual void CardChipComposeNtf(Command& cmd, int32_t CardUID) {}
  virtual void DojoRemoveNtf(Command& cmd, int32_t CardUID) {}
  virtual void TriggerStageNtf(Command& cmd, const Game::TriggerStageData& data) {}
  virtual void TriggerStageRemoveNtf(Command& cmd, int32_t StageID) {}
  virtual void ShopDataNtf(Command& cmd, const Game::ShopDataList& data) {}
  virtual void TopRankListNtf(Command& cmd, const Game::TopListWrap& data) {}
  virtual void StatisticsDataNtf(Command& cmd, const Game::PlayerStatisticsData& data) {}
  virtual void NewbieTaskDataNtf(Command& cmd, const Game::NewbieTaskData& data) {}
  virtual void NewbieAwardDataNtf(Command& cmd, const Game::NewbieAwardData& data) {}
  virtual void HonjinRemoveNtf(Command& cmd, int32_t HonjinID) {}
  virtual void SkillAdvancdResultNtf(Command& cmd, const Game::SkillAdvanceResultList& data) {}
  virtual void AchievementDataNtf(Command& cmd, const Game::AchievementData& data) {}
  virtual void LimitDataNtf(Command& cmd, const Game::LimitData& data) {}
  virtual void UnlockBorderNtf(Command& cmd, int32_t borderID) {}
  virtual void TopRankNtf(Command& cmd, int32_t rank) {}
  virtual void PlayerStoryUnlockNtf(Command& cmd, const Game::StoryChangeData& data) {}
  virtual void DailyTaskDataNtf(Command& cmd, const Game::DailyTaskData& data) {}
  virtual void TaskInviteHeroNtf(Command& cmd, const Game::TaskInviteDataList& data) {}
  virtual void TriggerShopNtf(Command& cmd, int32_t walkID) {}
  virtual void TriggerShopDataNtf(Command& cmd, const Game::WalkShopDataList& data) {}
  virtual void HonjinAddNtf(Command& cmd, const Game::HonjinAddData& data) {}
  virtual void TutorialNtf(Command& cmd, const Game::IntPairWrap& data) {}
  virtual void TriggerShopUpdateNtf(Command& cmd, const Game::WalkShopDataList& data) {}
  virtual void KickOffLineNtf(Command& cmd, int16_t reason) {}
  virtual void FunctionCloseNtf(Command& cmd, const Game::OpenFunctionList& data) {}
  virtual void PokeDataNtf(Command& cmd, const Game::PokeData& data) {}
  virtual void PokeHeroResultNtf(Command& cmd, const Game::PokeResultData& data) {}
  virtual void InitialTaskFinishNtf(Command& cmd, bool finished) {}
  virtual void HeroFollowListNtf(Command& cmd, const Game::FollowDataList& data) {}
  virtual void HangRemoveNtf(Command& cmd, int32_t HeroID) {}
  virtual void DojoFinishResultNtf(Command& cmd, const Game::DojoFinishResult& data) {}
  virtual void FeedResultNtf(Command& cmd, const Game::FeedHeroResult& data) {}
  virtual void GetMailItemResult(Command& cmd, const Game::ItemDataList& items) {}
  virtual void CardDecomposeItemResult(Command& cmd, const Game::ItemDataList& items) {}
  virtual void CardDecomposePreview(Command& cmd, const Game::DecomposePreviewData& data) {}
  virtual void MailDeleteNtf(Command& cmd, int64_t MailID) {}
  virtual void PvPTicketRestore(Command& cmd, int64_t NextTime, int64_t TotolTime) {}
  virtual void SessionKeyAck(Command& cmd, int64_t serverykey) {}
  virtual void CheckinDataNtf(Command& cmd, const Game::CheckinData& data) {}
  virtual void StaminaRestoreNtf(Command& cmd, int64_t NextTime, int64_t TotolTime) {}
  virtual void FollowExEffectNtf(Command& cmd, const Game::FollowEffectDataList& data) {}
  virtual void LoginQueueNtf(Command& cmd, const Game::LoginQueueData& data) {}
  virtual void TaskAwardNtf(Command& cmd, const Game::ItemDataList& items) {}
  virtual void ServerDateNtf(Command& cmd, int64_t NextDayTime, int32_t weekNumber) {}
  virtual void PveBattleResult(Command& cmd, const Game::PvEBattleResult& result) {}
  virtual void TrainCardResult(Command& cmd, const Game::TrainCardResult& result) {}
  virtual void PotionDataNtf(Command& cmd, const Game::PotionDataList& data) {}
  virtual void OperationActivityNtf(Command& cmd, const Game::OperationList& data) {}
  virtual void PvPWinsNtf(Command& cmd, const Game::PlayerPvPWins& data) {}
  virtual void HonjinChangeNtf(Command& cmd, const Game::HonjinDate& data) {}
  virtual void HonjinFinishedNtf(Command& cmd, const Game::HonjinFinishedDate& data) {}
  virtual void ShopGiftNtf(Command& cmd, const Game::ShopGiftData& data) {}
  virtual void ActivityReceiveResult(Command& cmd, const Game::ActivityReceiveData& data) {}
  virtual void LotteryListNtf(Command& cmd, const Game::LotteryList& data) {}
  virtual void ActivityTaleResult(Command& cmd, const Game::ActivityRewardResult& data) {}
  virtual void ActivityChangeNtf(Command& cmd, const Game::ActivityChange& data) {}
  virtual void MufuStageNtf(Command& cmd, const Game::MufuData& data) {}
  virtual void MufuStagesNtf(Command& cmd, const Game::MufuDataList& data) {}
  virtual void TokoyoGoAck(Command& cmd, const Game::TokoyoGoResp& data) {}
  virtual void TokoyoNtf(Command& cmd, const Game::TokoyoData& data) {}
  virtual void TokoyoStaminaRestoreNtf(Command& cmd, int64_t NextTime, int64_t TotolTime) {}
  virtual void HonjinRefreshNtf(Command& cmd, int64_t NextTime) {}
  virtual void TokoyoCurrentLevelNtf(Command& cmd, int32_t level, int32_t oplevel) {}
  virtual void UnlockIconNtf(Command& cmd, int32_t iconID) {}
  virtual void TaleDataNtf(Command& cmd, const Game::TaleDataList& data) {}
  virtual void GuardDataNtf(Command& cmd, const Game::GuardData& data) {}
  virtual void FindPlayerNtf(Command& cmd, const Game::PlayerBaseInfoData& data) {}
  virtual void ShowPlayerNtf(Command& cmd, const Game::PlayerInfoData& data) {}
  virtual void FriendListNtf(Command& cmd, const Game::FriendListData& data) {}
  virtual void FriendInvitedListNtf(Command& cmd, const Game::FriendInvitedListData& data) {}
  virtual void FriendRecommendListNtf(Command& cmd, const Game::FriendRecommendListData& data) {}
  virtual void FriendAddNtf(Command& cmd, const Game::FriendData& data) {}
  virtual void FriendRemoveNtf(Command& cmd, int64_t friend_uid) {}
  virtual void FriendInvitedAddNtf(Command& cmd, const Game::FriendInvitedData& data) {}
  virtual void FriendInvitedRemoveNtf(Command& cmd, int64_t invite_uid) {}
  virtual void FriendOnlineNtf(Command& cmd, int64_t friend_uid) {}
  virtual void FriendOfflineNtf(Command& cmd, int64_t friend_uid) {}
  virtual void PvPStart(Command& cmd, const Game::PvPStartData& data) {}
  virtual void UnlockWeaponNtf(Command& cmd, int32_t weaponID) {}
  virtual void HangTryFinishNtf(Command& cmd, const Game::HangTryData& data) {}
  virtual void ShareRewardNtf(Command& cmd, const Game::ItemDataList& items) {}
  virtual void ZRVipInfo(Command& cmd, int16_t zrVipKind) {}
  virtual void ShareCountNtf(Command& cmd, int32_t sharecount) {}
  virtual void StartPrivNtf(Command& cmd, bool startPriv) {}
  virtual void FriendGiftNtf(Command& cmd, const Game::FriendGiftData& data) {}
  virtual void FriendPlatformListNtf(Command& cmd, const Game::FriendPlatformListData& data) {}
  virtual void FriendSyncNtf(Command& cmd, const Game::PlayerBaseInfoData& data) {}
  virtual void ShenCeDataNtf(Command& cmd, const std::string& data) {}
  virtual void TryMakeFoodResultNtf(Command& cmd, const Game::TryMakeFoodResultData& data) {}
  virtual void LongSigninResNtf(Command& cmd, const Game::LongSigninData& data) {}
  virtual void LotteryRecordListNtf(Command& cmd, const Game::LotteryRecordListData& data) {}
  virtual void DayChangeNtf(Command& cmd) {}
  virtual void ItemRestoreNtf(Command& cmd, const Game::ItemRestoreData& data) {}
  virtual void TryMakeFoodRecordListNtf(Command& cmd, const Game::TryMakeFoodRecordListData& data) {}
  virtual void TryMakeFoodRecordShareListNtf(Command& cmd, const Game::TryMakeFoodRecordShareListData& data) {}
  virtual void HonjinGaidenNtf(Command& cmd, const Game::HonjinGaidenList& data) {}
  virtual void HeroFatigueNtf(Command& cmd, const Game::HeroFatigueDataList& data) {}
  virtual void HonjinTrystNtf(Command& cmd, const Game::HonjinTrystList& data) {}
  virtual void HonjinTrystResultNtf(Command& cmd, int32_t TrystID) {}
  virtual void GaidenHistoryNtf(Command& cmd, const Game::GaidenHistoryList& data) {}
  virtual void TryMakeFoodCollectListNtf(Command& cmd, const Game::TryMakeFoodRecordListData& data) {}
  virtual void LineupChangeNtf(Command& cmd, const Game::LineupDataList& data) {}
  virtual void HeroRoadConditionNtf(Command& cmd, const Game::IntPairWrap& data) {}
  virtual void UserMsgNtf(Command& cmd, const Game::UserMsgData& data) {}
  virtual void ShowMsgNtf(Command& cmd, const std::string& data) {}
  virtual void AFEventNtf(Command& cmd, const Game::AFEventWrap& data) {}
  virtual void WeaponForgingNtf(Command& cmd, const Game::ForgingList& data) {}
  virtual void HouseBackgroundNtf(Command& cmd, int32_t id) {}
  virtual void OllaNtf(Command& cmd, const Game::OllaData& data) {}
  virtual void OllaFinishNtf(Command& cmd, const Game::OllaFinishData& data) {}
  virtual void HeroFavorFoodNtf(Command& cmd, const Game::HeroFavorFoodData& data) {}
  virtual void OllaSelectFinishNtf(Command& cmd, const Game::OllaSelectFinishData& data) {}
  virtual void FCMRemindNtf(Command& cmd, const Game::FCMRemindWrap& data) {}
  virtual void GaidenTriggerAwardAck(Command& cmd, const Game::GaidenTriggerAwardData& data) {}
  virtual void HangLuckyEventAwardAck(Command& cmd, const Game::HangLuckyAwardData& data) {}
  virtual void OllaRecentDataNtf(Command& cmd, const Game::OllaRecentData& data) {}
  virtual void ChapterDataNtf(Command& cmd, const Game::ChapterWrap& data) {}
  virtual void HangDoveDataNtf(Command& cmd, const Game::HangDoveData& data) {}
  virtual void OpSignDataNtf(Command& cmd, const Game::OpSignDataList& data) {}
  virtual void OperationMgrActivityNtf(Command& cmd, const Game::OperationMgrList& data) {}
  virtual void OpTaskNtf(Command& cmd, const Game::OpTaskData& data) {}
  virtual void TriggerGiftNtf(Command& cmd, const Game::TriggerGiftWrap& data) {}
  virtual void TriggerGiftListNtf(Command& cmd, const Game::TriggerGiftList& lst) {}
  virtual void GetItemListNtf(Command& cmd, const Game::ItemDataList& items) {}
  virtual void CardCommentsNtf(Command& cmd, const Game::CardCommentList& data) {}
  virtual void TowerNtf(Command& cmd, const Game::TowerDataList& data) {}
  virtual void TowerCurrentLevelNtf(Command& cmd, int32_t level) {}
  virtual void TravelNtf(Command& cmd, const Game::TravelDataList& data) {}
  virtual void BookDataNtf(Command& cmd, const Game::BookDataList& data) {}
  virtual void BookDeleteNtf(Command& cmd, int32_t bookUID) {}
  virtual void TrainResultNtf(Command& cmd, const Game::TrainDataResult& data) {}
  virtual void OpOnlineAwardNtf(Command& cmd, const Game::OpOnlineAwardList& data) {}
  virtual void TravelNoRewardNtf(Command& cmd, int32_t num) {}
  virtual void FiguresListNtf(Command& cmd, const Game::FiguresList& data) {}
  virtual void LoginFinishNtf(Command& cmd) {}
  virtual void SkillUpgradeNtf(Command& cmd, const Game::SkillUpgradeResult& data) {}
  virtual void SkillUpgradePreviewNtf(Command& cmd, const Game::SkillUpgradeResult& data) {}
  virtual void HonjinTriggerEventAwardNtf(Command& cmd, const Game::HonjinTriggerAwardResult& data) {}
  virtual void LotteryGroupNtf(Command& cmd, const Game::LotteryGroupList& data) {}
  virtual void LotteryChooseNtf(Command& cmd, const Game::LotteryChooseList& data) {}
  virtual void HeroTaskListNtf(Command& cmd, const Game::HeroTaskList& data) {}
  virtual void HeroTaskNtf(Command& cmd, const Game::HeroTaskData& data) {}
  virtual void LotteryDeleteNtf(Command& cmd, int32_t LotteryID) {}
  virtual void FriendReceiveAllResultNtf(Command& cmd, int32_t FriendNum) {}
  virtual void FriendSendAllResultNtf(Command& cmd, int32_t FriendNum) {}
  virtual void BirthNtf(Command& cmd, int32_t birthday, int32_t chargelimit, int32_t chargecur) {}
  virtual void OpTopListNtf(Command& cmd, const Game::OpTopListWrap& data) {}
  virtual void FriendGiftCntNtf(Command& cmd, int32_t cnt) {}
  virtual void ClientOperateAck(Command& cmd, int16_t OpID, int16_t SeqID, int32_t Ret) {}
};

}  // namespace vorda
