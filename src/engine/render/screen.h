#pragma once

#include "engine/object/math.h"
#include "engine/object/signal.h"

/// The picture that the player sees, with or without a window. Positions are in pixels from its lower-left corner.
namespace engine::Screen {

inline constexpr int kDefaultWidth = 1334;
inline constexpr int kDefaultHeight = 750;

int Width();
int Height();
Vector2 Size();
void Resize(int width, int height);
Signal<>& Resized();

/// The part that no notch or rounded corner hides.
Rect SafeArea();
/// How many pixels are hidden at the left, bottom, right and top edge.
void SetSafeInsets(Vector4 insets);

/// Pixels per inch.
float Dpi();
void SetDpi(float dpi);

/// The most frames a second that the window shows.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Whether the window keeps the display from going to sleep.
bool KeepsAwake();
void SetKeepsAwake(bool keep);

}  // namespace engine::Screen

namespace vorda {
namespace Screen = engine::Screen;
}
