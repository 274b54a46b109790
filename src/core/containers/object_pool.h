#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vorda {

template <class T>
class ObjectPool;

/// Deleter of `Pooled`: gives the object back instead of freeing it.
template <class T>
struct ReturnToPool {
  ObjectPool<T>* pool = nullptr;
  void operator()(T* object) const { pool->Release(std::unique_ptr<T>(object)); }
};

/// An object on loan from a pool. It goes back when the handle dies or is `reset()`, so it can be neither leaked nor
/// released twice. The pool must outlive the loan.
template <class T>
using Pooled = std::unique_ptr<T, ReturnToPool<T>>;

/// A stack of reusable objects: the one released last is handed out first. It never shrinks.
template <class T>
class ObjectPool {
 public:
  using Hook = std::function<void(T&)>;

  /// `actionOnGet` runs on every object handed out, new ones included; `actionOnRelease` on every one that returns.
  explicit ObjectPool(Hook actionOnGet = {}, Hook actionOnRelease = {})
      : actionOnGet(std::move(actionOnGet)), actionOnRelease(std::move(actionOnRelease)) {}
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  Pooled<T> Get() {
    Pooled<T> object(TakeIdleOrCreate().release(), {this});
    if (actionOnGet) actionOnGet(*object);
    return object;
  }

  /// Ends a loan ahead of its scope.
  void Release(Pooled<T> element) { Release(std::unique_ptr<T>(element.release())); }

  /// Adds an object to the idle ones; it need not have come from this pool.
  void Release(std::unique_ptr<T> element) {
    if (!element) return;
    if (actionOnRelease) actionOnRelease(*element);
    idle.push_back(std::move(element));
  }

  /// How many objects this pool has created.
  int countAll() const { return created; }
  /// How many are idle in it.
  int countInactive() const { return static_cast<int>(idle.size()); }
  /// How many of those it created are out on loan.
  int countActive() const { return countAll() - countInactive(); }

 private:
  std::unique_ptr<T> TakeIdleOrCreate() {
    if (idle.empty()) {
      ++created;
      return std::make_unique<T>();
    }
    std::unique_ptr<T> object = std::move(idle.back());
    idle.pop_back();
    return object;
  }

  Hook actionOnGet;
  Hook actionOnRelease;
  std::vector<std::unique_ptr<T>> idle;
  int created = 0;
};

/// The one process-wide pool of `T`. `Reset` empties an object on its way back.
template <class T, auto Reset>
class SharedPool {
 public:
  static Pooled<T> Get() { return Pool().Get(); }
  static void Release(Pooled<T> toRelease) { Pool().Release(std::move(toRelease)); }
  /// Adds an object that was made elsewhere to the idle ones.
  static void Release(std::unique_ptr<T> toRelease) { Pool().Release(std::move(toRelease)); }

 private:
  static ObjectPool<T>& Pool() {
    // Never destroyed: other statics may still hold loans when the process exits.
    static auto& pool = *new ObjectPool<T>({}, Reset);
    return pool;
  }
};

/// Base of a class `T` that pools its own instances through `T::Get()`.
template <class T>
class Poolable {
 public:
  virtual ~Poolable() = default;

  static Pooled<T> Get() { return SharedPool<T, &Poolable::Clear>::Get(); }
  static void Release(Pooled<T> item) { item.reset(); }

  /// Makes the object fit for its next user.
  virtual void Clear() = 0;

 protected:
  Poolable() = default;
};

}  // namespace vorda
