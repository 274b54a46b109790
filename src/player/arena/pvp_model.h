#pragma once

#include <memory>
#include <vector>

#include "net/records/snapshot_records.h"

namespace vorda {

class PVPPlayerResources;

/// The arena opponents on offer: those of the last opponent push, in push order.
class PVPModel {
 public:
  /// Replaces the offer. It tells nobody: the push's handler runs the waiting screen's callback.
  static void SetData(const std::vector<Game::PlayerWrap>& targetDatas);
  /// Null past the end of the offer, which the server means to be three long.
  static std::shared_ptr<PVPPlayerResources> GetPVPTargetIDs(int index);
  static const std::vector<std::shared_ptr<PVPPlayerResources>>& Targets();
};

}  // namespace vorda
