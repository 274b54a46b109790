#include "core/util/constants.h"

#include "engine/object/global.h"
#include "engine/render/screen.h"

namespace vorda::ControlConf {
namespace {

float Inches(float length) { return Screen::Dpi() * length; }

/// Measured on the screen of the first use, and kept.
struct Thresholds {
  float dragForRunning = Inches(0.23f);
  float tap = Inches(0.1f);
  float press = Inches(0.2f);
  float swipe = Inches(0.4f);
};

const Thresholds& Measured() { return engine::Global<Thresholds>(); }

}  // namespace

float DragThreholdForRunning() { return Measured().dragForRunning; }
float MaxDeltaPositionForTap() { return Measured().tap; }
float MaxDeltaPositionForPress() { return Measured().press; }
float MinDeltaPositionForSwipe() { return Measured().swipe; }

}  // namespace vorda::ControlConf

namespace vorda {

int UtilGame::Random(int max) { return static_cast<int>(random.NextUInt32(static_cast<uint32_t>(max))); }

}  // namespace vorda
