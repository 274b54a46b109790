#pragma once

#include "engine/object/global.h"
#include "engine/scene/scene.h"

namespace vorda {

/// The base of a component `T` that exists once, on a hidden object that even going back to the login leaves alone.
template <class T>
class SingletonComponent : public Component {
 public:
  REFLECTED static Handle<T> Instance() {
    if (!Kept()) Kept() = engine::Scenes::FindComponent<T>();
    if (!Kept()) {
      const Handle<GameObject> object = GameObject::Create("");
      object->SetHideFlags(engine::HideFlags::HiddenAndKept);
      Kept() = object->AddComponent<T>();
    }
    return Kept();
  }

 protected:
  void OnCreate() override {
    GetGameObject()->MakePersistent();
    if (!Kept()) Kept() = static_cast<T*>(this);
    if (Kept() != this) engine::Destroy(GetGameObject());
  }

 private:
  static Handle<T>& Kept() { return _instance; }

  REFLECTED static inline Handle<T> _instance = engine::FirstValue<_instance>();
};

}  // namespace vorda
