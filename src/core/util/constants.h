#pragma once

#include "engine/object/math.h"

namespace vorda {

/// Items whose counts some screens show by name.
namespace SystenComfig {

inline constexpr int Hun1 = 10008;
inline constexpr int Hun2 = 10009;
inline constexpr int Hun3 = 10010;
inline constexpr int Hun4 = 10011;
inline constexpr int Zhiling = 10019;

}  // namespace SystenComfig

/// What tells one gesture from another.
namespace ControlConf {

/// In seconds.
inline constexpr float MaxDurationForTap = 0.2f;
/// The ground, as a normal and a distance from the origin.
inline constexpr Vector4 ControllingPlane{0, 1, 0, 0};

// In pixels; each is the same length on the glass of any device.
float DragThreholdForRunning();
float MaxDeltaPositionForTap();
float MaxDeltaPositionForPress();
float MinDeltaPositionForSwipe();

}  // namespace ControlConf

namespace AIConf {

inline constexpr float AIStopWhenMovePercent = 0.3f;

}  // namespace AIConf

/// Coefficients of battle.
struct CsvConfig {
  int MoraleRestorInterval = 0;
  float MoraleCostExpeCoef = 0;
  float DpsEstimationCoef = 0;
};

}  // namespace vorda
