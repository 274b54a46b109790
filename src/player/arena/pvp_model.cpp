/*
 * Holds the arena offer in one static list, rebuilt whole from each push; a battle that shares an
 * old snapshot keeps it alive after the list is cleared.
 */
#include "player/arena/pvp_model.h"

#include "core/util/collections.h"

namespace vorda {

void PVPModel::SetData(const std::vector<Game::PlayerWrap>& targetDatas) {
  targets.clear();
  for (const Game::PlayerWrap& target : targetDatas) targets.push_back(std::make_shared<PVPPlayerResources>(target));
}

std::shared_ptr<PVPPlayerResources> PVPModel::GetPVPTargetIDs(int index) {
  return ExtentionBase::GetAt(Targets(), index);
}

const std::vector<std::shared_ptr<PVPPlayerResources>>& PVPModel::Targets() { return targets; }

}  // namespace vorda
