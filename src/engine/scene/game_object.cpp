/*
 * Holds the tree that game objects form: each owns its components and children, while a root is
 * owned by its scene. A move to another parent or scene takes the object out with `Detach` and
 * hands it to the new owner, and the kind counts of the objects above are kept in step. Activity
 * is first spread as flags through the whole tree, and only then do components reconcile.
 * Destruction runs the hooks first, then detaches the object and marks it and all below it dead.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/object/log.h"
#include "engine/object/reflection.h"
#include "engine/scene/scene.h"

namespace engine {

GameObject::GameObject(Owned<Transform> ownTransform, std::string name)
    : name(std::move(name)), transform(ownTransform) {
  Keep(std::move(ownTransform));
}

Handle<GameObject> GameObject::CreateWith(Owned<Transform> ownTransform, std::string name, Handle<Transform> parent) {
  const Handle<GameObject> object =
      Scenes::Active()->Adopt(Owned<GameObject>(new GameObject(std::move(ownTransform), std::move(name))));
  if (parent) {
    object->layer = parent->GetGameObject()->layer;
    object->MoveUnder(parent->GetGameObject(), nullptr);
  }
  object->RefreshActivity();
  return object;
}

void GameObject::SetName(std::string value) { name = std::move(value); }

std::string GameObject::Path() const { return parent ? parent->Path() + '/' + name : name; }

void GameObject::SetTag(std::string value) { tag = std::move(value); }

void GameObject::SetLayer(int value) { layer = value; }

void GameObject::SetHideFlags(HideFlags value) {
  hideFlags = value;
  // Only a root moves, since `MakePersistent` called on a child would take the whole tree above it
  // along.
  if (value == HideFlags::HiddenAndKept && !parent) MakePersistent();
}

void GameObject::SetActive(bool active) {
  if (std::exchange(isActiveSelf, active) != active && !IsDead()) RefreshActivity();
}

Handle<Scene> GameObject::GetScene() const { return Home().IsLoaded() ? &Home() : nullptr; }

void GameObject::MakePersistent() {
  if (parent) return parent->MakePersistent();
  if (GetScene() && !isDismantling) MoveToScene(Scenes::Persistent());
}

Handle<GameObject> GameObject::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const Owned<GameObject>& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    // Several children may share a name: for "Arm/Hand", an "Arm" without a "Hand" is passed over
    // and the next "Arm" is tried.
    if (const Handle<GameObject> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Handle<GameObject> GameObject::FindInTree(std::string_view objectName) {
  if (name == objectName) return this;
  for (const Owned<GameObject>& child : children) {
    if (const Handle<GameObject> found = child->FindInTree(objectName)) return found;
  }
  return nullptr;
}

// Components

Handle<Component> GameObject::AddComponent(std::string_view className) {
  Owned<Component> component = CreateByName<Component>(className);
  if (!component) throw std::invalid_argument(fmt::format("There is no component \"{}\"", className));
  const Handle<Component> handle = component;
  Attach(std::move(component));
  return handle;
}

Handle<Component> GameObject::GetComponent(std::string_view className) const {
  const Class* type = FindClass(className);
  return type ? GetComponent(*type) : nullptr;
}

Handle<Component> GameObject::GetComponent(const Class& type) const {
  for (const Owned<Component>& component : components) {
    if (InstanceOf(*component).type->IsA(type)) return component;
  }
  return nullptr;
}

bool GameObject::SendMessage(std::string_view method) { return SendMessage(method, Any()); }

// Goes through handles gathered beforehand, since a method may destroy components, which are then
// skipped, or switch the object off, which silences the rest. The form with the argument is tried
// first, and the one without it only if that fails. A method that raises an error counts as heard.
bool GameObject::SendMessage(std::string_view method, const Any& argument) {
  bool isHeard = false;
  for (const Handle<Component> component : GetComponents<Component>()) {
    if (!component || !isActiveInHierarchy) continue;
    const auto call = [&] {
      isHeard |= CallMethod(*component, method, {&argument, 1}) || CallMethod(*component, method);
    };
    if (!Guarded(method, call)) isHeard = true;
  }
  return isHeard;
}

void GameObject::Attach(Owned<Component> component) {
  if (IsDead()) throw NullError(fmt::format("A component cannot be added to the destroyed object \"{}\"", name));
  if (ComponentKinds::Of(*component).Has(KindIdOf<Transform>())) {
    throw std::invalid_argument("An object has only one transform");
  }
  Component& added = *component;
  Keep(std::move(component));
  // Comes last, when the component has its object and is counted, as its hooks may search the tree
  // for it.
  added.Reconcile();
}

void GameObject::Keep(Owned<Component> component) {
  KeepUncounted(std::move(component));
  CountUp(components.back()->kinds->Counts(), true);
}

void GameObject::KeepChild(Owned<GameObject> child) {
  KeepChildUncounted(std::move(child));
  CountUp(children.back()->kindCounts, true);
}

void GameObject::KeepUncounted(Owned<Component> component) {
  component->gameObject = this;
  component->kinds = &ComponentKinds::Of(*component);
  components.push_back(std::move(component));
}

void GameObject::KeepChildUncounted(Owned<GameObject> child) {
  child->parent = this;
  children.push_back(std::move(child));
}

// An object's counts cover its own components and everything below it, so a change has to climb
// through every ancestor to the root.
void GameObject::CountUp(const KindCounts& counts, bool isAdded) {
  for (GameObject* object = this; object; object = object->parent.Get()) {
    isAdded ? object->kindCounts.Add(counts) : object->kindCounts.Remove(counts);
  }
}

void GameObject::Remove(Component& component) {
  if (transform == &component) throw std::invalid_argument("A transform is destroyed only with its object");
  // The hooks run here and may destroy the object or change the list, so both are looked at again
  // afterwards.
  component.ShutDown();
  if (IsDead()) return;
  const auto place = std::ranges::find(components, &component, &Owned<Component>::get);
  if (place == components.end()) return;
  // Must precede the erase, which gives up the component whose `kinds` are read here.
  CountUp(component.kinds->Counts(), false);
  components.erase(place);
}

// Destruction

void GameObject::Dismantle() {
  if (std::exchange(isDismantling, true)) return;
  // The hooks may add components and children, which go too.
  for (bool isQuiet = false; !isQuiet && !IsDead();) {
    // A pass that shuts nothing down ends the loop: if a hook adds one component in the first
    // pass, the second shuts it down and the third finds none left.
    isQuiet = true;
    for (const Handle<Component> component : GetComponentsInChildren<Component>(true)) {
      // A hook may also have moved a component's object out of this tree, and then it lives on.
      if (!component || component->isShutDown || !component->GetTransform()->IsChildOf(transform)) continue;
      component->ShutDown();
      isQuiet = false;
    }
  }
  if (IsDead()) return;  // A hook destroyed an object above this one.

  const Handle<GameObject> oldParent = parent;
  // `Detach` hands over the ownership and the temporary holds it to the end of this statement, so
  // the whole tree is marked dead before it is let go.
  Detach()->Bury();
  if (oldParent) oldParent->NotifyChildrenChanged();
}

void GameObject::Bury() {
  MarkDead();
  isActiveInHierarchy = false;
  isDismantling = true;
  for (const Owned<Component>& component : components) component->MarkDead();
  for (const Owned<GameObject>& child : children) child->Bury();
}

void DestroyNow(Handle<GameObject> object) {
  if (object) object->Dismantle();
}

void DestroyNow(Handle<Component> component) {
  if (component) component->GetGameObject()->Remove(*component);
}

// Hierarchy

std::vector<Owned<GameObject>>& GameObject::Siblings() const { return parent ? parent->children : scene->roots; }

int GameObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  // From the back, where short-lived objects are.
  const auto found = std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& other) { return other.get() == this; });
  return static_cast<int>(siblings.rend() - found) - 1;
}

void GameObject::SetSiblingIndex(int index) {
  if (IsDead()) return;
  auto& siblings = Siblings();
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  // Shifts only the stretch between the two places: A B C D with A sent to 2 becomes B C A D. An
  // index beyond the end has been clamped to the last place.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  if (parent) parent->NotifyChildrenChanged();
}

Owned<GameObject> GameObject::Detach() {
  auto& siblings = Siblings();
  const auto place = siblings.begin() + SiblingIndex();
  Owned<GameObject> self = std::move(*place);
  siblings.erase(place);
  // Below a parent the object's own `scene` may be out of date, so it is taken from the root now.
  // This step and the counts after it need the link to the parent, which is therefore cut last.
  scene = &Home();
  if (parent) parent->CountUp(kindCounts, false);
  parent = nullptr;
  return self;
}

void GameObject::MoveUnder(Handle<GameObject> newParent, const Action<>& place) {
  if (isDismantling) return;
  if (newParent && newParent->transform->IsChildOf(transform)) {
    throw std::invalid_argument(fmt::format("\"{}\" cannot be put below itself", name));
  }
  const Handle<GameObject> oldParent = parent;
  Owned<GameObject> self = Detach();
  if (newParent) {
    newParent->KeepChild(std::move(self));
  } else {
    scene->roots.push_back(std::move(self));
  }

  const auto moved = GetComponentsInChildren<Component>(true);
  const auto notify = [&](bool transforms) {
    for (const Handle<Component> component : moved) {
      if (component && (component == component->GetTransform()) == transforms)
        component->Run(&Component::OnParentChanged);
    }
  };
  // Transforms hear of the move first, then `place` runs, so the other components' hooks find what
  // it has set.
  notify(true);
  place();
  notify(false);
  if (oldParent) oldParent->NotifyChildrenChanged();
  if (newParent) newParent->NotifyChildrenChanged();
  if (!IsDead()) RefreshActivity();
}

void GameObject::MoveToScene(Handle<Scene> newScene) {
  if (scene != newScene) newScene->Adopt(Detach());
}

Scene& GameObject::Home() const { return parent ? parent->Home() : *scene; }

void GameObject::NotifyChildrenChanged() {
  for (std::size_t i = 0; i < components.size() && !IsDead(); ++i) components[i]->Run(&Component::OnChildrenChanged);
}

// Activity

void GameObject::RefreshActivity() {
  // All flags are set before any hook runs, so a hook sees the whole tree in its new state.
  std::vector<Handle<Component>> affected;
  // A root depends on its scene: in one that is not loaded the whole tree is inactive.
  SpreadActivity(parent ? parent->isActiveInHierarchy : scene->IsLoaded(), affected);
  for (const Handle<Component> component : affected) {
    if (component) component->Reconcile();
  }
}

void GameObject::SpreadActivity(bool isParentActive, std::vector<Handle<Component>>& affected) {
  const bool isActive = isParentActive && isActiveSelf;
  // The flags below follow from this one, so when it does not change the whole branch can be left
  // out, and its components are not reconciled.
  if (std::exchange(isActiveInHierarchy, isActive) == isActive) return;
  affected.insert(affected.end(), components.begin(), components.end());
  for (const Owned<GameObject>& child : children) child->SpreadActivity(isActive, affected);
}

}  // namespace engine
