/*
 * Blends the previous result over the new picture and keeps the outcome, so older frames linger
 * with ever less weight.
 */
#include "engine/render/effects/motion_blur_effect.h"

#include "engine/render/graphics.h"

namespace engine {

void MotionBlurEffect::Apply(RenderTexture& picture) {
  if (hasPrevious) {
    fade.SetColor(Material::kColor, Color::kWhite.WithAlpha(Clamp01(blurAmount)));
    Graphics::Blit(previous, picture, &fade);
  }
  previous.Resize(picture.Width(), picture.Height());
  Graphics::Blit(picture, previous);
  hasPrevious = true;
}

// A picture kept from before a pause is stale, so the first frame after enabling goes unblended.
void MotionBlurEffect::OnEnable() { hasPrevious = false; }

}  // namespace engine
