// The sorting orders of battle objects, and the allocator that stacks the enemies of a side.
#pragma once

#include <map>

#include "engine/object/math.h"
#include "engine/scene/component.h"
#include "home/scene/map_parallax.h"
#include "ui/effects/effect_group.h"

namespace vorda {

class Zaku;

/// The sorting configuration of a battle scene. Actors lie between 0 and 9000, effects from 15000, the HUD from 20000.
class StageCfg : public engine::Component {
 public:
  enum class CellSize { Smallest, Size1, Size2, Size3, Size4, Size5, Size6, Size7, Size8, Size9, Biggest };

  /// The sorting order of one actor.
  class CellRuntimeProperty {
   public:
    int _chactor_order() const { return _basesort; }
    void ReSorting(int basesort);

    CellSize _size = CellSize::Smallest;
    int _basesort = 0;
  };

  static constexpr int Size4LayerFactor = 5;
  /// Added to an enemy's allocated layer.
  static constexpr int Size4LayerChaOffset = 3;
  /// Added to the map layers behind the actors, and to those in front.
  static constexpr int MapParallaxFar = MapParallax::kFarOrder;
  static constexpr int MapParallaxNear = MapParallax::kNearOrder;
  static constexpr int MapParallaxCountPerLayer = MapParallax::kOrdersPerLayer;
  /// The step between two objects of one map layer.
  static constexpr int MapParallaxUseLayerPerObject = MapParallax::kOrdersPerSprite;
  static constexpr int GlobalEffect = EffectGroup::GlobalOrder;
  static constexpr int GlobalHUD = 20000;
  static constexpr engine::Vector2 CharactorLayerZone{0, 9000};

  /// The order of the global effects that lie under the actors.
  static int GlobalEffect_Below();
  static void SetGlobalEffect_Below(int value);

  CellRuntimeProperty _CellRuntimeProperty;
};

/// Hands out the sorting layers of one side: smaller actors in front of bigger ones, each new one a step further.
class StageCamp {
 public:
  struct LayerSection {
    int baseLayer = 0;
    int endLayer = 0;
    int currentLayer = 0;
  };

  StageCamp(int smalllayer, int biglayer, int layerinterval);

  void InitData();
  void Reset();
  /// The next layer of the actor's height level; -1000 for a level without a section.
  int GetLayer(const Zaku& zaku);

  std::map<int, LayerSection> dicHeightLayer;
  int _SmallLayer;
  int _BigLayer;
  int _LayerInterval;
  int NUMBER_PER_LAYER;
};

}  // namespace vorda
