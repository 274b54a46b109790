/*
 * Puts objects under a new parent, sets layers by number or name, finds a transform by name and
 * tests a point against a box. InsertGamejectToParent builds on AddGamejectToParent, and the layer
 * work ends in ExtentionNorra::SetLayer, which covers the whole tree.
 */
#include "core/objects/c_game_object_tool.h"

#include "core/objects/hierarchy.h"
#include "core/objects/placement.h"
#include "engine/scene/layers.h"

namespace vorda::CGameObjectTool {

void AddGamejectToParent(Handle<GameObject> child, Handle<GameObject> parent, bool isLayer) {
  if (child->Parent() == parent) return;
  child->GetTransform()->SetParent(parent->GetTransform());
  ExtentionNorra::ResetTransform(child->GetTransform());
  if (isLayer) SetGOWholeLayer(child, parent->Layer());
}

void InsertGamejectToParent(Handle<GameObject> child, Handle<GameObject> parent, int index) {
  // Tested here as well, since the call below returns without a sign, and a child already in place
  // must keep its index and scale.
  if (child->Parent() == parent) return;
  // Has to run first: it resets the scale to 1, which would undo the zero set below for a panel,
  // and the sibling index counts among the new parent's children.
  AddGamejectToParent(child, parent);
  child->GetTransform()->SetSiblingIndex(index);
  // By name: the class belongs to the UI framework, above this layer.
  if (child->GetComponent("PanelAnimation")) child->GetTransform()->SetLocalScale(Vector3(0));
}

void SetGOWholeLayer(Handle<GameObject> go, int layer) { ExtentionNorra::SetLayer(go, layer); }

void SetGOWholeLayer(Handle<GameObject> go, std::string_view layerName) {
  SetGOWholeLayer(go, engine::Layers::Index(layerName));
}

Handle<Transform> FindTransFromTree(Handle<Transform> trans, std::string_view name) {
  const Handle<GameObject> found = trans->GetGameObject()->FindInTree(name);
  return found ? found->GetTransform() : nullptr;
}

bool IsContainInRect(std::span<const Vector2> corners, Vector2 target) {
  if (corners.empty()) throw std::out_of_range("A box needs at least one corner.");
  if (corners.size() > 4) return false;
  Vector2 min = corners.front(), max = min;
  for (const Vector2 corner : corners) {
    min = glm::min(min, corner);
    max = glm::max(max, corner);
  }
  // Clamping leaves a point unchanged only inside the box or on its edge: for corners (0,0) and
  // (4,2), (4,1) stays, while (5,1) becomes (4,1) and fails.
  return glm::clamp(target, min, max) == target;
}

}  // namespace vorda::CGameObjectTool
