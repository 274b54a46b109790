/*
 * Draws rank rewards into rows of cells, both for the arena screen and rankings and for a tips
 * panel. The panel shows a rank's season rewards and, where a higher rank follows, what reaching
 * that one gives. Whoever shows the panel passes a callback, which a press on the background runs.
 */
#include "features/arena/pvp_reward_tips.h"

#include "design/stages/pvp_rank_config.h"
#include "features/arena/pvp_panel.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

// The top rank has no next rank to show, so its background is shorter.
constexpr float kTopRankHeight = 200;
constexpr float kHeight = 320;

}  // namespace

// A cell is shown only when both an id and a count exist for it: with 5 cells, 3 ids and 2 counts,
// 2 cells show and 3 are switched off. Rewards beyond the last cell are not drawn.
void ShowRankRewards(const UList<CBView>& cells, const std::vector<int>& ids, const std::vector<int>& counts) {
  for (int i = 0; i < cells.Count(); ++i) {
    const Handle<CBView> cell = cells.Item(i);
    const bool shown = i < static_cast<int>(ids.size()) && i < static_cast<int>(counts.size());
    cell->Source()->SetActive(shown);
    if (shown) UtilGame::CreateItem(cell->GetRectTransform(), ids[i], counts[i]);
  }
}

void PVPRewardTips::OnReady() {
  CBSubPanel::OnReady();
  // The press only raises the event; what follows is up to the callback given to ShowReward.
  btnBg->AddClickEvent(Bind(this, [this] { OnRewardTipsClosed.Raise(); }));
}

void PVPRewardTips::ShowReward(const PVPRankConfig& curConfig, Action<> closeCallback) {
  // Cleared first, so that a callback from an earlier showing does not run again beside the new
  // one.
  OnRewardTipsClosed.Clear();
  OnRewardTipsClosed.Add(std::move(closeCallback));
  ShowRankRewards(*seasonRewards, curConfig.rewardIDs, curConfig.rewardCounts);
  const PVPRankConfig* next = curConfig.GetNextConfig();
  // The parent is switched rather than the list, so whatever else stands in that part goes with
  // it.
  const Handle<GameObject> nextPart = nextRewards->Source()->GetTransform()->Parent()->GetGameObject();
  bg->SetSizeAlong(engine::kVertical, next ? kHeight : kTopRankHeight);
  nextPart->SetActive(next != nullptr);
  if (next) ShowRankRewards(*nextRewards, next->rankRewardIDs, next->rankRewardCounts);
}

}  // namespace vorda
