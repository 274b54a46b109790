#pragma once

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/io/packed.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace engine {

/// Makes trees of game objects from data or from other trees. A tree is made asleep, in two passes: all objects and
/// components first and their fields after, so that a reference can point anywhere in it.
class TreeBuilder {
 public:
  /// The root stands on the template shelf.
  static Handle<GameObject> Build(const PackedValue& root, std::string_view defaultName, const AssetResolver& assets);
  /// `place` may move the copy before it wakes.
  static Handle<Component> Instantiate(const Component& original, Handle<GameObject> parent,
                                       const Action<Transform&>& place = {});
  static void CopyChildrenAsleep(const GameObject& original, Scene& scene);
  static void Wake(const std::vector<Handle<GameObject>>& roots);

  /// The object itself, or its component of the class wanted.
  static Handle<Object> Select(Handle<GameObject> object, const Class& wanted);

 private:
  Owned<GameObject> BuildNode(const PackedValue& node, std::string_view defaultName, int layer);
  static void ApplyKey(GameObject& object, std::string_view key, const PackedValue& value);
  void FillComponents(const AssetResolver& assets);

  Owned<GameObject> CopyNode(const GameObject& original);
  void CopyComponents();

  /// Takes the one component that is a transform out of `components`, leaving its place empty; null when none is.
  static Owned<Transform> TakeTransform(std::vector<Owned<Component>>& components);
  /// The transform, or a plain one when it is null, comes first, and the others keep their order; empty places are
  /// skipped.
  static Owned<GameObject> Assemble(std::string name, Owned<Transform> transform, std::vector<Owned<Component>> others);
  static void NotifyLoaded(const GameObject& root);

  std::vector<std::pair<Handle<Component>, PackedValue>> toFill;
  std::vector<std::pair<Handle<Component>, Handle<Component>>> toCopy;
  /// Each original and its copy, by the slot of the original.
  std::unordered_map<std::uint32_t, std::pair<ObjectId, ObjectId>> copies;
};

}  // namespace engine
