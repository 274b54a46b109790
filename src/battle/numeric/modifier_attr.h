#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "battle/numeric/zion_context.h"
#include "core/formula/expression.h"
#include "core/math/fix64.h"

namespace vorda {

class CSVInfo;

/// The side on which its carrier must be for a modifier to change a value of a move, a hit or another modifier.
enum class ModifierAttrAs { both, caster, receiver };

enum class ModifierScope {
  global,
  /// Counts only within the move that applied the modifier.
  move,
};

/// A row of "ModAttr": one way in which a buff, a weapon or a heroine's growth can change an attribute.
class ModifierAttr {
 public:
  /// The ids under which a weapon gives its attack and its attack speed.
  struct Reserved {
    static constexpr int WEAPON_ATK = 1000;
    static constexpr int WEAPON_ATK_SPEED = 1001;
  };

  /// Reads a row, in place of any earlier one with its id.
  static void Add(const CSVInfo& content, int index);
  /// Null for an unknown id. Good until the tables are loaded again.
  static const ModifierAttr* Find(int attr);

  /// A value as the player reads it; "0" for an unknown id.
  static std::string FormatAttr(int attr, Fix64 value);
  static std::string FormatAttr(int attr, float value);
  /// The same within its localised sentence, such as "Attack +12".
  static std::string FormatDesc(int attr, Fix64 value);

  /// Every row of "ModAttr", by its id.
  static tsl::ordered_map<int, ModifierAttr> lookupTable;
  /// The formula of each tier, which takes the value so far as "target" and the sum of the tier's modifiers as "p".
  static std::vector<ExpressionDelegateExplicit> parsedTiers;

  /// `CONSTANT` counts in every event.
  Zion::EventType eventType = Zion::EventType::CONSTANT;
  int tier = 0;
  /// The name of the attribute that it changes.
  std::string overrideContext;
  std::string diplayFormatter;
  ModifierAttrAs applyAs = ModifierAttrAs::both;
  ModifierScope applyScope = ModifierScope::global;
};

}  // namespace vorda
