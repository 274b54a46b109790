#include "features/portrait/favor/portrait_effects.h"

#include "core/objects/hierarchy.h"
#include "engine/scene/layers.h"
#include "ui/effects/cb_effect_pool.h"

namespace vorda::PortraitEffects {

Handle<GameObject> Play(const std::string& path, float life, Handle<Transform> container, Action<> done) {
  const Handle<CBEffectPool> pool = container ? CBEffectPool::Instance() : nullptr;
  const auto played =
      pool ? pool->PlayEffectWithContainer(path, life, container->GetGameObject(), false, false, false, false)
           : nullptr;
  if (!played || !played->Effect()) {
    done();
    return nullptr;
  }
  if (life > 0) played->AddCompleteEvent([done](std::shared_ptr<CBEffectInstance>) { done(); });
  return played->Effect();
}

void Stop(Handle<GameObject>& effect) {
  if (const Handle<GameObject> playing = std::exchange(effect, nullptr)) engine::Destroy(playing);
}

void ToEffectLayer(Handle<GameObject> object) {
  if (object) ExtentionNorra::SetLayer(object, engine::Layers::Index("GAME_EFECT_LAYER"));
}

}  // namespace vorda::PortraitEffects
