#pragma once

#include <string_view>

#include "engine/object/handle.h"

namespace engine {

/// A pace at which game time flows. Clocks form a tree: each runs at its own scale times that of the clocks above it,
/// so slowing a battle's clock slows every actor's. A `Timeline` turns a clock into times and deltas.
///
///     clock = MakeOwned<Clock>();
///     clock->SetParent(Clock::Named("root"));
class Clock : public Object {
 public:
  /// The global clock of that name, made at scale 1 on first use. It outlasts scenes, and so does its scale.
  static Handle<Clock> Named(std::string_view key);

  Handle<Clock> Parent() const { return parent; }
  /// Raises `std::invalid_argument` for a parent that is this clock or runs under it.
  void SetParent(Handle<Clock> value);

  float LocalTimeScale() const { return localTimeScale; }
  /// 0 stops the clock. Time never runs backwards: a negative scale counts as 0.
  void SetLocalTimeScale(float scale);

  /// The product of the local scales up to the top.
  float TimeScale() const;

 private:
  Handle<Clock> parent;
  float localTimeScale = 1;
};

}  // namespace engine

namespace vorda {
using engine::Clock;
}
