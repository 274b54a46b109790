/*
 * Overwrites the object's rotation with identity each time `OnFrame` runs.
 */
#include "core/components/stay_upright.h"

namespace vorda {

void StayUpright::OnFrame() { GetTransform()->SetRotation(glm::identity<Quaternion>()); }

}  // namespace vorda
