/*
 * Links clocks into a tree and multiplies their scales on the way up at each query, so a change
 * above takes effect at once.
 */
#include "engine/clock/clock.h"

#include <map>
#include <string>

#include "engine/object/global.h"

namespace engine {
namespace {

struct NamedClocks {
  // A map's nodes do not move, so handles to its clocks survive later insertions.
  std::map<std::string, Clock> byKey;
};

}  // namespace

Handle<Clock> Clock::Named(std::string_view key) { return &Global<NamedClocks>().byKey[std::string(key)]; }

void Clock::SetParent(Handle<Clock> value) {
  // Starts at the new parent itself; a loop would make TimeScale recurse without end.
  for (Handle<Clock> above = value; above; above = above->parent) {
    if (above == this) throw std::invalid_argument("A clock cannot run under itself");
  }
  parent = value;
}

void Clock::SetLocalTimeScale(float scale) { localTimeScale = scale > 0 ? scale : 0; }

float Clock::TimeScale() const { return parent ? parent->TimeScale() * localTimeScale : localTimeScale; }

}  // namespace engine
