/*
 * Shrinks the picture into one of two small textures, blurs it back and forth between them, and
 * stretches the result over the picture.
 */
#include "engine/render/effects/blur_effect.h"

#include "engine/render/graphics.h"

namespace engine {

BlurEffect::BlurEffect() : material(Shader::Find("Hidden/FastBlur")) {}

void BlurEffect::Apply(RenderTexture& picture) {
  if (blurSize <= 0 && brightness == 1) return;

  // Each halving is one right shift: with 2, a picture of 1920 by 1080 gets copies of 480 by 270.
  const int halvings = Clamp(downsample, 0, 8);
  RenderTexture* source = &front;
  RenderTexture* target = &back;
  for (RenderTexture* copy : {source, target}) copy->Resize(picture.Width() >> halvings, picture.Height() >> halvings);
  Graphics::Blit(picture, *source);

  // Each pass spreads its taps wider, over what the passes before it have smoothed.
  const int passes = glm::max(iterations, 1);
  for (int pass = 1; pass <= passes; ++pass) {
    // A `blurSize` of 3 over 2 passes gives 1.5, then 3.
    material.SetFloat("_BlurSize", blurSize * pass / passes);
    // Only the last pass gets the brightness, which would otherwise be multiplied in once per
    // pass.
    material.SetVector("_SomeFactor", {pass == passes ? brightness : 1, 0, 0, 0});
    Graphics::Blit(*source, *target, &material);
    // After the swap `source` holds the newest result, whatever the number of passes.
    std::swap(source, target);
  }
  Graphics::Blit(*source, picture);
}

}  // namespace engine
