// Finding objects in a hierarchy. Names are compared exactly, and inactive objects count unless a comment says not.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/marks.h"
#include "engine/scene/game_object.h"

namespace vorda {
namespace UtilNorra {

/// The shallowest transform of that name, beginning with `self`.
Handle<Transform> GetChildBone(Handle<Transform> self, std::string_view name);

/// The active transforms below the object, in the order of their names as a reader would sort them.
std::vector<Handle<Transform>> GetTransformsByName(Handle<GameObject> parentGameObject);

/// The transforms of the active `T`s in the object's tree, less the object's own once, the lowest first.
template <class T>
std::vector<Handle<Transform>> GetTransformsByY(Handle<GameObject> parentGameObject) {
  std::vector<Handle<Transform>> found;
  if (!parentGameObject) return found;
  for (const Handle<T> component : parentGameObject->GetComponentsInChildren<T>()) {
    found.push_back(component->GetTransform());
  }
  if (const auto own = std::ranges::find(found, parentGameObject->GetTransform()); own != found.end()) found.erase(own);
  std::ranges::stable_sort(found, {}, [](Handle<Transform> transform) { return transform->Position().y; });
  return found;
}

/// The names from below `rootTrans` (or from the top) down to the object, separated by slashes.
std::string GetGameObjectPath(Handle<GameObject> go, Handle<Transform> rootTrans = nullptr);

}  // namespace UtilNorra

namespace ExtentionNorra {

/// These two throw std::out_of_range when there is no child.
NOT_FOR_SCRIPTS Handle<Transform> _GetFirstChild(Handle<Transform> transform);
NOT_FOR_SCRIPTS Handle<Transform> _GetLastChild(Handle<Transform> transform);
/// Among the direct children only.
NOT_FOR_SCRIPTS Handle<Transform> _GetChild(Handle<Transform> transform, std::string_view name);

Handle<Transform> Find(const std::vector<Handle<Transform>>& arrTrans, std::string_view name);
/// The first such component on a transform of that name.
Handle<Component> Find(const std::vector<Handle<Transform>>& arrTrans, std::string_view name,
                       std::string_view typeName);
/// The shallowest such component on an object of that name, beginning with `go`.
NOT_FOR_SCRIPTS Handle<Component> GetComponent(Handle<GameObject> go, std::string_view name,
                                               std::string_view className);
/// Depth first, beginning with `go`.
NOT_FOR_SCRIPTS Handle<Transform> FindTransform(Handle<GameObject> go, std::string_view name);

template <class T>
Handle<T> GetChild(Handle<GameObject> go, std::string_view controlName) {
  const Handle<Transform> child = UtilNorra::GetChildBone(go->GetTransform(), controlName);
  return child ? child->GetComponent<T>() : nullptr;
}

template <class T>
Handle<T> GetComponentFromPath(Handle<Transform> trans, std::string_view path) {
  const Handle<Transform> child = trans->Find(path);
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace ExtentionNorra

namespace ExtentionGame {

/// Whether `aTrans` comes after `bTrans` in a depth-first walk, which for UI means that it is drawn over it.
/// Everything comes after an absent transform.
bool IsBelow(Handle<Transform> aTrans, Handle<Transform> bTrans);

}  // namespace ExtentionGame

namespace UtilGame {

/// Names a control as "ShopPanel.btnBuy", after the nearest object with "Panel" in its name; without one, "btnBuy".
std::string GetPath(Handle<Transform> control);

}  // namespace UtilGame
}  // namespace vorda
