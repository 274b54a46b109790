// Showing, hiding and enabling. These are cheap enough to call every frame, and ignore what is absent.
#pragma once

#include <vector>

#include "engine/object/marks.h"
#include "engine/scene/game_object.h"

namespace vorda {
namespace ExtentionNorra {

/// Sets the own flag of the component's object.
NOT_FOR_SCRIPTS void SetActive(Handle<Component> com, bool isActive);
NOT_FOR_SCRIPTS void Active(Handle<Component> com);
NOT_FOR_SCRIPTS void InActive(Handle<Component> com);
NOT_FOR_SCRIPTS void ActiveToggle(Handle<Component> com);
/// The own flag of the component's object, whatever its parents say.
NOT_FOR_SCRIPTS bool IsActive(Handle<Component> com);

NOT_FOR_SCRIPTS void SafeSetActive(Handle<Transform> transform, bool bActive);
NOT_FOR_SCRIPTS void SafeSetActive(Handle<GameObject> go, bool bActive);
NOT_FOR_SCRIPTS void Active(Handle<GameObject> go);
NOT_FOR_SCRIPTS void InActive(Handle<GameObject> go);

NOT_FOR_SCRIPTS void _Active(const auto& target) { Active(target); }
NOT_FOR_SCRIPTS void _Deactive(const auto& target) { InActive(target); }

NOT_FOR_SCRIPTS void SetParentActive(Handle<Component> com, bool isActive);
NOT_FOR_SCRIPTS void _ActiveParent(Handle<Component> com);
NOT_FOR_SCRIPTS void _DeactiveParent(Handle<Component> com);
NOT_FOR_SCRIPTS void _InactiveParent(Handle<Component> com);

/// A negative index is ignored; one past the last child throws std::out_of_range.
NOT_FOR_SCRIPTS void _ActiveChild(Handle<Component> com, int index);
NOT_FOR_SCRIPTS void _DeactiveChild(Handle<Component> com, int index);
NOT_FOR_SCRIPTS void DeactiveAllChild(Handle<Component> com);
/// Shows the children at the indices in `exclude`, and hides the others.
NOT_FOR_SCRIPTS void DeactiveChildBut(Handle<Component> com, const std::vector<int>& exclude);

NOT_FOR_SCRIPTS void SetEnable(Handle<Component> com, bool isActive);
NOT_FOR_SCRIPTS void _Enable(Handle<Component> com);
NOT_FOR_SCRIPTS void _Disable(Handle<Component> com);

}  // namespace ExtentionNorra

namespace UtilNorra {

void Deactive(const std::vector<Handle<Component>>& components);

}  // namespace UtilNorra
}  // namespace vorda
