/*
 * Converts between star levels and big stars: level 8 has passed 1, 3 and 6, so it is 3 big stars
 * and 2 small steps.
 */
#include "design/cards/star_levels.h"

#include <algorithm>

namespace vorda {

int CoreUtils::GetStarLevel(int num) {
  constexpr int kRankOfStar[] = {1, 3, 6, 10, 15, 21};
  return static_cast<int>(std::ranges::count_if(kRankOfStar, [&](int rank) { return rank <= num; }));
}

namespace UtilGame {

int GetLevelByBigStar(int starNum) { return starNum * (starNum + 1) / 2; }

void GetStarLevel(int num, int& starNum, int& smallStarNum) {
  starNum = CoreUtils::GetStarLevel(num);
  // The floor of 0 matters for negative levels. Above 21 the big stars stay at 6 and only the
  // steps grow.
  smallStarNum = std::max(num - GetLevelByBigStar(starNum), 0);
}

bool IsBigLevel(int num) { return num == GetLevelByBigStar(CoreUtils::GetStarLevel(num)); }

}  // namespace UtilGame
}  // namespace vorda
