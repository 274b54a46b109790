#pragma once

#include <string_view>

#include "engine/object/asset.h"
#include "engine/scene/game_object.h"

namespace engine {

class Class;
class Data;
class PackedValue;

/// Loads the asset at a path. For a reference to an object of another template, `wanted` is `Template`.
using AssetResolver = Func<Handle<Object>(std::string_view path, const Class& wanted)>;

/// A tree of game objects that stands in no scene and never wakes, to be copied by `Instantiate`. Each node is a map:
///
///     name: Lantern
///     active: false          # with layer (inherited by the nodes below), tag, position, rotation and scale: optional
///     components:
///       Glow: {color: "#fc6", flame: Wick, sprite: home/lantern}
///       Glow#2: {}           # a second of one class
///     children: [...]
///
/// A component derived from `Transform` becomes the node's transform. A handle to an asset is the asset's path. A
/// handle to an object or component is "." for the node itself; or a path or name, looked for below the node and then
/// below each node above it; or "@" and the path of another template.
class Template : public Asset {
 public:
  ~Template() override;

  /// Raises `DataError`, naming `source` and the node, on an unknown key, component or field, or a broken reference.
  static Owned<Template> Load(std::string_view source, const PackedValue& root, const AssetResolver& assets = {});
  /// The same from a tree, packed first.
  static Owned<Template> Load(std::string_view source, const Data& root, const AssetResolver& assets = {});

  Handle<GameObject> Root() const { return root; }

 private:
  Handle<GameObject> root;
};

/// Resolves a handle in data that stands in no tree: an asset, or the root of the template at a path (with or without
/// "@") when an object or component is wanted. This is the `ReferenceResolver` for data assets.
Handle<Object> ResolveAssetReference(std::string_view reference, const Class& wanted, const AssetResolver& assets);

/// Copies a template's object, or a live one, with everything below it. References inside the tree point into the copy;
/// callbacks and private state are left out. The copy keeps the name and the local placement, and goes under `parent`
/// or into the active scene. If that makes it active, it is awake when this returns.
Handle<GameObject> Instantiate(Handle<GameObject> original, Handle<Transform> parent = nullptr);
/// With `keepWorldPlacement` the copy stands where the original does in the world, whatever its parent.
Handle<GameObject> Instantiate(Handle<GameObject> original, Handle<Transform> parent, bool keepWorldPlacement);
/// The copy is at that place in the world by the time it wakes.
Handle<GameObject> Instantiate(Handle<GameObject> original, Vector3 position, Quaternion rotation,
                               Handle<Transform> parent = nullptr);

/// Copies the component's object, and gives the copy of the component.
Handle<Component> InstantiateComponent(Handle<Component> original, Handle<Transform> parent = nullptr);

template <std::derived_from<Component> T>
Handle<T> Instantiate(Handle<T> original, Handle<Transform> parent = nullptr) {
  return InstantiateComponent(original, parent).template As<T>();
}

}  // namespace engine
