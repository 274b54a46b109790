/*
 * Turns packed data, or a tree that already stands, into new trees of game objects. The first pass
 * makes the objects and components and notes in `toFill` or `toCopy` what each is to receive; the
 * second sets the fields, when everything that a reference may name exists. `OnAfterLoad` runs
 * only after that, and `Instantiate` alone goes on to `Wake`. The notes belong to one builder, so
 * each call that makes trees starts with a new one.
 */
#include "engine/scene/detail/tree_builder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/object/serializer.h"
#include "engine/scene/layers.h"

namespace engine {
namespace {

// The part of the key before '#' names the class, so "Sprite" and "Sprite#2" are two keys for
// components of one class. A class that is unknown, cannot be constructed or is no component is an
// error of the data.
Owned<Component> MakeComponent(std::string_view key) {
  const std::string_view className = key.substr(0, key.find('#'));
  const Class* type = FindClass(className);
  if (!type || !type->construct || !type->IsA(ClassOf<Component>())) {
    throw DataError(fmt::format("there is no component \"{}\"", className));
  }
  return Owned<Component>(type->New().As<Component>());
}

Owned<Component> MakeLike(const Component& original) {
  const Class* type = FindClass(typeid(original));
  if (!type) throw std::logic_error(fmt::format("A component of \"{}\" is not reflected", original.Name()));
  return Owned<Component>(type->New().As<Component>());
}

// Widens the search one ancestor at a time, so the nearest match wins: at each step a path from
// the scope's children comes first, then the name of the scope or of anything below it. The last
// scope is the root, and other trees are not searched; without a match the result is null.
Handle<GameObject> FindNear(Handle<GameObject> start, std::string_view reference) {
  if (reference == ".") return start;
  for (Handle<GameObject> scope = start; scope; scope = scope->Parent()) {
    if (const Handle<GameObject> found = scope->FindChild(reference)) return found;
    if (const Handle<GameObject> found = scope->FindInTree(reference)) return found;
  }
  return nullptr;
}

Vector3 ReadVector(const PackedValue& data, Vector3 value) {
  FillValue(TypeOf<Vector3>(), &value, data);
  return value;
}

}  // namespace

Handle<GameObject> TreeBuilder::Build(const PackedValue& root, std::string_view defaultName,
                                      const AssetResolver& assets) {
  TreeBuilder builder;
  Owned<GameObject> tree = builder.BuildNode(root, defaultName, Layers::kDefault);
  builder.FillComponents(assets);
  // Until here the tree is owned by this call alone, so a `DataError` from either pass leaves
  // nothing on the shelf.
  const Handle<GameObject> shelved = Scenes::detail::TemplateShelf()->Adopt(std::move(tree));
  NotifyLoaded(*shelved);
  return shelved;
}

Handle<Component> TreeBuilder::Instantiate(const Component& original, Handle<GameObject> parent,
                                           const Action<Transform&>& place) {
  TreeBuilder builder;
  Owned<GameObject> tree = builder.CopyNode(*original.GetGameObject());
  builder.CopyComponents();
  const Handle<GameObject> root = tree;
  if (parent) {
    parent->KeepChild(std::move(tree));
  } else {
    Scenes::Active()->Adopt(std::move(tree));
  }
  NotifyLoaded(*root);
  // The copy stands in its tree with its fields set but is still asleep, so the hooks that `Wake`
  // sets off find it already in place.
  place(*root->GetTransform());
  if (parent) parent->NotifyChildrenChanged();
  Wake({root});
  // `toCopy` pairs each copy with its original, so the caller gets the counterpart of the very
  // component it passed.
  return std::ranges::find_if(builder.toCopy, [&](const auto& pair) { return pair.second == &original; })->first;
}

void TreeBuilder::CopyChildrenAsleep(const GameObject& original, Scene& scene) {
  TreeBuilder builder;
  // One builder serves all the children, so a reference from one child's tree into another's is
  // also turned to the copy.
  for (const Owned<GameObject>& child : original.children) scene.Adopt(builder.CopyNode(*child));
  builder.CopyComponents();
  for (const Handle<GameObject> root : scene.Roots()) NotifyLoaded(*root);
}

void TreeBuilder::Wake(const std::vector<Handle<GameObject>>& roots) {
  // Every root is active before any hook runs, so a hook can find the others.
  std::vector<Handle<Component>> affected;
  for (const Handle<GameObject> root : roots) {
    // A root without a parent counts as standing below an active one, whatever its scene says,
    // while `RefreshActivity` asks whether the scene is loaded.
    if (root) root->SpreadActivity(root->parent ? root->parent->isActiveInHierarchy : true, affected);
  }
  for (const Handle<Component> component : affected) {
    if (component) component->Reconcile();
  }
}

Handle<Object> TreeBuilder::Select(Handle<GameObject> object, const Class& wanted) {
  if (!object || ClassOf<GameObject>().IsA(wanted)) return object;
  return object->GetComponent(wanted);
}

// From data

Owned<GameObject> TreeBuilder::BuildNode(const PackedValue& node, std::string_view defaultName, int layer) {
  // Read ahead of the other keys, since it also labels the errors: a bad key in a child reads like
  // "Root: Arm: unknown key ...".
  const std::optional<PackedValue> named = node.Find("name");
  const std::string name = named ? named->AsString() : std::string(defaultName);
  try {
    std::vector<Owned<Component>> components;
    for (const auto& [key, fields] : node["components"].AsMap()) {
      toFill.emplace_back(components.emplace_back(MakeComponent(key)), fields);
    }
    Owned<Transform> transform = TakeTransform(components);
    Owned<GameObject> object = Assemble(name, std::move(transform), std::move(components));
    // The layer passed down comes first and the node's own keys may replace it; the children then
    // get the result. With 3 passed in and no "layer" key, they get 3.
    object->layer = layer;
    for (const auto& [key, value] : node.AsMap()) ApplyKey(*object, key, value);
    for (const PackedValue child : node["children"].AsList()) object->KeepChild(BuildNode(child, "", object->layer));
    return object;
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", name, error.what()));
  }
}

void TreeBuilder::ApplyKey(GameObject& object, std::string_view key, const PackedValue& value) {
  Transform& transform = *object.transform;
  if (key == "active") {
    object.isActiveSelf = value.AsBool();
  } else if (key == "layer") {
    object.layer = value.IsInteger() ? FromData<std::uint8_t>(value) : Layers::Index(value.AsString());
    if (object.layer >= Layers::kCount) throw DataError("there is no such layer");
  } else if (key == "tag") {
    object.tag = value.AsString();
  } else if (key == "position") {
    transform.SetLocalPosition(ReadVector(value, Vector3(0)));
  } else if (key == "rotation") {
    transform.SetLocalEulerAngles(value.IsList() ? ReadVector(value, Vector3(0)) : Vector3(0, 0, value.AsFloat()));
  } else if (key == "scale") {
    transform.SetLocalScale(ReadVector(value, Vector3(1)));
  } else if (key != "name" && key != "components" && key != "children") {
    // The three keys let through are read by `BuildNode`; others are refused, so a misspelt key
    // does not pass unnoticed.
    throw DataError(fmt::format("unknown key \"{}\"", key));
  }
}

void TreeBuilder::FillComponents(const AssetResolver& assets) {
  // One resolver for every component, which looks near the object of the one being filled; a callback made for each
  // would allocate for each.
  Handle<GameObject> object;
  const ReferenceResolver resolve = [&](std::string_view reference, const Class& wanted) {
    // A reference means an asset by its leading '@' or by the class of the field that wants it;
    // the rest are looked up among the objects.
    const bool isAsset = reference.starts_with('@') || wanted.IsA(ClassOf<Asset>());
    return isAsset ? ResolveAssetReference(reference, wanted, assets) : Select(FindNear(object, reference), wanted);
  };
  for (const auto& [component, fields] : toFill) {
    // `resolve` reads this variable by reference, so it must be set before the fields are filled.
    object = component->GetGameObject();
    try {
      FillFields(InstanceOf(*component), fields, resolve);
    } catch (const DataError& error) {
      throw DataError(fmt::format("{}: {}", object->Path(), error.what()));
    }
  }
}

// From another tree

Owned<GameObject> TreeBuilder::CopyNode(const GameObject& original) {
  // Keyed by slot alone, with both whole ids in the value, so that `CopyComponents` can tell the
  // noted original from another object with the same slot index.
  const auto note = [&](const Object& from, const Object& to) { copies[from.Id().index] = {from.Id(), to.Id()}; };

  Owned<Transform> transform;
  std::vector<Owned<Component>> components;
  components.reserve(original.components.size());
  for (const Owned<Component>& component : original.components) {
    Owned<Component> copy = MakeLike(*component);
    toCopy.emplace_back(copy, component);
    note(*component, *copy);
    if (original.transform == component.get()) {
      // The transform goes apart because the constructor takes it and puts it first. The cast
      // holds since `MakeLike` made the same class as the original's.
      transform.reset(static_cast<Transform*>(copy.release()));
    } else {
      components.push_back(std::move(copy));
    }
  }
  Owned<GameObject> object(new GameObject(std::move(transform), original.name));
  object->components.reserve(original.components.size());
  for (Owned<Component>& component : components) object->KeepUncounted(std::move(component));
  object->tag = original.tag;
  object->layer = original.layer;
  object->isActiveSelf = original.isActiveSelf;
  note(original, *object);
  object->children.reserve(original.children.size());
  for (const Owned<GameObject>& child : original.children) object->KeepChildUncounted(CopyNode(*child));
  // Of the same classes as the original's, and as many, so counting them again would only give the same counts.
  object->kindCounts = original.kindCounts;
  return object;
}

void TreeBuilder::CopyComponents() {
  // An id with no noted copy is kept: a reference inside the copied tree leads to the copy, and
  // one to an object outside still leads to that object.
  const CopyOptions options{.remap = [this](ObjectId id) {
    const auto found = copies.find(id.index);
    return found != copies.end() && found->second.first == id ? found->second.second : id;
  }};
  for (const auto& [copy, original] : toCopy) CopyFields(InstanceOf(*copy), InstanceOf(*original), options);
}

// Both

Owned<Transform> TreeBuilder::TakeTransform(std::vector<Owned<Component>>& components) {
  Owned<Transform> transform;
  for (Owned<Component>& component : components) {
    if (!ComponentKinds::Of(*component).Has(KindIdOf<Transform>())) continue;
    if (transform) throw DataError("an object has only one transform");
    transform.reset(static_cast<Transform*>(component.release()));
  }
  return transform;
}

Owned<GameObject> TreeBuilder::Assemble(std::string name, Owned<Transform> transform,
                                        std::vector<Owned<Component>> others) {
  if (!transform) transform = MakeOwned<Transform>();
  Owned<GameObject> object(new GameObject(std::move(transform), std::move(name)));
  object->components.reserve(others.size() + 1);
  for (Owned<Component>& component : others) {
    if (component) object->Keep(std::move(component));
  }
  return object;
}

void TreeBuilder::NotifyLoaded(const GameObject& root) {
  for (const Handle<Component> component : root.GetComponentsInChildren<Component>(true)) {
    if (component) component->Run(&Component::OnAfterLoad);
  }
}

}  // namespace engine
