#pragma once

namespace vorda {

/// Puts the game's first scene up. All the rest follows from stepping frames.
void LaunchGame();

}  // namespace vorda
