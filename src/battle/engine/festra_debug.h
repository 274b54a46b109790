// A battle without menus, server or stage: the fighters of a test scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vorda {

class Card;

/// Beside a test engine: who fights. The engine spawns the heroes at x 0, -2, -4 and the monsters from x 10 on.
class FestraDebug : public engine::Component {
 public:
  /// The card of `heroList[index]` at its level and rank, without a weapon: she fights with her skills and special.
  std::shared_ptr<Card> CreateCard(int index) const;

  /// The battle's seed; below 0, the whole seconds since start-up, as for any battle that no server seeds.
  int seed = -1;
  int captain = 0;
  /// Scene modifiers given to every hero, by GUID.
  std::vector<std::string> modifierList;
  std::vector<int> heroList;
  std::vector<int> heroLevels;
  std::vector<int> heroRanks;
  bool needEnemy = true;
  std::vector<int> enemyList;
  int enemyLevel = 1;
};

}  // namespace vorda
