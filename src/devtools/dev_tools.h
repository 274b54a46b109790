// The developer's way into the tools, which no screen of the game opens.
#pragma once

#include <string>

namespace vorda::DevTools {

/// Puts the console, with the log switch on, and the performance overlay, switched on, in the persistent scene.
/// Either that is there already is left as it is.
void Start(bool console, bool overlay);
/// Loads a test scene beside the game's own: DevBundleCheck, DevDrawing, or any other scene by name.
void OpenScene(const std::string& name);

}  // namespace vorda::DevTools
