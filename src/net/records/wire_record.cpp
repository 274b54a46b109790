// The members that WIRE_RECORD declares, one pair for each record.
#include "net/records/activity_records.h"
#include "net/records/arena_records.h"
#include "net/records/backend_records.h"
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
#include "net/transport/record_codec.h"

// Gives each listed record its out-of-line Encode and Decode, both of which hand the work to the
// vorda codec templates, so no field is named here. DEFINE_WIRE_RECORD(ShopData), for example,
// defines Game::ShopData::Encode and Game::ShopData::Decode; the macro adds the namespace, so pass
// the bare struct name. Encode leaves the record unchanged and writes it to the packet. Decode
// builds a separate record from the packet and then assigns it over the whole object, so earlier
// field values and list entries are replaced, not merged. A new struct with WIRE_RECORD needs
// exactly one line here: without it, calls to its members fail to link, and a second line is a
// redefinition.
#define DEFINE_WIRE_RECORD(Record)                                                   \
  void Game::Record::Encode(vorda::Packet& pck) const { vorda::Encode(pck, *this); } \
  void Game::Record::Decode(vorda::Packet& pck) { *this = vorda::Decode<Game::Record>(pck); }

// activity_records.h
DEFINE_WIRE_RECORD(OperationList)
DEFINE_WIRE_RECORD(OperationMgr)
DEFINE_WIRE_RECORD(OperationMgrList)
DEFINE_WIRE_RECORD(ActivityReceiveData)
DEFINE_WIRE_RECORD(ActivityRewardResult)
DEFINE_WIRE_RECORD(ActivityChange)
DEFINE_WIRE_RECORD(OpSignData)
DEFINE_WIRE_RECORD(OpSignDataList)
DEFINE_WIRE_RECORD(OpOnlineAward)
DEFINE_WIRE_RECORD(OpOnlineAwardList)
DEFINE_WIRE_RECORD(CheckinData)
DEFINE_WIRE_RECORD(LongSigninData)

// arena_records.h
DEFINE_WIRE_RECORD(PvPStartData)
DEFINE_WIRE_RECORD(PvPEndReq)
DEFINE_WIRE_RECORD(PvPBattleResult)
DEFINE_WIRE_RECORD(PlayerPvPWins)
DEFINE_WIRE_RECORD(PvPEquipData)
DEFINE_WIRE_RECORD(PvPCardData)
DEFINE_WIRE_RECORD(PvPPlayerDataWrap)
DEFINE_WIRE_RECORD(TopListWrap)
DEFINE_WIRE_RECORD(OpTopListWrap)
DEFINE_WIRE_RECORD(TopRankWrap)
DEFINE_WIRE_RECORD(TowerData)
DEFINE_WIRE_RECORD(TowerDataList)
DEFINE_WIRE_RECORD(GuardData)

// backend_records.h
DEFINE_WIRE_RECORD(GBCreateUserData)
DEFINE_WIRE_RECORD(GlobalUserDataWrap)
DEFINE_WIRE_RECORD(GlobalUserList)
DEFINE_WIRE_RECORD(GmCmdDataReq)
DEFINE_WIRE_RECORD(InternalAsyncCmd)
DEFINE_WIRE_RECORD(OpsaMailData)
DEFINE_WIRE_RECORD(SystemMailData)
DEFINE_WIRE_RECORD(SystemAutoMailData)
DEFINE_WIRE_RECORD(InternalFriendData)
DEFINE_WIRE_RECORD(InternalFriendListData)
DEFINE_WIRE_RECORD(InternalFriendInvitedData)
DEFINE_WIRE_RECORD(InternalFriendInvitedListData)
DEFINE_WIRE_RECORD(InternalFriendPlatformData)
DEFINE_WIRE_RECORD(InternalFriendPlatformListData)
DEFINE_WIRE_RECORD(InternalFriendRecommendListData)
DEFINE_WIRE_RECORD(InternalFriendsData)
DEFINE_WIRE_RECORD(InternalPlatformFriendData)
DEFINE_WIRE_RECORD(InternalPlatformFriendListData)
DEFINE_WIRE_RECORD(InternalPlatformFriendPlayerData)
DEFINE_WIRE_RECORD(InternalPlatformFriendPlayerListData)
DEFINE_WIRE_RECORD(InternalPlayerData)
DEFINE_WIRE_RECORD(InternalPlayerListData)

// card_records.h
DEFINE_WIRE_RECORD(CarduidList)
DEFINE_WIRE_RECORD(SkillData)
DEFINE_WIRE_RECORD(CardData)
DEFINE_WIRE_RECORD(CardAddExp)
DEFINE_WIRE_RECORD(CardLockData)
DEFINE_WIRE_RECORD(CardEquipOpReq)
DEFINE_WIRE_RECORD(CardInheritReq)
DEFINE_WIRE_RECORD(CardSPChangeReq)
DEFINE_WIRE_RECORD(ShowCardChangeReq)
DEFINE_WIRE_RECORD(DecomposePreviewData)
DEFINE_WIRE_RECORD(CardCommentEntry)
DEFINE_WIRE_RECORD(CardCommentList)
DEFINE_WIRE_RECORD(CardCommentReq)
DEFINE_WIRE_RECORD(PostCardCommentReq)
DEFINE_WIRE_RECORD(PlayerSkillInfo)
DEFINE_WIRE_RECORD(SkillDataList)
DEFINE_WIRE_RECORD(SkillAdvance)
DEFINE_WIRE_RECORD(SkillAdvanceResult)
DEFINE_WIRE_RECORD(SkillAdvanceResultList)
DEFINE_WIRE_RECORD(SkillUpgrade)
DEFINE_WIRE_RECORD(SkillUpgradeData)
DEFINE_WIRE_RECORD(SkillUpgradeResult)
DEFINE_WIRE_RECORD(TrainReq)
DEFINE_WIRE_RECORD(TrainCardResult)
DEFINE_WIRE_RECORD(TrainData)
DEFINE_WIRE_RECORD(TrainBookResult)
DEFINE_WIRE_RECORD(TrainDataResult)
DEFINE_WIRE_RECORD(GetWarriorRoadReq)

// common_records.h
DEFINE_WIRE_RECORD(IntPairWrap)
DEFINE_WIRE_RECORD(IntFloatPairWrap)
DEFINE_WIRE_RECORD(StringKVWrap)
DEFINE_WIRE_RECORD(StringKVArrWrap)
DEFINE_WIRE_RECORD(LongArray)
DEFINE_WIRE_RECORD(UserMsgData)
DEFINE_WIRE_RECORD(AFEventWrap)
DEFINE_WIRE_RECORD(FCMRemindWrap)
DEFINE_WIRE_RECORD(StatLogData)

// equip_records.h
DEFINE_WIRE_RECORD(SlotData)
DEFINE_WIRE_RECORD(EquipProperty)
DEFINE_WIRE_RECORD(EquipData)
DEFINE_WIRE_RECORD(EquipDataList)
DEFINE_WIRE_RECORD(EquipDeleteWrap)
DEFINE_WIRE_RECORD(EquipEnhanceReq)
DEFINE_WIRE_RECORD(EquipSoulReq)
DEFINE_WIRE_RECORD(EquipEmbedGemReq)
DEFINE_WIRE_RECORD(EquipInheritReq)
DEFINE_WIRE_RECORD(GemData)
DEFINE_WIRE_RECORD(ForgingData)
DEFINE_WIRE_RECORD(ForgingList)
DEFINE_WIRE_RECORD(PotionData)
DEFINE_WIRE_RECORD(PotionDataList)

// exploration_records.h
DEFINE_WIRE_RECORD(TokoyoStarCond)
DEFINE_WIRE_RECORD(TokoyoCardData)
DEFINE_WIRE_RECORD(TokoyoData)
DEFINE_WIRE_RECORD(TokoyoCrossCondStatus)
DEFINE_WIRE_RECORD(TokoyoCrossCond)
DEFINE_WIRE_RECORD(TokoyoGoResp)
DEFINE_WIRE_RECORD(TokoyoAwardRequest)

// food_records.h
DEFINE_WIRE_RECORD(FoodData)
DEFINE_WIRE_RECORD(RecipeData)
DEFINE_WIRE_RECORD(MakeFoodReq)
DEFINE_WIRE_RECORD(MakeFoodResult)
DEFINE_WIRE_RECORD(TryMakeFoodMaterialData)
DEFINE_WIRE_RECORD(TryMakeFoodData)
DEFINE_WIRE_RECORD(TryMakeFoodResultData)
DEFINE_WIRE_RECORD(TryMakeFoodResult)
DEFINE_WIRE_RECORD(TryMakeFoodRecordData)
DEFINE_WIRE_RECORD(TryMakeFoodRecordListData)
DEFINE_WIRE_RECORD(TryMakeFoodRecordShareData)
DEFINE_WIRE_RECORD(TryMakeFoodRecordShareListData)

// gacha_records.h
DEFINE_WIRE_RECORD(LotteryDrawData)
DEFINE_WIRE_RECORD(LotteryData)
DEFINE_WIRE_RECORD(LotteryDataList)
DEFINE_WIRE_RECORD(Lottery)
DEFINE_WIRE_RECORD(LotteryList)
DEFINE_WIRE_RECORD(LotteryRecordData)
DEFINE_WIRE_RECORD(LotteryRecordListData)
DEFINE_WIRE_RECORD(LotteryChoose)
DEFINE_WIRE_RECORD(LotteryChooseList)
DEFINE_WIRE_RECORD(LotteryChooseReport)
DEFINE_WIRE_RECORD(LotteryChooseSelect)
DEFINE_WIRE_RECORD(LotteryGroupCard)
DEFINE_WIRE_RECORD(LotteryGroup)
DEFINE_WIRE_RECORD(LotteryGroupList)

// hero_records.h
DEFINE_WIRE_RECORD(InfoData)
DEFINE_WIRE_RECORD(HeroInfo)
DEFINE_WIRE_RECORD(CardHistory)
DEFINE_WIRE_RECORD(HeroRelationWrap)
DEFINE_WIRE_RECORD(HeroData)
DEFINE_WIRE_RECORD(HeroDataList)
DEFINE_WIRE_RECORD(HeroShortData)
DEFINE_WIRE_RECORD(HeroInfoData)
DEFINE_WIRE_RECORD(CGInfo)
DEFINE_WIRE_RECORD(HeroStoryInfo)
DEFINE_WIRE_RECORD(HeroRelationRewardReq)
DEFINE_WIRE_RECORD(HeroFavor)
DEFINE_WIRE_RECORD(HeroAddFavor)
DEFINE_WIRE_RECORD(HeroFavorLevelUpData)
DEFINE_WIRE_RECORD(HeroFavorFoodData)
DEFINE_WIRE_RECORD(HeroEventWrap)
DEFINE_WIRE_RECORD(HeroFatigueData)
DEFINE_WIRE_RECORD(HeroFatigueDataList)
DEFINE_WIRE_RECORD(FollowData)
DEFINE_WIRE_RECORD(FollowDataList)
DEFINE_WIRE_RECORD(HeroFollowExchange)
DEFINE_WIRE_RECORD(HeroFollowOpReq)
DEFINE_WIRE_RECORD(HeroFollowList)
DEFINE_WIRE_RECORD(FollowEffectData)
DEFINE_WIRE_RECORD(FollowEffectDataList)
DEFINE_WIRE_RECORD(FeedHeroWrap)
DEFINE_WIRE_RECORD(FeedHeroResult)
DEFINE_WIRE_RECORD(PokeData)
DEFINE_WIRE_RECORD(PokeResultData)
DEFINE_WIRE_RECORD(FigureData)
DEFINE_WIRE_RECORD(FiguresList)
DEFINE_WIRE_RECORD(BookData)
DEFINE_WIRE_RECORD(BookDataList)

// home_records.h
DEFINE_WIRE_RECORD(HonjinDate)
DEFINE_WIRE_RECORD(HonjinFinishedDate)
DEFINE_WIRE_RECORD(HonjinTaskProcessData)
DEFINE_WIRE_RECORD(HonjinTaskData)
DEFINE_WIRE_RECORD(HonjinData)
DEFINE_WIRE_RECORD(HonjinDateList)
DEFINE_WIRE_RECORD(HonjinAreaList)
DEFINE_WIRE_RECORD(HonjinAddData)
DEFINE_WIRE_RECORD(HonjinEvent)
DEFINE_WIRE_RECORD(HonjinTaskOpReq)
DEFINE_WIRE_RECORD(HonjinTaskAwardData)
DEFINE_WIRE_RECORD(HonjinDelegationOpReq)
DEFINE_WIRE_RECORD(HonjinTriggerAwardResult)

// item_records.h
DEFINE_WIRE_RECORD(ItemData)
DEFINE_WIRE_RECORD(ItemDataList)
DEFINE_WIRE_RECORD(ItemUseData)
DEFINE_WIRE_RECORD(ItemRestoreData)

// login_records.h
DEFINE_WIRE_RECORD(LoginTokenDataReq)
DEFINE_WIRE_RECORD(LoginGuestDataReq)
DEFINE_WIRE_RECORD(LoginExtend)
DEFINE_WIRE_RECORD(LoginQueueData)
DEFINE_WIRE_RECORD(VersionData)
DEFINE_WIRE_RECORD(MDCheckData)
DEFINE_WIRE_RECORD(MDCheckDataList)
DEFINE_WIRE_RECORD(MDResultData)

// outing_records.h
DEFINE_WIRE_RECORD(OllaCondStatus)
DEFINE_WIRE_RECORD(OllaEventData)
DEFINE_WIRE_RECORD(OllaAreaData)
DEFINE_WIRE_RECORD(OllaData)
DEFINE_WIRE_RECORD(OllaStageStartReq)
DEFINE_WIRE_RECORD(OllaAreaSelectReq)
DEFINE_WIRE_RECORD(OllaSelectHeroData)
DEFINE_WIRE_RECORD(OllaSelectFinishData)
DEFINE_WIRE_RECORD(OllaCondFinish)
DEFINE_WIRE_RECORD(OllaFinishData)
DEFINE_WIRE_RECORD(OllaRecentData)
DEFINE_WIRE_RECORD(OllaHeroAwardData)
DEFINE_WIRE_RECORD(OllaItemData)
DEFINE_WIRE_RECORD(TravelConditionData)
DEFINE_WIRE_RECORD(TravelRewardData)
DEFINE_WIRE_RECORD(TravelData)
DEFINE_WIRE_RECORD(TravelDataList)

// profile_records.h
DEFINE_WIRE_RECORD(OpenFunctionList)
DEFINE_WIRE_RECORD(LimitData)
DEFINE_WIRE_RECORD(PlayerBaseInfoData)
DEFINE_WIRE_RECORD(PlayerBriefData)
DEFINE_WIRE_RECORD(PlayerStatisticsData)
DEFINE_WIRE_RECORD(PlayerInfoData)
DEFINE_WIRE_RECORD(PlayerShowData)
DEFINE_WIRE_RECORD(PlayerInfoListData)

// shop_records.h
DEFINE_WIRE_RECORD(ShopBuyData)
DEFINE_WIRE_RECORD(ShopData)
DEFINE_WIRE_RECORD(ShopDataList)
DEFINE_WIRE_RECORD(WalkShopBuyData)
DEFINE_WIRE_RECORD(WalkShopData)
DEFINE_WIRE_RECORD(WalkShopDataList)
DEFINE_WIRE_RECORD(ShopGiftData)
DEFINE_WIRE_RECORD(TriggerGiftWrap)
DEFINE_WIRE_RECORD(TriggerGiftList)
DEFINE_WIRE_RECORD(ChoiceGiftData)
DEFINE_WIRE_RECORD(GiftResultData)
DEFINE_WIRE_RECORD(GiftCodeReq)

// side_story_records.h
DEFINE_WIRE_RECORD(HonjinGaiden)
DEFINE_WIRE_RECORD(HonjinGaidenList)
DEFINE_WIRE_RECORD(GaidenStartReq)
DEFINE_WIRE_RECORD(GaidenAwardReq)
DEFINE_WIRE_RECORD(HonjinGaidenAwardReq)
DEFINE_WIRE_RECORD(GaidenTriggerAwardData)
DEFINE_WIRE_RECORD(GaidenHistory)
DEFINE_WIRE_RECORD(GaidenHistoryList)
DEFINE_WIRE_RECORD(HonjinTryst)
DEFINE_WIRE_RECORD(HonjinTrystList)
DEFINE_WIRE_RECORD(HonjinInvite)
DEFINE_WIRE_RECORD(HonjinInviteList)
DEFINE_WIRE_RECORD(TaskInviteData)
DEFINE_WIRE_RECORD(TaskInviteDataList)

// snapshot_records.h
DEFINE_WIRE_RECORD(PlayerWrap)
DEFINE_WIRE_RECORD(PvPPlayerDataList)

// social_records.h
DEFINE_WIRE_RECORD(FriendUIDList)
DEFINE_WIRE_RECORD(FriendData)
DEFINE_WIRE_RECORD(FriendListData)
DEFINE_WIRE_RECORD(FriendGiftData)
DEFINE_WIRE_RECORD(FriendPlatformData)
DEFINE_WIRE_RECORD(FriendPlatformListData)
DEFINE_WIRE_RECORD(FriendInvitedData)
DEFINE_WIRE_RECORD(FriendInvitedListData)
DEFINE_WIRE_RECORD(FriendRecommendData)
DEFINE_WIRE_RECORD(FriendRecommendListData)
DEFINE_WIRE_RECORD(InviteFriendData)
DEFINE_WIRE_RECORD(FriendInviteData)
DEFINE_WIRE_RECORD(MailAttachment)
DEFINE_WIRE_RECORD(MailData)
DEFINE_WIRE_RECORD(MailList)

// spa_records.h
DEFINE_WIRE_RECORD(HangData)
DEFINE_WIRE_RECORD(HangDataList)
DEFINE_WIRE_RECORD(HangOPReq)
DEFINE_WIRE_RECORD(HangFinishData)
DEFINE_WIRE_RECORD(HangTryData)
DEFINE_WIRE_RECORD(HangLuckyAwardData)
DEFINE_WIRE_RECORD(HangMilk)
DEFINE_WIRE_RECORD(HangDoveOPItem)
DEFINE_WIRE_RECORD(HangDoveItem)
DEFINE_WIRE_RECORD(HangDoveData)
DEFINE_WIRE_RECORD(HangDoveItemList)
DEFINE_WIRE_RECORD(DojoData)
DEFINE_WIRE_RECORD(DojoStartData)
DEFINE_WIRE_RECORD(DojoFinishResult)

// stage_records.h
DEFINE_WIRE_RECORD(StageWaveDrop)
DEFINE_WIRE_RECORD(StageStartData)
DEFINE_WIRE_RECORD(StageCardData)
DEFINE_WIRE_RECORD(BattleCardInit)
DEFINE_WIRE_RECORD(BattleData)
DEFINE_WIRE_RECORD(StageProgress)
DEFINE_WIRE_RECORD(StageEndData)
DEFINE_WIRE_RECORD(StageStarWrap)
DEFINE_WIRE_RECORD(PvEBattleResult)
DEFINE_WIRE_RECORD(StageData)
DEFINE_WIRE_RECORD(TriggerStageData)
DEFINE_WIRE_RECORD(ChapterWrap)
DEFINE_WIRE_RECORD(ChapStarAwardReq)
DEFINE_WIRE_RECORD(LineupData)
DEFINE_WIRE_RECORD(LineupDataList)

// story_records.h
DEFINE_WIRE_RECORD(StoryData)
DEFINE_WIRE_RECORD(StoryInfo)
DEFINE_WIRE_RECORD(StoryChangeData)
DEFINE_WIRE_RECORD(StoryUploadData)
DEFINE_WIRE_RECORD(TaleStoryList)
DEFINE_WIRE_RECORD(TaleData)
DEFINE_WIRE_RECORD(TaleDataList)

// task_records.h
DEFINE_WIRE_RECORD(AchievementData)
DEFINE_WIRE_RECORD(DailyTaskData)
DEFINE_WIRE_RECORD(NewbieTaskData)
DEFINE_WIRE_RECORD(NewbieAwardData)
DEFINE_WIRE_RECORD(OpTaskData)
DEFINE_WIRE_RECORD(HeroTaskData)
DEFINE_WIRE_RECORD(HeroTaskList)

// wanted_records.h
DEFINE_WIRE_RECORD(MufuStateData)
DEFINE_WIRE_RECORD(MufuData)
DEFINE_WIRE_RECORD(MufuDataList)
DEFINE_WIRE_RECORD(MufuStartData)
DEFINE_WIRE_RECORD(MufuRefreshData)
DEFINE_WIRE_RECORD(MufuEndData)
