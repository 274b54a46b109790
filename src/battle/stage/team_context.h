// A team as one whole.
#pragma once

#include <memory>
#include <vector>

#include "engine/object/math.h"

namespace vorda {

class Card;
class Hero;

/// A team's cards with their heroines, its captain and where it stands. It is made empty; nothing fills it yet.
struct TeamContext {
  std::vector<std::shared_ptr<Card>> cards;
  std::vector<std::shared_ptr<Hero>> heroes;
  int captain = 0;
  engine::Vector3 position{0};
};

}  // namespace vorda
