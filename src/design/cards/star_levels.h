#pragma once

namespace vorda::UtilGame {

/// The star level at which a big star is complete. `CoreUtils::GetStarLevel` is the way back.
int GetLevelByBigStar(int starNum);

/// Splits a star level into its big stars and the steps taken towards the next.
void GetStarLevel(int num, int& starNum, int& smallStarNum);

/// Whether the star level completes a big star, which 0 counts as.
bool IsBigLevel(int num);

}  // namespace vorda::UtilGame
