#include "features/portrait/painting/painting_drag.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/animation.h"
#include "engine/tween/tweens.h"

namespace vorda {

void PaintingDrag::OnFirstFrame() { FindDrag(); }

void PaintingDrag::FindDrag() {
  drag = GetAniamtion(dragName);
  dragDuration = drag ? drag->duration : 0;
}

void PaintingDrag::Drag(float delta) {
  if (!drag) return;
  dragPercent = std::clamp(dragPercent - dragRate * delta, 0.0f, 1.0f);
  dragElapseTime = dragDuration * dragPercent;
  // No track is involved, so the tracks keep what they play; the pose shows until they pose the skeleton again.
  skeleton()->Pose(*drag, dragElapseTime);
}

void PaintingDrag::ExitDrag() { dragPercent = 0; }

Handle<engine::Tween> PaintingDrag::FadeAlpha(float from, float to, float time) {
  return engine::Tweens::FromTo<float>(
      this, from, to, time, Bind(this, [this](float alpha) {
        // The engine's skeletons draw with a tint already, so no shader needs switching.
        for (const Handle<engine::Renderer> renderer : GetGameObject()->GetComponents<engine::Renderer>()) {
          const Handle<Material> material = renderer->OwnMaterial();
          Color color = material->GetColor();
          color.a = alpha;
          material->SetColor(Material::kColor, color);
        }
      }));
}

}  // namespace vorda
