#include "core/util/constants.h"

#include "engine/object/random.h"
#include "engine/render/screen.h"

namespace vorda::ControlConf {
namespace {

float Inches(float length) { return Screen::Dpi() * length; }

}  // namespace

float DragThreholdForRunning() { return Inches(0.23f); }
float MaxDeltaPositionForTap() { return Inches(0.1f); }
float MaxDeltaPositionForPress() { return Inches(0.2f); }
float MinDeltaPositionForSwipe() { return Inches(0.4f); }

}  // namespace vorda::ControlConf

namespace vorda {

int UtilGame::Random(int max) { return engine::Random::Range(0, max); }

}  // namespace vorda
