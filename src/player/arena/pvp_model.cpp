#include "player/arena/pvp_model.h"

#include "core/util/collections.h"
#include "engine/object/global.h"
#include "player/arena/pvp_player_resources.h"

namespace vorda {
namespace {

/// Made empty at start-up, and kept for the whole run.
struct Offer {
  std::vector<std::shared_ptr<PVPPlayerResources>> targets;
};

}  // namespace

void PVPModel::SetData(const std::vector<Game::PlayerWrap>& targetDatas) {
  std::vector<std::shared_ptr<PVPPlayerResources>>& targets = engine::Global<Offer>().targets;
  targets.clear();
  for (const Game::PlayerWrap& target : targetDatas) targets.push_back(std::make_shared<PVPPlayerResources>(target));
}

std::shared_ptr<PVPPlayerResources> PVPModel::GetPVPTargetIDs(int index) {
  return ExtentionBase::GetAt(Targets(), index);
}

const std::vector<std::shared_ptr<PVPPlayerResources>>& PVPModel::Targets() { return engine::Global<Offer>().targets; }

}  // namespace vorda
