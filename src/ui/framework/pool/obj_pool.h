#pragma once

#include <tsl/ordered_map.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/global.h"
#include "engine/scene/game_object.h"

namespace vorda {

class ObjPool;

/// Marks an object as the pool's, under the path of its template.
class ObjPoolTag : public Component {
 public:
  /// Empty once the pool has forgotten the object.
  TRANSIENT std::string path;
  TRANSIENT Handle<GameObject> obj;
  /// The frame of the last give-back; -1 while it is new or in use.
  TRANSIENT int64_t releaseFrame = -1;

 private:
  void OnDestroy() override;
};

/// Whether a pooled object's buttons have been wired, for the scripts.
class ObjStateHelper : public Component {
 public:
  bool hasInitBtn = false;
};

/// What the pool holds of one path.
class UNREFLECTED ObjDescription {
 public:
  ObjDescription(ObjPool& pool, std::string path, bool isSpine);

  Handle<GameObject> GetObj();
  void ReleaseObj(Handle<ObjPoolTag> tag);
  /// Destroys the idle objects and the parent.
  void Release();
  /// Destroys the objects in use too.
  void Clear();
  /// Forgets one object, wherever it is.
  void RemoveObj(Handle<ObjPoolTag> tag);
  void CheckLifeTime();
  /// Makes one more idle object.
  void InitObj();

  const std::string path;
  const bool isSpine;
  bool isReleased = false;
  std::list<Handle<ObjPoolTag>> usedObjList;
  std::list<Handle<ObjPoolTag>> unUsedObjList;

 private:
  Handle<GameObject> Parent();
  Handle<GameObject> MakeSpine(Handle<engine::Object> owner) const;
  Handle<GameObject> CloneOrInstantiate(Handle<ObjPoolTag> source) const;
  Handle<ObjPoolTag> Mark(Handle<GameObject> object) const;
  void Park(Handle<ObjPoolTag> tag);
  void Purge();
  std::string NoTemplate() const;

  ObjPool& pool;
  Handle<GameObject> parent;
};

/// Keeps instances of UI templates for reuse, by the template's path. Idle objects stay active under a root of scale
/// zero, so taking and giving back never wakes or sends to sleep what is on them.
class ObjPool : public Component {
 public:
  ObjPool();
  ~ObjPool() override;

  /// The caller parents and places it. Absent when pooling is off and there is no such template; with pooling on, a
  /// missing template throws std::logic_error.
  Handle<GameObject> GetPoolObj(const std::string& path, bool isSpine);
  /// Gives back every pooled object on `obj` and below it, each to its own path.
  void ReleasePoolObj(Handle<GameObject> obj);
  /// Makes idle objects of the path over the next frames, up to `initNum`.
  void InitPool(const std::string& path);
  void ClearPool(const std::string& path);
  void ReleasePool(const std::string& path);
  void ClearAllPool();
  void SafeDestoryObj(Handle<ObjPoolTag> tag);
  /// Does nothing.
  void Print() const;

  // How the pool keeps what it is given back, shared by the whole pool; scripts read and write these by name.
  /// Off, a take makes a new object and a give-back destroys the children of what is given.
  static inline bool openObjPool = engine::FirstValue<openObjPool>(true);
  /// What `InitPool` brings a path up to, idle and in use together.
  static inline int initNum = engine::FirstValue<initNum>(10);
  /// A handed-out object is remembered, and so may be cloned, only while the path holds fewer than this.
  static inline int cacheNum = engine::FirstValue<cacheNum>(10);
  /// Skeletons are large: at this many paths, a request for one lets go of one that nobody uses.
  static inline int cacheSpineNum = engine::FirstValue<cacheSpineNum>(2);
  /// In frames: an idle object given back more recently than this may be trimmed away.
  static inline int frameLifeTime = engine::FirstValue<frameLifeTime>(18000);
  /// The trim never takes a path below this many idle objects.
  static inline int cacheMinNum = engine::FirstValue<cacheMinNum>(10);
  static inline int checkFrame = engine::FirstValue<checkFrame>(1);

  /// Run on each object of the path as it is handed out, and as it comes back.
  TRANSIENT tsl::ordered_map<std::string, Action<Handle<GameObject>>> initObjAction;
  TRANSIENT tsl::ordered_map<std::string, Action<Handle<GameObject>>> releaseObjAction;

  UNREFLECTED Handle<GameObject> Root();

 private:
  void OnCreate() override;
  void OnFrame() override;
  std::shared_ptr<ObjDescription> FindOrDescribe(const std::string& path, bool isSpine);
  /// Found again by a take, a path that was let go of is held again and counts as the latest skeleton asked for.
  ObjDescription& Revive(const std::string& path, bool isSpine);
  void EvictOneSpine();
  static void ResetLook(Handle<GameObject> object);

  tsl::ordered_map<std::string, std::shared_ptr<ObjDescription>> objDic;
  /// Skeletal paths, the least recently requested first.
  std::vector<ObjDescription*> spinePool;
  int lastCheckFrame = 0;
  Handle<GameObject> root;
};

}  // namespace vorda
