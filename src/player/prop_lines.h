// The lines of a before-and-after comparison.
#pragma once

#include <string>

namespace vorda {

/// What a star-up does to one attribute.
struct StarUpProp {
  StarUpProp() = default;
  StarUpProp(std::string key, std::string before, std::string after);

  /// The attribute's name in the player's language.
  std::string Name() const;

  std::string key;
  std::string before;
  std::string after;
  /// The gain. A value that is no whole number, or is negative, counts as 0. A fall shows as a negative gain: worked
  /// out in unsigned 32 bits, a fall of 30 would read as a gain of 4294967266.
  std::string add;
};

/// What an upgrade does to one value.
struct UpgradeProp {
  std::string name;
  std::string prev;
  std::string post;
};

}  // namespace vorda
