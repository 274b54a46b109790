#pragma once

#include "engine/scene/game_object.h"

namespace vorda {

template <class T>
struct GetOrCreat {
  /// The object's component `T`. When it has none, one is added and given to `callback`.
  static Handle<T> Get(Handle<Transform> transform, const Action<Handle<T>>& callback = {}) {
    if (const Handle<T> existing = transform->GetComponent<T>()) return existing;
    const Handle<T> added = transform->GetGameObject()->AddComponent<T>();
    callback(added);
    return added;
  }
};

}  // namespace vorda
