// Places and sizes of UI objects against the UI root and the reference screen, the names and layers of trees, and
// objects added to panels.
#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace vorda {
class CBBridgePanelBase;
}  // namespace vorda

namespace vorda::UtilGame {

/// The object's place in the units of the UI root: each local position over its local scale, up to the root or the
/// pool. A scale of 0, as a panel has while it opens, counts as 1.
Vector3 GetPosition(Handle<Transform> obj);
/// How far the content can scroll, per axis, never below 0.
Vector2 GetScrollClamp(Handle<engine::ScrollView> scroll, Vector2 offset, float scale);
/// Keeps `data` in a box of size `limit` around 0.
void Clamp(Vector2& data, Vector2 limit);
/// A size stretched along the axis in which the screen is longer than the reference.
Vector2 GetAdjustSize(Vector2 size, float scale);
/// "root/child/.../trans".
std::string GetFullName(Handle<Transform> trans);
/// Sets the layer of the object and everything below it.
void ChangeLayerRecursively(Handle<Transform> trans, int layer);
/// Keeps an effect object in step with the UI scale of its parent.
void RescaleObj(Handle<GameObject> obj);
/// Makes an object of the template at `path`, which the caller places, with every canvas in it drawn over `panel`.
Handle<GameObject> AddPanelSubObj(const std::string& path, Handle<CBBridgePanelBase> panel);

/// The component on the object or its nearest ancestor that has one.
template <class T>
Handle<T> FindComponetInParent(Handle<Transform> obj) {
  for (; obj; obj = obj->Parent()) {
    if (const Handle<T> found = obj->GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace vorda::UtilGame
