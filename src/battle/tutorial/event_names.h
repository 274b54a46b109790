// The names of the events that a battle raises for its tutorial graphs.
#pragma once

#include <array>
#include <string>

namespace vorda {

struct EventNames {
  static constexpr int kTeam = 3;
  static constexpr int kWaves = 8;

  static const std::string GAME_STARTED;
  /// By team position.
  static const std::array<std::string, kTeam> BLOCK_ARRIVE;
  /// Entry w - 1 for wave w.
  static const std::array<std::string, kWaves> WAVE_START;
  static const std::array<std::string, kTeam> SP_ARRIVE;
  /// By team position, then: the SP block, and a run of 1, 2 and 3 blocks.
  static const std::array<std::array<std::string, 4>, kTeam> BLOCK_APPLY;
  static const std::string BLOCK_APPLY_ANY;
  static const std::string APPLY_ANY;
  static const std::string SPIRIT_SHOWED;
  static const std::string SPIRIT_HIDED;
};

}  // namespace vorda
