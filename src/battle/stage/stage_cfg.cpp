/*
 * Splits a range of sorting layers into one band per height level and deals out layers within each
 * band; the order for effects below is kept by `EffectGroup`.
 */
#include "battle/stage/stage_cfg.h"

#include "battle/actors/zaku.h"
#include "battle/content/character_config.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

constexpr int kHeightLevels = static_cast<int>(HeightLevel::SuperBig);

}  // namespace

void StageCfg::CellRuntimeProperty::ReSorting(int basesort) { _basesort = basesort; }

int StageCfg::GlobalEffect_Below() { return EffectGroup::GlobalBelowOrder(); }

void StageCfg::SetGlobalEffect_Below(int value) { EffectGroup::SetGlobalBelowOrder(value); }

StageCamp::StageCamp(int smalllayer, int biglayer, int layerinterval)
    : _SmallLayer(smalllayer),
      _BigLayer(biglayer),
      _LayerInterval(layerinterval),
      NUMBER_PER_LAYER((biglayer - smalllayer) / kHeightLevels) {
  InitData();
}

void StageCamp::InitData() {
  for (int level = 1; level <= kHeightLevels; ++level) {
    // Bands are cut from the top down: with `_BigLayer` 500 and 100 per band, level 1 spans 400 to
    // 500 and level 2 spans 300 to 400.
    const int base = _BigLayer - NUMBER_PER_LAYER * level;
    dicHeightLayer[level] = {.baseLayer = base, .endLayer = base + NUMBER_PER_LAYER, .currentLayer = base};
  }
}

// Dealing starts over in every band, so layers given out earlier can be given again.
void StageCamp::Reset() { InitData(); }

int StageCamp::GetLayer(const Zaku& zaku) {
  const int level = zaku.thisInfo ? static_cast<int>(zaku.thisInfo->heightlevel) : 0;
  const auto section = dicHeightLayer.find(level);
  // A character without info counts as level 0, which has no band, and gets -1000.
  if (section == dicHeightLayer.end()) return -1000;
  section->second.currentLayer += _LayerInterval;
  return section->second.currentLayer;
}

}  // namespace vorda
