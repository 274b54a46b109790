#pragma once

namespace vorda {

/// A side of a battle, and also a set of sides.
enum class CampEnum {
  None = 0,
  /// The player's, facing right.
  Left = 1,
  /// The opponents', facing left.
  Right = 2,
};

constexpr CampEnum operator|(CampEnum a, CampEnum b) { return CampEnum{static_cast<int>(a) | static_cast<int>(b)}; }

constexpr CampEnum operator&(CampEnum a, CampEnum b) { return CampEnum{static_cast<int>(a) & static_cast<int>(b)}; }

/// Whether the set `camps` holds `camp`.
constexpr bool HasCamp(CampEnum camps, CampEnum camp) { return (camps & camp) != CampEnum::None; }

}  // namespace vorda
