/*
 * Wraps the effect pool for callers that hold an effect by shared pointer and may have none, so an
 * absent effect passes through these functions harmlessly.
 */
#include "features/portrait/favor/portrait_effects.h"

#include "core/objects/hierarchy.h"
#include "engine/scene/layers.h"
#include "ui/effects/cb_effect_pool.h"

namespace vorda::PortraitEffects {

Playing Play(const std::string& path, float life, Handle<Transform> container, Action<> done, bool destroyAtEnd) {
  const Handle<CBEffectPool> pool = container ? CBEffectPool::Instance() : nullptr;
  Playing played =
      pool ? pool->PlayEffectWithContainer(path, life, container->GetGameObject(), false, destroyAtEnd, false, false)
           : nullptr;
  // A missing container, pool or effect ends here, and `done` still runs, so a caller waiting on
  // it goes on.
  if (!played || !played->Effect()) {
    if (done) done();
    return nullptr;
  }
  // Without a positive life `done` is not attached, so stopping such an effect does not report
  // back.
  if (life > 0 && done) played->AddCompleteEvent([done](std::shared_ptr<CBEffectInstance>) { done(); });
  return played;
}

Handle<GameObject> ObjectOf(const Playing& effect) { return effect ? effect->Effect() : nullptr; }

void Stop(Playing& effect) {
  // The caller's pointer is emptied before the pool is told, so code run by the stop already finds
  // no effect there.
  const Playing playing = std::exchange(effect, nullptr);
  if (playing && CBEffectPool::HasInstance()) CBEffectPool::Instance()->StopEffect(playing);
}

void Forget(Playing& effect) {
  if (const Playing playing = std::exchange(effect, nullptr)) playing->CleanCallback();
}

void ToEffectLayer(const Playing& effect) { ToEffectLayer(ObjectOf(effect)); }

void ToEffectLayer(Handle<GameObject> object) {
  if (object) ExtentionNorra::SetLayer(object, engine::Layers::Index("GAME_EFECT_LAYER"));
}

}  // namespace vorda::PortraitEffects
