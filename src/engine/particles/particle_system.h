#pragma once

#include <random>
#include <vector>

#include "engine/clock/clock_follower.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Emits, moves and draws many copies of one sprite. Disabling it, or deactivating its object, removes its particles.
///
/// It draws from a generator of its own, so how many effects are on screen never changes the game's random numbers.
class ParticleSystem : public Renderer, public ClockFollower, public ParticleSettings {
 public:
  // These five also apply to the systems on the active objects below.

  /// Resumes a paused system, and begins emitting anew when emission is over.
  void Play();
  void Pause();
  /// Ends emission; the particles live out their lives.
  void Stop();
  /// Ends emission and removes the particles.
  void Clear();
  /// True while there are particles, or more are to come.
  bool IsAlive() const;

  int ParticleCount() const;

  UNREFLECTED void Draw(DrawList& list, const Camera* camera) override;

  /// Without one, particles show the material's main texture, or are plain squares.
  Handle<Sprite> sprite;
  BlendMode blend = BlendMode::Normal;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class>
  friend class AnimationPhase;

  struct UNREFLECTED Particle {
    /// For `worldSpace`: where the system was when it emitted the particle.
    Vector3 origin;
    Vector3 position;
    Vector3 velocity;
    Vector2 size;
    Color color;
    float rotation;
    float spin;
    float lifetime;
    float age = 0;
  };

  void OnAnimate();
  void StartEmitting();
  /// Emits what falls due in the next `seconds`, each particle already as old as it will be by then.
  void Emit(float seconds);
  void EmitBursts(double from, double to);
  void Spawn(float age);
  void Age(Particle& particle, float seconds) const;
  float Sample(const ParticleRange& range);
  float RandomFraction();
  UNREFLECTED void AddQuad(const Particle& particle, Vector3 center, const glm::mat3& axes);

  UNREFLECTED std::vector<Particle> particles;
  UNREFLECTED std::minstd_rand random;
  UNREFLECTED Mesh mesh;
  /// The latest particle's place in the box (x, y) and in the fan of headings (z), as fractions.
  Vector3 scatter{0};
  /// Seconds of emission so far; negative during the start delay.
  double emissionTime = 0;
  bool isEmitting = false;
  /// The delay is drawn at the first step, so that it can still be adjusted after the system has been enabled.
  bool isDelayDrawn = false;
  bool isPaused = false;
};

}  // namespace engine

namespace vorda {
using engine::ParticleSystem;
}
