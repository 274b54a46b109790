// The lineup screen's model: its assist limit, a stage's lent cards and the draw of a deciding member.
#pragma once

#include <memory>

#include "ui/framework/view/cb_model.h"

namespace vorda {

class Card;
class NpcGroupConfig;
class TokoyoHeroConfig;

/// Also the base of the exploration and arena models, which share the current team.
class LineupPanelModel : public CBModelBase {
 public:
  /// The lineup screen draws the team again on it.
  static constexpr char SELECTE_CHANGE_EVENT[] = "SELECTE_CHANGE_EVENT";

  static std::shared_ptr<Card> GetNpc(const NpcGroupConfig& row);
  /// Puts the current stage's lent cards into the current team in place of any that were there.
  static void AddNpc();
  /// A member drawn by the weights of a crossroad of that type: 1 right, 2 wrong, else both.
  static TokoyoHeroConfig* GetDeacideHero(int type);
  /// Does nothing: the lineup, the exploration and the arena screens call it as they go, where a hot-fix can act.
  static void ClearZaku();

  /// Unlocked assist slots.
  int maxAssist = 0;
};

}  // namespace vorda
