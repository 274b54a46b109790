/*
 * Steps a heroine's favor backwards through the favor table to find the bar as it stood before a
 * gain.
 */
#include "features/portrait/favor/favor_walk.h"

#include "design/heroes/favor_config.h"
#include "design/heroes/hero_config.h"
#include "player/hero.h"

namespace vorda {

int FavorBefore::Need() const { return row ? row->BaseNeedValue + row->ExtraNeedValue : 0; }

float FavorBefore::Fill() const { return Need() > 0 ? static_cast<float>(num) / Need() : 1; }

FavorBefore WalkBackFavor(const Hero& hero, int removed, bool emptyIsBelow) {
  const int favorType = hero.Config ? hero.Config->FavorType : 0;
  FavorBefore before{hero.FavorLevel, hero.FavorNum - removed, FavorConfig::GetData(favorType, hero.FavorLevel + 1)};
  // At level 3 with 20 favor, removing 50 leaves -30; if level 3 needed 100, the result is level 2
  // with 70 of 100.
  while ((before.num < 0 || (emptyIsBelow && before.num == 0)) && before.level >= 1) {
    const FavorConfig* below = FavorConfig::GetData(favorType, before.level);
    if (!below) break;
    before.row = below;
    before.num += before.Need();
    --before.level;
  }
  return before;
}

}  // namespace vorda
