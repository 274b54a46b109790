// Words that characters, moves and hits share.
#pragma once

#include "core/components/attach_type.h"

namespace vorda {

/// What a character's move set is for. Each stance has its own.
enum class CombatStances {
  NormalStance = 0,
  VictoryStance = 1,
  FailureStance = 2,
  Stance4 = 3,
  Stance5 = 4,
  Stance6 = 5,
  Stance7 = 6,
  Stance8 = 7,
  Stance9 = 8,
  ReservedStance = 9,
};

/// The size class of a character, by which a stage lays out its camp. There is no zero.
enum class HeightLevel { Small = 1, Normal = 2, Big = 3, BigBig = 4, SuperBig = 5 };

}  // namespace vorda
