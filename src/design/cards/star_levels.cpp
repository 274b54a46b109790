#include "design/cards/star_levels.h"

#include <algorithm>

#include "battle/numeric/unit.h"

namespace vorda::UtilGame {

int GetLevelByBigStar(int starNum) { return starNum * (starNum + 1) / 2; }

void GetStarLevel(int num, int& starNum, int& smallStarNum) {
  starNum = CoreUtils::GetStarLevel(num);
  smallStarNum = std::max(num - GetLevelByBigStar(starNum), 0);
}

bool IsBigLevel(int num) { return num == GetLevelByBigStar(CoreUtils::GetStarLevel(num)); }

}  // namespace vorda::UtilGame
