/*
 * Fits a stage's lent cards into the current team and draws one member by weight. Both work
 * directly on the team store's current team, so a change to its list or captain is seen by every
 * user of that team. `AddNpc` takes out the old lent cards, adds the new ones, sorts, and only
 * then cuts the team to its limit.
 */
#include "battle/lineup/lineup_panel_model.h"

#include <vector>

#include "battle/stage/stage_loading.h"
#include "battle/stage/team_prefs.h"
#include "core/util/constants.h"
#include "design/cards/card_config.h"
#include "design/exploration/tokoyo_cross_data.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_detail_configs.h"
#include "player/card.h"

namespace vorda {

std::shared_ptr<Card> LineupPanelModel::GetNpc(const NpcGroupConfig& row) {
  auto card = std::make_shared<Card>(row);
  // `AddNpc` finds the lent cards of an earlier call by this mark alone.
  card->isNpc = true;
  return card;
}

void LineupPanelModel::AddNpc() {
  TeamPrefs& team = *TeamPrefs::_()->curTeam();
  // Walks from the back, as an erase shifts the later positions. The captain is compared before
  // the erase, so that no captain stays who is not in the list.
  const auto dropFromEnd = [&team](auto&& shouldGo) {
    for (int i = std::ssize(team.heroList) - 1; i >= 0; --i) {
      if (!shouldGo(i)) continue;
      if (team.heroList[i] == team.captain) team.captain = nullptr;
      team.heroList.erase(team.heroList.begin() + i);
    }
  };
  // Taking the old lent cards out first keeps a second call for the same stage from adding them
  // twice.
  dropFromEnd([&team](int i) { return team.heroList[i]->isNpc; });
  if (const StageConfig* stage = StageLoading::Instance()->StageConfig) {
    for (const int id : stage->npcGroupIDs) {
      const NpcGroupConfig* row = NpcGroupConfig::_()->GetData(id);
      if (!row) continue;
      team.heroList.push_back(GetNpc(*row));
      if (!team.captain) team.captain = team.heroList.back();
    }
  }
  TeamPrefs::SortMembers(team.heroList);
  const int members = std::ssize(team.heroList);
  // The list is sorted by now, so the cut falls on whoever the order puts last, lent or owned.
  dropFromEnd([](int i) { return i >= TeamPrefs::kMembers; });
  if (members <= TeamPrefs::kMembers) return;
  team.captain = team.heroList.empty() ? nullptr : team.heroList.front();
  TeamPrefs::_()->Save2Server();
}

TokoyoHeroConfig* LineupPanelModel::GetDeacideHero(int type) {
  std::vector<std::pair<int, TokoyoHeroConfig*>> runningTotals;
  int total = 0;
  for (const std::shared_ptr<Card>& card : TeamPrefs::_()->curTeam()->heroList) {
    if (!card) continue;
    TokoyoHeroConfig* row = TokoyoHeroConfig::_()->GetData(card->config->HeroId);
    if (!row) continue;
    total += type == 1 ? row->rightWeight : type == 2 ? row->wrongWeight : row->rightWeight + row->wrongWeight;
    runningTotals.emplace_back(total, row);
  }
  const int drawn = UtilGame::Random(total);
  // Weights 3, 5 and 2 give the running totals 3, 8 and 10; a draw of 6 passes over 3 and stops at
  // 8, the second member. Without a member that has a row the list is empty and the result is
  // null.
  for (const auto& [runningTotal, row] : runningTotals) {
    if (runningTotal >= drawn) return row;
  }
  return nullptr;
}

void LineupPanelModel::ClearZaku() {}

}  // namespace vorda
