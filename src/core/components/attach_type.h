#pragma once

namespace vorda {

/// The points of a character to which things attach.
enum class AttachType { Origin = 0, Ground = 1, BodyDown = 2, Shadow = 3 };

}  // namespace vorda
