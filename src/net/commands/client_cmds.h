#pragma once

#include "net/commands/i_client_cmds.h"

namespace vorda {

class SimpleRPC;

/// The game's handlers of pushed commands, defined in one source file per topic. They are thin: each hands its
/// payload to the store, the manager or the request that owns it. A command that the game does not use keeps the
/// empty handler of IClientCmds.
class ClientCmds : public IClientCmds {
 public:
  /// `rpc` is the channel that carries the commands, and outlives this.
  explicit ClientCmds(SimpleRPC& rpc);

  // session_commands.cpp
  void HeartBeat(Command& cmd, int64_t ServerTime) override;
  void SessionKeyAck(Command& cmd, int64_t serverykey) override;
  void LoginSuccess(Command& cmd, const Game::PlayerWrap& player) override;
  void LoginFailed(Command& cmd, int16_t errorCode, const std::string& errMsg) override;
  void LoginQueueNtf(Command& cmd, const Game::LoginQueueData& data) override;
  void LoginFinishNtf(Command& cmd) override;
  void KickOffLineNtf(Command& cmd, int16_t reason) override;
  void ServerDateNtf(Command& cmd, int64_t NextDayTime, int32_t weekNumber) override;
  void MDResultNtf(Command& cmd, const Game::MDResultData& data) override;
  void ShowMsgNtf(Command& cmd, const std::string& data) override;
  void UserMsgNtf(Command& cmd, const Game::UserMsgData& data) override;
  void ShenCeDataNtf(Command& cmd, const std::string& data) override;
  void AFEventNtf(Command& cmd, const Game::AFEventWrap& data) override;
  void ClientOperateAck(Command& cmd, int16_t OpID, int16_t SeqID, int32_t Ret) override;

  // player_commands.cpp
  void PlayerBriefDataNtf(Command& cmd, const Game::PlayerBriefData& data) override;
  void NewNameNtf(Command& cmd, const std::string& newname, int32_t renamecount) override;
  void StatisticsDataNtf(Command& cmd, const Game::PlayerStatisticsData& data) override;
  void ZRVipInfo(Command& cmd, int16_t zrVipKind) override;
  void StartPrivNtf(Command& cmd, bool startPriv) override;
  void ShareCountNtf(Command& cmd, int32_t sharecount) override;
  void GuardDataNtf(Command& cmd, const Game::GuardData& data) override;
  void HouseBackgroundNtf(Command& cmd, int32_t id) override;
  void UnlockIconNtf(Command& cmd, int32_t iconID) override;
  void UnlockBorderNtf(Command& cmd, int32_t borderID) override;
  void LimitDataNtf(Command& cmd, const Game::LimitData& data) override;
  void OpenFunctionsNtf(Command& cmd, const Game::OpenFunctionList& data) override;
  void FunctionCloseNtf(Command& cmd, const Game::OpenFunctionList& data) override;
  void PokeDataNtf(Command& cmd, const Game::PokeData& data) override;
  void ItemChangeNtf(Command& cmd, const Game::ItemDataList& items) override;
  void ItemRestoreNtf(Command& cmd, const Game::ItemRestoreData& data) override;
  void StaminaRestoreNtf(Command& cmd, int64_t NextTime, int64_t TotolTime) override;
  void PvPTicketRestore(Command& cmd, int64_t NextTime, int64_t TotolTime) override;
  void TokoyoStaminaRestoreNtf(Command& cmd, int64_t NextTime, int64_t TotolTime) override;
  void PotionDataNtf(Command& cmd, const Game::PotionDataList& data) override;
  void FoodDataNtf(Command& cmd, const Game::FoodData& data) override;
  void FoodDeleteNtf(Command& cmd, int32_t foodUID) override;
  void GemDataNtf(Command& cmd, const Game::GemData& data) override;
  void GemDeleteNtf(Command& cmd, int32_t gemUID) override;
  void RecipeNtf(Command& cmd, const Game::RecipeData& data) override;
  void HeroDataNtf(Command& cmd, const Game::HeroData& hero) override;
  void HeroShortDataNtf(Command& cmd, const Game::HeroShortData& data) override;
  void HeroFavorLevelUpNtf(Command& cmd, const Game::HeroFavorLevelUpData& data) override;
  void HeroEventNtf(Command& cmd, const Game::HeroEventWrap& data) override;
  void HeroInfoUnlockNtf(Command& cmd, const Game::HeroInfoData& data) override;
  void HeroFatigueNtf(Command& cmd, const Game::HeroFatigueDataList& data) override;
  void HonjinTrystNtf(Command& cmd, const Game::HonjinTrystList& data) override;
  void FollowExEffectNtf(Command& cmd, const Game::FollowEffectDataList& data) override;
  void HeroFavorFoodNtf(Command& cmd, const Game::HeroFavorFoodData& data) override;
  void HeroRoadConditionNtf(Command& cmd, const Game::IntPairWrap& data) override;
  void CardDataNtf(Command& cmd, const Game::CardData& card) override;
  void CardLevelupNtf(Command& cmd, int32_t carduid, int32_t newlevel) override;
  void CardDeleteNtf(Command& cmd, int32_t CardUID) override;
  void EquipDataNtf(Command& cmd, const Game::EquipData& equip) override;
  void EquipDeleteNtf(Command& cmd, const Game::EquipDeleteWrap& data) override;
  void EquipMakeResult(Command& cmd, int32_t EquipUID) override;
  void UnlockWeaponNtf(Command& cmd, int32_t weaponID) override;
  void SkillDataNtf(Command& cmd, const Game::SkillDataList& skills) override;
  void SkillAdvancdResultNtf(Command& cmd, const Game::SkillAdvanceResultList& data) override;
  void LineupChangeNtf(Command& cmd, const Game::LineupDataList& data) override;
  void StageDataNtf(Command& cmd, const Game::StageData& data) override;
  void ChapterDataNtf(Command& cmd, const Game::ChapterWrap& data) override;
  void TriggerStageNtf(Command& cmd, const Game::TriggerStageData& data) override;
  void TriggerStageRemoveNtf(Command& cmd, int32_t StageID) override;
  void PlayerStoryUnlockNtf(Command& cmd, const Game::StoryChangeData& data) override;
  void TaleDataNtf(Command& cmd, const Game::TaleDataList& data) override;
  void AchievementDataNtf(Command& cmd, const Game::AchievementData& data) override;
  void DailyTaskDataNtf(Command& cmd, const Game::DailyTaskData& data) override;
  void NewbieTaskDataNtf(Command& cmd, const Game::NewbieTaskData& data) override;
  void NewbieAwardDataNtf(Command& cmd, const Game::NewbieAwardData& data) override;
  void HeroTaskListNtf(Command& cmd, const Game::HeroTaskList& data) override;
  void HeroTaskNtf(Command& cmd, const Game::HeroTaskData& data) override;
  void OpTaskNtf(Command& cmd, const Game::OpTaskData& data) override;
  void MufuStageNtf(Command& cmd, const Game::MufuData& data) override;
  void MufuStagesNtf(Command& cmd, const Game::MufuDataList& data) override;
  void MailNtf(Command& cmd, const Game::MailList& data) override;
  void MailDeleteNtf(Command& cmd, int64_t MailID) override;

  // home_commands.cpp
  void HonjinDataNtf(Command& cmd, const Game::HonjinDateList& data) override;
  void HonjinTaskDataNtf(Command& cmd, const Game::HonjinTaskData& data) override;
  void HonjinTaskRemoveNtf(Command& cmd, int32_t TaskID) override;
  void HonjinTaskFinishNtf(Command& cmd, int32_t TaskID) override;
  void HonjinRemoveNtf(Command& cmd, int32_t HonjinID) override;
  void HonjinChangeNtf(Command& cmd, const Game::HonjinDate& data) override;
  void HonjinFinishedNtf(Command& cmd, const Game::HonjinFinishedDate& data) override;
  void ActivityChangeNtf(Command& cmd, const Game::ActivityChange& data) override;
  void HonjinAreaNtf(Command& cmd, const Game::HonjinAreaList& data) override;
  void TaskAwardNtf(Command& cmd, const Game::ItemDataList& items) override;
  void HonjinTriggerEventAwardNtf(Command& cmd, const Game::HonjinTriggerAwardResult& data) override;
  void HonjinGaidenNtf(Command& cmd, const Game::HonjinGaidenList& data) override;
  void GaidenHistoryNtf(Command& cmd, const Game::GaidenHistoryList& data) override;
  void GaidenTriggerAwardAck(Command& cmd, const Game::GaidenTriggerAwardData& data) override;
  void HonjinTrystResultNtf(Command& cmd, int32_t TrystID) override;
  void HangDataNtf(Command& cmd, const Game::HangDataList& data) override;
  void HangFinishNtf(Command& cmd, const Game::HangFinishData& data) override;
  void HangRemoveNtf(Command& cmd, int32_t HeroID) override;
  void HangTryFinishNtf(Command& cmd, const Game::HangTryData& data) override;
  void HangLuckyEventAwardAck(Command& cmd, const Game::HangLuckyAwardData& data) override;
  void HangDoveDataNtf(Command& cmd, const Game::HangDoveData& data) override;
  void DojoDataNtf(Command& cmd, const Game::DojoData& data) override;
  void DojoRemoveNtf(Command& cmd, int32_t CardUID) override;
  void DojoFinishResultNtf(Command& cmd, const Game::DojoFinishResult& data) override;
  void TrainCardResult(Command& cmd, const Game::TrainCardResult& result) override;
  void HeroFollowListNtf(Command& cmd, const Game::FollowDataList& data) override;
  void FeedResultNtf(Command& cmd, const Game::FeedHeroResult& data) override;
  void PokeHeroResultNtf(Command& cmd, const Game::PokeResultData& data) override;
  void TutorialNtf(Command& cmd, const Game::IntPairWrap& data) override;
  void InitialTaskFinishNtf(Command& cmd, bool finished) override;

  // battle_commands.cpp
  void StageStartOK(Command& cmd, const Game::StageStartData& data) override;
  void PveBattleResult(Command& cmd, const Game::PvEBattleResult& result) override;
  void PvPStart(Command& cmd, const Game::PvPStartData& data) override;
  void PvPTargetNtf(Command& cmd, const Game::PvPPlayerDataList& data) override;
  void PvPBattleResultNtf(Command& cmd, const Game::PvPBattleResult& data) override;
  void PvPSeasonNtf(Command& cmd, int32_t seasonID, int64_t seasonEndTime) override;
  void PvPWinsNtf(Command& cmd, const Game::PlayerPvPWins& data) override;
  void TopRankListNtf(Command& cmd, const Game::TopListWrap& data) override;
  void TopRankNtf(Command& cmd, int32_t rank) override;
  void TriggerShopNtf(Command& cmd, int32_t walkID) override;
  void TriggerShopDataNtf(Command& cmd, const Game::WalkShopDataList& data) override;
  void TriggerShopUpdateNtf(Command& cmd, const Game::WalkShopDataList& data) override;
  void TokoyoGoAck(Command& cmd, const Game::TokoyoGoResp& data) override;
  void TokoyoNtf(Command& cmd, const Game::TokoyoData& data) override;
  void TokoyoCurrentLevelNtf(Command& cmd, int32_t level, int32_t oplevel) override;
  void OllaNtf(Command& cmd, const Game::OllaData& data) override;
  void OllaFinishNtf(Command& cmd, const Game::OllaFinishData& data) override;
  void OllaSelectFinishNtf(Command& cmd, const Game::OllaSelectFinishData& data) override;
  void OllaRecentDataNtf(Command& cmd, const Game::OllaRecentData& data) override;

  // shop_commands.cpp
  void ShopDataNtf(Command& cmd, const Game::ShopDataList& data) override;
  void ShopGiftNtf(Command& cmd, const Game::ShopGiftData& data) override;
  void LotteryDrawResult(Command& cmd, const Game::LotteryDataList& items) override;
  void LotteryListNtf(Command& cmd, const Game::LotteryList& data) override;
  void LotteryRecordListNtf(Command& cmd, const Game::LotteryRecordListData& data) override;
  void OperationActivityNtf(Command& cmd, const Game::OperationList& data) override;
  void OperationMgrActivityNtf(Command& cmd, const Game::OperationMgrList& data) override;
  void ActivityReceiveResult(Command& cmd, const Game::ActivityReceiveData& data) override;
  void ActivityTaleResult(Command& cmd, const Game::ActivityRewardResult& data) override;
  void OpSignDataNtf(Command& cmd, const Game::OpSignDataList& data) override;
  void CheckinDataNtf(Command& cmd, const Game::CheckinData& data) override;
  void LongSigninResNtf(Command& cmd, const Game::LongSigninData& data) override;
  void CardChipComposeNtf(Command& cmd, int32_t CardUID) override;
  void CardDecomposeItemResult(Command& cmd, const Game::ItemDataList& items) override;
  void CardDecomposePreview(Command& cmd, const Game::DecomposePreviewData& data) override;
  void WeaponForgingNtf(Command& cmd, const Game::ForgingList& data) override;
  void CardCommentsNtf(Command& cmd, const Game::CardCommentList& data) override;
  void MakeFoodResult(Command& cmd, const Game::MakeFoodResult& data) override;
  void TryMakeFoodResultNtf(Command& cmd, const Game::TryMakeFoodResultData& data) override;
  void TryMakeFoodRecordListNtf(Command& cmd, const Game::TryMakeFoodRecordListData& data) override;
  void TryMakeFoodRecordShareListNtf(Command& cmd, const Game::TryMakeFoodRecordShareListData& data) override;
  void TryMakeFoodCollectListNtf(Command& cmd, const Game::TryMakeFoodRecordListData& data) override;
  void GiftResultNtf(Command& cmd, const Game::GiftResultData& data) override;
  void GetItemListNtf(Command& cmd, const Game::ItemDataList& items) override;
  void ShareRewardNtf(Command& cmd, const Game::ItemDataList& items) override;
  void GetMailItemResult(Command& cmd, const Game::ItemDataList& items) override;

  // friend_commands.cpp
  void FriendListNtf(Command& cmd, const Game::FriendListData& data) override;
  void FriendInvitedListNtf(Command& cmd, const Game::FriendInvitedListData& data) override;
  void FriendPlatformListNtf(Command& cmd, const Game::FriendPlatformListData& data) override;
  void FriendRecommendListNtf(Command& cmd, const Game::FriendRecommendListData& data) override;
  void FindPlayerNtf(Command& cmd, const Game::PlayerBaseInfoData& data) override;
  void ShowPlayerNtf(Command& cmd, const Game::PlayerInfoData& data) override;
  void FriendAddNtf(Command& cmd, const Game::FriendData& data) override;
  void FriendRemoveNtf(Command& cmd, int64_t friend_uid) override;
  void FriendSyncNtf(Command& cmd, const Game::PlayerBaseInfoData& data) override;
  void FriendInvitedAddNtf(Command& cmd, const Game::FriendInvitedData& data) override;
  void FriendInvitedRemoveNtf(Command& cmd, int64_t invite_uid) override;
  void FriendOnlineNtf(Command& cmd, int64_t friend_uid) override;
  void FriendOfflineNtf(Command& cmd, int64_t friend_uid) override;
  void FriendGiftNtf(Command& cmd, const Game::FriendGiftData& data) override;
  void FriendGiftCntNtf(Command& cmd, int32_t cnt) override;
  void FriendReceiveAllResultNtf(Command& cmd, int32_t FriendNum) override;
  void FriendSendAllResultNtf(Command& cmd, int32_t FriendNum) override;

 private:
  SimpleRPC& rpc;
};

}  // namespace vorda
