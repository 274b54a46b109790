#include "battle/engine/festra_debug.h"

#include "battle/numeric/unit.h"

namespace vorda {

Unit FestraDebug::CreateCard(int index) const {
  const auto at = static_cast<std::size_t>(index);
  return Unit(heroList.at(at), heroLevels.at(at), heroRanks.at(at));
}

}  // namespace vorda
