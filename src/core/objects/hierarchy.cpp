/*
 * Creates, copies, reparents and destroys scene objects, sets their layers, and tells kinds of
 * object apart by casts. Layer changes end in SetLayer, which walks the tree from the top down.
 * Destruction waits for the end of the frame, except in ClearChildForEditor.
 */
#include "core/objects/hierarchy.h"

#include "engine/bundle/bundle.h"
#include "engine/scene/layers.h"

namespace vorda {
namespace ExtentionBase {

bool IsNull(Handle<engine::Object> obj) { return !obj; }

bool NotNull(Handle<engine::Object> obj) { return !IsNull(obj); }

void ChangeLayersRecursively(Handle<Transform> trans, std::string_view name) {
  ExtentionNorra::SetLayer(trans->GetGameObject(), engine::Layers::Index(name));
}

}  // namespace ExtentionBase

namespace ExtentionNorra {

void ClearChild(Handle<Component> com) {
  if (com) ClearChild(com->GetGameObject());
}

void ClearChild(Handle<GameObject> go) {
  if (!go) return;
  for (const Owned<GameObject>& child : go->Children()) engine::Destroy(child);
}

void ClearChildForEditor(Handle<Component> com) {
  if (!com) return;
  for (const Handle<Transform> child : com->GetTransform()->Children()) engine::DestroyNow(child->GetGameObject());
}

void SetLayer(Handle<GameObject> go, int layer) {
  if (!go) return;
  go->SetLayer(layer);
  for (const Owned<GameObject>& child : go->Children()) SetLayer(child, layer);
}

void SetAsParentLayer(Handle<GameObject> go) {
  // An object without a parent keeps its layer.
  if (go && go->Parent()) SetLayer(go, go->Parent()->Layer());
}

void SetAsParentLayer(Handle<Component> com) {
  if (com) SetAsParentLayer(com->GetGameObject());
}

void SetParent(Handle<Component> com, Handle<Component> parent) {
  if (com && parent) com->GetTransform()->SetParent(parent->GetTransform());
}

void SetUIParent(Handle<GameObject> go, Handle<Transform> parent) {
  // Comes first because both later steps need the new parent: the local position counts from it,
  // and its layer is the one copied. Rotation and scale are not reset.
  go->GetTransform()->SetParent(parent);
  go->GetTransform()->SetLocalPosition(Vector3(0));
  SetAsParentLayer(go);
}

Handle<Component> CloneComponent(Handle<Component> com, Handle<Component> target) {
  if (!com) return nullptr;
  // Only the parent and the placement come from target; the object that is copied is com's.
  const Handle<Transform> model = (target ? target : com)->GetTransform();
  const Handle<Component> copy = engine::InstantiateComponent(com, model->Parent());
  const Handle<Transform> transform = copy->GetTransform();
  // The copy shares the model's parent, so the same local values put it at the same place in the
  // world.
  transform->SetLocalPosition(model->LocalPosition());
  transform->SetLocalRotation(model->LocalRotation());
  transform->SetLocalScale(model->LocalScale());
  copy->GetGameObject()->SetActive(true);
  return copy;
}

bool IsGameObject(Handle<engine::Object> obj) { return obj.As<GameObject>() != nullptr; }
bool IsComponent(Handle<engine::Object> obj) { return obj.As<Component>() != nullptr; }
bool IsAssetBundle(Handle<engine::Object> obj) { return obj.As<engine::Bundle>() != nullptr; }
bool IsUnloadAsset(Handle<engine::Object> obj) {
  return !IsGameObject(obj) && !IsComponent(obj) && !IsAssetBundle(obj);
}

}  // namespace ExtentionNorra

namespace UtilNorra {

Handle<Transform> CreateGameObject(std::string name) { return GameObject::Create(std::move(name))->GetTransform(); }

void Destroy(Handle<engine::Object> obj) {
  // An object matches at most one of these two casts; an asset matches neither and gives nothing
  // to destroy.
  engine::Destroy(obj.As<GameObject>());
  engine::Destroy(obj.As<Component>());
}

void DestroyAllChild(Handle<GameObject> obj) {
  if (!obj) return;
  for (auto child = obj->Children().rbegin(); child != obj->Children().rend(); ++child) engine::Destroy(*child);
}

}  // namespace UtilNorra
}  // namespace vorda
