#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// Fades or locks everything at and below its object.
class CanvasGroup : public UiComponent {
 public:
  /// What several nested groups come to.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };

  /// Of the enabled groups at and above the object.
  static Effect EffectOn(Handle<GameObject> object);

  float alpha = 1;
  /// When false the controls below still catch pointers, but do nothing.
  bool interactable = true;
  /// When false pointers pass through.
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
