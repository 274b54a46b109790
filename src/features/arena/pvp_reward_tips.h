// The tip of what a rank gives: its season rewards, and the next rank's reward unless it is the top rank. The arena
// screen holds it; the scripts show it.
#pragma once

#include <vector>

#include "engine/ui/events/ui_event.h"
#include "ui/framework/panel/sub_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace vorda {

class CBBridgeButton;
class PVPPanel;
class PVPRankConfig;

/// Cell i of `cells` hosts reward i of the lists while there is one; the cells past the end hide.
void ShowRankRewards(const UList<CBView>& cells, const std::vector<int>& ids, const std::vector<int>& counts);

class PVPRewardTips : public CBSubPanel<PVPPanel> {
 public:
  /// `closeCallback` replaces whatever a tap on the background ran before.
  void ShowReward(const PVPRankConfig& curConfig, Action<> closeCallback);

  BIND Handle<CBBridgeButton> btnBg;
  BIND Handle<RectTransform> bg;
  BIND Handle<UList<CBView>> nextRewards;
  BIND Handle<UList<CBView>> seasonRewards;
  /// Runs on a tap on the background.
  TRANSIENT engine::UiEvent OnRewardTipsClosed;

 protected:
  void OnReady() override;
};

}  // namespace vorda
