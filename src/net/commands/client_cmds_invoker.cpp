#include "net/commands/client_cmds_invoker.h"

#include <array>
#include <tuple>

#include "net/commands/i_client_cmds.h"
#include "net/transport/command_codes.h"
#include "net/transport/net_log.h"
#include "net/transport/pack_util.h"

namespace vorda {
namespace {

using namespace ClientCmdsCodes;

/// Decodes the whole payload before the handler sees any of it, so a bad body changes nothing.
template <class... Params>
void DecodeAndCall(void (IClientCmds::*handler)(Command&, Params...), IClientCmds& cmds, Command& cmd) {
  // Braces make the reads happen from left to right.
  const std::tuple<std::decay_t<Params>...> payload{PackUtil::Unpack<std::decay_t<Params>>(cmd.Pack())...};
  std::apply([&](const auto&... values) { (cmds.*handler)(cmd, values...); }, payload);
}

template <auto Handler>
void To(IClientCmds& cmds, Command& cmd) {
  DecodeAndCall(Handler, cmds, cmd);
}

using Route = void (*)(IClientCmds&, Command&);

/// The route of each code but the acknowledgement's, which lies far from the rest. Unused codes have none.
constexpr auto kRoutes = [] {
  std::array<Route, FRIEND_GIFT_CNT_NTF + 1> routes{};
  routes[HEART_BEAT] = To<&IClientCmds::HeartBeat>;
  routes[LOGIN_SUCCESS] = To<&IClientCmds::LoginSuccess>;
  routes[LOGIN_FAILED] = To<&IClientCmds::LoginFailed>;
  routes[PLAYER_ERROR] = To<&IClientCmds::PlayerError>;
  routes[GAME_VERION_ERROR] = To<&IClientCmds::GameVersionError>;
  routes[HERO_DATA_NTF] = To<&IClientCmds::HeroDataNtf>;
  routes[CARD_DATA_NTF] = To<&IClientCmds::CardDataNtf>;
  routes[CARD_LEVELUP_NTF] = To<&IClientCmds::CardLevelupNtf>;
  routes[ITEM_CHANGE_NTF] = To<&IClientCmds::ItemChangeNtf>;
  routes[EQUIP_DATA_NTF] = To<&IClientCmds::EquipDataNtf>;
  routes[SKILL_DATA_NTF] = To<&IClientCmds::SkillDataNtf>;
  routes[STAGE_START_OK] = To<&IClientCmds::StageStartOK>;
  routes[OPEN_FUNCTIONS_NTF] = To<&IClientCmds::OpenFunctionsNtf>;
  routes[HONJIN_DATA_NTF] = To<&IClientCmds::HonjinDataNtf>;
  routes[HONJIN_TASK_DATA_NTF] = To<&IClientCmds::HonjinTaskDataNtf>;
  routes[HONJIN_TASK_REMOVE_NTF] = To<&IClientCmds::HonjinTaskRemoveNtf>;
  routes[HONJIN_TASK_FINISH_NTF] = To<&IClientCmds::HonjinTaskFinishNtf>;
  routes[PLAYER_BRIEF_DATA_NTF] = To<&IClientCmds::PlayerBriefDataNtf>;
  routes[FOOD_DATA_NTF] = To<&IClientCmds::FoodDataNtf>;
  routes[FOOD_DELETE_NTF] = To<&IClientCmds::FoodDeleteNtf>;
  routes[HERO_EVENT_NTF] = To<&IClientCmds::HeroEventNtf>;
  routes[EQUIP_DELETE_NTF] = To<&IClientCmds::EquipDeleteNtf>;
  routes[RECIPE_NTF] = To<&IClientCmds::RecipeNtf>;
  routes[MAKE_FOOD_RESULT] = To<&IClientCmds::MakeFoodResult>;
  routes[HANG_DATA_NTF] = To<&IClientCmds::HangDataNtf>;
  routes[LOTTERY_DRAW_RESULT] = To<&IClientCmds::LotteryDrawResult>;
  routes[EQUIP_MAKE_RESULT] = To<&IClientCmds::EquipMakeResult>;
  routes[HONJIN_AREA_NTF] = To<&IClientCmds::HonjinAreaNtf>;
  routes[MAIL_NTF] = To<&IClientCmds::MailNtf>;
  routes[NEWNAME_NTF] = To<&IClientCmds::NewNameNtf>;
  routes[STAGEDATA_NTF] = To<&IClientCmds::StageDataNtf>;
  routes[TASK_INVITE_NTF] = To<&IClientCmds::TaskInviteNtf>;
  routes[HANG_FINISH_NTF] = To<&IClientCmds::HangFinishNtf>;
  routes[GIFT_RESULT_NTF] = To<&IClientCmds::GiftResultNtf>;
  routes[MD_RESULT_NTF] = To<&IClientCmds::MDResultNtf>;
  routes[HERO_SHORT_DATA_NTF] = To<&IClientCmds::HeroShortDataNtf>;
  routes[HERO_FAVOR_LEVELUP_NTF] = To<&IClientCmds::HeroFavorLevelUpNtf>;
  routes[CARD_DELETE_NTF] = To<&IClientCmds::CardDeleteNtf>;
  routes[GEM_DATA_NTF] = To<&IClientCmds::GemDataNtf>;
  routes[GEM_DELETE_NTF] = To<&IClientCmds::GemDeleteNtf>;
  routes[HEROINFO_UNLOCK_NTF] = To<&IClientCmds::HeroInfoUnlockNtf>;
  routes[SRRVER_VERSION_ACK] = To<&IClientCmds::ServerVersionAck>;
  routes[PVP_TARGET_NTF] = To<&IClientCmds::PvPTargetNtf>;
  routes[PVP_BATTLE_RESULT_NTF] = To<&IClientCmds::PvPBattleResultNtf>;
  routes[PVP_SEASON_NTF] = To<&IClientCmds::PvPSeasonNtf>;
  routes[DOJO_DATA_NTF] = To<&IClientCmds::DojoDataNtf>;
  routes[CARDCHIP_COMPOSE_NTF] = To<&IClientCmds::CardChipComposeNtf>;
  routes[DOJO_REMOVE_NTF] = To<&IClientCmds::DojoRemoveNtf>;
  routes[TRIGGER_STAGE_NTF] = To<&IClientCmds::TriggerStageNtf>;
  routes[TRIGGER_STAGE_REMOVE_NTF] = To<&IClientCmds::TriggerStageRemoveNtf>;
  routes[SHOP_DATA_NTF] = To<&IClientCmds::ShopDataNtf>;
  routes[TOPRANK_LIST_NTF] = To<&IClientCmds::TopRankListNtf>;
  routes[STATISTICS_DATA_NTF] = To<&IClientCmds::StatisticsDataNtf>;
  routes[NEWBIETASK_DATA_NTF] = To<&IClientCmds::NewbieTaskDataNtf>;
  routes[NEWBIEAWARD_DATA_NTF] = To<&IClientCmds::NewbieAwardDataNtf>;
  routes[HONJIN_REMOVE_NTF] = To<&IClientCmds::HonjinRemoveNtf>;
  routes[SKILL_ADVANCE_RESULT_NTF] = To<&IClientCmds::SkillAdvancdResultNtf>;
  routes[ACHIEVEMENT_DATA_NTF] = To<&IClientCmds::AchievementDataNtf>;
  routes[LIMIT_DATA_NTF] = To<&IClientCmds::LimitDataNtf>;
  routes[UNLOCK_BORDER_NTF] = To<&IClientCmds::UnlockBorderNtf>;
  routes[TOP_RANK_NTF] = To<&IClientCmds::TopRankNtf>;
  routes[PLAYERSTORY_UNLOCK_NTF] = To<&IClientCmds::PlayerStoryUnlockNtf>;
  routes[DAILYTASK_DATA_NTF] = To<&IClientCmds::DailyTaskDataNtf>;
  routes[TASK_INVITE_HERO_NTF] = To<&IClientCmds::TaskInviteHeroNtf>;
  routes[TRIGGER_SHOP_NTF] = To<&IClientCmds::TriggerShopNtf>;
  routes[TRIGGER_SHOP_DATA_NTF] = To<&IClientCmds::TriggerShopDataNtf>;
  routes[HONJIN_ADD_NTF] = To<&IClientCmds::HonjinAddNtf>;
  routes[TUTORIAL_NTF] = To<&IClientCmds::TutorialNtf>;
  routes[TRIGGER_SHOP_UPDATE_NTF] = To<&IClientCmds::TriggerShopUpdateNtf>;
  routes[KICLOFFLINE_NTF] = To<&IClientCmds::KickOffLineNtf>;
  routes[FUNCTIONCLOSE_NTF] = To<&IClientCmds::FunctionCloseNtf>;
  routes[POKEDATA_NTF] = To<&IClientCmds::PokeDataNtf>;
  routes[POKEHERO_RESULT_NTF] = To<&IClientCmds::PokeHeroResultNtf>;
  routes[INITIAL_TASK_FINISH_NTF] = To<&IClientCmds::InitialTaskFinishNtf>;
  routes[HERO_FOLLOWLIST_NTF] = To<&IClientCmds::HeroFollowListNtf>;
  routes[HANG_REMOVE_NTF] = To<&IClientCmds::HangRemoveNtf>;
  routes[DOJO_FINISH_RESULT_NTF] = To<&IClientCmds::DojoFinishResultNtf>;
  routes[FEED_RESULT_NTF] = To<&IClientCmds::FeedResultNtf>;
  routes[GET_MAIL_ITEM_RESULT] = To<&IClientCmds::GetMailItemResult>;
  routes[CARD_DECOMPOSE_ITEM_RESULT] = To<&IClientCmds::CardDecomposeItemResult>;
  routes[CARD_DECOMPOSE_PREVIEW] = To<&IClientCmds::CardDecomposePreview>;
  routes[MAIL_DELETE_NTF] = To<&IClientCmds::MailDeleteNtf>;
  routes[PVP_TICKET_RESTORE] = To<&IClientCmds::PvPTicketRestore>;
  routes[SESSION_KEY_ACK] = To<&IClientCmds::SessionKeyAck>;
  routes[CHECKIN_DATA_NTF] = To<&IClientCmds::CheckinDataNtf>;
  routes[STAMINA_RESTORE_NTF] = To<&IClientCmds::StaminaRestoreNtf>;
  routes[FOLLOWEX_EFFECT_NTF] = To<&IClientCmds::FollowExEffectNtf>;
  routes[LOGIN_QUEUE_INFO] = To<&IClientCmds::LoginQueueNtf>;
  routes[TASK_AWARD_NTF] = To<&IClientCmds::TaskAwardNtf>;
  routes[SERVER_DATE_NTF] = To<&IClientCmds::ServerDateNtf>;
  routes[PVE_BATTLE_RESULT] = To<&IClientCmds::PveBattleResult>;
  routes[TRAIN_CARD_RESULT] = To<&IClientCmds::TrainCardResult>;
  routes[POTION_DATA_NTF] = To<&IClientCmds::PotionDataNtf>;
  routes[OPERATION_ACTIVITY_NTF] = To<&IClientCmds::OperationActivityNtf>;
  routes[PVP_WINS_NTF] = To<&IClientCmds::PvPWinsNtf>;
  routes[HONJIN_CHANGE_NTF] = To<&IClientCmds::HonjinChangeNtf>;
  routes[HONJIN_FINISHED_NTF] = To<&IClientCmds::HonjinFinishedNtf>;
  routes[SHOPGIFT_NTF] = To<&IClientCmds::ShopGiftNtf>;
  routes[ACTIVITY_RECEIVERESULT] = To<&IClientCmds::ActivityReceiveResult>;
  routes[LOTTERYLIST_NTF] = To<&IClientCmds::LotteryListNtf>;
  routes[ACTIVITYTALERESULT] = To<&IClientCmds::ActivityTaleResult>;
  routes[ACTIVITYCHANGENTF] = To<&IClientCmds::ActivityChangeNtf>;
  routes[MUFU_STAGE_NTF] = To<&IClientCmds::MufuStageNtf>;
  routes[MUFU_STAGES_NTF] = To<&IClientCmds::MufuStagesNtf>;
  routes[TOKOYO_GO_ACK] = To<&IClientCmds::TokoyoGoAck>;
  routes[TOKOYO_NTF] = To<&IClientCmds::TokoyoNtf>;
  routes[TOKOYOSTAMINA_RESTORE_NTF] = To<&IClientCmds::TokoyoStaminaRestoreNtf>;
  routes[HONJIN_REFRESH_NTF] = To<&IClientCmds::HonjinRefreshNtf>;
  routes[TOKOYO_CURRENT_LEVEL] = To<&IClientCmds::TokoyoCurrentLevelNtf>;
  routes[UNLOCK_ICON_NTF] = To<&IClientCmds::UnlockIconNtf>;
  routes[TALEDATA_NTF] = To<&IClientCmds::TaleDataNtf>;
  routes[GUARDDATA_NTF] = To<&IClientCmds::GuardDataNtf>;
  routes[FIND_PLAYER_NTF] = To<&IClientCmds::FindPlayerNtf>;
  routes[SHOW_PLAYER_NTF] = To<&IClientCmds::ShowPlayerNtf>;
  routes[FRIEND_LIST_NTF] = To<&IClientCmds::FriendListNtf>;
  routes[FRIEND_INVITED_LIST_NTF] = To<&IClientCmds::FriendInvitedListNtf>;
  routes[FRIEND_RECOMMEND_LIST_NTF] = To<&IClientCmds::FriendRecommendListNtf>;
  routes[FRIEND_ADD_NTF] = To<&IClientCmds::FriendAddNtf>;
  routes[FRIEND_REMOVE_NTF] = To<&IClientCmds::FriendRemoveNtf>;
  routes[FRIEND_INVITED_ADD_NTF] = To<&IClientCmds::FriendInvitedAddNtf>;
  routes[FRIEND_INVITED_REMOVE_NTF] = To<&IClientCmds::FriendInvitedRemoveNtf>;
  routes[FRIEND_ONLINE_NTF] = To<&IClientCmds::FriendOnlineNtf>;
  routes[FRIEND_OFFLINE_NTF] = To<&IClientCmds::FriendOfflineNtf>;
  routes[PVP_START] = To<&IClientCmds::PvPStart>;
  routes[UNLOCK_WEAPON_NTF] = To<&IClientCmds::UnlockWeaponNtf>;
  routes[HANGTRYFINISH_NTF] = To<&IClientCmds::HangTryFinishNtf>;
  routes[SHARE_REWARD_NTF] = To<&IClientCmds::ShareRewardNtf>;
  routes[ZR_VIP_INFO] = To<&IClientCmds::ZRVipInfo>;
  routes[SHARE_COUNT_NTF] = To<&IClientCmds::ShareCountNtf>;
  routes[START_PRIV_NTF] = To<&IClientCmds::StartPrivNtf>;
  routes[FRIEND_GIFT_NTF] = To<&IClientCmds::FriendGiftNtf>;
  routes[FRIEND_PLATFORM_LIST_NTF] = To<&IClientCmds::FriendPlatformListNtf>;
  routes[FRIEND_SYNC_NTF] = To<&IClientCmds::FriendSyncNtf>;
  routes[SHENCE_DATA_NTF] = To<&IClientCmds::ShenCeDataNtf>;
  routes[TRY_MAKEFOOD_RESULT_NTF] = To<&IClientCmds::TryMakeFoodResultNtf>;
  routes[LONG_SIGNIN_RES_NTF] = To<&IClientCmds::LongSigninResNtf>;
  routes[LOTTERY_RECORD_LIST_NTF] = To<&IClientCmds::LotteryRecordListNtf>;
  routes[DAY_CHANGE] = To<&IClientCmds::DayChangeNtf>;
  routes[ITEM_RESTORE_NTF] = To<&IClientCmds::ItemRestoreNtf>;
  routes[TRY_MAKEFOOD_RECORD_LIST_NTF] = To<&IClientCmds::TryMakeFoodRecordListNtf>;
  routes[TRY_MAKEFOOD_RECORD_SHARE_LIST_NTF] = To<&IClientCmds::TryMakeFoodRecordShareListNtf>;
  routes[HONJIN_GAIDEN_NTF] = To<&IClientCmds::HonjinGaidenNtf>;
  routes[HERO_FATIGUE_NTF] = To<&IClientCmds::HeroFatigueNtf>;
  routes[HONJIN_TRYST_NTF] = To<&IClientCmds::HonjinTrystNtf>;
  routes[HONJIN_TRYST_RESULT_NTF] = To<&IClientCmds::HonjinTrystResultNtf>;
  routes[GAIDEN_HISTORY_NTF] = To<&IClientCmds::GaidenHistoryNtf>;
  routes[TRY_MAKEFOOD_COLLECT_LIST_NTF] = To<&IClientCmds::TryMakeFoodCollectListNtf>;
  routes[LINEUP_CHANGE_NTF] = To<&IClientCmds::LineupChangeNtf>;
  routes[HERO_ROAD_CONDITION_NTF] = To<&IClientCmds::HeroRoadConditionNtf>;
  routes[USER_MSG_NTF] = To<&IClientCmds::UserMsgNtf>;
  routes[SHOW_MSG_NTF] = To<&IClientCmds::ShowMsgNtf>;
  routes[AFEVENT_NTF] = To<&IClientCmds::AFEventNtf>;
  routes[WEAPON_FORGING_NTF] = To<&IClientCmds::WeaponForgingNtf>;
  routes[HOUSE_BACKGROUND_NTF] = To<&IClientCmds::HouseBackgroundNtf>;
  routes[OLLA_NTF] = To<&IClientCmds::OllaNtf>;
  routes[OLLA_FINISH_NTF] = To<&IClientCmds::OllaFinishNtf>;
  routes[HERO_FAVORFOOD_NTF] = To<&IClientCmds::HeroFavorFoodNtf>;
  routes[OLLA_SELECTFINISH_NYF] = To<&IClientCmds::OllaSelectFinishNtf>;
  routes[FCM_REMIND_NTF] = To<&IClientCmds::FCMRemindNtf>;
  routes[GAIDEN_TRIGGER_AWARD_ACK] = To<&IClientCmds::GaidenTriggerAwardAck>;
  routes[HANG_LUCKYEVENT_AWARD_ACK] = To<&IClientCmds::HangLuckyEventAwardAck>;
  routes[OLLA_RECENT_DATA_NTF] = To<&IClientCmds::OllaRecentDataNtf>;
  routes[CHAPTER_DATA_NTF] = To<&IClientCmds::ChapterDataNtf>;
  routes[HANG_DOVE_DATA_NTF] = To<&IClientCmds::HangDoveDataNtf>;
  routes[OPSIGN_DATA_NTF] = To<&IClientCmds::OpSignDataNtf>;
  routes[OPERATION_MGR_ACTIVITY_NTF] = To<&IClientCmds::OperationMgrActivityNtf>;
  routes[OPTASK_NTF] = To<&IClientCmds::OpTaskNtf>;
  routes[TRIGGER_GIFT_NTF] = To<&IClientCmds::TriggerGiftNtf>;
  routes[TRIGGER_GIFT_LIST] = To<&IClientCmds::TriggerGiftListNtf>;
  routes[GETITEMLIST_NTF] = To<&IClientCmds::GetItemListNtf>;
  routes[CARDCOMMENTS_NTF] = To<&IClientCmds::CardCommentsNtf>;
  routes[TOWER_NTF] = To<&IClientCmds::TowerNtf>;
  routes[TOWER_CURRENT_LEVEL] = To<&IClientCmds::TowerCurrentLevelNtf>;
  routes[TRAVEL_NTF] = To<&IClientCmds::TravelNtf>;
  routes[BOOK_DATA_NTF] = To<&IClientCmds::BookDataNtf>;
  routes[BOOK_DELETE_NTF] = To<&IClientCmds::BookDeleteNtf>;
  routes[TRAIN_RESULT_NTF] = To<&IClientCmds::TrainResultNtf>;
  routes[OP_ONLINE_AWARD_NTF] = To<&IClientCmds::OpOnlineAwardNtf>;
  routes[TRAVEL_NO_REWARD_NTF] = To<&IClientCmds::TravelNoRewardNtf>;
  routes[FIGURES_LIST_NTF] = To<&IClientCmds::FiguresListNtf>;
  routes[LOGIN_FINISH_NTF] = To<&IClientCmds::LoginFinishNtf>;
  routes[SKILL_UPGRADE_NTF] = To<&IClientCmds::SkillUpgradeNtf>;
  routes[SKILL_UPGRADEPREVIEW_NTF] = To<&IClientCmds::SkillUpgradePreviewNtf>;
  routes[HONJIN_TRIGGER_EVENTAWARD_NTF] = To<&IClientCmds::HonjinTriggerEventAwardNtf>;
  routes[LOTTERY_GROUP_NTF] = To<&IClientCmds::LotteryGroupNtf>;
  routes[LOTTERY_CHOOSE_NTF] = To<&IClientCmds::LotteryChooseNtf>;
  routes[HEROTASK_LIST] = To<&IClientCmds::HeroTaskListNtf>;
  routes[HEROTASK_NTF] = To<&IClientCmds::HeroTaskNtf>;
  routes[LOTTERY_DELETE_NTF] = To<&IClientCmds::LotteryDeleteNtf>;
  routes[FRIEND_RECEIVEALL_RESULT_NTF] = To<&IClientCmds::FriendReceiveAllResultNtf>;
  routes[FRIEND_SENDALL_RESULT_NTF] = To<&IClientCmds::FriendSendAllResultNtf>;
  routes[BIRTHDAY_NTF] = To<&IClientCmds::BirthNtf>;
  routes[OPTOP_LIST_NTF] = To<&IClientCmds::OpTopListNtf>;
  routes[FRIEND_GIFT_CNT_NTF] = To<&IClientCmds::FriendGiftCntNtf>;
  return routes;
}();

Route FindRoute(int16_t opcode) {
  if (opcode == CLIENT_OPERATE_ACK) return To<&IClientCmds::ClientOperateAck>;
  return opcode >= 0 && opcode < std::ssize(kRoutes) ? kRoutes[opcode] : nullptr;
}

}  // namespace

ClientCmdsInvoker::ClientCmdsInvoker(std::shared_ptr<IClientCmds> cmds) : cmds(std::move(cmds)) {}

void ClientCmdsInvoker::SetOnCmdInvoked(Action<int16_t> callback) { onCmdInvoked = std::move(callback); }

void ClientCmdsInvoker::Invoke(Command& cmd) {
  try {
    if (const Route route = FindRoute(cmd.Opcode())) route(*cmds, cmd);
    onCmdInvoked(cmd.Opcode());
  } catch (const std::exception& ex) {
    L::Error("invoke error, opcode={0}", cmd.Opcode());
    L::Exception(ex.what(), ex);
  }
}

}  // namespace vorda
