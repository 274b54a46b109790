#pragma once

#include <cstddef>
#include <string>

#include "design/cards/skill_config.h"

namespace vorda {

/// The kind of a skill block: whose it is, and whether it is her special. Kinds are shared, so what befalls a hero
/// shows on every block of hers at once.
class SkillActionTemplate {
 public:
  /// Equal kinds link into runs: the same hero and category, whatever the icon.
  bool operator==(const SkillActionTemplate& other) const {
    return PositionInTeam == other.PositionInTeam && Catagory == other.Catagory;
  }
  std::size_t Hash() const {
    return static_cast<std::size_t>(Catagory) + 17 * static_cast<std::size_t>(PositionInTeam);
  }

  std::string Icon;
  SkillCatagory Catagory = SkillCatagory::Normal;
  /// An index into the bar's hero list.
  int PositionInTeam = 0;
  bool IsDead = false;
};

}  // namespace vorda
