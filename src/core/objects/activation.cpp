/*
 * Sets the active flag of objects and the enabled flag of components, passing over null handles.
 * The component overloads go through SetActive to the object that carries the component, the
 * object overloads through SafeSetActive. The other variants fix the flag or pick a parent or
 * child first.
 */
#include "core/objects/activation.h"

#include <algorithm>

namespace vorda {
namespace ExtentionNorra {

void SetActive(Handle<Component> com, bool isActive) {
  if (com) com->GetGameObject()->SetActive(isActive);
}

void Active(Handle<Component> com) { SetActive(com, true); }
void InActive(Handle<Component> com) { SetActive(com, false); }
// An absent component counts as inactive, so this asks to show it, and SetActive then ignores the
// null.
void ActiveToggle(Handle<Component> com) { SetActive(com, !IsActive(com)); }
bool IsActive(Handle<Component> com) { return com && com->GetGameObject()->IsActiveSelf(); }

void SafeSetActive(Handle<Transform> transform, bool bActive) { SetActive(transform, bActive); }

void SafeSetActive(Handle<GameObject> go, bool bActive) {
  if (go) go->SetActive(bActive);
}

void Active(Handle<GameObject> go) { SafeSetActive(go, true); }
void InActive(Handle<GameObject> go) { SafeSetActive(go, false); }

void SetParentActive(Handle<Component> com, bool isActive) {
  // An object at the top has a null parent, which SafeSetActive skips.
  if (com) SafeSetActive(com->GetGameObject()->Parent(), isActive);
}

void _ActiveParent(Handle<Component> com) { SetParentActive(com, true); }
void _DeactiveParent(Handle<Component> com) { SetParentActive(com, false); }
void _InactiveParent(Handle<Component> com) { SetParentActive(com, false); }

void _ActiveChild(Handle<Component> com, int index) {
  if (com && index >= 0) Active(com->GetTransform()->Child(index));
}

void _DeactiveChild(Handle<Component> com, int index) {
  if (com && index >= 0) InActive(com->GetTransform()->Child(index));
}

void DeactiveAllChild(Handle<Component> com) { DeactiveChildBut(com, {}); }

void DeactiveChildBut(Handle<Component> com, const std::vector<int>& exclude) {
  if (!com) return;
  const Handle<Transform> parent = com->GetTransform();
  // Each child is set one way or the other: with {0, 2} and four children, 0 and 2 are shown, 1
  // and 3 hidden. Repeated indices and those without a child change nothing.
  for (int i = 0; i < parent->ChildCount(); ++i) SetActive(parent->Child(i), std::ranges::count(exclude, i) > 0);
}

void SetEnable(Handle<Component> com, bool isActive) {
  if (com) com->SetEnabled(isActive);
}

void _Enable(Handle<Component> com) { SetEnable(com, true); }
void _Disable(Handle<Component> com) { SetEnable(com, false); }

}  // namespace ExtentionNorra

void UtilNorra::Deactive(const std::vector<Handle<Component>>& components) {
  for (const Handle<Component> component : components) ExtentionNorra::InActive(component);
}

}  // namespace vorda
