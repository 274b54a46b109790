/*
 * Holds the parts of the manager base that do not depend on the manager's type, so the template in
 * the header passes its class name in as text. Creation goes through InstantiateTemplate or
 * CreatePersistentObject, and a duplicate ends in GiveWayTo.
 */
#include "core/singleton/singleton_mono.h"

#include "core/ports.h"
#include "core/text/format.h"
#include "engine/bundle/resources.h"
#include "engine/scene/template.h"

namespace vorda {

void SingletonBase::SetVisible(bool visible) { GetGameObject()->SetActive(visible); }

void SingletonBase::Show() { SetVisible(true); }

void SingletonBase::Hide() { SetVisible(false); }

Handle<GameObject> SingletonBase::InstantiateTemplate(std::string_view resPath, std::string_view className) {
  // For SpaMgr the base path becomes "SingletonMono/SpaMgr/SpaMgr"; a path of the manager's own is
  // used unchanged.
  const std::string path = resPath == BaseResPath ? Format("{0}{1}/{1}", resPath, className) : std::string(resPath);
  // Before the bundles are up, as at the start of the update, only the built-in copy can be had.
  const BundlePort& bundles = engine::Global<BundlePort>();
  if (bundles.inited()) {
    if (const Handle<GameObject> copy = bundles.instantiatePrefab(path)) return copy;
  }
  const auto builtIn = engine::Resources::Load<engine::Template>(path);
  return builtIn ? engine::Instantiate(builtIn->Root()) : nullptr;
}

Handle<GameObject> SingletonBase::CreatePersistentObject(std::string_view className) {
  const Handle<GameObject> object = GameObject::Create(std::string(className));
  object->MakePersistent();
  return object;
}

void SingletonBase::GiveWayTo(const Component& kept, std::string_view className) {
  // The whole object goes only if it is a separate one named after the class. Otherwise just the
  // component goes, since the object may carry other things or the kept manager itself.
  const bool objectIsOnlyMine = GetGameObject() != kept.GetGameObject() && Name() == className;
  if (objectIsOnlyMine) return engine::Destroy(GetGameObject());
  engine::Destroy(this);
}

}  // namespace vorda
