#pragma once

#include <string_view>

#include "engine/object/global.h"
#include "engine/scene/scene.h"

namespace vorda {

namespace UtilNorra {

/// The first component of that class in a loaded scene, active or not.
template <class T>
Handle<T> FindInScene() {
  return engine::Scenes::FindComponent<T>(true);
}

}  // namespace UtilNorra

/// The part of SingletonMono that is the same for every manager.
class SingletonBase : public Component {
 public:
  /// As a MonoResPath it stands for "SingletonMono/<class>/<class>".
  static constexpr std::string_view BaseResPath = "SingletonMono/";

  void SetVisible(bool visible);
  virtual void Show();
  virtual void Hide();

 protected:
  /// A manager's creation hook. It runs in a duplicate too, which is gone by the end of the frame.
  virtual void OnAwake() {}

  /// A copy of the manager's template, from the bundles or else from the built-in resources; absent without one.
  static Handle<GameObject> InstantiateTemplate(std::string_view resPath, std::string_view className);
  static Handle<GameObject> CreatePersistentObject(std::string_view className);
  void GiveWayTo(const Component& kept, std::string_view className);
};

/// The base of a manager `T`: a component that exists once, and is found or made by whoever first asks for it.
///
///     // Made from content/builtin/templates/SingletonMono/SpaMgr/SpaMgr.yaml
///     class SpaMgr : public SingletonMono<SpaMgr> {...};
///     SpaMgr::Instance()->Refresh();
///
/// `T` may hide MonoResPath with the path of another template, or with "" to get a bare persistent object. An object
/// made from a template lives in the active scene unless the manager keeps it, as KeepAcrossSceneLoads in its OnAwake
/// does.
template <class T>
class SingletonMono : public SingletonBase {
 public:
  static constexpr std::string_view MonoResPath = BaseResPath;

  /// Absent when the template is missing; the next call tries again.
  REFLECTED static Handle<T> Instance() { return Kept() ? Kept() : FindOrCreate(); }
  REFLECTED static Handle<T> GetInstance() { return Instance(); }
  REFLECTED static Handle<T> _() { return Instance(); }

  // None of these creates the manager.

  REFLECTED static bool HasInstance() { return static_cast<bool>(Kept()); }

  REFLECTED static bool HasActiveInstance() {
    const Handle<T> found = engine::Scenes::FindComponent<T>();
    return found && found->IsActiveAndEnabled();
  }

  REFLECTED static void S_Hide() {
    if (Kept()) Kept()->Hide();
  }

  /// Forgets the manager at once. Its object lasts until the end of the frame, and Instance can find it until then.
  REFLECTED static void Destroy(float delay = 0) {
    if (const Handle<T> leaving = std::exchange(Kept(), nullptr)) engine::Destroy(leaving->GetGameObject(), delay);
  }

 protected:
  void OnDestroy() override { Kept() = nullptr; }

  /// Whether this is the manager that Instance gives, and not a second copy that is giving way.
  bool IsInstance() { return Kept() == this; }

  /// For a manager's OnAwake: keeps its object across scene loads. A second copy that is giving way leaves its object
  /// where it is, since that object may stay behind without it.
  void KeepAcrossSceneLoads() {
    if (IsInstance()) GetGameObject()->MakePersistent();
  }

 private:
  static Handle<T>& Kept() { return instance; }

  /// The manager that Instance gives, or absent.
  REFLECTED static inline Handle<T> instance = engine::FirstValue<instance>();

  [[gnu::noinline]] static Handle<T> FindOrCreate() {
    const Handle<T> found = UtilNorra::FindInScene<T>();
    const Handle<T> made = Kept() = found ? found : Create();
    if (made) made->GetGameObject()->SetActive(true);
    return made;
  }

  static Handle<T> Create() {
    constexpr std::string_view name = engine::TypeName<T>();
    if constexpr (T::MonoResPath.empty()) {
      return CreatePersistentObject(name)->template AddComponent<T>();
    } else {
      const Handle<GameObject> copy = InstantiateTemplate(T::MonoResPath, name);
      return copy ? copy->GetComponent<T>() : nullptr;
    }
  }

  void OnCreate() final {
    if (!Kept()) Kept() = static_cast<T*>(this);
    if (Kept() != this) GiveWayTo(*Kept(), engine::TypeName<T>());
    OnAwake();
  }
};

}  // namespace vorda
