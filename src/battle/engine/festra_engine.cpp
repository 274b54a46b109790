#include "battle/engine/festra_engine.h"

#include "battle/content/global_config.h"
#include "core/math/mersenne_twister.h"
#include "engine/object/global.h"

namespace vorda {

namespace {
struct EngineState {
  Handle<GlobalConfig> config;
  engine::Owned<GlobalConfig> defaults = engine::MakeOwned<GlobalConfig>();
  MersenneTwister mersenneTwister{0};
};

EngineState& State() { return engine::Global<EngineState>(); }
}  // namespace

const GlobalConfig& FestraEngine::config() {
  EngineState& state = State();
  return state.config ? *state.config : *state.defaults;
}

void FestraEngine::SetConfig(Handle<GlobalConfig> value) { State().config = value; }

MersenneTwister& FestraEngine::mersenneTwister() { return State().mersenneTwister; }

void FestraEngine::SeedMersenneTwister(int seed) { State().mersenneTwister = MersenneTwister(seed); }

}  // namespace vorda
