/*
 * Joins a gem record to its design row and orders gems for display.
 */
#include "player/bag/gem.h"

#include "core/util/ordering.h"
#include "design/weapons/gem_config.h"

namespace vorda {

Gem::Gem(const Game::GemData& data)
    : config(GemConfig::_()->GetData(data.GemID)),
      slotType(static_cast<Game::WeaponSlotType>(config ? config->type : 0)),
      props(data.Props),
      GemID(data.GemID),
      GemUID(data.GemUID),
      Count(data.Count) {}

int Gem::SortAll(const Gem& x, const Gem& y) {
  // The stars are swapped between the sides, so 5 stars come before 3; socket kind and uid ascend.
  return Compare(std::tie(y.config->star, x.slotType, x.GemUID), std::tie(x.config->star, y.slotType, y.GemUID));
}

}  // namespace vorda
