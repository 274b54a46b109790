#pragma once

#include "engine/object/marks.h"
#include "engine/scene/game_object.h"

namespace engine {
class Button;
}

namespace vorda {
namespace ExtentionNorra {

/// With `isRest`, the handlers added at run time are removed first; the template's own stays.
NOT_FOR_SCRIPTS void _AddClickEvent(Handle<engine::Button> btn, Action<> action, bool isRest = false);

}  // namespace ExtentionNorra

namespace UtilNorra {

/// Whether the graphics in the tree catch pointers. Both leave a warning in the log.
void RaycastTarget(Handle<Transform> tfm);
void NotRaycastTarget(Handle<Transform> tfm);

}  // namespace UtilNorra
}  // namespace vorda
