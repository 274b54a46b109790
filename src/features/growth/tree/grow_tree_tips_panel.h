// The tips of a node of a heroine's tree.
#pragma once

#include <string>

#include "engine/object/signal.h"
#include "features/growth/tree/grow_node_tips_panel.h"

namespace engine {
class Text;
}  // namespace engine

namespace vorda {

class WarriorRoadConfig;
struct CBEvent;

/// What a node gives, and what it takes: its costs and the study button while it can be studied, its conditions while
/// it cannot, and only what it gave once it is studied. The tree embeds it under itself.
class GrowTreeTipsPanel : public GrowNodeTipsPanel {
 public:
  static constexpr char kName[] = "GrowTreeTipsPanel";

  void Unlocked(const WarriorRoadConfig* road);
  void Locked(const WarriorRoadConfig* road);
  /// Writes one line for each condition into `locked1`, and tells whether all are met. The costs are no condition.
  bool IsCanLock(const WarriorRoadConfig* wrc);
  std::string GetDes(const WarriorRoadConfig* wrc);
  void onStudyClick(const CBEvent& e);

  const WarriorRoadConfig* Road() const { return _road; }

  /// Raised when the study button is pressed, before the study leaves.
  Signal<> OnPreStudyCallback;

  BIND Handle<engine::Text> txtHeroName;

 protected:
  void OnReady() override;
  void onActive() override;
  void OnDispose() override;

 private:
  void ShowIconAndName(const WarriorRoadConfig& road);

  const WarriorRoadConfig* _road = nullptr;
};

}  // namespace vorda
