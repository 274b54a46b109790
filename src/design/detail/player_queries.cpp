/*
 * Answers each query with a fixed value and reads no player state. The answers have to agree with
 * one another, since callers may combine several of them.
 */
#include "design/detail/player_queries.h"

// TODO(PlayerResources): answer all of these from the store. They now describe a player who has not logged in.
namespace vorda::detail::PlayerQueries {

int PlayerLevel() { return 0; }

int GetItemCount(int) { return 0; }

// Id 0 counts as passed, so a condition on stage 0 is met; any other id fails.
bool IsStagePassed(int stageID) { return stageID == 0; }

bool IsMainStoryPassed(int storyID) { return storyID == 0; }

int MufuLevel() { return 0; }

int HighestRank() { return 0; }

bool IsTokoyoLayerClosed(int) { return false; }

// The list is static so that the returned reference outlives the call.
const std::vector<Game::ShopGiftData>& ShopGifts() {
  static const std::vector<Game::ShopGiftData> kNone;
  return kNone;
}

bool IsFunctionOpen(int, bool) { return true; }

bool IsFunctionLocked(int, bool) { return false; }

bool IsFunctionStateLocked(int) { return false; }

bool HasActivityList() { return false; }

bool IsActivityRunning(int) { return false; }

bool HasActivityTaskToClaim(int) { return false; }

bool IsWeeklyOpen() { return false; }

int64_t UpdateServerTime() { return 0; }

DateTime Now() { return DateTime::LocalEpoch(); }

// Derived from `Now`, so date and weekday cannot disagree.
int DayOfWeek() { return Now().DayOfWeek(); }

int ServerWeek() { return 0; }

bool IsHonjinDebug() { return false; }

}  // namespace vorda::detail::PlayerQueries
