/*
 * Overwrites the skeleton's color and then those of the listed slots in the first frame, and does
 * nothing without a skeleton; where a slot is listed twice, the later color stays.
 */
#include "features/portrait/skeleton/skeleton_color_init.h"

#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton_component.h"

namespace vorda {

void SkeletonColorInit::OnFirstFrame() {
  const auto component = GetComponent<engine::SkeletonComponent>();
  const auto skeleton = component ? component->GetSkeleton() : nullptr;
  if (!skeleton) return;

  skeleton->color = skeletonColor;
  for (const SlotSettings& settings : slotSettings) {
    if (engine::Slot* slot = skeleton->FindSlot(settings.slot)) slot->color = settings.color;
  }
}

}  // namespace vorda
