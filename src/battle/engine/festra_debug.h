// A battle without menus, server or stage: the fighters of a test scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace vorda {

class Card;

/// Beside a test engine: who fights. The engine spawns the heroes at x 0, -2, -4 and the foes from x 10 on: monsters,
/// or in an arena test the opposing heroines.
class FestraDebug : public engine::Component {
 public:
  /// The card of `heroList[index]` at its level and rank, without a weapon: she fights with her skills and special.
  std::shared_ptr<Card> CreateCard(int index) const;
  /// The same for `arenaEnemyList[index]`.
  std::shared_ptr<Card> CreateEnemyCard(int index) const;
  /// Loads `playGround` beside the test scene, when one is named.
  engine::Routine PreloadResources() const;

  /// Kept for the scene's author; the harness reads it not.
  bool onGui = false;
  int captain = 0;
  /// Kept for the scene's author; the harness reads it not.
  std::vector<std::string> modifierPaths;
  /// Scene modifiers given to every hero, by GUID.
  std::vector<std::string> modifierList;
  std::vector<int> heroList;
  std::vector<int> heroLevels;
  std::vector<int> heroRanks;
  /// The weapon traits that the scene's author tries out; the harness arms no heroine with them.
  std::vector<int> weaponTraits;
  std::vector<int> weaponTraitsLevel;
  std::vector<int> weaponTestLv;
  bool needEnemy = true;
  /// The foes are heroines with a skill-block bar of their own, as another player's lineup is.
  bool isArena = false;
  std::vector<int> enemyList;
  int enemyLevel = 1;
  int arenaEnemiesCaptain = 0;
  std::vector<int> arenaEnemyList;
  std::vector<int> arenaEnemyLevels;
  std::vector<int> arenaEnemyRanks;
  /// Likewise for the opposing heroines.
  std::vector<int> arenaEnemyWeaponTraits;
  std::vector<int> arenaEnemyWeaponTraitsLevel;
  /// The soul links: the levels of the heroes' own links, by the link's place among its skill's modifiers; the skills
  /// of assisting heroines and their levels, likewise.
  std::vector<int> heroSihunSkillLevels;
  std::vector<int> assistSihunSkillIDs;
  std::vector<int> assistSihunSkillLevels;
  /// The scene of the battlefield; none when empty.
  std::string playGround;

 protected:
  /// The battle's script module is required afresh for each test battle.
  void OnEnable() override;
};

/// The start-up component of a battle test scene: it brings the battle's script module in.
class BattleSceneTest : public engine::Component {
 public:
  int ID = 0;

 protected:
  void OnCreate() override;
};

}  // namespace vorda
