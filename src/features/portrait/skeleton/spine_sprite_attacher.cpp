/*
 * Swaps the picture in one named skeleton slot, building the new attachment from the sprite, the
 * shader and the attachment it replaces.
 */
#include "features/portrait/skeleton/spine_sprite_attacher.h"

#include "engine/scene/game_object.h"

namespace vorda {

void SpineSpriteAttacher::Attach(Handle<Sprite> attachSpr, bool bForce) {
  if (!attachSpr || (attachSpr == sprite && !bForce)) return;
  // `Attach` may come before the first frame, so it sets up on demand; a repeated set-up returns
  // at once.
  Initialize();
  // The slot is looked up each time, as the skeleton may have been rebuilt since.
  const auto skeleton = skeletonComponent ? skeletonComponent->GetSkeleton() : nullptr;
  engine::Slot* target = skeleton ? skeleton->FindSlot(slot) : nullptr;
  if (!target || !shaderCache) return;

  target->attachment = loader.NewRegionAttachment(attachSpr, shaderCache, attachSpr->Name(), target->attachment);
  // Recorded last, so a try that found no slot can be repeated without `bForce`.
  sprite = attachSpr;
}

void SpineSpriteAttacher::OnFirstFrame() { Initialize(); }

void SpineSpriteAttacher::OnDestroy() { loader.Clean(); }

void SpineSpriteAttacher::Initialize() {
  if (skeletonComponent) return;
  skeletonComponent = GetComponent<engine::SkeletonComponent>();
  shaderCache = engine::Shader::Find(applyPMA ? DefaultPMAShader : DefaultStraightAlphaShader);
}

}  // namespace vorda
