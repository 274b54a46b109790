#pragma once

#include "engine/scene/component.h"

namespace vorda {

/// Marks the button that the back key presses to leave its screen, where the button's name is one that other buttons
/// share without leaving, such as a dialog's `btnLeft` or a result's `btnOK`. A name that only ever leaves goes into
/// `WAYS_OUT` in `Utils/util.lua` instead.
class WayOut : public engine::Component {};

}  // namespace vorda
