// The developer's way into the tools, which no screen of the game opens.
#pragma once

#include <string>

namespace vorda::DevTools {

/// Puts the console in the persistent scene, where it keeps the log whether or not it shows it, and sets the log
/// switch that shows it; with `overlay`, puts the performance overlay there too, switched on. Either that is there
/// already is left as it is.
void Start(bool console, bool overlay);
/// Loads a test scene beside the game's own: DevBundleCheck, DevDrawing, or any other scene by name.
void OpenScene(const std::string& name);

}  // namespace vorda::DevTools
