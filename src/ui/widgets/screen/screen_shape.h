#pragma once

#include "ui/framework/panel/cb_ui_manager.h"

/// The shape of the screen against the one that templates are laid out for. All of it is in single precision, which
/// decides some branches: 1920x1080 is a little narrower than the reference.
namespace vorda::ScreenShape {

inline constexpr float StandardWidth = CBUIManager::STANDARD_WIDTH;
inline constexpr float StandardHeight = CBUIManager::STANDARD_HEIGHT;
inline constexpr float StandardAspect = CBUIManager::STANDARD_ASPECT;
/// UI units to a world unit.
inline constexpr float kUnitsPerWorld = 100;

float Aspect();
/// How many times wider or narrower than the reference the screen is; 1 at least.
float AspectFactor();

}  // namespace vorda::ScreenShape
