/*
 * Holds the loaded scenes, the persistent scene, the template shelf and the queue of pending loads
 * in one shared `World`, and runs scenes through loading, activation and unloading. `Load` copies
 * a template's children into a new scene asleep, clears out the old scenes in single mode, and
 * only then wakes the copies and raises the signal. `LoadAsync` merely queues a request, which
 * `AdvanceLoads` brings to the same `Load` on a later frame. The searches walk the roots of the
 * loaded scenes and then the persistent ones, passing by whatever is inactive.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <deque>

#include "engine/bundle/bundle.h"
#include "engine/bundle/resources.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/scene/detail/tree_builder.h"
#include "engine/scene/frame.h"
#include "engine/scene/template.h"

namespace engine {

Scene::Scene(std::string name, bool isLoaded) : name(std::move(name)), isLoaded(isLoaded) {}

std::vector<Handle<GameObject>> Scene::Roots() const { return {roots.begin(), roots.end()}; }

void Scene::MoveHere(Handle<GameObject> object) {
  object->GetTransform()->SetParent(nullptr);
  // Leaving the old parent can run hooks that destroy the object, so it is tested only afterwards.
  if (object && !object->isDismantling) object->MoveToScene(this);
}

void Scene::DestroyAll() {
  // A destruction hook may add roots or move them away, so the list is read afresh each round.
  const auto isWhole = [](const Owned<GameObject>& root) { return !root->isDismantling; };
  while (std::ranges::any_of(roots, isWhole)) {
    for (const Handle<GameObject> root : Roots()) {
      // The round works on a copy of the list, so a root may by now be dead or have moved to
      // another scene, where it must stay.
      if (root && &root->Home() == this) DestroyNow(root);
    }
  }
}

Handle<GameObject> Scene::Adopt(Owned<GameObject> root) {
  root->scene = this;
  return roots.emplace_back(std::move(root));
}

namespace Scenes {
namespace {

/// A held load waits here, as loading screens expect.
constexpr float kProgressWhenReady = 0.9f;

struct PendingLoad {
  std::string name;
  SceneMode mode;
  std::shared_ptr<SceneLoad> status;
};

struct World : Object {
  World();

  /// One step of the oldest load each frame.
  void AdvanceLoads();

  std::vector<Owned<Scene>> loaded;
  Owned<Scene> persistent = MakeOwned<Scene>("Persistent", true);
  // Kept out of `loaded`, so `AllRoots` and the searches built on it never come upon a template.
  Owned<Scene> shelf = MakeOwned<Scene>("Templates", false);
  Handle<Scene> active;
  Func<Handle<Template>(std::string_view)> source = &Bundle::FindScene;
  std::deque<PendingLoad> pending;
  Signal<Handle<Scene>, SceneMode> onLoaded;
  Signal<Handle<Scene>> onUnloaded;
};

World& TheWorld() { return Global<World>(); }

// Goes backwards, the persistent roots first and the earliest scene's last, and starts over until
// hooks leave no new root behind.
void DestroyEverything() {
  for (auto roots = AllRoots(); !roots.empty(); roots = AllRoots()) {
    std::for_each(roots.rbegin(), roots.rend(), [](Handle<GameObject> root) { DestroyNow(root); });
  }
}

World::World() {
  BeforeReset(DestroyEverything);
  Frame::On(Frame::Phase::Input, Bind(this, &World::AdvanceLoads));
}

void World::AdvanceLoads() {
  if (pending.empty()) return;
  // A copy, since `pop_front` destroys the queued entry before its name and mode are used.
  const PendingLoad load = pending.front();
  const bool wasReady = std::exchange(load.status->progress, kProgressWhenReady) == kProgressWhenReady;
  if (!wasReady || !load.status->allowActivation) return;
  pending.pop_front();
  *load.status = {.progress = 1, .isDone = true};
  Load(load.name, load.mode);
}

/// The first active object, depth first through every scene, for which `match` gives one.
template <class Match>
Handle<GameObject> Search(GameObject& object, const Match& match) {
  // Nothing below an inactive object is active in the hierarchy, so the whole branch can be
  // skipped.
  if (!object.IsActiveInHierarchy()) return nullptr;
  if (const Handle<GameObject> found = match(object)) return found;
  for (const Owned<GameObject>& child : object.Children()) {
    if (const Handle<GameObject> found = Search(*child, match)) return found;
  }
  return nullptr;
}

template <class Match>
Handle<GameObject> Search(const Match& match) {
  for (const Handle<GameObject> root : AllRoots()) {
    if (const Handle<GameObject> found = Search(*root, match)) return found;
  }
  return nullptr;
}

}  // namespace

void SetSource(Func<Handle<Template>(std::string_view)> source) { TheWorld().source = std::move(source); }

int CountInBuild() {
  return static_cast<int>(std::ranges::count_if(
      Resources::AssetPaths(), [](const std::string& path) { return path.starts_with(Bundle::kScenesFolder); }));
}

// The order of steps matters: the new scene is listed, and in single mode active, before its
// objects wake, so that their hooks can find it and create objects in it.
Handle<Scene> Load(std::string_view name, SceneMode mode) {
  World& world = TheWorld();
  const Handle<Template> source = world.source(name);
  if (!source) {
    Log::Error("There is no scene \"{}\"", name);
    return nullptr;
  }
  // Copied first: unloading the old scenes may release the bundle that the new one comes from.
  auto owner = MakeOwned<Scene>(std::string(name), true);
  const Handle<Scene> scene = owner;
  TreeBuilder::CopyChildrenAsleep(*source->Root(), *scene);

  if (mode == SceneMode::Single) {
    while (!world.loaded.empty()) Unload(world.loaded.front());
    // Set only after the unloading, in which a hook that asks for the active scene may have had a
    // nameless one made. The loop above unloads that one too.
    world.active = scene;
  }
  world.loaded.push_back(std::move(owner));
  TreeBuilder::Wake(scene->Roots());
  Guarded("Scene loaded", [&] { world.onLoaded(scene, mode); });
  return scene;
}

std::shared_ptr<SceneLoad> LoadAsync(std::string name, SceneMode mode) {
  return TheWorld().pending.emplace_back(PendingLoad{std::move(name), mode, std::make_shared<SceneLoad>()}).status;
}

void Unload(Handle<Scene> scene) {
  World& world = TheWorld();
  if (!scene) return;
  // For a scene that is not in `loaded`, such as the persistent one, this is all that happens: its
  // objects go and the scene stays.
  scene->DestroyAll();
  const auto place = std::ranges::find(world.loaded, &*scene, &Owned<Scene>::get);
  if (place == world.loaded.end()) return;
  // Holds the scene until the function returns, so that listeners can still use the handle
  // although the list has let go of it.
  const Owned<Scene> leaving = std::move(*place);
  world.loaded.erase(place);
  if (world.active == scene) world.active = nullptr;
  // The nameless scene that `Active` makes goes without a signal.
  if (!scene->Name().empty()) Guarded("Scene unloaded", [&] { world.onUnloaded(scene); });
}

// Falls back on the earliest loaded scene, or makes a nameless one when there is none. A call can
// therefore add to `loaded`.
Handle<Scene> Active() {
  World& world = TheWorld();
  if (world.active) return world.active;
  if (world.loaded.empty()) world.loaded.push_back(MakeOwned<Scene>("", true));
  return world.active = world.loaded.front();
}

void SetActive(Handle<Scene> scene) { TheWorld().active = scene; }

Handle<Scene> Persistent() { return TheWorld().persistent; }

Handle<Scene> Find(std::string_view name) {
  for (const Owned<Scene>& scene : TheWorld().loaded) {
    if (scene->Name() == name) return scene;
  }
  return nullptr;
}

std::vector<Handle<Scene>> Loaded() { return {TheWorld().loaded.begin(), TheWorld().loaded.end()}; }

Signal<Handle<Scene>, SceneMode>& OnLoaded() { return TheWorld().onLoaded; }

Signal<Handle<Scene>>& OnUnloaded() { return TheWorld().onUnloaded; }

// Returns a snapshot of handles, so callers can destroy or move roots as they walk it.
std::vector<Handle<GameObject>> AllRoots() {
  std::vector<Handle<Scene>> scenes = Loaded();
  scenes.push_back(Persistent());
  std::vector<Handle<GameObject>> roots;
  for (const Handle<Scene> scene : scenes) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
  return roots;
}

// For "A/B/C" each active object named "A" is asked for its descendant "B/C". If that is absent or
// inactive, the search goes on to the next "A". Without a slash, `substr(0, npos)` is the whole
// name.
Handle<GameObject> FindObject(std::string_view nameOrPath) {
  const std::size_t slash = nameOrPath.find('/');
  return Search([&](GameObject& object) -> Handle<GameObject> {
    if (object.Name() != nameOrPath.substr(0, slash)) return nullptr;
    if (slash == std::string_view::npos) return &object;
    const Handle<GameObject> below = object.FindChild(nameOrPath.substr(slash + 1));
    return below && below->IsActiveInHierarchy() ? below : nullptr;
  });
}

std::vector<Handle<GameObject>> FindObjectsWithTag(std::string_view tag) {
  std::vector<Handle<GameObject>> found;
  Search([&](GameObject& object) {
    if (object.Tag() == tag) found.push_back(&object);
    // Never reporting a match keeps the search going through every active object.
    return nullptr;
  });
  return found;
}

Handle<GameObject> FindObjectWithTag(std::string_view tag) {
  return Search([&](GameObject& object) { return object.Tag() == tag ? &object : nullptr; });
}

Handle<Scene> detail::TemplateShelf() { return TheWorld().shelf; }

}  // namespace Scenes
}  // namespace engine
