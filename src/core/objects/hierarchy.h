// Making, moving and destroying objects, and setting the layers of whole trees.
#pragma once

#include <string>
#include <string_view>

#include "engine/object/marks.h"
#include "engine/object/serializer.h"
#include "engine/scene/template.h"

namespace vorda {
namespace ExtentionBase {

/// The test of a handle, for scripts: a destroyed object counts as null. Scripts also call them as methods of any
/// object.
MARK("method_of=Object") bool IsNull(Handle<engine::Object> obj);
MARK("method_of=Object") bool NotNull(Handle<engine::Object> obj);

/// Scripts also call it as a method of the transform.
MARK("method_of=Transform") void ChangeLayersRecursively(Handle<Transform> trans, std::string_view name);

}  // namespace ExtentionBase

namespace ExtentionNorra {

/// Destroys the children at the end of the frame.
NOT_FOR_SCRIPTS void ClearChild(Handle<Component> com);
NOT_FOR_SCRIPTS void ClearChild(Handle<GameObject> go);
/// Destroys the children at once.
NOT_FOR_SCRIPTS void ClearChildForEditor(Handle<Component> com);

/// For the object and everything below it.
NOT_FOR_SCRIPTS void SetLayer(Handle<GameObject> go, int layer);
NOT_FOR_SCRIPTS void SetAsParentLayer(Handle<GameObject> go);
NOT_FOR_SCRIPTS void SetAsParentLayer(Handle<Component> com);

/// Keeps the place in the world. Does nothing unless both are present.
NOT_FOR_SCRIPTS void SetParent(Handle<Component> com, Handle<Component> parent);
/// Puts the object at its new parent's origin and on its layer.
NOT_FOR_SCRIPTS void SetUIParent(Handle<GameObject> go, Handle<Transform> parent);

/// A shown copy of the component's object, with the parent and the placement of `target`, or else of the original.
NOT_FOR_SCRIPTS Handle<Component> CloneComponent(Handle<Component> com, Handle<Component> target);

template <std::derived_from<Component> T>
Handle<T> Clone(Handle<T> com, Handle<Component> target = nullptr) {
  return CloneComponent(com, target).template As<T>();
}

template <std::derived_from<engine::Asset> T>
Owned<T> CloneAsset(Handle<T> asset) {
  return engine::CopyAsset(asset);
}

template <std::derived_from<Component> T>
Handle<T> AddOnlyComponent(Handle<GameObject> go) {
  return go->GetOrAddComponent<T>();
}

NOT_FOR_SCRIPTS bool IsGameObject(Handle<engine::Object> obj);
NOT_FOR_SCRIPTS bool IsComponent(Handle<engine::Object> obj);
NOT_FOR_SCRIPTS bool IsAssetBundle(Handle<engine::Object> obj);
/// None of the three above.
NOT_FOR_SCRIPTS bool IsUnloadAsset(Handle<engine::Object> obj);

}  // namespace ExtentionNorra

namespace UtilNorra {

Handle<Transform> CreateGameObject(std::string name);
/// An object or a component, at the end of the frame.
void Destroy(Handle<engine::Object> obj);
void DestroyAllChild(Handle<GameObject> obj);

}  // namespace UtilNorra
}  // namespace vorda
