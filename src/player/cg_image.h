// Plain records that scripts keep about a heroine.
#pragma once

#include "core/math/fix64.h"
#include "net/records/enums.h"

namespace vorda {

class HeroCGConfig;

/// A picture of the gallery, and whether it has been seen.
class CGImage {
 public:
  CGImage(int cgID, Game::HeroInfoState state);

  /// 0 without a row.
  int ID() const;

  const HeroCGConfig* CGConfig;
  Game::HeroInfoState State;
};

struct HeroAttributeInfo {
  int id = 0;
  Fix64 cur;
  Fix64 max;
};

}  // namespace vorda
