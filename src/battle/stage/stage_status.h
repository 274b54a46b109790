#pragma once

#include <string>

namespace vorda {

/// What the HUD shows of a running stage; it travels with the stage events.
class StageStatus {
 public:
  /// "1/4": the wave shown as current, of all of them.
  std::string Progress() const;

  std::string stageName;
  int totalwave = 4;
  int waveindex = 1;
  /// Of all the stage's monsters.
  int totalEnemyHP = 0;
  /// Where the server's extra wave was inserted; -1 for none.
  int triggerWaveIndex = -1;
  /// The extra wave has not failed.
  bool triggerWaveSuccess = true;
  bool success = false;
  /// The stage ended by its time limit.
  bool timeOver = false;
};

}  // namespace vorda
