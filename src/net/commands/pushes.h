// Which handler of IClientCmds takes each code that the server pushes: the one table that the invoker routes by and
// that the stand-in names its pushes by.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <type_traits>

#include "engine/object/marks.h"
#include "net/commands/i_client_cmds.h"
#include "net/transport/command_codes.h"

namespace vorda {

/// Decodes the payload of a command into the parameters of `Handler`, a handler of IClientCmds, and calls it.
/// Defined beside the invoker, the one caller.
template <auto Handler>
void HandlePush(IClientCmds& cmds, Command& cmd);

/// A code that the server pushes, and the road to its handler.
struct UNREFLECTED PushRoute {
  ClientCmdsCodes::Code code;
  void (*handle)(IClientCmds& cmds, Command& cmd);
};

/// Every push, by code.
inline constexpr PushRoute kPushes[] = {
    {ClientCmdsCodes::HEART_BEAT, HandlePush<&IClientCmds::HeartBeat>},
    {ClientCmdsCodes::LOGIN_SUCCESS, HandlePush<&IClientCmds::LoginSuccess>},
    {ClientCmdsCodes::LOGIN_FAILED, HandlePush<&IClientCmds::LoginFailed>},
    {ClientCmdsCodes::PLAYER_ERROR, HandlePush<&IClientCmds::PlayerError>},
    {ClientCmdsCodes::GAME_VERION_ERROR, HandlePush<&IClientCmds::GameVersionError>},
    {ClientCmdsCodes::HERO_DATA_NTF, HandlePush<&IClientCmds::HeroDataNtf>},
    {ClientCmdsCodes::CARD_DATA_NTF, HandlePush<&IClientCmds::CardDataNtf>},
    {ClientCmdsCodes::CARD_LEVELUP_NTF, HandlePush<&IClientCmds::CardLevelupNtf>},
    {ClientCmdsCodes::ITEM_CHANGE_NTF, HandlePush<&IClientCmds::ItemChangeNtf>},
    {ClientCmdsCodes::EQUIP_DATA_NTF, HandlePush<&IClientCmds::EquipDataNtf>},
    {ClientCmdsCodes::SKILL_DATA_NTF, HandlePush<&IClientCmds::SkillDataNtf>},
    {ClientCmdsCodes::STAGE_START_OK, HandlePush<&IClientCmds::StageStartOK>},
    {ClientCmdsCodes::OPEN_FUNCTIONS_NTF, HandlePush<&IClientCmds::OpenFunctionsNtf>},
    {ClientCmdsCodes::HONJIN_DATA_NTF, HandlePush<&IClientCmds::HonjinDataNtf>},
    {ClientCmdsCodes::HONJIN_TASK_DATA_NTF, HandlePush<&IClientCmds::HonjinTaskDataNtf>},
    {ClientCmdsCodes::HONJIN_TASK_REMOVE_NTF, HandlePush<&IClientCmds::HonjinTaskRemoveNtf>},
    {ClientCmdsCodes::HONJIN_TASK_FINISH_NTF, HandlePush<&IClientCmds::HonjinTaskFinishNtf>},
    {ClientCmdsCodes::PLAYER_BRIEF_DATA_NTF, HandlePush<&IClientCmds::PlayerBriefDataNtf>},
    {ClientCmdsCodes::FOOD_DATA_NTF, HandlePush<&IClientCmds::FoodDataNtf>},
    {ClientCmdsCodes::FOOD_DELETE_NTF, HandlePush<&IClientCmds::FoodDeleteNtf>},
    {ClientCmdsCodes::HERO_EVENT_NTF, HandlePush<&IClientCmds::HeroEventNtf>},
    {ClientCmdsCodes::EQUIP_DELETE_NTF, HandlePush<&IClientCmds::EquipDeleteNtf>},
    {ClientCmdsCodes::RECIPE_NTF, HandlePush<&IClientCmds::RecipeNtf>},
    {ClientCmdsCodes::MAKE_FOOD_RESULT, HandlePush<&IClientCmds::MakeFoodResult>},
    {ClientCmdsCodes::HANG_DATA_NTF, HandlePush<&IClientCmds::HangDataNtf>},
    {ClientCmdsCodes::LOTTERY_DRAW_RESULT, HandlePush<&IClientCmds::LotteryDrawResult>},
    {ClientCmdsCodes::EQUIP_MAKE_RESULT, HandlePush<&IClientCmds::EquipMakeResult>},
    {ClientCmdsCodes::HONJIN_AREA_NTF, HandlePush<&IClientCmds::HonjinAreaNtf>},
    {ClientCmdsCodes::MAIL_NTF, HandlePush<&IClientCmds::MailNtf>},
    {ClientCmdsCodes::NEWNAME_NTF, HandlePush<&IClientCmds::NewNameNtf>},
    {ClientCmdsCodes::STAGEDATA_NTF, HandlePush<&IClientCmds::StageDataNtf>},
    {ClientCmdsCodes::TASK_INVITE_NTF, HandlePush<&IClientCmds::TaskInviteNtf>},
    {ClientCmdsCodes::HANG_FINISH_NTF, HandlePush<&IClientCmds::HangFinishNtf>},
    {ClientCmdsCodes::GIFT_RESULT_NTF, HandlePush<&IClientCmds::GiftResultNtf>},
    {ClientCmdsCodes::MD_RESULT_NTF, HandlePush<&IClientCmds::MDResultNtf>},
    {ClientCmdsCodes::HERO_SHORT_DATA_NTF, HandlePush<&IClientCmds::HeroShortDataNtf>},
    {ClientCmdsCodes::HERO_FAVOR_LEVELUP_NTF, HandlePush<&IClientCmds::HeroFavorLevelUpNtf>},
    {ClientCmdsCodes::CARD_DELETE_NTF, HandlePush<&IClientCmds::CardDeleteNtf>},
    {ClientCmdsCodes::GEM_DATA_NTF, HandlePush<&IClientCmds::GemDataNtf>},
    {ClientCmdsCodes::GEM_DELETE_NTF, HandlePush<&IClientCmds::GemDeleteNtf>},
    {ClientCmdsCodes::HEROINFO_UNLOCK_NTF, HandlePush<&IClientCmds::HeroInfoUnlockNtf>},
    {ClientCmdsCodes::SRRVER_VERSION_ACK, HandlePush<&IClientCmds::ServerVersionAck>},
    {ClientCmdsCodes::PVP_TARGET_NTF, HandlePush<&IClientCmds::PvPTargetNtf>},
    {ClientCmdsCodes::PVP_BATTLE_RESULT_NTF, HandlePush<&IClientCmds::PvPBattleResultNtf>},
    {ClientCmdsCodes::PVP_SEASON_NTF, HandlePush<&IClientCmds::PvPSeasonNtf>},
    {ClientCmdsCodes::DOJO_DATA_NTF, HandlePush<&IClientCmds::DojoDataNtf>},
    {ClientCmdsCodes::CARDCHIP_COMPOSE_NTF, HandlePush<&IClientCmds::CardChipComposeNtf>},
    {ClientCmdsCodes::DOJO_REMOVE_NTF, HandlePush<&IClientCmds::DojoRemoveNtf>},
    {ClientCmdsCodes::TRIGGER_STAGE_NTF, HandlePush<&IClientCmds::TriggerStageNtf>},
    {ClientCmdsCodes::TRIGGER_STAGE_REMOVE_NTF, HandlePush<&IClientCmds::TriggerStageRemoveNtf>},
    {ClientCmdsCodes::SHOP_DATA_NTF, HandlePush<&IClientCmds::ShopDataNtf>},
    {ClientCmdsCodes::TOPRANK_LIST_NTF, HandlePush<&IClientCmds::TopRankListNtf>},
    {ClientCmdsCodes::STATISTICS_DATA_NTF, HandlePush<&IClientCmds::StatisticsDataNtf>},
    {ClientCmdsCodes::NEWBIETASK_DATA_NTF, HandlePush<&IClientCmds::NewbieTaskDataNtf>},
    {ClientCmdsCodes::NEWBIEAWARD_DATA_NTF, HandlePush<&IClientCmds::NewbieAwardDataNtf>},
    {ClientCmdsCodes::HONJIN_REMOVE_NTF, HandlePush<&IClientCmds::HonjinRemoveNtf>},
    {ClientCmdsCodes::SKILL_ADVANCE_RESULT_NTF, HandlePush<&IClientCmds::SkillAdvancdResultNtf>},
    {ClientCmdsCodes::ACHIEVEMENT_DATA_NTF, HandlePush<&IClientCmds::AchievementDataNtf>},
    {ClientCmdsCodes::LIMIT_DATA_NTF, HandlePush<&IClientCmds::LimitDataNtf>},
    {ClientCmdsCodes::UNLOCK_BORDER_NTF, HandlePush<&IClientCmds::UnlockBorderNtf>},
    {ClientCmdsCodes::TOP_RANK_NTF, HandlePush<&IClientCmds::TopRankNtf>},
    {ClientCmdsCodes::PLAYERSTORY_UNLOCK_NTF, HandlePush<&IClientCmds::PlayerStoryUnlockNtf>},
    {ClientCmdsCodes::DAILYTASK_DATA_NTF, HandlePush<&IClientCmds::DailyTaskDataNtf>},
    {ClientCmdsCodes::TASK_INVITE_HERO_NTF, HandlePush<&IClientCmds::TaskInviteHeroNtf>},
    {ClientCmdsCodes::TRIGGER_SHOP_NTF, HandlePush<&IClientCmds::TriggerShopNtf>},
    {ClientCmdsCodes::TRIGGER_SHOP_DATA_NTF, HandlePush<&IClientCmds::TriggerShopDataNtf>},
    {ClientCmdsCodes::HONJIN_ADD_NTF, HandlePush<&IClientCmds::HonjinAddNtf>},
    {ClientCmdsCodes::TUTORIAL_NTF, HandlePush<&IClientCmds::TutorialNtf>},
    {ClientCmdsCodes::TRIGGER_SHOP_UPDATE_NTF, HandlePush<&IClientCmds::TriggerShopUpdateNtf>},
    {ClientCmdsCodes::KICLOFFLINE_NTF, HandlePush<&IClientCmds::KickOffLineNtf>},
    {ClientCmdsCodes::FUNCTIONCLOSE_NTF, HandlePush<&IClientCmds::FunctionCloseNtf>},
    {ClientCmdsCodes::POKEDATA_NTF, HandlePush<&IClientCmds::PokeDataNtf>},
    {ClientCmdsCodes::POKEHERO_RESULT_NTF, HandlePush<&IClientCmds::PokeHeroResultNtf>},
    {ClientCmdsCodes::INITIAL_TASK_FINISH_NTF, HandlePush<&IClientCmds::InitialTaskFinishNtf>},
    {ClientCmdsCodes::HERO_FOLLOWLIST_NTF, HandlePush<&IClientCmds::HeroFollowListNtf>},
    {ClientCmdsCodes::HANG_REMOVE_NTF, HandlePush<&IClientCmds::HangRemoveNtf>},
    {ClientCmdsCodes::DOJO_FINISH_RESULT_NTF, HandlePush<&IClientCmds::DojoFinishResultNtf>},
    {ClientCmdsCodes::FEED_RESULT_NTF, HandlePush<&IClientCmds::FeedResultNtf>},
    {ClientCmdsCodes::GET_MAIL_ITEM_RESULT, HandlePush<&IClientCmds::GetMailItemResult>},
    {ClientCmdsCodes::CARD_DECOMPOSE_ITEM_RESULT, HandlePush<&IClientCmds::CardDecomposeItemResult>},
    {ClientCmdsCodes::CARD_DECOMPOSE_PREVIEW, HandlePush<&IClientCmds::CardDecomposePreview>},
    {ClientCmdsCodes::MAIL_DELETE_NTF, HandlePush<&IClientCmds::MailDeleteNtf>},
    {ClientCmdsCodes::PVP_TICKET_RESTORE, HandlePush<&IClientCmds::PvPTicketRestore>},
    {ClientCmdsCodes::SESSION_KEY_ACK, HandlePush<&IClientCmds::SessionKeyAck>},
    {ClientCmdsCodes::CHECKIN_DATA_NTF, HandlePush<&IClientCmds::CheckinDataNtf>},
    {ClientCmdsCodes::STAMINA_RESTORE_NTF, HandlePush<&IClientCmds::StaminaRestoreNtf>},
    {ClientCmdsCodes::FOLLOWEX_EFFECT_NTF, HandlePush<&IClientCmds::FollowExEffectNtf>},
    {ClientCmdsCodes::LOGIN_QUEUE_INFO, HandlePush<&IClientCmds::LoginQueueNtf>},
    {ClientCmdsCodes::TASK_AWARD_NTF, HandlePush<&IClientCmds::TaskAwardNtf>},
    {ClientCmdsCodes::SERVER_DATE_NTF, HandlePush<&IClientCmds::ServerDateNtf>},
    {ClientCmdsCodes::PVE_BATTLE_RESULT, HandlePush<&IClientCmds::PveBattleResult>},
    {ClientCmdsCodes::TRAIN_CARD_RESULT, HandlePush<&IClientCmds::TrainCardResult>},
    {ClientCmdsCodes::POTION_DATA_NTF, HandlePush<&IClientCmds::PotionDataNtf>},
    {ClientCmdsCodes::OPERATION_ACTIVITY_NTF, HandlePush<&IClientCmds::OperationActivityNtf>},
    {ClientCmdsCodes::PVP_WINS_NTF, HandlePush<&IClientCmds::PvPWinsNtf>},
    {ClientCmdsCodes::HONJIN_CHANGE_NTF, HandlePush<&IClientCmds::HonjinChangeNtf>},
    {ClientCmdsCodes::HONJIN_FINISHED_NTF, HandlePush<&IClientCmds::HonjinFinishedNtf>},
    {ClientCmdsCodes::SHOPGIFT_NTF, HandlePush<&IClientCmds::ShopGiftNtf>},
    {ClientCmdsCodes::ACTIVITY_RECEIVERESULT, HandlePush<&IClientCmds::ActivityReceiveResult>},
    {ClientCmdsCodes::LOTTERYLIST_NTF, HandlePush<&IClientCmds::LotteryListNtf>},
    {ClientCmdsCodes::ACTIVITYTALERESULT, HandlePush<&IClientCmds::ActivityTaleResult>},
    {ClientCmdsCodes::ACTIVITYCHANGENTF, HandlePush<&IClientCmds::ActivityChangeNtf>},
    {ClientCmdsCodes::MUFU_STAGE_NTF, HandlePush<&IClientCmds::MufuStageNtf>},
    {ClientCmdsCodes::MUFU_STAGES_NTF, HandlePush<&IClientCmds::MufuStagesNtf>},
    {ClientCmdsCodes::TOKOYO_GO_ACK, HandlePush<&IClientCmds::TokoyoGoAck>},
    {ClientCmdsCodes::TOKOYO_NTF, HandlePush<&IClientCmds::TokoyoNtf>},
    {ClientCmdsCodes::TOKOYOSTAMINA_RESTORE_NTF, HandlePush<&IClientCmds::TokoyoStaminaRestoreNtf>},
    {ClientCmdsCodes::HONJIN_REFRESH_NTF, HandlePush<&IClientCmds::HonjinRefreshNtf>},
    {ClientCmdsCodes::TOKOYO_CURRENT_LEVEL, HandlePush<&IClientCmds::TokoyoCurrentLevelNtf>},
    {ClientCmdsCodes::UNLOCK_ICON_NTF, HandlePush<&IClientCmds::UnlockIconNtf>},
    {ClientCmdsCodes::TALEDATA_NTF, HandlePush<&IClientCmds::TaleDataNtf>},
    {ClientCmdsCodes::GUARDDATA_NTF, HandlePush<&IClientCmds::GuardDataNtf>},
    {ClientCmdsCodes::FIND_PLAYER_NTF, HandlePush<&IClientCmds::FindPlayerNtf>},
    {ClientCmdsCodes::SHOW_PLAYER_NTF, HandlePush<&IClientCmds::ShowPlayerNtf>},
    {ClientCmdsCodes::FRIEND_LIST_NTF, HandlePush<&IClientCmds::FriendListNtf>},
    {ClientCmdsCodes::FRIEND_INVITED_LIST_NTF, HandlePush<&IClientCmds::FriendInvitedListNtf>},
    {ClientCmdsCodes::FRIEND_RECOMMEND_LIST_NTF, HandlePush<&IClientCmds::FriendRecommendListNtf>},
    {ClientCmdsCodes::FRIEND_ADD_NTF, HandlePush<&IClientCmds::FriendAddNtf>},
    {ClientCmdsCodes::FRIEND_REMOVE_NTF, HandlePush<&IClientCmds::FriendRemoveNtf>},
    {ClientCmdsCodes::FRIEND_INVITED_ADD_NTF, HandlePush<&IClientCmds::FriendInvitedAddNtf>},
    {ClientCmdsCodes::FRIEND_INVITED_REMOVE_NTF, HandlePush<&IClientCmds::FriendInvitedRemoveNtf>},
    {ClientCmdsCodes::FRIEND_ONLINE_NTF, HandlePush<&IClientCmds::FriendOnlineNtf>},
    {ClientCmdsCodes::FRIEND_OFFLINE_NTF, HandlePush<&IClientCmds::FriendOfflineNtf>},
    {ClientCmdsCodes::PVP_START, HandlePush<&IClientCmds::PvPStart>},
    {ClientCmdsCodes::UNLOCK_WEAPON_NTF, HandlePush<&IClientCmds::UnlockWeaponNtf>},
    {ClientCmdsCodes::HANGTRYFINISH_NTF, HandlePush<&IClientCmds::HangTryFinishNtf>},
    {ClientCmdsCodes::SHARE_REWARD_NTF, HandlePush<&IClientCmds::ShareRewardNtf>},
    {ClientCmdsCodes::ZR_VIP_INFO, HandlePush<&IClientCmds::ZRVipInfo>},
    {ClientCmdsCodes::SHARE_COUNT_NTF, HandlePush<&IClientCmds::ShareCountNtf>},
    {ClientCmdsCodes::START_PRIV_NTF, HandlePush<&IClientCmds::StartPrivNtf>},
    {ClientCmdsCodes::FRIEND_GIFT_NTF, HandlePush<&IClientCmds::FriendGiftNtf>},
    {ClientCmdsCodes::FRIEND_PLATFORM_LIST_NTF, HandlePush<&IClientCmds::FriendPlatformListNtf>},
    {ClientCmdsCodes::FRIEND_SYNC_NTF, HandlePush<&IClientCmds::FriendSyncNtf>},
    {ClientCmdsCodes::SHENCE_DATA_NTF, HandlePush<&IClientCmds::ShenCeDataNtf>},
    {ClientCmdsCodes::TRY_MAKEFOOD_RESULT_NTF, HandlePush<&IClientCmds::TryMakeFoodResultNtf>},
    {ClientCmdsCodes::LONG_SIGNIN_RES_NTF, HandlePush<&IClientCmds::LongSigninResNtf>},
    {ClientCmdsCodes::LOTTERY_RECORD_LIST_NTF, HandlePush<&IClientCmds::LotteryRecordListNtf>},
    {ClientCmdsCodes::DAY_CHANGE, HandlePush<&IClientCmds::DayChangeNtf>},
    {ClientCmdsCodes::ITEM_RESTORE_NTF, HandlePush<&IClientCmds::ItemRestoreNtf>},
    {ClientCmdsCodes::TRY_MAKEFOOD_RECORD_LIST_NTF, HandlePush<&IClientCmds::TryMakeFoodRecordListNtf>},
    {ClientCmdsCodes::TRY_MAKEFOOD_RECORD_SHARE_LIST_NTF, HandlePush<&IClientCmds::TryMakeFoodRecordShareListNtf>},
    {ClientCmdsCodes::HONJIN_GAIDEN_NTF, HandlePush<&IClientCmds::HonjinGaidenNtf>},
    {ClientCmdsCodes::HERO_FATIGUE_NTF, HandlePush<&IClientCmds::HeroFatigueNtf>},
    {ClientCmdsCodes::HONJIN_TRYST_NTF, HandlePush<&IClientCmds::HonjinTrystNtf>},
    {ClientCmdsCodes::HONJIN_TRYST_RESULT_NTF, HandlePush<&IClientCmds::HonjinTrystResultNtf>},
    {ClientCmdsCodes::GAIDEN_HISTORY_NTF, HandlePush<&IClientCmds::GaidenHistoryNtf>},
    {ClientCmdsCodes::TRY_MAKEFOOD_COLLECT_LIST_NTF, HandlePush<&IClientCmds::TryMakeFoodCollectListNtf>},
    {ClientCmdsCodes::LINEUP_CHANGE_NTF, HandlePush<&IClientCmds::LineupChangeNtf>},
    {ClientCmdsCodes::HERO_ROAD_CONDITION_NTF, HandlePush<&IClientCmds::HeroRoadConditionNtf>},
    {ClientCmdsCodes::USER_MSG_NTF, HandlePush<&IClientCmds::UserMsgNtf>},
    {ClientCmdsCodes::SHOW_MSG_NTF, HandlePush<&IClientCmds::ShowMsgNtf>},
    {ClientCmdsCodes::AFEVENT_NTF, HandlePush<&IClientCmds::AFEventNtf>},
    {ClientCmdsCodes::WEAPON_FORGING_NTF, HandlePush<&IClientCmds::WeaponForgingNtf>},
    {ClientCmdsCodes::HOUSE_BACKGROUND_NTF, HandlePush<&IClientCmds::HouseBackgroundNtf>},
    {ClientCmdsCodes::OLLA_NTF, HandlePush<&IClientCmds::OllaNtf>},
    {ClientCmdsCodes::OLLA_FINISH_NTF, HandlePush<&IClientCmds::OllaFinishNtf>},
    {ClientCmdsCodes::HERO_FAVORFOOD_NTF, HandlePush<&IClientCmds::HeroFavorFoodNtf>},
    {ClientCmdsCodes::OLLA_SELECTFINISH_NYF, HandlePush<&IClientCmds::OllaSelectFinishNtf>},
    {ClientCmdsCodes::FCM_REMIND_NTF, HandlePush<&IClientCmds::FCMRemindNtf>},
    {ClientCmdsCodes::GAIDEN_TRIGGER_AWARD_ACK, HandlePush<&IClientCmds::GaidenTriggerAwardAck>},
    {ClientCmdsCodes::HANG_LUCKYEVENT_AWARD_ACK, HandlePush<&IClientCmds::HangLuckyEventAwardAck>},
    {ClientCmdsCodes::OLLA_RECENT_DATA_NTF, HandlePush<&IClientCmds::OllaRecentDataNtf>},
    {ClientCmdsCodes::CHAPTER_DATA_NTF, HandlePush<&IClientCmds::ChapterDataNtf>},
    {ClientCmdsCodes::HANG_DOVE_DATA_NTF, HandlePush<&IClientCmds::HangDoveDataNtf>},
    {ClientCmdsCodes::OPSIGN_DATA_NTF, HandlePush<&IClientCmds::OpSignDataNtf>},
    {ClientCmdsCodes::OPERATION_MGR_ACTIVITY_NTF, HandlePush<&IClientCmds::OperationMgrActivityNtf>},
    {ClientCmdsCodes::OPTASK_NTF, HandlePush<&IClientCmds::OpTaskNtf>},
    {ClientCmdsCodes::TRIGGER_GIFT_NTF, HandlePush<&IClientCmds::TriggerGiftNtf>},
    {ClientCmdsCodes::TRIGGER_GIFT_LIST, HandlePush<&IClientCmds::TriggerGiftListNtf>},
    {ClientCmdsCodes::GETITEMLIST_NTF, HandlePush<&IClientCmds::GetItemListNtf>},
    {ClientCmdsCodes::CARDCOMMENTS_NTF, HandlePush<&IClientCmds::CardCommentsNtf>},
    {ClientCmdsCodes::TOWER_NTF, HandlePush<&IClientCmds::TowerNtf>},
    {ClientCmdsCodes::TOWER_CURRENT_LEVEL, HandlePush<&IClientCmds::TowerCurrentLevelNtf>},
    {ClientCmdsCodes::TRAVEL_NTF, HandlePush<&IClientCmds::TravelNtf>},
    {ClientCmdsCodes::BOOK_DATA_NTF, HandlePush<&IClientCmds::BookDataNtf>},
    {ClientCmdsCodes::BOOK_DELETE_NTF, HandlePush<&IClientCmds::BookDeleteNtf>},
    {ClientCmdsCodes::TRAIN_RESULT_NTF, HandlePush<&IClientCmds::TrainResultNtf>},
    {ClientCmdsCodes::OP_ONLINE_AWARD_NTF, HandlePush<&IClientCmds::OpOnlineAwardNtf>},
    {ClientCmdsCodes::TRAVEL_NO_REWARD_NTF, HandlePush<&IClientCmds::TravelNoRewardNtf>},
    {ClientCmdsCodes::FIGURES_LIST_NTF, HandlePush<&IClientCmds::FiguresListNtf>},
    {ClientCmdsCodes::LOGIN_FINISH_NTF, HandlePush<&IClientCmds::LoginFinishNtf>},
    {ClientCmdsCodes::SKILL_UPGRADE_NTF, HandlePush<&IClientCmds::SkillUpgradeNtf>},
    {ClientCmdsCodes::SKILL_UPGRADEPREVIEW_NTF, HandlePush<&IClientCmds::SkillUpgradePreviewNtf>},
    {ClientCmdsCodes::HONJIN_TRIGGER_EVENTAWARD_NTF, HandlePush<&IClientCmds::HonjinTriggerEventAwardNtf>},
    {ClientCmdsCodes::LOTTERY_GROUP_NTF, HandlePush<&IClientCmds::LotteryGroupNtf>},
    {ClientCmdsCodes::LOTTERY_CHOOSE_NTF, HandlePush<&IClientCmds::LotteryChooseNtf>},
    {ClientCmdsCodes::HEROTASK_LIST, HandlePush<&IClientCmds::HeroTaskListNtf>},
    {ClientCmdsCodes::HEROTASK_NTF, HandlePush<&IClientCmds::HeroTaskNtf>},
    {ClientCmdsCodes::LOTTERY_DELETE_NTF, HandlePush<&IClientCmds::LotteryDeleteNtf>},
    {ClientCmdsCodes::FRIEND_RECEIVEALL_RESULT_NTF, HandlePush<&IClientCmds::FriendReceiveAllResultNtf>},
    {ClientCmdsCodes::FRIEND_SENDALL_RESULT_NTF, HandlePush<&IClientCmds::FriendSendAllResultNtf>},
    {ClientCmdsCodes::BIRTHDAY_NTF, HandlePush<&IClientCmds::BirthNtf>},
    {ClientCmdsCodes::OPTOP_LIST_NTF, HandlePush<&IClientCmds::OpTopListNtf>},
    {ClientCmdsCodes::FRIEND_GIFT_CNT_NTF, HandlePush<&IClientCmds::FriendGiftCntNtf>},
    {ClientCmdsCodes::CLIENT_OPERATE_ACK, HandlePush<&IClientCmds::ClientOperateAck>},
};
static_assert(std::ranges::is_sorted(kPushes, {}, &PushRoute::code));

/// The code of the push that `Handler` takes. A handler without a row in `kPushes` does not compile.
template <auto Handler>
inline constexpr ClientCmdsCodes::Code kPushCode = [] {
  for (const PushRoute& push : kPushes) {
    if (push.handle == HandlePush<Handler>) return push.code;
  }
  throw std::logic_error("This handler takes no push: give it a row in kPushes");
}();

template <auto Handler>
struct PushHandler;

template <class... Params, void (IClientCmds::*Handler)(Command&, Params...)>
struct PushHandler<Handler> {
  using Signature = void(Command&, Params...);
  using Payload = std::tuple<std::decay_t<Params>...>;
};

/// The function type of a handler, which declares an override without restating it:
/// `SignatureOf<&IClientCmds::NewNameNtf> NewNameNtf override;`
template <auto Handler>
using SignatureOf = typename PushHandler<Handler>::Signature;

/// The values that a push's payload holds, in wire order: the handler's parameters after the command.
template <auto Handler>
using PayloadOf = typename PushHandler<Handler>::Payload;

}  // namespace vorda
