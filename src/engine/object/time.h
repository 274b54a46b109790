#pragma once

#include <chrono>
#include <cstdint>

/// The one clock. It moves only when a frame is stepped, so tests and journeys drive all of time by stepping frames.
/// Times are in seconds.
namespace engine::Time {

inline constexpr float kFixedDelta = 0.02f;

/// A longer frame counts as this much game time, so that a stall does not become a burst of fixed steps.
inline constexpr float kMaxDelta = 1.0f / 3;

/// The game time that this frame covers; during a fixed step, `kFixedDelta`.
float Delta();
/// The real time that this frame covers.
float UnscaledDelta();

/// Game time since start-up; during a fixed step, that step's time.
double Now();
/// Real time since start-up.
double RealNow();
/// The game time of the latest fixed step.
double FixedNow();

std::int64_t FrameCount();
bool InFixedStep();

/// Game seconds per real second, from the next frame on. Never negative.
float Scale();
void SetScale(float scale);

/// The date and time. It starts at the system's and moves with real time.
std::chrono::system_clock::time_point WallClock();
void SetWallClock(std::chrono::system_clock::time_point now);

/// The frame loop's side.
namespace detail {
void BeginFrame(double realSeconds);
/// Enters the next fixed step if one is due; otherwise returns to frame time.
bool NextFixedStep();
}  // namespace detail

}  // namespace engine::Time

namespace vorda {
namespace Time = engine::Time;
}
