#pragma once

namespace vorda::UtilGame {

/// The star level at which a big star is complete. `CoreUtils::GetStarLevel` is the way back.
int GetLevelByBigStar(int starNum);

}  // namespace vorda::UtilGame
