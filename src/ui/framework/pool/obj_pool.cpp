/*
 * Hands out UI objects by template path and takes them back for reuse. A take goes from
 * `GetPoolObj` to the path's description, which gives an idle object, clones one in use or makes a
 * new one; a give-back follows the tags found on an object to their descriptions, which park or
 * destroy what they mark. The path on a tag is the link between the two, and an empty one means
 * that the pool has let go. Pooled objects destroyed by others leave the lists through `OnDestroy`
 * of their tag, or at the latest through the purge that starts a take.
 */
#include "ui/framework/pool/obj_pool.h"

#include <algorithm>

#include "assets/action_pool.h"
#include "assets/asset_bundle_manager.h"
#include "assets/ports.h"
#include "core/text/format.h"
#include "core/text/text.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/canvas/image.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/ports.h"

namespace vorda {
namespace {

// A tag without a recorded object still sits on one, so that one is destroyed instead.
void DestroyObjectOf(Handle<ObjPoolTag> tag) {
  if (tag) engine::Destroy(tag->obj ? tag->obj : tag->GetGameObject());
}

void PlaceUnder(Handle<GameObject> object, Handle<GameObject> parent) {
  object->GetTransform()->SetParent(parent->GetTransform(), false);
  object->GetTransform()->SetLocalPosition(Vector3(0));
}

}  // namespace

// The tag

void ObjPoolTag::OnDestroy() {
  // The manager or its hidden root may already be gone, and then there is no pool left to tell. An
  // object whose path was cleared beforehand passes through here without effect, because
  // `SafeDestoryObj` returns on an empty path.
  const Handle<CBGameUIManager> manager = CBGameUIManager::Instance();
  if (!manager || !manager->HideRoot()) return;
  if (const Handle<ObjPool> pool = manager->HideRoot()->GetComponent<ObjPool>()) pool->SafeDestoryObj(this);
}

// One path

ObjDescription::ObjDescription(ObjPool& pool, std::string path, bool isSpine)
    : path(std::move(path)), isSpine(isSpine), pool(pool) {}

// Made on first use and again after `Release`, which destroys it and resets the handle.
Handle<GameObject> ObjDescription::Parent() {
  if (!parent) {
    parent = GameObject::Create<RectTransform>(path, pool.Root()->GetTransform());
    parent->GetTransform()->SetLocalPosition(Vector3(0));
  }
  return parent;
}

// Objects can be destroyed without passing through the pool, which leaves entries that lead
// nowhere. `GetObj` relies on this having run when it reads the front of a list without checking
// it.
void ObjDescription::Purge() {
  const auto isGone = [](Handle<ObjPoolTag> tag) { return !tag || !tag->obj; };
  usedObjList.remove_if(isGone);
  unUsedObjList.remove_if(isGone);
}

Handle<GameObject> ObjDescription::MakeSpine(Handle<engine::Object> owner) const {
  const Handle<GameObject> object = GameObject::Create(path);
  const auto animation = object->AddComponent<engine::SkeletonAnimation>();
  animation->skeletonDataAsset = AssetBundleManager::Instance()->LoadAsset<engine::SkeletonDataAsset>(owner, path);
  animation->Initialize(true);
  return object;
}

Handle<GameObject> ObjDescription::CloneOrInstantiate(Handle<ObjPoolTag> source) const {
  // A clone of a living object saves loading the template again; its bundle is held by the objects made from it.
  if (source && source->obj && !source->path.empty()) return engine::Instantiate(source->obj);
  return AssetBundleManager::Instance()->InstantiatePrefab(path);
}

std::string ObjDescription::NoTemplate() const { return Format("The UI pool has no template at {0}", path); }

// A clone may already carry a tag, so one is added only when none is found, and its object and
// path are then set to the new owner. Slashes are replaced in the object's name, so "ui/shop/item"
// is named "ui#shop#item"; the tag keeps the real path.
Handle<ObjPoolTag> ObjDescription::Mark(Handle<GameObject> object) const {
  Handle<ObjPoolTag> tag = object->GetComponent<ObjPoolTag>();
  if (!tag) tag = object->AddComponent<ObjPoolTag>();
  object->SetName(ReplaceAll(path, "/", "#"));
  tag->obj = object;
  tag->path = path;
  return tag;
}

void ObjDescription::Park(Handle<ObjPoolTag> tag) {
  unUsedObjList.push_back(tag);
  PlaceUnder(tag->obj, Parent());
}

// Takes the idle object that has waited longest, since `Park` adds at the back and this takes from
// the front. With nothing idle it clones one in use, or makes one from scratch.
Handle<GameObject> ObjDescription::GetObj() {
  Purge();
  const int64_t frame = Time::FrameCount();
  const bool oldestIsFresh = !unUsedObjList.empty() && unUsedObjList.front()->releaseFrame == frame;
  // A skeleton given back in this frame may still be drawn from its old place, so it is not handed out again yet.
  Handle<GameObject> object;
  if (!unUsedObjList.empty() && !(isSpine && oldestIsFresh)) {
    object = unUsedObjList.front()->obj;
    unUsedObjList.pop_front();
  } else if (isSpine) {
    const Handle<ObjPoolTag> source = usedObjList.empty() ? nullptr : usedObjList.front();
    object = source && source->obj ? engine::Instantiate(source->obj) : MakeSpine(Parent());
    // The skeleton that came back in this frame was passed over for the new one, and it is dropped
    // because a skeletal path keeps at most one idle object through `ReleaseObj`.
    if (oldestIsFresh) {
      DestroyObjectOf(unUsedObjList.front());
      unUsedObjList.pop_front();
    }
  } else {
    object = CloneOrInstantiate(usedObjList.empty() ? nullptr : usedObjList.front());
  }
  if (!object) throw std::logic_error(NoTemplate());
  const Handle<ObjPoolTag> tag = Mark(object);
  // The object taken above has already left the idle list. With a `cacheNum` of 10, 3 idle and 6
  // in use make 9, so it is remembered; with 7 in use it is not. It is tagged either way, so it
  // can still be given back and parked later.
  if (std::ssize(unUsedObjList) + std::ssize(usedObjList) < ObjPool::cacheNum) usedObjList.push_back(tag);
  tag->releaseFrame = -1;
  return object;
}

void ObjDescription::ReleaseObj(Handle<ObjPoolTag> tag) {
  // Giving the same object back twice must not list it twice, or two callers would receive it.
  if (std::ranges::find(unUsedObjList, tag) != unUsedObjList.end()) return;
  usedObjList.remove(tag);
  if ((isSpine && !unUsedObjList.empty()) || isReleased) {
    // With the path cleared first, the tag's `OnDestroy` finds nothing to do.
    tag->path.clear();
    DestroyObjectOf(tag);
    return;
  }
  tag->releaseFrame = Time::FrameCount();
  Park(tag);
}

void ObjDescription::Release() {
  // Clearing each path before destroying keeps `OnDestroy` from erasing entries out of the list
  // that this loop is walking.
  for (const Handle<ObjPoolTag> tag : unUsedObjList) {
    if (tag) tag->path.clear();
    DestroyObjectOf(tag);
  }
  unUsedObjList.clear();
  engine::Destroy(parent);
  parent = nullptr;
}

void ObjDescription::Clear() {
  for (const Handle<ObjPoolTag> tag : usedObjList) {
    if (tag) tag->path.clear();
    DestroyObjectOf(tag);
  }
  usedObjList.clear();
  Release();
}

// Entries are compared by the object they mark, not by the tag handle, and empty entries are
// skipped. An object that is in neither list is no error.
void ObjDescription::RemoveObj(Handle<ObjPoolTag> tag) {
  const auto sameObject = [&](Handle<ObjPoolTag> entry) { return entry && entry->obj == tag->obj; };
  if (const auto used = std::ranges::find_if(usedObjList, sameObject); used != usedObjList.end()) {
    usedObjList.erase(used);
  }
  if (const auto idle = std::ranges::find_if(unUsedObjList, sameObject); idle != unUsedObjList.end()) {
    unUsedObjList.erase(idle);
  }
}

void ObjDescription::CheckLifeTime() {
  const int64_t frame = Time::FrameCount();
  // Walks from the latest entry to the oldest. `erase` returns the position after the removed
  // entry, so the decrement at the top of the next round lands on the one before it. The size is
  // checked anew each round: with a `cacheMinNum` of 10 and 12 idle objects, at most two are
  // removed.
  for (auto entry = unUsedObjList.end(); entry != unUsedObjList.begin();) {
    if (std::ssize(unUsedObjList) <= ObjPool::cacheMinNum) return;
    --entry;
    if (*entry && (*entry)->releaseFrame + ObjPool::frameLifeTime < frame) continue;
    if (*entry) (*entry)->path.clear();
    DestroyObjectOf(*entry);
    entry = unUsedObjList.erase(entry);
  }
}

// Clones an idle object if there is one, which spares loading the template, and parks the result
// without ever counting it as in use.
void ObjDescription::InitObj() {
  const Handle<ObjPoolTag> oldest = unUsedObjList.empty() ? nullptr : unUsedObjList.front();
  const Handle<GameObject> object = oldest && oldest->obj ? engine::Instantiate(oldest->obj)
                                                          : AssetBundleManager::Instance()->InstantiatePrefab(path);
  if (!object) throw std::logic_error(NoTemplate());
  Park(Mark(object));
}

// The pool

ObjPool::ObjPool() = default;

ObjPool::~ObjPool() = default;

void ObjPool::OnCreate() {
  AssetPorts& assets = engine::Global<AssetPorts>();
  assets.initPool = Bind(this, &ObjPool::InitPool);
  assets.clearAllPool = Bind(this, &ObjPool::ClearAllPool);
  // Decided once, on creation: switching pooling on later does not install these actions.
  if (openObjPool) engine::Global<UiFrameworkPorts>().installPoolActions(this);
}

Handle<GameObject> ObjPool::Root() {
  if (!root) {
    root = GameObject::Create<RectTransform>("objPool", CBGameUIManager::Instance()->HideRoot()->GetTransform());
    root->GetTransform()->SetLocalPosition(Vector3(0));
    root->GetTransform()->SetLocalScale(Vector3(0));
  }
  return root;
}

// Whether a path is skeletal is fixed by the first request for it; later calls get the existing
// description whatever they pass.
std::shared_ptr<ObjDescription> ObjPool::FindOrDescribe(const std::string& path, bool isSpine) {
  if (const auto found = objDic.find(path); found != objDic.end()) return found->second;
  const auto description = std::make_shared<ObjDescription>(*this, path, isSpine);
  objDic.emplace(path, description);
  if (isSpine) spinePool.push_back(description.get());
  return description;
}

ObjDescription& ObjPool::Revive(const std::string& path, bool isSpine) {
  const bool known = objDic.contains(path);
  ObjDescription& description = *FindOrDescribe(path, isSpine);
  if (!known) return description;
  description.isReleased = false;
  if (isSpine) {
    // Moving the path to the back keeps the list in order of request. An evicted path is no longer
    // in it, and then the erase removes nothing and the path simply joins again.
    std::erase(spinePool, &description);
    spinePool.push_back(&description);
  }
  return description;
}

// Runs before the requested path is looked up. With a `cacheSpineNum` of 2 and two paths held, it
// releases the first that has nothing listed as in use; if both have some, neither goes and the
// list may grow past the limit.
void ObjPool::EvictOneSpine() {
  if (std::ssize(spinePool) < cacheSpineNum) return;
  const auto idle = std::ranges::find_if(spinePool, [](ObjDescription* d) { return d->usedObjList.empty(); });
  if (idle == spinePool.end()) return;
  ObjDescription* evicted = *idle;
  spinePool.erase(idle);
  evicted->Release();
  // The description stays in `objDic`, so an object that still comes back is recognised and
  // destroyed instead of parked, until a new request revives the path.
  evicted->isReleased = true;
}

Handle<GameObject> ObjPool::GetPoolObj(const std::string& path, bool isSpine) {
  if (!openObjPool) {
    if (!isSpine) return AssetBundleManager::Instance()->InstantiatePrefab(path);
    const Handle<GameObject> object = GameObject::Create(path);
    const auto animation = object->AddComponent<engine::SkeletonAnimation>();
    animation->skeletonDataAsset = AssetBundleManager::Instance()->LoadAsset<engine::SkeletonDataAsset>(Root(), path);
    animation->Initialize(true);
    return object;
  }
  if (isSpine) EvictOneSpine();
  const Handle<GameObject> object = Revive(path, isSpine).GetObj();
  // The path's own action runs before the general reset, so an image material, image tint or clip
  // rectangle that it sets is overwritten by `ResetLook`.
  if (const auto found = initObjAction.find(path); found != initObjAction.end()) found->second(object);
  ResetLook(object);
  object->GetTransform()->SetLocalRotation(Quaternion(1, 0, 0, 0));
  return object;
}

void ObjPool::ResetLook(Handle<GameObject> object) {
  for (const Handle<engine::Image> image : object->GetComponentsInChildren<engine::Image>(true)) {
    image->SetMaterial(nullptr);
    // Removes the tint but keeps the transparency: a red image at alpha 0.5 becomes white at alpha
    // 0.5.
    image->SetColor(Color::kWhite.WithAlpha(image->GetColor().a));
  }
  for (const Handle<engine::Graphic> graphic : object->GetComponentsInChildren<engine::Graphic>(true)) {
    graphic->SetClipRect(std::nullopt);
  }
  if (const Handle<GameObject> badge = object->FindInTree("Activity_Icon")) engine::Destroy(badge);
}

void ObjPool::ReleasePoolObj(Handle<GameObject> obj) {
  if (!openObjPool) {
    if (obj) {
      for (const Handle<Transform> child : obj->GetTransform()->Children()) engine::Destroy(child->GetGameObject());
    }
    return;
  }
  if (!obj) return;
  for (const Handle<ObjPoolTag> tag : obj->GetComponentsInChildren<ObjPoolTag>(true)) {
    const auto found = objDic.find(tag->path);
    if (tag->path.empty() || found == objDic.end()) continue;
    // Copied because `ReleaseObj` may clear the tag's path, which is still needed to find the
    // action.
    const std::string path = tag->path;
    found->second->ReleaseObj(tag);
    if (const auto action = releaseObjAction.find(path); action != releaseObjAction.end()) action->second(tag->obj);
  }
}

void ObjPool::InitPool(const std::string& path) {
  if (!openObjPool) return;
  const std::shared_ptr<ObjDescription> description = FindOrDescribe(path, false);
  // With an `initNum` of 10, 3 idle and 2 in use leave 5 to make; a path that already holds 10 or
  // more gets none.
  const int missing = initNum - static_cast<int>(description->unUsedObjList.size() + description->usedObjList.size());
  if (missing <= 0) return;
  // Objects made for a path that has been cleared away since would hang below the root, where nothing could hand
  // them out or clear them.
  const std::weak_ptr<ObjDescription> target = description;
  const auto create = [target](int) {
    if (const std::shared_ptr<ObjDescription> living = target.lock()) living->InitObj();
  };
  CBGameUIManager::Instance()->GetActionPool()->StartSequenceAction(Bind(this, create), missing);
}

void ObjPool::ClearPool(const std::string& path) {
  if (const auto found = objDic.find(path); found != objDic.end()) found->second->Clear();
}

void ObjPool::ReleasePool(const std::string& path) {
  if (const auto found = objDic.find(path); found != objDic.end()) found->second->Release();
}

void ObjPool::ClearAllPool() {
  // The skeleton list holds bare pointers into descriptions that `objDic` owns, so both have to be
  // emptied together.
  for (auto& [path, description] : objDic) description->Clear();
  objDic.clear();
  spinePool.clear();
}

void ObjPool::SafeDestoryObj(Handle<ObjPoolTag> tag) {
  if (!tag || tag->path.empty()) return;
  const auto found = objDic.find(tag->path);
  if (found == objDic.end()) return;
  found->second->RemoveObj(tag);
  // Cleared before destroying, so that the tag's `OnDestroy` does not come back in here for the
  // same object.
  tag->path.clear();
  engine::Destroy(tag->obj);
}

// The pool writes nothing of itself to the log: a debugger stopped here reads the paths.
void ObjPool::Print() const {}

void ObjPool::OnFrame() {
  // With a `checkFrame` of 1 the trim runs in each frame, with 3 in every third.
  if (!openObjPool || ++lastCheckFrame < checkFrame) return;
  lastCheckFrame = 0;
  for (auto& [path, description] : objDic) description->CheckLifeTime();
}

}  // namespace vorda
