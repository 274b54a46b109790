// The tips of a node of the innkeeper's tree.
#pragma once

#include <string>

#include "features/growth/tree/grow_node_tips_panel.h"

namespace vorda {

class PlayerRoadConfig;
struct CBEvent;

/// What a node of the player's tree gives, and what it takes: its costs and the study button while it can be studied,
/// its conditions while it cannot, and only what it gave once it is studied. It stands beside the tree.
class GrowPlayerTreeTipsPanel : public GrowNodeTipsPanel {
 public:
  static constexpr char kName[] = "GrowPlayerTreeTipsPanel";

  void Unlocked(const PlayerRoadConfig* road);
  void Locked(const PlayerRoadConfig* road);
  /// Writes the level line, and the line of the node's special need, into `locked1`; tells whether both are met.
  bool IsCanLock(const PlayerRoadConfig* wrc);
  std::string GetDes(const PlayerRoadConfig* wrc);
  bool IsResourceEnough(const PlayerRoadConfig* wrc);
  void onStudyClick(const CBEvent& e);

  const PlayerRoadConfig* Road() const { return _road; }

 protected:
  void OnReady() override;
  void onActive() override;

 private:
  const PlayerRoadConfig* _road = nullptr;
};

}  // namespace vorda
