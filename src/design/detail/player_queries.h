// What the shop, activity and interface tables ask about the player.
#pragma once

#include <cstdint>
#include <vector>

#include "core/time/date_time.h"
#include "net/records/shop_records.h"

namespace vorda::detail::PlayerQueries {

int PlayerLevel();
int GetItemCount(int itemID);
bool IsStagePassed(int stageID);
bool IsMainStoryPassed(int storyID);
int MufuLevel();
int HighestRank();
/// The player has that exploration layer, and it is not open.
bool IsTokoyoLayerClosed(int layerID);
const std::vector<Game::ShopGiftData>& ShopGifts();

bool IsFunctionOpen(int funcID, bool isShowTips);
bool IsFunctionLocked(int funcID, bool isShowTips);
/// By the function's own state alone, whatever the tutorial locks.
bool IsFunctionStateLocked(int funcID);

/// False until the login has brought the list of running activities.
bool HasActivityList();
bool IsActivityRunning(int operationID);
bool HasActivityTaskToClaim(int operationID);
bool IsWeeklyOpen();

int64_t UpdateServerTime();
DateTime Now();
int DayOfWeek();
int ServerWeek();

bool IsHonjinDebug();

}  // namespace vorda::detail::PlayerQueries
