// Showing, hiding and enabling. These are cheap enough to call every frame, and ignore what is absent.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace vorda {
namespace ExtentionNorra {

/// Sets the own flag of the component's object.
void SetActive(Handle<Component> com, bool isActive);
void Active(Handle<Component> com);
void InActive(Handle<Component> com);
void ActiveToggle(Handle<Component> com);
/// The own flag of the component's object, whatever its parents say.
bool IsActive(Handle<Component> com);

void SafeSetActive(Handle<Transform> transform, bool bActive);
void SafeSetActive(Handle<GameObject> go, bool bActive);
void Active(Handle<GameObject> go);
void InActive(Handle<GameObject> go);

void _Active(const auto& target) { Active(target); }
void _Deactive(const auto& target) { InActive(target); }

void SetParentActive(Handle<Component> com, bool isActive);
void _ActiveParent(Handle<Component> com);
void _DeactiveParent(Handle<Component> com);
void _InactiveParent(Handle<Component> com);

/// A negative index is ignored; one past the last child throws std::out_of_range.
void _ActiveChild(Handle<Component> com, int index);
void _DeactiveChild(Handle<Component> com, int index);
void DeactiveAllChild(Handle<Component> com);
/// Shows the children at the indices in `exclude`, and hides the others.
void DeactiveChildBut(Handle<Component> com, const std::vector<int>& exclude);

void SetEnable(Handle<Component> com, bool isActive);
void _Enable(Handle<Component> com);
void _Disable(Handle<Component> com);

}  // namespace ExtentionNorra

namespace UtilNorra {

void Deactive(const std::vector<Handle<Component>>& components);

}  // namespace UtilNorra
}  // namespace vorda
