/*
 * Finds transforms and components by name, and describes where an object stands as a path or as
 * sibling indices. GetChildBone and GetComponent share one breadth-first search, so the shallowest
 * match wins; FindTransform goes depth first through FindInTree and may pick a deeper one.
 */
#include "core/objects/search.h"

#include "core/text/text.h"

namespace vorda {
namespace {

/// The first result of `match` that is present, level by level.
template <class Match>
auto SearchBreadthFirst(GameObject& start, Match match) -> decltype(match(start)) {
  // Entries are never removed: next moves along the list while children are added behind it, so a
  // level is finished before the one below starts.
  std::vector<GameObject*> queue{&start};
  for (size_t next = 0; next < queue.size(); ++next) {
    GameObject& object = *queue[next];
    if (const auto found = match(object)) return found;
    // object refers to the game object and not to its slot in the queue, so it stays valid when
    // the vector grows.
    for (const Owned<GameObject>& child : object.Children()) queue.push_back(child.get());
  }
  return nullptr;
}

std::vector<int> SiblingIndicesFromRoot(Handle<Transform> transform) {
  std::vector<int> indices;
  for (; transform; transform = transform->Parent()) indices.insert(indices.begin(), transform->SiblingIndex());
  return indices;
}

}  // namespace

namespace UtilNorra {

Handle<Transform> GetChildBone(Handle<Transform> self, std::string_view name) {
  return SearchBreadthFirst(*self->GetGameObject(), [&](GameObject& object) {
    return object.Name() == name ? object.GetTransform() : nullptr;
  });
}

std::vector<Handle<Transform>> GetTransformsByName(Handle<GameObject> parentGameObject) {
  if (!parentGameObject) return {};
  std::vector<Handle<Transform>> found = parentGameObject->GetComponentsInChildren<Transform>();
  std::erase(found, parentGameObject->GetTransform());
  std::ranges::stable_sort(
      found, [](Handle<Transform> a, Handle<Transform> b) { return CompareCultureAware(a->Name(), b->Name()) < 0; });
  return found;
}

std::string GetGameObjectPath(Handle<GameObject> go, Handle<Transform> rootTrans) {
  if (!go) return "";
  const Handle<GameObject> parent = go->Parent();
  // rootTrans itself is left out: for Buy in Shop in Canvas, Canvas as the root gives "Shop/Buy",
  // and no root gives "Canvas/Shop/Buy". A root that is not above the object is never met, so the
  // path then starts at the top.
  if (!parent || parent->GetTransform() == rootTrans) return go->Name();
  return GetGameObjectPath(parent, rootTrans) + "/" + go->Name();
}

}  // namespace UtilNorra

namespace ExtentionNorra {

Handle<Transform> _GetFirstChild(Handle<Transform> transform) { return transform->Child(0); }

Handle<Transform> _GetLastChild(Handle<Transform> transform) { return transform->Child(transform->ChildCount() - 1); }

Handle<Transform> _GetChild(Handle<Transform> transform, std::string_view name) {
  return Find(transform->Children(), name);
}

Handle<Transform> Find(const std::vector<Handle<Transform>>& arrTrans, std::string_view name) {
  const auto found = std::ranges::find_if(arrTrans, [&](Handle<Transform> other) { return other->Name() == name; });
  return found == arrTrans.end() ? nullptr : *found;
}

Handle<Component> Find(const std::vector<Handle<Transform>>& arrTrans, std::string_view name,
                       std::string_view typeName) {
  for (const Handle<Transform> transform : arrTrans) {
    if (transform->Name() != name) continue;
    // A transform of the right name without the component does not end the search.
    if (const Handle<Component> found = transform->GetGameObject()->GetComponent(typeName)) return found;
  }
  return nullptr;
}

Handle<Component> GetComponent(Handle<GameObject> go, std::string_view name, std::string_view className) {
  return SearchBreadthFirst(
      *go, [&](GameObject& object) { return object.Name() == name ? object.GetComponent(className) : nullptr; });
}

Handle<Transform> FindTransform(Handle<GameObject> go, std::string_view name) {
  const Handle<GameObject> found = name.empty() ? nullptr : go->FindInTree(name);
  return found ? found->GetTransform() : nullptr;
}

}  // namespace ExtentionNorra

bool ExtentionGame::IsBelow(Handle<Transform> aTrans, Handle<Transform> bTrans) {
  // The lists compare from the root down, and the first difference decides: {0, 2} comes after {0,
  // 1, 5}. A parent's list is the start of its child's, so {0, 1, 0} comes after {0, 1}. A
  // transform does not come after itself.
  return !bTrans || SiblingIndicesFromRoot(aTrans) > SiblingIndicesFromRoot(bTrans);
}

std::string UtilGame::GetPath(Handle<Transform> control) {
  const std::string& name = control->Name();
  // Starts with the control itself, so one named "ShopPanel" gives "ShopPanel.ShopPanel".
  for (Handle<Transform> above = control; above; above = above->Parent()) {
    if (above->Name().find("Panel") != std::string::npos)
      return above->Name() + (ExtentionBase::IsEmpty(name) ? "" : ".") + name;
  }
  return name;
}

}  // namespace vorda
