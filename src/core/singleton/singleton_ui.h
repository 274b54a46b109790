#pragma once

#include "core/singleton/singleton_mono.h"
#include "engine/object/global.h"
#include "engine/ui/rect_transform.h"

namespace vorda {

/// A manager that draws on the UI: on waking it moves under the UI root and fills what its anchors span.
template <class T>
class SingletonUI : public SingletonMono<T> {
 public:
  /// Found once and kept while it lasts. Throws NullError while there is none.
  REFLECTED static Handle<Transform> UIRoot() {
    if (!uiRoot) uiRoot = engine::Scenes::FindObject("GameUIRoot")->GetTransform();
    return uiRoot;
  }

 protected:
  void OnAwake() override {
    const Handle<RectTransform> rect = RectTransform::Require(SingletonMono<T>::Instance()->GetGameObject());
    rect->SetParent(UIRoot());
    rect->SetOffsetMin(Vector2(0));
    rect->SetOffsetMax(Vector2(0));
    rect->SetLocalScale(Vector3(1));
  }

 private:
  REFLECTED static inline Handle<Transform> uiRoot = engine::FirstValue<uiRoot>();
};

}  // namespace vorda
