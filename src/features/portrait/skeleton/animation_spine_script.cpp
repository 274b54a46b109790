/*
 * Looks for a scene skeleton and a UI skeleton beside the animator and starts the configured
 * animation on each one found, passing over a component without a state; `speed` slows or quickens
 * only the new track entry.
 */
#include "features/portrait/skeleton/animation_spine_script.h"

#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace vorda {

void AnimationSpineScript::OnStateEnter(Handle<engine::GameObject> object) const {
  const auto play = [this](Handle<engine::SkeletonComponent> figure) {
    if (const auto state = figure ? figure->GetState() : nullptr) {
      state->SetAnimation(0, animationName, loop)->timeScale = speed;
    }
  };
  play(object->GetComponent<engine::SkeletonAnimation>());
  play(object->GetComponent<engine::SkeletonGraphic>());
}

}  // namespace vorda
