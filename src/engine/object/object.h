#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/object/marks.h"

namespace engine {

/// Names one object for the life of the process. Generation 0 names none.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  auto operator<=>(const ObjectId&) const = default;
};

/// The base of everything that others refer to without owning it: game objects, components, assets, views, managers.
///
/// An object is alive, then dead, then freed. While it is dead its handles test false, but its memory stays valid until
/// the end of the frame, so a screen can close inside its own click handler. An object that is a plain member or local
/// skips the middle stage.
class Object {
 public:
  Object();
  /// A copy is another object: it gets an identity of its own.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  ObjectId Id() const { return id; }
  bool IsDead() const { return dead; }

  /// A number above 0 that no other existing object has.
  int InstanceId() const { return static_cast<int>(id.index); }

 protected:
  /// Makes handles test false ahead of the owner letting go, as when a view is disposed.
  void MarkDead() { dead = true; }

 private:
  friend struct Retire;

  ObjectId id;
  bool dead = false;
};

/// Marks an object dead and queues it to be freed at the end of the frame.
struct Retire {
  void operator()(Object* object) const;
};

/// The one owner of an object. Letting go retires it.
template <class T>
using Owned = std::unique_ptr<T, Retire>;

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
  return Owned<T>(new T(std::forward<Args>(args)...));
}

/// Frees the retired objects. The frame loop calls it when none of them can be on the call stack.
void FreeRetiredObjects();

/// Raised by using an empty handle, or one whose object has been freed.
class NullError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {

struct ObjectSlot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
  std::uint32_t nextFree = 0;
};

extern constinit ObjectSlot* objectSlots;

/// The object of that id, alive or dead; null once it has been freed.
inline Object* FindObject(ObjectId id) {
  const ObjectSlot& slot = objectSlots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace detail
}  // namespace engine
