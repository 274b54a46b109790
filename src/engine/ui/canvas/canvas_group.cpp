/*
 * Combines the canvas groups from an object upwards into one effect, finding them through the
 * roles that they set while enabled.
 */
#include "engine/ui/canvas/canvas_group.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectOn(Handle<GameObject> object) {
  Effect effect;
  for (; object; object = object->Parent()) {
    const Handle<RectTransform> rect = RectTransform::Of(object);
    const CanvasGroup* group = rect ? rect->GetRoles().canvasGroup.Get() : nullptr;
    if (!group) continue;
    // Alphas multiply, so two nested groups at 0.5 give 0.25, while one false flag locks the whole
    // result.
    effect.alpha *= Clamp01(group->alpha);
    effect.interactable &= group->interactable;
    effect.blocksRaycasts &= group->blocksRaycasts;
    if (group->ignoreParentGroups) break;
  }
  return effect;
}

void CanvasGroup::OnEnable() { GetRectTransform()->GetRoles().canvasGroup = this; }

void CanvasGroup::OnDisable() { GetRectTransform()->GetRoles().canvasGroup = nullptr; }

}  // namespace engine
