// The pushes that keep the player store current after the login. The store's methods own the merge rules and raise
// their own events; the events here are the ones that only the push raises.
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/time/util_time.h"
#include "design/interface/open_function_config.h"
#include "net/commands/client_cmds.h"
#include "net/ports.h"
#include "net/requests/card_protocols.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "player/wire_units.h"

namespace vorda {
namespace {

// Fetches the instance anew on each call. Handlers that make several writes keep one handle in a
// local, and the short ones simply call this again.
Handle<PlayerResources> Store() { return PlayerResources::Instance(); }

// The way out for work that the store does not do itself: the level-up screen, the growth road's
// own hero records and the lineups.
PlayerPorts& Ports() { return engine::Global<PlayerPorts>(); }

}  // namespace

// Profile, counters and unlocks

void ClientCmds::PlayerBriefDataNtf(Command& cmd, const Game::PlayerBriefData& data) {
  const Handle<PlayerResources> store = Store();
  // A profile also arrives when the level has not moved, so the setter runs just for a different
  // one. It must stay ahead of showLevelUps, whose test compares the level with the one last
  // shown.
  if (store->PlayerLevel() != data.Level) store->SetPlayerLevel(data.Level);
  // Every profile offers the level-up screen, whatever its level: the screen's own test opens it only for a level
  // above the one it last showed and never over a battle screen, so a level reached behind a battle, which no push
  // of a new level will bring again, opens on the next profile outside it; a profile of a celebrated level opens
  // nothing.
  Ports().showLevelUps();
  store->PvPRefreshTime = data.PvPRefreshTime;
  store->mufuStateData = data.MufuStateData;
  store->TotalhangTimes = data.TotalHangTimes;
  store->TotalGardens = data.TotalGaidens;
  // Goes out once the mufu state and the two totals above are stored, but before the fields below
  // are. A listener of this event must not count on finding this profile's values in those.
  WorldEvent::Dispatcher(EventConfig::UPDATE_WANTEDTASK, true);
  store->FoodChapterTimes = data.FoodChapterTimes;
  // The wire carries both reductions as whole ten-thousandths: 500 stands for 0.05. Code that
  // reads the store gets the converted rate and must not scale it again.
  store->EquipSoulGoldReduce = FromTenThousandths(data.EquipSoulGoldReduce);
  store->EquipEnhanceGoldReduce = FromTenThousandths(data.EnhanceGoldReduce);
  store->InviteDailyFinishCnt = data.OllaDailyRefreshCnt;
  store->PvPRankReward = data.PvPRankReward;
  // The end time is kept in two forms from the same wire number, converted here and raw on the
  // next line. Change one and the other must follow, or readers of the two will disagree.
  store->NewbieTaskEndTime = UtilGame::ConvertIntDateTime(static_cast<double>(data.NewbieTaskEndTime));
  store->NewbieTaskEndTimeNum = data.NewbieTaskEndTime;
}

void ClientCmds::NewNameNtf(Command& cmd, const std::string& newname, int32_t renamecount) {
  Store()->SetPlayerName(newname);
  Store()->SetRenameCount(renamecount);
}

void ClientCmds::StatisticsDataNtf(Command& cmd, const Game::PlayerStatisticsData& data) {
  Store()->UpdateStatistics(data);
}

// Kind 1 sets the first flag, kind 2 the second, and another value clears both. Both are written
// on each push, so a change from 1 to 2 also takes the first flag away, and the two are never set
// together by one push.
void ClientCmds::ZRVipInfo(Command& cmd, int16_t zrVipKind) {
  const Handle<PlayerResources> store = Store();
  store->SetIsZrVIP(zrVipKind == 1);
  store->SetIsZrSVIP(zrVipKind == 2);
}

void ClientCmds::StartPrivNtf(Command& cmd, bool startPriv) { Store()->HasStartGift = startPriv; }

void ClientCmds::ShareCountNtf(Command& cmd, int32_t sharecount) { Store()->SetShareCount(sharecount); }

void ClientCmds::GuardDataNtf(Command& cmd, const Game::GuardData& data) {
  Store()->SetRepresentHero(data.GuardID);
  Store()->SetLastGuardAwardTime(data.LastGuardAwardTime);
  // Raised after both setters, so a listener may read either the store or the payload that the
  // event carries.
  WorldEvent::Dispatcher(EventConfig::UPDATE_GUARD_DATA, Any(data));
}

void ClientCmds::HouseBackgroundNtf(Command& cmd, int32_t id) { Store()->HouseBgID = id; }

// Appends without looking for the id first, so an id pushed twice stands in the list twice;
// readers should test for presence rather than count entries. UnlockBorderNtf works the same way.
void ClientCmds::UnlockIconNtf(Command& cmd, int32_t iconID) { Store()->UnlockIcon.push_back(iconID); }

void ClientCmds::UnlockBorderNtf(Command& cmd, int32_t borderID) { Store()->UnlockBorder.push_back(borderID); }

void ClientCmds::LimitDataNtf(Command& cmd, const Game::LimitData& data) {
  // Replaces the whole record and merges nothing, so what an earlier push held is gone even where
  // this one brings a default.
  Store()->_LimitData = data;
  WorldEvent::Dispatcher(EventConfig::UPDATE_REDPOINT, Any(data));
}

void ClientCmds::OpenFunctionsNtf(Command& cmd, const Game::OpenFunctionList& data) {
  // The status is fixed here because the push itself means unlocking; the entries are not asked
  // for one. Closing takes the separate road of FunctionCloseNtf.
  Store()->RefreshOpenFuncList(data, FunctionStatus::Unlocked);
}

void ClientCmds::FunctionCloseNtf(Command& cmd, const Game::OpenFunctionList& data) { Store()->CloseFunction(data); }

void ClientCmds::PokeDataNtf(Command& cmd, const Game::PokeData& data) { Store()->NotifyPoint(data); }

// Currencies, items and restore timers

void ClientCmds::ItemChangeNtf(Command& cmd, const Game::ItemDataList& items) {
  const Handle<PlayerResources> store = Store();
  for (const Game::ItemData& item : items.ItemDatas) store->RefreshItem(item);
  // Called once after the loop, not per item: a push of three items makes three refreshes and one
  // announcement, by which time all three are in. An empty list still announces.
  store->DispatcherItemChange();
}

void ClientCmds::ItemRestoreNtf(Command& cmd, const Game::ItemRestoreData& data) {
  // Keyed by item, so a later push for the same ItemID overwrites its record and leaves those of
  // other items alone.
  Store()->itemRestoreDataList[data.ItemID] = data;
  WorldEvent::Dispatcher(EventConfig::ITEM_RESTORE_NTF, Any(data));
}

void ClientCmds::StaminaRestoreNtf(Command& cmd, int64_t NextTime, int64_t TotolTime) {
  Store()->StaminaTicketNextTime = NextTime;
  Store()->StaminaTicketTotalTime = TotolTime;
  // ITEM_RESTORE_NTF comes in two shapes: ItemRestoreNtf sends the item's record with it, while
  // this handler and PvPTicketRestore send nothing. A listener has to cope with a missing payload
  // and read the times from the store.
  WorldEvent::Dispatcher(EventConfig::ITEM_RESTORE_NTF);
}

void ClientCmds::PvPTicketRestore(Command& cmd, int64_t NextTime, int64_t TotolTime) {
  Store()->PvPTicketNextTime = NextTime;
  Store()->PvPTicketTotalTime = TotolTime;
  WorldEvent::Dispatcher(EventConfig::ITEM_RESTORE_NTF);
}

// Stores the two times and, unlike the stamina and PvP handlers above, raises no event for them
// here.
void ClientCmds::TokoyoStaminaRestoreNtf(Command& cmd, int64_t NextTime, int64_t TotolTime) {
  Store()->TokoyoStaminaNextTime = NextTime;
  Store()->TokoyoStaminaTotalTime = TotolTime;
}

void ClientCmds::PotionDataNtf(Command& cmd, const Game::PotionDataList& data) {
  // The push is the complete list: a potion that it leaves out disappears from the store.
  Store()->Potions = data.Potions;
  WorldEvent::Dispatcher(EventConfig::POTION_UPDATE_EVENT);
}

void ClientCmds::FoodDataNtf(Command& cmd, const Game::FoodData& data) {
  Store()->AddFood(data);
  // Foods, gems, cards and equipment share this one event, which does not say what changed. It
  // follows the store call so that a listener redrawing from the store sees the result.
  WorldEvent::Dispatcher(EventConfig::UPDATE_BACKPACK);
}

void ClientCmds::FoodDeleteNtf(Command& cmd, int32_t foodUID) {
  Store()->DeleteFood(foodUID);
  WorldEvent::Dispatcher(EventConfig::UPDATE_BACKPACK);
}

void ClientCmds::GemDataNtf(Command& cmd, const Game::GemData& data) {
  Store()->AddGem(data);
  WorldEvent::Dispatcher(EventConfig::UPDATE_BACKPACK);
}

void ClientCmds::GemDeleteNtf(Command& cmd, int32_t gemUID) {
  Store()->DeleteGem(gemUID);
  WorldEvent::Dispatcher(EventConfig::UPDATE_BACKPACK);
}

void ClientCmds::RecipeNtf(Command& cmd, const Game::RecipeData& data) { Store()->RefreshRecipe(data); }

// Heroes

void ClientCmds::HeroDataNtf(Command& cmd, const Game::HeroData& hero) {
  Store()->RefreshHero(hero);
  // A hero is held twice, by the store and as the growth road's own record. Both are brought up to
  // date before the event, so listeners do not meet one new and one old copy.
  Ports().updateGrowthRoad(hero);
  WorldEvent::Dispatcher(EventConfig::HERO_DATA_EVENT);
}

void ClientCmds::HeroShortDataNtf(Command& cmd, const Game::HeroShortData& data) {
  const std::shared_ptr<Hero> hero = Store()->GetHero(data.HeroID);
  // A short push can update a hero but not create one. For an id that the store does not hold, the
  // growth road is left alone too and no event goes out.
  if (!hero) return;
  hero->FavorLevel = data.FavorLevel;
  // The previous level is given the same value as the current one, so this push shows no rise: at
  // level 5 both are 5. HeroFavorLevelUpNtf is the handler that passes the old level, say 4 beside
  // a new 5.
  hero->SetPreFavorLevel(data.FavorLevel);
  hero->FavorNum = data.Favorability;
  hero->RelationLevel = data.RelationLevel;
  hero->MaxFullPoint = data.MaxHungerPoint;
  hero->SetUnlockFollow(data.UnlockFollow);
  hero->SetUnlockGuard(data.UnlockGuard);
  hero->SetUnlockInvite(data.UnlockInvite);
  hero->SetUnlockSpa(data.UnlockBathrobe);
  // Both fatigue values arrive in hundredths, so 7550 stands for 75.5. They must go through the
  // same conversion to stay comparable.
  hero->Fatigue = FromHundredths(data.Fatigue);
  hero->FatigueMax = FromHundredths(data.FatigueMax);
  hero->SetCurrentSkinID(data.ShowCardID);
  hero->FavorLevelMax = data.FavorLevelMax;
  hero->GaidenActivityAdd = FromTenThousandths(data.GaidenActivityAdd);
  // The growth road may have no record of this hero, and then just this block is skipped.
  // Otherwise the record is edited in place through the pointer. The tryst count and its maximum
  // are written here and not to the store's hero.
  if (Game::HeroData* road = Ports().growthRoadOf(data.HeroID)) {
    road->ShowCardID = data.ShowCardID;
    road->FavorLevelMax = data.FavorLevelMax;
    road->TrystCount = data.TrystCount;
    road->TrystMax = data.TrystMax;
    road->FavorLevel = data.FavorLevel;
  }
  // The push brings the full history, so the old ids are dropped first; without this, each push
  // would append the same cards again. Just the card ids are kept.
  hero->CardHistorys.clear();
  for (const Game::CardHistory& card : data.CardHistorys) hero->CardHistorys.push_back(card.CardID);
  // Has to come after the current and the previous favor level are set; HeroFavorLevelUpNtf keeps
  // the same order.
  hero->CacheFavorLevelUp();
  // The cast does not check the range, so a number without an enumerator passes through. The raw
  // number is kept beside it in iHeroState, and the two must be written together.
  hero->HeroState = static_cast<Game::HeroState>(data.HeroState);
  hero->iHeroState = data.HeroState;
  hero->MaxCardStar = data.MaxCardStar;
  // Carries the shared hero rather than the push, and comes last so that listeners receive the
  // object with all the writes above done.
  WorldEvent::Dispatcher(EventConfig::UPDATE_HERO_SHORT_DATA, Any(hero));
}

void ClientCmds::HeroFavorLevelUpNtf(Command& cmd, const Game::HeroFavorLevelUpData& data) {
  const std::shared_ptr<Hero> hero = Store()->GetHero(data.HeroID);
  if (!hero) return;
  hero->IsCriticalFavorLevelup = data.Critical;
  // The total already includes the critical part: 10 plus a critical 5 gives 15 here and 5 in
  // CriticalAddFavorNum. Adding the two fields together would count the bonus twice.
  hero->AddFavorNum = data.AddFavor + data.CriticalFavor;
  hero->CriticalAddFavorNum = data.CriticalFavor;
  hero->SetPreFavorLevel(data.OriLevel);
  hero->FavorLevel = data.FavorLevel;
  hero->CacheFavorLevelUp();
  WorldEvent::Dispatcher(EventConfig::UPDATE_HERO_FAVOR_LEVEL_UP, Any(data));
}

void ClientCmds::HeroEventNtf(Command& cmd, const Game::HeroEventWrap& data) {
  // An event for a hero that the store does not hold is dropped silently, and nothing is announced
  // here in either case.
  if (const std::shared_ptr<Hero> hero = Store()->GetHero(data.HeroID)) hero->HeroEvent = data.EventType;
}

void ClientCmds::HeroInfoUnlockNtf(Command& cmd, const Game::HeroInfoData& data) { Ports().unlockGrowthInfo(data); }

void ClientCmds::HeroFatigueNtf(Command& cmd, const Game::HeroFatigueDataList& data) { Store()->HeroFatigue(data); }

void ClientCmds::HonjinTrystNtf(Command& cmd, const Game::HonjinTrystList& data) {
  Store()->UpdateHeroDataTrystNtf(data);
}

void ClientCmds::FollowExEffectNtf(Command& cmd, const Game::FollowEffectDataList& data) {
  Store()->RefreshFavorBuff(data);
}

void ClientCmds::HeroFavorFoodNtf(Command& cmd, const Game::HeroFavorFoodData& data) {
  if (const std::shared_ptr<Hero> hero = Store()->GetHero(data.HeroId)) hero->RefreshUnlockLikeFood(data.FavorFoods);
}

void ClientCmds::HeroRoadConditionNtf(Command& cmd, const Game::IntPairWrap& data) {
  Store()->WarriorRoadConditionDic[data.Key] = data.Value;
}

// Cards, weapons, skills and lineups

void ClientCmds::CardDataNtf(Command& cmd, const Game::CardData& card) {
  Store()->RefreshCard(card);
  WorldEvent::Dispatcher(EventConfig::UPDATE_BACKPACK);
}

void ClientCmds::CardLevelupNtf(Command& cmd, int32_t carduid, int32_t newlevel) {
  // The card's own push follows with the new level.
  WorldEvent::Dispatcher(EventConfig::UPDATE_BACKPACK);
}

void ClientCmds::CardDeleteNtf(Command& cmd, int32_t CardUID) {
  Store()->DeleteCard(CardUID);
  WorldEvent::Dispatcher(EventConfig::UPDATE_BACKPACK);
}

void ClientCmds::EquipDataNtf(Command& cmd, const Game::EquipData& equip) {
  Store()->UpdateEquip(equip);
  WorldEvent::Dispatcher(EventConfig::UPDATE_BACKPACK);
}

void ClientCmds::EquipDeleteNtf(Command& cmd, const Game::EquipDeleteWrap& data) {
  Store()->RemoveEquip(data);
  WorldEvent::Dispatcher(EventConfig::UPDATE_BACKPACK);
}

void ClientCmds::EquipMakeResult(Command& cmd, int32_t EquipUID) { Store()->TriggerEquipSynthetic(EquipUID); }

void ClientCmds::UnlockWeaponNtf(Command& cmd, int32_t weaponID) { Store()->unlockWeapon(weaponID); }

void ClientCmds::SkillDataNtf(Command& cmd, const Game::SkillDataList& skills) { Store()->UpdateSpSkill(skills); }

void ClientCmds::SkillAdvancdResultNtf(Command& cmd, const Game::SkillAdvanceResultList& data) {
  // Writes nothing to the store; the result goes straight to the port, while skill data has its
  // own push in SkillDataNtf.
  engine::Global<NetPorts>().skillAdvanceResult(data);
}

void ClientCmds::LineupChangeNtf(Command& cmd, const Game::LineupDataList& data) {
  // Each lineup is handed over singly, and the event follows once for the whole push, even when
  // the list is empty.
  for (const Game::LineupData& lineup : data.Lineups) Ports().updateTeam(lineup);
  WorldEvent::Dispatcher(EventConfig::UPDATE_LINEUP);
}

// Stages and stories

void ClientCmds::StageDataNtf(Command& cmd, const Game::StageData& data) { Store()->RefreshStage(data); }

void ClientCmds::ChapterDataNtf(Command& cmd, const Game::ChapterWrap& data) { Store()->RefreshChapterStar(data); }

void ClientCmds::TriggerStageNtf(Command& cmd, const Game::TriggerStageData& data) {
  // A real trigger is stored with its start time. Otherwise just the stage id goes to the port,
  // the start time is ignored and the store stays as it was.
  if (data.Real) {
    Store()->AddTriggerStage(data.StageID, data.StartTime);
  } else {
    engine::Global<NetPorts>().setActionStage(data.StageID);
  }
}

void ClientCmds::TriggerStageRemoveNtf(Command& cmd, int32_t StageID) { Store()->DeleteTriggerStage(StageID); }

void ClientCmds::PlayerStoryUnlockNtf(Command& cmd, const Game::StoryChangeData& data) { Store()->OnStoryUnlock(data); }

void ClientCmds::TaleDataNtf(Command& cmd, const Game::TaleDataList& data) { Store()->OnServerTaleNotify(data); }

// Tasks

void ClientCmds::AchievementDataNtf(Command& cmd, const Game::AchievementData& data) {
  Store()->RefreshAchievement(data);
}

void ClientCmds::DailyTaskDataNtf(Command& cmd, const Game::DailyTaskData& data) { Store()->RefreshDailyTask(data); }

void ClientCmds::NewbieTaskDataNtf(Command& cmd, const Game::NewbieTaskData& data) { Store()->RefreshNewbieTask(data); }

void ClientCmds::NewbieAwardDataNtf(Command& cmd, const Game::NewbieAwardData& data) {
  Store()->RefreshNewbieTaskAward(data);
}

void ClientCmds::HeroTaskListNtf(Command& cmd, const Game::HeroTaskList& data) {
  // Takes the same path per task as HeroTaskNtf. Nothing is cleared beforehand, so the handler
  // does not treat a task missing from the list as removed.
  for (const Game::HeroTaskData& task : data.Data) Store()->RefreshHeroTask(task);
}

void ClientCmds::HeroTaskNtf(Command& cmd, const Game::HeroTaskData& data) { Store()->RefreshHeroTask(data); }

void ClientCmds::OpTaskNtf(Command& cmd, const Game::OpTaskData& data) { Store()->RefreshActivityTask(data); }

void ClientCmds::MufuStageNtf(Command& cmd, const Game::MufuData& data) { Store()->ModifyWantedTask(data); }

void ClientCmds::MufuStagesNtf(Command& cmd, const Game::MufuDataList& data) { Store()->ModifyWantedTaskList(data); }

// Mail

void ClientCmds::MailNtf(Command& cmd, const Game::MailList& data) {
  Store()->RefreshMail(data);
  WorldEvent::Dispatcher(EventConfig::UPDATE_EMAIL);
}

// Raises no UPDATE_EMAIL of its own, unlike MailNtf.
void ClientCmds::MailDeleteNtf(Command& cmd, int64_t MailID) { Store()->DeleteMail(MailID); }

}  // namespace vorda
