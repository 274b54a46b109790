/*
 * Switches its own object off on the first frame; Show is empty.
 */
#include "core/visuals/fps_viewer.h"

namespace vorda {

void FPSViewer::Show() {}

void FPSViewer::OnFirstFrame() { GetGameObject()->SetActive(false); }

}  // namespace vorda
