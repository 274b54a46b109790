#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "battle/record/block_box.h"

namespace vorda {

class HitDamage;
class ModifierZion;
class MoveZion;
class Unit;
class ZionUnit;

/// The numeric core of one battle: its seed, its recorded random generator, and every numeric record by instance id.
/// It keeps the records alive, so a poison still reads its caster's attack after her actor is gone.
class FestraCoreContext {
 public:
  /// The side of a skill-block bar.
  enum class FF { Left, Right };

  /// The MP that a special skill costs.
  static constexpr int SP_COST = 100;

  /// From here on, formulas draw from this battle's generator.
  explicit FestraCoreContext(int randomSeed);

  int Seed() const { return seed; }

  /// Gives the next instance id. They start at 1, so 0 names nothing.
  int RegisterZionUnit(std::shared_ptr<ZionUnit> zu);
  void RegisterUnit(Unit& u);

  /// Null for an unknown id, or for that of another kind of record.
  ZionUnit* GetZionUnit(int seq) const;
  Unit* GetUnit(int seq) const;
  ModifierZion* GetMod(int seq) const;
  MoveZion* GetMove(int seq) const;
  HitDamage* GetHit(int seq) const;

  /// By instance id: a unit registered again is found under each of its ids.
  const std::map<int, Unit*>& Units() const { return units; }

  /// Damage rolls, the bags of the skill-block bars and "rnd01" draw from this, and nothing else may.
  std::shared_ptr<MersenneTwister> BattleMersenneTwister;

  // Filled by a replay only.
  /// Instance ids of units, by the position value of their creation.
  std::map<int, std::set<int>> battleWaves;
  std::map<FF, std::shared_ptr<BlockBox>> bbs;

 private:
  int seed;
  /// The last instance id handed out.
  int ZionUnitSeq = 0;
  std::map<int, std::shared_ptr<ZionUnit>> allZionUnits;
  std::map<int, Unit*> units;
};

}  // namespace vorda
