#pragma once

#include <memory>
#include <vector>

#include "engine/object/global.h"
#include "net/records/snapshot_records.h"
#include "player/arena/pvp_player_resources.h"

namespace vorda {

/// The arena opponents on offer: those of the last opponent push, in push order.
class PVPModel {
 public:
  /// Replaces the offer. It tells nobody: the push's handler runs the waiting screen's callback.
  static void SetData(const std::vector<Game::PlayerWrap>& targetDatas);
  /// Null past the end of the offer, which the server means to be three long.
  static std::shared_ptr<PVPPlayerResources> GetPVPTargetIDs(int index);
  static const std::vector<std::shared_ptr<PVPPlayerResources>>& Targets();

  /// Empty at start-up, and kept for the whole run.
  static inline std::vector<std::shared_ptr<PVPPlayerResources>> targets = engine::FirstValue<targets>();
};

}  // namespace vorda
