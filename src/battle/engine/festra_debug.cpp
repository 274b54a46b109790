#include "battle/engine/festra_debug.h"

#include "player/card.h"

namespace vorda {

std::shared_ptr<Card> FestraDebug::CreateCard(int index) const {
  const auto at = static_cast<std::size_t>(index);
  return std::make_shared<Card>(heroList.at(at), heroLevels.at(at), heroRanks.at(at), 0);
}

}  // namespace vorda
