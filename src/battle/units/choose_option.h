#pragma once

#include <string>
#include <vector>

#include "battle/numeric/expression_value.h"
#include "battle/units/camp.h"
#include "core/containers/params_buffer.h"
#include "engine/object/handle.h"

namespace vorda {

class FestraContext;
class Zaku;

/// The actor from which a choice of targets starts.
enum class MoveActionTargetType { Caster = 0, HitReceiver = 2, Self = 3, Captain = 4 };

/// Relations to the caster's camp. Only `Friend` and `Foe` choose anyone.
enum class Faction { Odium = 0, Neutral = 1, Friend = 2, Foe = 4, Dummy = 8 };

enum class ChooseOrder {
  Nearest = 0,
  Random = 1,
  Farmost = 2,
  LowestHp = 3,
  HighestHp = 4,
  LowestHpPercent = 5,
  HighestHpPercent = 6,
};

/// On whom an action or a projectile acts: a centre taken from the interaction, or everyone of chosen factions within
/// a distance of it, filtered by a formula, ordered and cut to a count.
class ChooseOption {
 public:
  /// Nothing to prepare before saving.
  void OnBeforeSerialize() {}
  /// A condition that does not compile is left empty, and chooses nobody.
  void OnAfterDeserialize();
  /// The engine's name for the hook of a record whose fields are complete.
  void OnAfterLoad() { OnAfterDeserialize(); }
  /// At most 16, in the option's order. `self` acts; the centre and the camp come from `objs`.
  ParamsBuffer<Handle<Zaku>> GetTargets(Zaku& self, const FestraContext& objs) const;
  /// A copy with the compiled condition shared.
  ChooseOption Clone() const;

  MoveActionTargetType targetType = MoveActionTargetType::Caster;
  /// False chooses the centre alone.
  bool targetIsRange = false;
  Faction targetFaction = Faction::Odium;
  /// Half the width of the range, in world units.
  float range = 0;
  /// Each candidate must make it greater than 0.
  std::string condition = "1";
  int count = 10;
  bool includeSelf = true;
  ChooseOrder order = ChooseOrder::Nearest;
  /// Made from `condition` once loaded; copies share it.
  ExpressionValue exprCondition{1};

 private:
  Handle<Zaku> Centre(Zaku& self, const FestraContext& objs) const;
  bool Accepts(Zaku& self, const FestraContext& objs, const Zaku& candidate) const;
  /// The foes of `camp`, then its friends, each once, as the factions ask.
  std::vector<Handle<Zaku>> Candidates(CampEnum camp) const;
  void Order(ParamsBuffer<Handle<Zaku>>& targets) const;
};

}  // namespace vorda
