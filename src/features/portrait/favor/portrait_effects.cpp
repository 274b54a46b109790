#include "features/portrait/favor/portrait_effects.h"

#include "core/objects/hierarchy.h"
#include "engine/scene/layers.h"
#include "engine/tween/tweens.h"
#include "ui/displays/effect_loading.h"

namespace vorda::PortraitEffects {

Handle<GameObject> Play(const std::string& path, float life, Handle<Transform> container, Action<> done) {
  // TODO(CBEffectPool): PlayEffectWithContainer, and run `done` on its completion event.
  const Handle<GameObject> effect = container ? UtilGame::ShowEffect(container, path) : nullptr;
  if (!effect) {
    done();
    return nullptr;
  }
  if (life > 0) {
    engine::Tweens::DelayedCall(life, [effect, done] {
      if (effect) engine::Destroy(effect);
      done();
    });
  }
  return effect;
}

void Stop(Handle<GameObject>& effect) {
  if (const Handle<GameObject> playing = std::exchange(effect, nullptr)) engine::Destroy(playing);
}

void ToEffectLayer(Handle<GameObject> object) {
  if (object) ExtentionNorra::SetLayer(object, engine::Layers::Index("GAME_EFECT_LAYER"));
}

}  // namespace vorda::PortraitEffects
