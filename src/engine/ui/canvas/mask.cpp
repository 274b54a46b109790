/*
 * Records the mask in its rectangle's roles while it is enabled.
 */
#include "engine/ui/canvas/mask.h"

namespace engine {

void Mask::OnEnable() { GetRectTransform()->GetRoles().mask = this; }

void Mask::OnDisable() { GetRectTransform()->GetRoles().mask = nullptr; }

}  // namespace engine
