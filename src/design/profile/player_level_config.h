#pragma once

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// A level of the player. It covers the total experience from `ExpTotal` up to, but without, `ExpTotal + ExpMax`.
class PlayerLevelConfig : public SingletonConfig<int, PlayerLevelConfig> {
 public:
  // On the table object. A level without a row has no stamina and takes no experience.
  PlayerLevelConfig* GetItemByLevel(int level) const;
  /// At the player's level.
  int GetMaxStamina() const;
  int GetMaxStamina(int level) const;
  /// The experience gained between two points, each within its level; never negative.
  int CalExp(int startLv, int startExp, int endLv, int endExp) const;

  COLUMN int level = 0;
  COLUMN_NAMED("Exp") int ExpMax = 0;
  int ExpTotal = 0;
  COLUMN int StaminaMax = 0;
  /// Places in the spa and the dojo.
  COLUMN int HangMax = 0;
  COLUMN int TaskInviteMax = 0;
  COLUMN int HangIntervalAddFavor = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
