// The battle engine's class-wide state.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace vorda {

class GlobalConfig;
class MersenneTwister;

/// The battle engine. One battle runs at a time, so what every actor reads of it is class-wide.
class FestraEngine : public engine::Component {
 public:
  /// The battle's configuration; outside a battle, one with every default.
  static const GlobalConfig& config();
  static void SetConfig(Handle<GlobalConfig> value);

  /// The engine's own generator, seeded with the battle seed: which clip an animation plays, idle variants. It is not
  /// recorded.
  static MersenneTwister& mersenneTwister();
  static void SeedMersenneTwister(int seed);
};

}  // namespace vorda
