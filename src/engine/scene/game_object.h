#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/action.h"
#include "engine/scene/component.h"
#include "engine/scene/component_kinds.h"
#include "engine/scene/transform.h"

namespace engine {

class Any;
class Class;
class Scene;

/// Marks objects that tools and the clean-up between accounts leave alone. A `HiddenAndKept` root also survives scene
/// loads.
enum class HideFlags { None, NotEditable, HiddenAndKept };

/// A named node of a scene, made of components. Its parent owns it, or else its scene.
class GameObject final : public Object {
 public:
  /// A new active object under `parent`, on its layer; or else a root of the active scene.
  template <std::derived_from<Transform> T = Transform>
  static Handle<GameObject> Create(std::string name, Handle<Transform> parent = nullptr) {
    return CreateWith(MakeOwned<T>(), std::move(name), parent);
  }

  const std::string& Name() const { return name; }
  void SetName(std::string value);
  /// The names from the root down, separated by slashes.
  std::string Path() const;

  const std::string& Tag() const { return tag; }
  void SetTag(std::string value);
  int Layer() const { return layer; }
  void SetLayer(int value);
  HideFlags GetHideFlags() const { return hideFlags; }
  void SetHideFlags(HideFlags value);

  /// The object's own flag, whatever those above it say.
  bool IsActiveSelf() const { return isActiveSelf; }
  /// True when the object and all above it are active, in a loaded scene.
  bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
  void SetActive(bool active);

  /// Absent for an object of a template.
  Handle<Scene> GetScene() const;
  /// Moves the object's whole tree to the scene that outlasts scene loads.
  void MakePersistent();

  Handle<Transform> GetTransform() const { return transform; }
  Handle<GameObject> Parent() const { return parent; }
  /// The live list: see `Transform::Children` for a walk that changes the hierarchy.
  const std::vector<Owned<GameObject>>& Children() const { return children; }
  /// The descendant, active or not, at a path of names separated by slashes.
  Handle<GameObject> FindChild(std::string_view path) const;
  /// The first object of that name in depth-first order, active or not, beginning with this one.
  Handle<GameObject> FindInTree(std::string_view objectName);

  /// On an active object the component's `OnCreate` and `OnEnable` have run when this returns.
  template <std::derived_from<Component> T>
  Handle<T> AddComponent() {
    auto component = MakeOwned<T>();
    const Handle<T> handle = component;
    Attach(std::move(component));
    return handle;
  }
  /// Raises `std::invalid_argument` when no component class has that name.
  Handle<Component> AddComponent(std::string_view className);

  template <class T>
  Handle<T> GetOrAddComponent() {
    const Handle<T> existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
  }

  /// The live list; the transform is first.
  const std::vector<Owned<Component>>& Components() const { return components; }

  // `T` is a component class or an interface. Searches go depth first and begin with this object. The object keeps a
  // count of the components of each kind in its tree, so that they pass by the branches that hold no `T`, and cast no
  // component whose class cannot be one.

  /// Whether the object or one below it, active or not, has a component that is a `T`; it searches nothing.
  template <class T>
  bool HasInTree() const {
    return kindCounts.Holds(KindIdOf<T>());
  }

  template <class T>
  Handle<T> GetComponent() const {
    return FindHere<T>(KindIdOf<T>());
  }
  Handle<Component> GetComponent(std::string_view className) const;
  Handle<Component> GetComponent(const Class& type) const;

  template <class T>
  std::vector<Handle<T>> GetComponents() const {
    std::vector<Handle<T>> found;
    Collect(found, KindIdOf<T>());
    return found;
  }

  template <class T>
  Handle<T> GetComponentInChildren(bool includeInactive = false) const {
    return FindBelow<T>(KindIdOf<T>(), includeInactive);
  }

  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Handle<T>> found;
    CollectBelow(found, KindIdOf<T>(), includeInactive);
    return found;
  }

  template <class T>
  Handle<T> GetComponentInParent(bool includeInactive = false) const {
    const Handle<T> found = includeInactive || isActiveInHierarchy ? GetComponent<T>() : nullptr;
    return found || !parent ? found : parent->GetComponentInParent<T>(includeInactive);
  }

  /// Calls the method of that name on each component that has one, giving it the argument if it takes one.
  /// False when none has; an inactive object hears nothing.
  bool SendMessage(std::string_view method);
  bool SendMessage(std::string_view method, const Any& argument);

 private:
  friend class Scene;
  friend class Transform;
  friend class TreeBuilder;
  friend void DestroyNow(Handle<GameObject> object);
  friend void DestroyNow(Handle<Component> component);

  GameObject(Owned<Transform> ownTransform, std::string name);
  static Handle<GameObject> CreateWith(Owned<Transform> ownTransform, std::string name, Handle<Transform> parent);

  void Attach(Owned<Component> component);
  /// Every component and child joins the object through these two, which count them up the tree.
  void Keep(Owned<Component> component);
  void KeepChild(Owned<GameObject> child);
  /// The same without the counts, for the copy of a whole tree, which then takes its original's counts at once.
  void KeepUncounted(Owned<Component> component);
  void KeepChildUncounted(Owned<GameObject> child);
  void Remove(Component& component);
  void Dismantle();
  void Bury();

  std::vector<Owned<GameObject>>& Siblings() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  Owned<GameObject> Detach();
  /// `place` runs once the object has its new parent, before any component hears of it but the transforms.
  void MoveUnder(Handle<GameObject> newParent, const Action<>& place);
  void MoveToScene(Handle<Scene> newScene);
  Scene& Home() const;

  void RefreshActivity();
  void SpreadActivity(bool isParentActive, std::vector<Handle<Component>>& affected);
  void NotifyChildrenChanged();

  /// Raises or lowers the counts of this object and of every one above it.
  void CountUp(const KindCounts& counts, bool isAdded);

  /// The component as a `T` when its class is one of `kind`, the kind of `T`.
  template <class T>
  static T* Match(Component& component, KindId kind) {
    if (!component.kinds->Has(kind)) return nullptr;
    if constexpr (requires { static_cast<T*>(&component); }) {
      return static_cast<T*>(&component);
    } else {
      return dynamic_cast<T*>(&component);
    }
  }

  template <class T>
  T* FindHere(KindId kind) const {
    if (!kindCounts.Holds(kind)) return nullptr;
    for (const Owned<Component>& component : components) {
      if (T* match = Match<T>(*component, kind)) return match;
    }
    return nullptr;
  }

  template <class T>
  Handle<T> FindBelow(KindId kind, bool includeInactive) const {
    if (!kindCounts.Holds(kind)) return nullptr;
    // A dead match here is passed over, as one below is.
    Handle<T> found = FindHere<T>(kind);
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
      if (includeInactive || (*child)->isActiveSelf) found = (*child)->FindBelow<T>(kind, includeInactive);
    }
    return found;
  }

  template <class T>
  void Collect(std::vector<Handle<T>>& found, KindId kind) const {
    for (const Owned<Component>& component : components) {
      if (T* match = Match<T>(*component, kind)) found.push_back(match);
    }
  }

  template <class T>
  void CollectBelow(std::vector<Handle<T>>& found, KindId kind, bool includeInactive) const {
    if (!kindCounts.Holds(kind)) return;
    Collect(found, kind);
    for (const Owned<GameObject>& child : children) {
      if (includeInactive || child->isActiveSelf) child->CollectBelow(found, kind, includeInactive);
    }
  }

  std::string name;
  std::string tag;
  int layer = 0;
  HideFlags hideFlags = HideFlags::None;
  bool isActiveSelf = true;
  bool isActiveInHierarchy = false;
  bool isDismantling = false;

  Handle<GameObject> parent;
  /// Kept up for roots only.
  Handle<Scene> scene;
  Handle<Transform> transform;
  std::vector<Owned<Component>> components;
  std::vector<Owned<GameObject>> children;
  /// Of `components`, and of the children's trees.
  KindCounts kindCounts;
};

/// Destroys at the end of the frame, or of the first frame `delay` seconds of game time from now. Until then the object
/// is alive. An absent one is ignored.
void Destroy(Handle<GameObject> object, float delay = 0);
void Destroy(Handle<Component> component, float delay = 0);

/// Runs the last hooks and marks the object dead, with everything below it. Safe inside any hook.
void DestroyNow(Handle<GameObject> object);
void DestroyNow(Handle<Component> component);

template <class T>
Handle<T> Component::GetComponent() const {
  return gameObject->GetComponent<T>();
}

template <class T>
Handle<T> Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject->GetComponentInChildren<T>(includeInactive);
}

template <class T>
Handle<T> Component::GetComponentInParent(bool includeInactive) const {
  return gameObject->GetComponentInParent<T>(includeInactive);
}

template <class T>
std::vector<Handle<T>> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine

namespace vorda {
using engine::Component;
using engine::GameObject;
using engine::Transform;
}  // namespace vorda
