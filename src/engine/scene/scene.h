#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/signal.h"
#include "engine/scene/game_object.h"

namespace engine {

class Template;

/// A set of root objects that are loaded and unloaded together.
class Scene : public Object {
 public:
  Scene(std::string name, bool isLoaded);

  const std::string& Name() const { return name; }
  /// False only for the shelf that templates stand on, where nothing ever wakes.
  bool IsLoaded() const { return isLoaded; }
  std::vector<Handle<GameObject>> Roots() const;

  /// Makes `object` a root of this scene.
  void MoveHere(Handle<GameObject> object);
  void DestroyAll();

 private:
  friend class GameObject;
  friend class TreeBuilder;

  Handle<GameObject> Adopt(Owned<GameObject> root);

  std::string name;
  bool isLoaded;
  std::vector<Owned<GameObject>> roots;
};

enum class SceneMode {
  Single,    ///< Replaces every loaded scene; persistent objects stay.
  Additive,  ///< Is loaded beside them.
};

/// A scene load that completes on a later frame: `co_await Until([load] { return load->isDone; })`.
struct SceneLoad {
  /// While false, the load stops at a progress of 0.9.
  bool allowActivation = true;
  float progress = 0;
  /// Also after a failure, which is logged.
  bool isDone = false;
};

namespace Scenes {

/// Sets where scenes come from; at first, the open bundles and the built-in resources.
/// A scene is a template whose root's children become its roots.
void SetSource(Func<Handle<Template>(std::string_view sceneName)> source);

/// The scenes that ship inside the package, among the built-in resources.
int CountInBuild();

/// The scene is loaded and awake when this returns. An unknown one is a logged error that changes nothing.
Handle<Scene> Load(std::string_view name, SceneMode mode = SceneMode::Single);
std::shared_ptr<SceneLoad> LoadAsync(std::string name, SceneMode mode = SceneMode::Single);
void Unload(Handle<Scene> scene);

/// The scene that new objects are made in. There always is one; at start-up it is empty and has no name.
Handle<Scene> Active();
void SetActive(Handle<Scene> scene);
Handle<Scene> Persistent();
Handle<Scene> Find(std::string_view name);
/// In the order of loading, without the persistent one.
std::vector<Handle<Scene>> Loaded();

/// Raised after the new objects' `OnCreate` and `OnEnable`, before their first frame.
Signal<Handle<Scene>, SceneMode>& OnLoaded();
/// Raised after the scene's objects are destroyed, while the scene can still be asked its name.
Signal<Handle<Scene>>& OnUnloaded();

/// The roots of every loaded scene, then the persistent ones.
std::vector<Handle<GameObject>> AllRoots();

/// The first active object of that name, or at that path of names from any object down.
Handle<GameObject> FindObject(std::string_view nameOrPath);
std::vector<Handle<GameObject>> FindObjectsWithTag(std::string_view tag);
Handle<GameObject> FindObjectWithTag(std::string_view tag);

template <class T>
std::vector<Handle<T>> FindComponents(bool includeInactive = false) {
  std::vector<Handle<T>> found;
  for (const Handle<GameObject> root : AllRoots()) {
    if (!includeInactive && !root->IsActiveSelf()) continue;
    for (const Handle<T> match : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(match);
  }
  return found;
}

template <class T>
Handle<T> FindComponent(bool includeInactive = false) {
  for (const Handle<GameObject> root : AllRoots()) {
    if (!includeInactive && !root->IsActiveSelf()) continue;
    if (const Handle<T> found = root->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

namespace detail {
Handle<Scene> TemplateShelf();
}

}  // namespace Scenes
}  // namespace engine
