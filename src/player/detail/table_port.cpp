/*
 * Connects the global PlayerStatePort to one PlayerResources store, so that the tables' questions
 * are answered from the player's live data. FillPlayerStatePort hands the store's address to three
 * helpers, for progress, activities and holdings, and each sets its own entries of the port.
 * Nothing is read from the store while the port is being filled; the bound functions read it when
 * they are called. Answers that need more than one getter go through the small functions at the
 * top.
 */
#include "player/detail/table_port.h"

#include <algorithm>
#include <span>

#include "core/math/numerics.h"
#include "core/util/queries.h"
#include "design/food/food_config.h"
#include "design/ports.h"
#include "player/hero.h"
#include "player/kitchen/food.h"
#include "player/player_resources.h"
#include "player/progress/tokoyo_layer_wrap.h"
#include "player/tasks/activity_task.h"

namespace vorda {
namespace {

// The result is a copy of her values at the time of the call and does not follow later changes. An
// empty result tells a hero who is not owned from one whose values are all zero.
std::optional<OwnedHero> Owned(const PlayerResources& store, int heroID) {
  const std::shared_ptr<Hero> hero = store.GetHero(heroID);
  if (!hero) return std::nullopt;
  return OwnedHero{.openHonjin = hero->OpenHonjin,
                   .favorLevel = hero->FavorLevel,
                   .favorNum = hero->FavorNum,
                   .maxCardStar = hero->MaxCardStar,
                   .unlockSpa = hero->UnlockSpa()};
}

// Dishes that share a base count together: stacks of 3 and 4 from two variants of one base give 7.
// Each call walks all the foods.
int FoodCount(const PlayerResources& store, int baseID) {
  int count = 0;
  for (const auto& [uid, food] : store.GetAllFoods()) {
    // A sum of the server's stacks past the largest number stops there, where it would wrap around.
    if (food->FoodConfig->baseID == baseID) count = Numerics::SaturatingAdd(count, food->Count);
  }
  return count;
}

bool HasActivityTaskToClaim(const PlayerResources& store, int operationID) {
  return std::ranges::any_of(store.GetActivityTask(operationID), [](const auto& task) {
    // The status is a stored value, so it is brought up to date before the test. The search stops
    // at the first task that can be claimed, and those after it are not refreshed by this call.
    task->RefreshStatus();
    return task->status == Game::DailyTaskState::DailyTaskState_CanFinish;
  });
}

/// A layer that the store lacks locks nothing.
bool IsTokoyoLayerClosed(const PlayerResources& store, int layerID) {
  const auto layer = _Get(store.tokoyoDic, layerID);
  return layer && !layer->IsOpen();
}

void FillProgress(const PlayerResources* store, PlayerStatePort& port) {
  port.isFunctionLocked = Bind(store, &PlayerResources::IsFunctionLocked);
  port.isStatusLocked = Bind(store, &PlayerResources::IsStatusLocked);
  port.updateServerTime = Bind(store, &PlayerResources::UpdateServerTime);
  port.now = Bind(store, &PlayerResources::Now);
  // Plain fields are wrapped in a lambda that reads them at each call; storing the value itself
  // here would freeze it at the time of filling.
  port.serverWeek = Bind(store, [store] { return store->serverWeek; });
  port.playerLevel = Bind(store, &PlayerResources::PlayerLevel);
  port.highestRank = Bind(store, [store] { return store->Statistics.HighestRank; });
  port.mufuLevel = Bind(store, [store] { return store->mufuStateData.MufuLevel; });
  port.isStagePassed = Bind(store, &PlayerResources::IsStagePassed);
  port.hasPassedStage = Bind(store, [store](int stageID) { return store->passedStageDic.contains(stageID); });
  port.hasTriggerStages = Bind(store, [store] { return !store->TriggerStages().empty(); });
  port.isNewFinished = Bind(store, [store](int playID) { return store->NewFinishedHash.contains(playID); });
  port.mainStoryState = Bind(store, &PlayerResources::GetMainStoryState);
  port.activityStoryState = Bind(store, &PlayerResources::GetActivityStoryState);
  port.isMainStoryPassed = Bind(store, &PlayerResources::IsMainStoryPassed);
  port.nextMainStory = Bind(store, &PlayerResources::NextMainStory);
  port.isTokoyoLayerClosed = Bind(store, [store](int layerID) { return IsTokoyoLayerClosed(*store, layerID); });
  port.isHonjinDebug = Bind(store, &PlayerResources::IsHonjinDebug);
}

void FillActivities(const PlayerResources* store, PlayerStatePort& port) {
  // Asks whether a list is there at all, so one that is present but empty still answers true.
  port.hasOperationList = Bind(store, [store] { return store->operationList.has_value(); });
  port.activity = Bind(store, &PlayerResources::GetActivity);
  port.isWeeklyOpen = Bind(store, &PlayerResources::IsWeeklyOpen);
  port.hasActivityTaskToClaim =
      Bind(store, [store](int operationID) { return HasActivityTaskToClaim(*store, operationID); });
}

void FillHoldings(const PlayerResources* store, PlayerStatePort& port) {
  port.itemCount = Bind(store, &PlayerResources::GetItemCount);
  port.foodCount = Bind(store, [store](int baseID) { return FoodCount(*store, baseID); });
  port.hero = Bind(store, [store](int heroID) { return Owned(*store, heroID); });
  port.heroHasSkin = Bind(store, [store](int heroID, int skinID) {
    const std::shared_ptr<Hero> hero = store->GetHero(heroID);
    // Without the hero the answer is false, the same as for a skin she lacks.
    return hero && hero->HasSkin(skinID);
  });
  port.heroBathrobe = Bind(store, &PlayerResources::GetHeroBathrobe);
  port.hasUnlockedIcon = Bind(store, [store](int iconID) { return Contains(store->UnlockIcon, iconID); });
  // The span looks into the store's own list without copying it, so it is good only until that
  // list next changes.
  port.shopGifts = Bind(store, [store] { return std::span<const Game::ShopGiftData>(store->ShopGifts); });
}

}  // namespace

// The helpers set different entries, so their order does not matter. A second call with another
// store replaces them all.
void FillPlayerStatePort(const PlayerResources& store) {
  PlayerStatePort& port = engine::Global<PlayerStatePort>();
  FillProgress(&store, port);
  FillActivities(&store, port);
  FillHoldings(&store, port);
}

}  // namespace vorda
