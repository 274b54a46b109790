#pragma once

#include "net/commands/pushes.h"

namespace vorda {

class SimpleRPC;

/// The game's handlers of pushed commands, defined in one source file per topic. They are thin: each hands its
/// payload to the store, the manager or the request that owns it. A command that the game does not use keeps the
/// empty handler of IClientCmds. Each override takes its parameters from the handler that it overrides, so the payload
/// is written once, in IClientCmds, and a body that no longer matches it does not compile.
class ClientCmds : public IClientCmds {
 public:
  /// `rpc` is the channel that carries the commands, and outlives this.
  explicit ClientCmds(SimpleRPC& rpc);

  // session_commands.cpp
  SignatureOf<&IClientCmds::HeartBeat> HeartBeat override;
  SignatureOf<&IClientCmds::SessionKeyAck> SessionKeyAck override;
  SignatureOf<&IClientCmds::LoginSuccess> LoginSuccess override;
  SignatureOf<&IClientCmds::LoginFailed> LoginFailed override;
  SignatureOf<&IClientCmds::LoginQueueNtf> LoginQueueNtf override;
  SignatureOf<&IClientCmds::LoginFinishNtf> LoginFinishNtf override;
  SignatureOf<&IClientCmds::KickOffLineNtf> KickOffLineNtf override;
  SignatureOf<&IClientCmds::ServerDateNtf> ServerDateNtf override;
  SignatureOf<&IClientCmds::MDResultNtf> MDResultNtf override;
  SignatureOf<&IClientCmds::ShowMsgNtf> ShowMsgNtf override;
  SignatureOf<&IClientCmds::UserMsgNtf> UserMsgNtf override;
  SignatureOf<&IClientCmds::ShenCeDataNtf> ShenCeDataNtf override;
  SignatureOf<&IClientCmds::AFEventNtf> AFEventNtf override;
  SignatureOf<&IClientCmds::ClientOperateAck> ClientOperateAck override;

  // player_commands.cpp
  SignatureOf<&IClientCmds::PlayerBriefDataNtf> PlayerBriefDataNtf override;
  SignatureOf<&IClientCmds::NewNameNtf> NewNameNtf override;
  SignatureOf<&IClientCmds::StatisticsDataNtf> StatisticsDataNtf override;
  SignatureOf<&IClientCmds::ZRVipInfo> ZRVipInfo override;
  SignatureOf<&IClientCmds::StartPrivNtf> StartPrivNtf override;
  SignatureOf<&IClientCmds::ShareCountNtf> ShareCountNtf override;
  SignatureOf<&IClientCmds::GuardDataNtf> GuardDataNtf override;
  SignatureOf<&IClientCmds::HouseBackgroundNtf> HouseBackgroundNtf override;
  SignatureOf<&IClientCmds::UnlockIconNtf> UnlockIconNtf override;
  SignatureOf<&IClientCmds::UnlockBorderNtf> UnlockBorderNtf override;
  SignatureOf<&IClientCmds::LimitDataNtf> LimitDataNtf override;
  SignatureOf<&IClientCmds::OpenFunctionsNtf> OpenFunctionsNtf override;
  SignatureOf<&IClientCmds::FunctionCloseNtf> FunctionCloseNtf override;
  SignatureOf<&IClientCmds::PokeDataNtf> PokeDataNtf override;
  SignatureOf<&IClientCmds::ItemChangeNtf> ItemChangeNtf override;
  SignatureOf<&IClientCmds::ItemRestoreNtf> ItemRestoreNtf override;
  SignatureOf<&IClientCmds::StaminaRestoreNtf> StaminaRestoreNtf override;
  SignatureOf<&IClientCmds::PvPTicketRestore> PvPTicketRestore override;
  SignatureOf<&IClientCmds::TokoyoStaminaRestoreNtf> TokoyoStaminaRestoreNtf override;
  SignatureOf<&IClientCmds::PotionDataNtf> PotionDataNtf override;
  SignatureOf<&IClientCmds::FoodDataNtf> FoodDataNtf override;
  SignatureOf<&IClientCmds::FoodDeleteNtf> FoodDeleteNtf override;
  SignatureOf<&IClientCmds::GemDataNtf> GemDataNtf override;
  SignatureOf<&IClientCmds::GemDeleteNtf> GemDeleteNtf override;
  SignatureOf<&IClientCmds::RecipeNtf> RecipeNtf override;
  SignatureOf<&IClientCmds::HeroDataNtf> HeroDataNtf override;
  SignatureOf<&IClientCmds::HeroShortDataNtf> HeroShortDataNtf override;
  SignatureOf<&IClientCmds::HeroFavorLevelUpNtf> HeroFavorLevelUpNtf override;
  SignatureOf<&IClientCmds::HeroEventNtf> HeroEventNtf override;
  SignatureOf<&IClientCmds::HeroInfoUnlockNtf> HeroInfoUnlockNtf override;
  SignatureOf<&IClientCmds::HeroFatigueNtf> HeroFatigueNtf override;
  SignatureOf<&IClientCmds::HonjinTrystNtf> HonjinTrystNtf override;
  SignatureOf<&IClientCmds::FollowExEffectNtf> FollowExEffectNtf override;
  SignatureOf<&IClientCmds::HeroFavorFoodNtf> HeroFavorFoodNtf override;
  SignatureOf<&IClientCmds::HeroRoadConditionNtf> HeroRoadConditionNtf override;
  SignatureOf<&IClientCmds::CardDataNtf> CardDataNtf override;
  SignatureOf<&IClientCmds::CardLevelupNtf> CardLevelupNtf override;
  SignatureOf<&IClientCmds::CardDeleteNtf> CardDeleteNtf override;
  SignatureOf<&IClientCmds::EquipDataNtf> EquipDataNtf override;
  SignatureOf<&IClientCmds::EquipDeleteNtf> EquipDeleteNtf override;
  SignatureOf<&IClientCmds::EquipMakeResult> EquipMakeResult override;
  SignatureOf<&IClientCmds::UnlockWeaponNtf> UnlockWeaponNtf override;
  SignatureOf<&IClientCmds::SkillDataNtf> SkillDataNtf override;
  SignatureOf<&IClientCmds::SkillAdvancdResultNtf> SkillAdvancdResultNtf override;
  SignatureOf<&IClientCmds::LineupChangeNtf> LineupChangeNtf override;
  SignatureOf<&IClientCmds::StageDataNtf> StageDataNtf override;
  SignatureOf<&IClientCmds::ChapterDataNtf> ChapterDataNtf override;
  SignatureOf<&IClientCmds::TriggerStageNtf> TriggerStageNtf override;
  SignatureOf<&IClientCmds::TriggerStageRemoveNtf> TriggerStageRemoveNtf override;
  SignatureOf<&IClientCmds::PlayerStoryUnlockNtf> PlayerStoryUnlockNtf override;
  SignatureOf<&IClientCmds::TaleDataNtf> TaleDataNtf override;
  SignatureOf<&IClientCmds::AchievementDataNtf> AchievementDataNtf override;
  SignatureOf<&IClientCmds::DailyTaskDataNtf> DailyTaskDataNtf override;
  SignatureOf<&IClientCmds::NewbieTaskDataNtf> NewbieTaskDataNtf override;
  SignatureOf<&IClientCmds::NewbieAwardDataNtf> NewbieAwardDataNtf override;
  SignatureOf<&IClientCmds::HeroTaskListNtf> HeroTaskListNtf override;
  SignatureOf<&IClientCmds::HeroTaskNtf> HeroTaskNtf override;
  SignatureOf<&IClientCmds::OpTaskNtf> OpTaskNtf override;
  SignatureOf<&IClientCmds::MufuStageNtf> MufuStageNtf override;
  SignatureOf<&IClientCmds::MufuStagesNtf> MufuStagesNtf override;
  SignatureOf<&IClientCmds::MailNtf> MailNtf override;
  SignatureOf<&IClientCmds::MailDeleteNtf> MailDeleteNtf override;

  // home_commands.cpp
  SignatureOf<&IClientCmds::HonjinDataNtf> HonjinDataNtf override;
  SignatureOf<&IClientCmds::HonjinTaskDataNtf> HonjinTaskDataNtf override;
  SignatureOf<&IClientCmds::HonjinTaskRemoveNtf> HonjinTaskRemoveNtf override;
  SignatureOf<&IClientCmds::HonjinTaskFinishNtf> HonjinTaskFinishNtf override;
  SignatureOf<&IClientCmds::HonjinRemoveNtf> HonjinRemoveNtf override;
  SignatureOf<&IClientCmds::HonjinChangeNtf> HonjinChangeNtf override;
  SignatureOf<&IClientCmds::HonjinFinishedNtf> HonjinFinishedNtf override;
  SignatureOf<&IClientCmds::ActivityChangeNtf> ActivityChangeNtf override;
  SignatureOf<&IClientCmds::HonjinAreaNtf> HonjinAreaNtf override;
  SignatureOf<&IClientCmds::TaskAwardNtf> TaskAwardNtf override;
  SignatureOf<&IClientCmds::HonjinTriggerEventAwardNtf> HonjinTriggerEventAwardNtf override;
  SignatureOf<&IClientCmds::HonjinGaidenNtf> HonjinGaidenNtf override;
  SignatureOf<&IClientCmds::GaidenHistoryNtf> GaidenHistoryNtf override;
  SignatureOf<&IClientCmds::GaidenTriggerAwardAck> GaidenTriggerAwardAck override;
  SignatureOf<&IClientCmds::HonjinTrystResultNtf> HonjinTrystResultNtf override;
  SignatureOf<&IClientCmds::HangDataNtf> HangDataNtf override;
  SignatureOf<&IClientCmds::HangFinishNtf> HangFinishNtf override;
  SignatureOf<&IClientCmds::HangRemoveNtf> HangRemoveNtf override;
  SignatureOf<&IClientCmds::HangTryFinishNtf> HangTryFinishNtf override;
  SignatureOf<&IClientCmds::HangLuckyEventAwardAck> HangLuckyEventAwardAck override;
  SignatureOf<&IClientCmds::HangDoveDataNtf> HangDoveDataNtf override;
  SignatureOf<&IClientCmds::DojoDataNtf> DojoDataNtf override;
  SignatureOf<&IClientCmds::DojoRemoveNtf> DojoRemoveNtf override;
  SignatureOf<&IClientCmds::DojoFinishResultNtf> DojoFinishResultNtf override;
  SignatureOf<&IClientCmds::TrainCardResult> TrainCardResult override;
  SignatureOf<&IClientCmds::HeroFollowListNtf> HeroFollowListNtf override;
  SignatureOf<&IClientCmds::FeedResultNtf> FeedResultNtf override;
  SignatureOf<&IClientCmds::PokeHeroResultNtf> PokeHeroResultNtf override;
  SignatureOf<&IClientCmds::TutorialNtf> TutorialNtf override;
  SignatureOf<&IClientCmds::InitialTaskFinishNtf> InitialTaskFinishNtf override;

  // battle_commands.cpp
  SignatureOf<&IClientCmds::StageStartOK> StageStartOK override;
  SignatureOf<&IClientCmds::PveBattleResult> PveBattleResult override;
  SignatureOf<&IClientCmds::PvPStart> PvPStart override;
  SignatureOf<&IClientCmds::PvPTargetNtf> PvPTargetNtf override;
  SignatureOf<&IClientCmds::PvPBattleResultNtf> PvPBattleResultNtf override;
  SignatureOf<&IClientCmds::PvPSeasonNtf> PvPSeasonNtf override;
  SignatureOf<&IClientCmds::PvPWinsNtf> PvPWinsNtf override;
  SignatureOf<&IClientCmds::TopRankListNtf> TopRankListNtf override;
  SignatureOf<&IClientCmds::TopRankNtf> TopRankNtf override;
  SignatureOf<&IClientCmds::TriggerShopNtf> TriggerShopNtf override;
  SignatureOf<&IClientCmds::TriggerShopDataNtf> TriggerShopDataNtf override;
  SignatureOf<&IClientCmds::TriggerShopUpdateNtf> TriggerShopUpdateNtf override;
  SignatureOf<&IClientCmds::TokoyoGoAck> TokoyoGoAck override;
  SignatureOf<&IClientCmds::TokoyoNtf> TokoyoNtf override;
  SignatureOf<&IClientCmds::TokoyoCurrentLevelNtf> TokoyoCurrentLevelNtf override;
  SignatureOf<&IClientCmds::OllaNtf> OllaNtf override;
  SignatureOf<&IClientCmds::OllaFinishNtf> OllaFinishNtf override;
  SignatureOf<&IClientCmds::OllaSelectFinishNtf> OllaSelectFinishNtf override;
  SignatureOf<&IClientCmds::OllaRecentDataNtf> OllaRecentDataNtf override;

  // shop_commands.cpp
  SignatureOf<&IClientCmds::ShopDataNtf> ShopDataNtf override;
  SignatureOf<&IClientCmds::ShopGiftNtf> ShopGiftNtf override;
  SignatureOf<&IClientCmds::LotteryDrawResult> LotteryDrawResult override;
  SignatureOf<&IClientCmds::LotteryListNtf> LotteryListNtf override;
  SignatureOf<&IClientCmds::LotteryRecordListNtf> LotteryRecordListNtf override;
  SignatureOf<&IClientCmds::OperationActivityNtf> OperationActivityNtf override;
  SignatureOf<&IClientCmds::OperationMgrActivityNtf> OperationMgrActivityNtf override;
  SignatureOf<&IClientCmds::ActivityReceiveResult> ActivityReceiveResult override;
  SignatureOf<&IClientCmds::ActivityTaleResult> ActivityTaleResult override;
  SignatureOf<&IClientCmds::OpSignDataNtf> OpSignDataNtf override;
  SignatureOf<&IClientCmds::CheckinDataNtf> CheckinDataNtf override;
  SignatureOf<&IClientCmds::LongSigninResNtf> LongSigninResNtf override;
  SignatureOf<&IClientCmds::CardChipComposeNtf> CardChipComposeNtf override;
  SignatureOf<&IClientCmds::CardDecomposeItemResult> CardDecomposeItemResult override;
  SignatureOf<&IClientCmds::CardDecomposePreview> CardDecomposePreview override;
  SignatureOf<&IClientCmds::WeaponForgingNtf> WeaponForgingNtf override;
  SignatureOf<&IClientCmds::CardCommentsNtf> CardCommentsNtf override;
  SignatureOf<&IClientCmds::MakeFoodResult> MakeFoodResult override;
  SignatureOf<&IClientCmds::TryMakeFoodResultNtf> TryMakeFoodResultNtf override;
  SignatureOf<&IClientCmds::TryMakeFoodRecordListNtf> TryMakeFoodRecordListNtf override;
  SignatureOf<&IClientCmds::TryMakeFoodRecordShareListNtf> TryMakeFoodRecordShareListNtf override;
  SignatureOf<&IClientCmds::TryMakeFoodCollectListNtf> TryMakeFoodCollectListNtf override;
  SignatureOf<&IClientCmds::GiftResultNtf> GiftResultNtf override;
  SignatureOf<&IClientCmds::GetItemListNtf> GetItemListNtf override;
  SignatureOf<&IClientCmds::ShareRewardNtf> ShareRewardNtf override;
  SignatureOf<&IClientCmds::GetMailItemResult> GetMailItemResult override;

  // friend_commands.cpp
  SignatureOf<&IClientCmds::FriendListNtf> FriendListNtf override;
  SignatureOf<&IClientCmds::FriendInvitedListNtf> FriendInvitedListNtf override;
  SignatureOf<&IClientCmds::FriendPlatformListNtf> FriendPlatformListNtf override;
  SignatureOf<&IClientCmds::FriendRecommendListNtf> FriendRecommendListNtf override;
  SignatureOf<&IClientCmds::FindPlayerNtf> FindPlayerNtf override;
  SignatureOf<&IClientCmds::ShowPlayerNtf> ShowPlayerNtf override;
  SignatureOf<&IClientCmds::FriendAddNtf> FriendAddNtf override;
  SignatureOf<&IClientCmds::FriendRemoveNtf> FriendRemoveNtf override;
  SignatureOf<&IClientCmds::FriendSyncNtf> FriendSyncNtf override;
  SignatureOf<&IClientCmds::FriendInvitedAddNtf> FriendInvitedAddNtf override;
  SignatureOf<&IClientCmds::FriendInvitedRemoveNtf> FriendInvitedRemoveNtf override;
  SignatureOf<&IClientCmds::FriendOnlineNtf> FriendOnlineNtf override;
  SignatureOf<&IClientCmds::FriendOfflineNtf> FriendOfflineNtf override;
  SignatureOf<&IClientCmds::FriendGiftNtf> FriendGiftNtf override;
  SignatureOf<&IClientCmds::FriendGiftCntNtf> FriendGiftCntNtf override;
  SignatureOf<&IClientCmds::FriendReceiveAllResultNtf> FriendReceiveAllResultNtf override;
  SignatureOf<&IClientCmds::FriendSendAllResultNtf> FriendSendAllResultNtf override;

 private:
  SimpleRPC& rpc;
};

}  // namespace vorda
