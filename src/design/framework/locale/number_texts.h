#pragma once

#include <string>

#include "core/text/format.h"

namespace vorda::UtilGame {

/// "Lv. 12".
std::string GetLvDes(int level);
/// "3/10".
std::string GetDivdeDes(const auto& pre, const auto& post) { return Format("{0}/{1}", pre, post); }
/// A stage's order or an arena grade as the locale writes the number in words: "Three".
std::string NumberWord(int number);

}  // namespace vorda::UtilGame
