#pragma once

namespace vorda {
namespace CoreUtils {

/// The stars of a card of that rank, 0 to 6. The nth star takes n ranks.
int GetStarLevel(int num);

}  // namespace CoreUtils

namespace UtilGame {

/// The star level at which a big star is complete. `CoreUtils::GetStarLevel` is the way back.
int GetLevelByBigStar(int starNum);

/// Splits a star level into its big stars and the steps taken towards the next.
void GetStarLevel(int num, int& starNum, int& smallStarNum);

/// Whether the star level completes a big star, which 0 counts as.
bool IsBigLevel(int num);

}  // namespace UtilGame
}  // namespace vorda
