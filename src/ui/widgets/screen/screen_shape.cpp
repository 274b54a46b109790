/*
 * Reads the screen's size afresh at each call, so a resized window counts at once.
 */
#include "ui/widgets/screen/screen_shape.h"

#include "engine/render/screen.h"

namespace vorda::ScreenShape {

float Aspect() { return Screen::Size().x / Screen::Size().y; }

// The larger aspect is divided by the smaller, so half and twice the reference both give 2.
float AspectFactor() { return Aspect() > StandardAspect ? Aspect() / StandardAspect : StandardAspect / Aspect(); }

}  // namespace vorda::ScreenShape
