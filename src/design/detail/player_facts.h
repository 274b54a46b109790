// What the tables ask about the player. The answers are those for a player who has nothing yet.
// TODO(PlayerResources): ask the store and GrowRoadMgr, which have these under the same names, and drop this file.
#pragma once

#include "core/ports.h"
#include "core/time/date_time.h"

namespace vorda {

class StoryConfig;

namespace PlayerFacts {

struct Hero {
  bool HasSkin(int) const { return false; }

  bool OpenHonjin = false;
  bool UnlockSpa = false;
  int FavorLevel = 0;
  int FavorNum = 0;
  int MaxCardStar = 0;
};

inline constexpr int LoopMufuLev = 99;

inline const Hero* GetHero(int) { return nullptr; }
inline int GetHeroBathrobe(int) { return 2; }
inline int PlayerLevel() { return 1; }
inline bool IsStagePassed(int) { return false; }
inline bool IsMainStoryPassed(int storyID) { return storyID == 0; }
inline int GetMainStoryState(int) { return 0; }
inline int GetActivityStoryState(int) { return 0; }
inline const StoryConfig* NextMainStory() { return nullptr; }
inline int DayOfWeek() { return engine::Global<PlayerPort>().dayOfWeek(); }
inline DateTime Now() { return DateTime::Now(); }

/// In `UnlockIcon`.
inline bool HasIcon(int) { return false; }
/// In `NewFinishedHash`.
inline bool HasEnteredPlay(int) { return false; }
/// Its entry of `openFuncDic` is locked.
inline bool IsFunctionLocked(int) { return false; }
inline bool HasTriggerStages() { return false; }

inline bool IsPlayer(int heroID) { return heroID == 4; }
inline int GetSoundWeight(int, int, bool fromLottery) { return fromLottery ? 1 : 0; }

}  // namespace PlayerFacts
}  // namespace vorda
