#pragma once

#include <string_view>

#include "engine/object/global.h"
#include "engine/object/time.h"

namespace vorda {

/// A developer's stopwatch. While it is open, it notes the real time of the latest mark.
struct TimeClip {
  static void Start() {
    if (open) LastTime = static_cast<float>(Time::RealNow());
  }
  static void Clip(std::string_view /*text*/) { Start(); }

  static inline bool open = engine::FirstValue<open>(false);
  static inline float LastTime = engine::FirstValue<LastTime>(0);
};

}  // namespace vorda
