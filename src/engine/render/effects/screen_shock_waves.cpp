/*
 * Bends the picture once for each live wave. `StartWave` adds waves, `OnFrame` widens them and
 * drops those that have reached their full radius, and `Apply` draws them without changing them.
 */
#include "engine/render/effects/screen_shock_waves.h"

#include <numbers>

#include "engine/object/time.h"
#include "engine/render/graphics.h"

namespace engine {

ScreenShockWaves::ScreenShockWaves() : material(Shader::Find("Hidden/ShockWave")) {}

void ScreenShockWaves::StartWave(Wave wave) {
  // A wave that does not grow would never reach `maxRadius`, and so would never be removed.
  if (wave.speed > 0 && wave.size > 0 && wave.radius < wave.maxRadius) waves.push_back(wave);
}

void ScreenShockWaves::Apply(RenderTexture& picture) {
  for (const Wave& wave : waves) {
    const float halfWidth = wave.size / 2;
    // Fades linearly with the radius: amplitude 1 at radius 0.125 of 0.5 leaves 0.75.
    const float strength = wave.amplitude * (1 - wave.radius / wave.maxRadius);
    material.SetVector("_Wave", {wave.center, wave.radius, halfWidth});
    material.SetFloat("_Amplitude", strength * halfWidth / std::numbers::pi_v<float>);
    // A texture cannot be read while it is drawn into, hence the copy. It is taken anew for each
    // wave, so that a wave bends what the earlier ones left.
    unbent.Resize(picture.Width(), picture.Height());
    Graphics::Blit(picture, unbent);
    Graphics::Blit(unbent, picture, &material);
  }
}

void ScreenShockWaves::OnFrame() {
  for (Wave& wave : waves) wave.radius += wave.speed * Time::Delta();
  std::erase_if(waves, [](const Wave& wave) { return wave.radius >= wave.maxRadius; });
}

}  // namespace engine
