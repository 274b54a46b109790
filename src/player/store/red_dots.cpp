/*
 * Answers whether the parts of the game have something waiting for the player. The checks work
 * from the store's present state at each call and keep no mark of their own, so a dot goes out
 * once its cause is gone. Several ask first whether their function is locked, and then show
 * nothing. isTaskRed and isFriendRed join narrower checks.
 */
#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/global_design_config.h"
#include "design/heroes/hero_profile_configs.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "net/records/constants.h"
#include "player/card.h"
#include "player/function_ids.h"
#include "player/mail.h"
#include "player/player_resources.h"
#include "player/tasks/achievement.h"
#include "player/tasks/daily_task.h"
#include "player/tasks/hero_task.h"
#include "player/tasks/newbie_task.h"

namespace vorda {
namespace {

constexpr int kDailyTaskActivity = 11;

bool CanFinish(const DailyTask& task) { return task.status == Game::DailyTaskState::DailyTaskState_CanFinish; }

// The first parameter of the fragments' row is the id of the card they make. If that card needs
// 30, then 30 fragments are enough and 29 are not; an unknown card is never ready.
bool CanCompose(const Item& fragments) {
  const CardConfig* card = CardConfig::_()->GetData(ExtentionBase::GetAt(fragments.Config->Params, 0));
  return card && card->chipNeed <= fragments.Count;
}

}  // namespace

bool PlayerResources::isBackPackGiftRed() const {
  return AnyOf(_Items,
               [](const Item& item) { return item.Config->ShowInPB && item.Config->PBType == PBType::PBType_6; });
}

bool PlayerResources::isMailRed() const {
  return AnyOf(mailDic, [](const Mail& mail) { return !mail.data.ReadFlag; });
}

// While the player rejects applications, those already in the list raise no dot.
bool PlayerResources::isFriendApply() const { return !_FriendRejectApplied && !_AppliedFriendList.empty(); }

bool PlayerResources::isFriendRed() const { return isFriendApply() || CanReceiveFriendPoint(); }

bool PlayerResources::isPalaceRed() const {
  // The dot appears at the exact end of the interval: if it were 3600 and the last award came at
  // 1000, it would show from 4600 on.
  return CurServerTime() - LastGuardAwardTime() >= GlobalDesignConfig::GuardAwardInternal;
}

bool PlayerResources::isOllaRed() const {
  constexpr int kInvitations = Game::GOODS_ID::GOODS_ID_INVITEDAIBI;
  const auto restore = itemRestoreDataList.find(kInvitations);
  // Without a restore entry there is no limit to reach, and only an outing under way can raise the
  // dot.
  const bool full = restore != itemRestoreDataList.end() && GetItemCount(kInvitations) >= restore->second.ItemLimit;
  return full || IsOllaDoing();
}

bool PlayerResources::isHeroRed() const {
  // Being at the top level is not enough; the card must also be able to gain a star.
  return !IsFunctionLocked(FunctionID::FunctionID_Upgrade, false) &&
         AnyOf(cardList, [](const Card& card) { return card.Level == card.LevelMax() && card.CanStarUp(); });
}

bool PlayerResources::isComposeRed() const {
  return !IsFunctionLocked(FunctionID::FunctionID_ChipCompose, false) &&
         AnyOf(GetItems(ItemType::GOODS_TYPE_CARDCHIP), CanCompose);
}

bool PlayerResources::isDailyRed() const { return AnyOf(GetNormalTask(), CanFinish); }

bool PlayerResources::isDailyOperationRed() const {
  // Operation tasks count only while an activity of this type is present, even if one of them
  // could be finished.
  return !GetActivityByType(kDailyTaskActivity).empty() && AnyOf(GetOperationTask(), CanFinish);
}

bool PlayerResources::isHeroTaskRed() const {
  return !IsFunctionLocked(FunctionID::FunctionID_HeroTask, false) && AnyOf(heroTaskDic, [](const HeroTask& task) {
    // A task may have no config, so that is tested before its validity is read.
    return task.config && task.config->isValid && task.status == Game::HeroTaskState::HeroTaskState_CanFinish;
  });
}

bool PlayerResources::isTaskRed() const { return isDailyRed() || isDailyOperationRed() || isHeroTaskRed(); }

bool PlayerResources::isAchievementRed() const {
  return !IsFunctionLocked(FunctionID::FunctionID_Achievement, false) && AnyOf(achievementDic, &Achievement::IsRed);
}

bool PlayerResources::IsNewbieRed() const {
  // The award may be absent and is tested first. Otherwise a single red task in any class is
  // enough.
  return (newbieTaskAward && newbieTaskAward->HasCanAward()) ||
         AnyOf(newbieClassList, [](const NewbieClass& tasks) { return AnyOf(tasks.allTaskList, &NewbieTask::IsRed); });
}

}  // namespace vorda
