/*
 * Loads object trees from packed data and copies templates or live objects, leaving the work on
 * the tree itself to `TreeBuilder`. Loading from a `Data` tree packs it and then takes the same
 * path as packed data. The copies of game objects meet in `InstantiatePlaced` and differ just in
 * the callback that places the copy. A loaded template keeps a handle to the root that was built
 * and destroys that root in its destructor.
 */
#include "engine/scene/template.h"

#include <fmt/format.h>

#include "engine/io/packed.h"
#include "engine/object/data.h"
#include "engine/object/reflection.h"
#include "engine/scene/detail/tree_builder.h"

namespace engine {
namespace {

Handle<GameObject> InstantiatePlaced(Handle<GameObject> original, Handle<Transform> parent,
                                     const Action<Transform&>& place) {
  if (!original) throw NullError("A destroyed object cannot be copied");
  return TreeBuilder::Instantiate(*original->GetTransform(), parent ? parent->GetGameObject() : nullptr, place)
      ->GetGameObject();
}

}  // namespace

Template::~Template() { DestroyNow(root); }

Owned<Template> Template::Load(std::string_view source, const Data& root, const AssetResolver& assets) {
  return Load(source, PackedData::Of(root).Root(), assets);
}

Owned<Template> Template::Load(std::string_view source, const PackedValue& root, const AssetResolver& assets) {
  auto loaded = MakeOwned<Template>();
  loaded->SetName(std::string(source));
  try {
    // Passes on the last part of the path: "home/lantern" gives "lantern". Without a slash `rfind`
    // gives `npos`, which wraps to 0 when 1 is added, so the whole of `source` is used.
    loaded->root = TreeBuilder::Build(root, source.substr(source.rfind('/') + 1), assets);
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", source, error.what()));
  }
  return loaded;
}

Handle<Object> ResolveAssetReference(std::string_view reference, const Class& wanted, const AssetResolver& assets) {
  if (reference.starts_with('@')) reference.remove_prefix(1);
  if (wanted.IsA(ClassOf<Asset>())) return assets(reference, wanted);
  // An object or component lives inside a template, so the resolver is asked for a `Template` and
  // not for `wanted`, which `Select` then looks for from the root.
  const Handle<Template> other = assets(reference, ClassOf<Template>()).As<Template>();
  return other ? TreeBuilder::Select(other->Root(), wanted) : nullptr;
}

Handle<GameObject> Instantiate(Handle<GameObject> original, Handle<Transform> parent) {
  return InstantiatePlaced(original, parent, nullptr);
}

Handle<GameObject> Instantiate(Handle<GameObject> original, Handle<Transform> parent, bool keepWorldPlacement) {
  if (!keepWorldPlacement) return Instantiate(original, parent);
  const Handle<Transform> model = original->GetTransform();
  // The setters turn these world values into local ones through the copy's own parent, so its
  // local placement may differ from the model's.
  return InstantiatePlaced(original, parent, [&](Transform& copy) {
    copy.SetPosition(model->Position());
    copy.SetRotation(model->Rotation());
    copy.SetWorldScale(model->WorldScale());
  });
}

Handle<GameObject> Instantiate(Handle<GameObject> original, Vector3 position, Quaternion rotation,
                               Handle<Transform> parent) {
  return InstantiatePlaced(original, parent, [&](Transform& copy) {
    copy.SetPosition(position);
    copy.SetRotation(rotation);
  });
}

Handle<Component> InstantiateComponent(Handle<Component> original, Handle<Transform> parent) {
  if (!original) throw NullError("A destroyed object cannot be copied");
  return TreeBuilder::Instantiate(*original, parent ? parent->GetGameObject() : nullptr);
}

}  // namespace engine
