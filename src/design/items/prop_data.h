// The attribute bonuses of dishes, condiments, recipes and gems, and their texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/math/fix64.h"
#include "engine/object/marks.h"

namespace vorda {

/// The numbers of the battle attributes, and from 98 on those of cooking. Tables may also use numbers not named here.
enum class PropType {
  HP = 1,
  Attack = 2,
  PhyDef = 4,
  MagDef = 5,
  Crit = 11,
  CritDef = 12,
  CritDam = 13,
  Dodge = 14,
  Hit = 15,
  PhyPen = 24,
  MagPen = 25,
  DamDec = 21,
  Vampire = 22,
  RebDam = 23,
  Fatigue = 98,
  Favor = 99,
  Satiety = 101,
  BigSuccess = 102,
};

/// An amount of one attribute.
class PropData {
 public:
  PropData(PropType type, Fix64 value);
  PropData(int type, float value);

  // The attribute's name and its formatted amount, unless other texts have been set.
  std::string KeyDes() const;
  std::string ValueDes() const;
  void SetKeyDes(std::string text);
  void SetValueDes(std::string text);

  static std::string GetKeyDes(int type);
  static std::string GetValueDes(int type, Fix64 value);
  /// "Attack +50".
  static std::string GetPropDes(int type, Fix64 value);

  /// Appends a pair for each attribute number, with the value at its place; `values` is at least as long.
  UNREFLECTED static void ParsePropData(const std::vector<int>& ids, const std::vector<UnsafeFix64>& values,
                                        std::vector<PropData>& list);

  PropType type;
  Fix64 value;

 private:
  std::optional<std::string> keyDes;
  std::optional<std::string> valueDes;
};

/// What a recipe's dish gains in one attribute when the recipe reaches `level`.
struct PropAdd {
  std::string PropAddDes() const;

  int level = 0;
  PropType type{};
  Fix64 value;

  // Set by the owned recipe: whether it has reached the level, and whether this is the level's first entry.
  bool isOpen = false;
  bool isFirst = false;
};

/// A name and a value, ready to show. The value may be empty.
struct PropDes {
  std::string key;
  std::string value;
};

}  // namespace vorda
