/*
 * Calls one public action from each engine hook: fixed step, frame, late frame.
 */
#include "ui/framework/view/update_handle.h"

namespace vorda {

void UpdateHandle::OnFixedStep() { FixedUpdateDelegete(); }

void UpdateHandle::OnFrame() { UpdateDelegete(); }

void UpdateHandle::OnLateFrame() { LateUpdateDelegete(); }

}  // namespace vorda
