#pragma once

#include <string_view>

#include "engine/object/global.h"
#include "engine/object/time.h"

namespace vorda {

/// A developer's stopwatch. While it is open, it notes the real time of the latest mark.
struct TimeClip {
  static TimeClip& State() { return engine::Global<TimeClip>(); }

  static void Start() {
    if (State().open) State().LastTime = static_cast<float>(Time::RealNow());
  }
  static void Clip(std::string_view /*text*/) { Start(); }

  bool open = false;
  float LastTime = 0;
};

}  // namespace vorda
