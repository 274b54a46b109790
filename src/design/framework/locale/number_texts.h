#pragma once

#include <string>

#include "core/text/format.h"
#include "engine/object/any.h"

namespace vorda::UtilGame {

/// "Lv. 12".
std::string GetLvDes(int level);
/// "3/10".
std::string GetDivdeDes(const auto& pre, const auto& post) { return Format("{0}/{1}", pre, post); }
/// The same for the numbers and texts that scripts hand over.
std::string GetDivdeDes(const Any& pre, const Any& post);
/// A stage's order or an arena grade as the locale writes the number in words: "Three".
std::string NumberWord(int number);

}  // namespace vorda::UtilGame
