/*
 * Simulates particles relative to their system and turns them into one mesh for drawing. Each
 * clock step ages the living particles, drops the expired ones, then emits what fell due, so room
 * is freed first. Emission follows emissionTime rather than frames: a new particle is moved ahead
 * by the time since its exact moment of birth, which keeps streams even when steps are not.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/clock/animation_phase.h"
#include "engine/render/draw_list.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

/// Keeps a looping system with no duration from cycling without end inside one frame.
constexpr double kShortestCycle = 0.01;

/// Irrational steps never come back to a place, and cover a range evenly where random picks would clump.
constexpr Vector3 kScatterStep{0.7548777f, 0.5698403f, 0.618034f};

struct Seeds {
  std::mt19937 next;
};

Vector2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

void ParticleSystem::OnCreate() {
  // Default-constructed generators would all run through the same numbers, and systems with equal
  // settings would look alike.
  random.seed(Global<Seeds>().next());
  scatter = {RandomFraction(), RandomFraction(), RandomFraction()};
  AnimationPhase<ParticleSystem>::Join(this);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) StartEmitting();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  particles.clear();
  isEmitting = isPaused = false;
}

void ParticleSystem::Play() {
  for (const auto& system : GetComponentsInChildren<ParticleSystem>()) {
    // A paused system only resumes where it was, and one already emitting is left alone; an
    // unpaused, idle one starts from the beginning.
    if (!std::exchange(system->isPaused, false) && !system->isEmitting) system->StartEmitting();
  }
}

void ParticleSystem::Pause() {
  for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->isPaused = true;
}

void ParticleSystem::Stop() {
  for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->isEmitting = system->isPaused = false;
}

void ParticleSystem::Clear() {
  Stop();
  for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->particles.clear();
}

bool ParticleSystem::IsAlive() const {
  return std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(), [](Handle<ParticleSystem> system) {
    return system->isEmitting || !system->particles.empty();
  });
}

int ParticleSystem::ParticleCount() const { return static_cast<int>(particles.size()); }

void ParticleSystem::StartEmitting() {
  // An inactive system stays idle. The cleared flag makes Emit reset emissionTime to a newly drawn
  // delay.
  isEmitting = IsActiveAndEnabled();
  isDelayDrawn = false;
}

void ParticleSystem::OnAnimate() {
  const float seconds = ClockDelta();
  if (isPaused || seconds <= 0) return;
  for (Particle& particle : particles) Age(particle, seconds);
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // Comes after the ageing, since Spawn already brings new particles up to the end of this step;
  // they would otherwise age twice.
  if (isEmitting) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
  if (!std::exchange(isDelayDrawn, true)) emissionTime = -Sample(startDelay);
  const double from = std::max(emissionTime, 0.0);
  emissionTime += seconds;
  const double to = loop ? emissionTime : std::min<double>(emissionTime, duration);
  isEmitting = loop || emissionTime < duration;
  if (emissionTime <= 0) return;

  EmitBursts(from, emissionTime);
  if (rate <= 0) return;
  const double last = std::floor(to * rate);
  // Particle n is due at n / rate. At rate 10, a step from 0.25 to 0.5 emits numbers 3, 4 and 5
  // with ages 0.2, 0.1 and 0, and the next step begins at 6. After a long step, only the latest
  // maxParticles are tried.
  for (double index = std::max(std::floor(from * rate), last - maxParticles) + 1; index <= last; ++index) {
    Spawn(static_cast<float>(emissionTime - index / rate));
  }
}

void ParticleSystem::EmitBursts(double from, double to) {
  const double cycle = std::max<double>(duration, kShortestCycle);
  for (const ParticleBurst& burst : bursts) {
    // How often the burst has gone off before a time.
    const auto countBefore = [&](double time) {
      // A burst at 0.5 in a looping cycle of 1 counts 0 at time 0.5, 1 at 0.6 and 2 at 1.6. A step
      // fires the difference between its ends, so a burst at time 0 goes off in the first step.
      const double count = std::max(std::ceil((time - burst.time) / cycle), 0.0);
      return loop ? count : std::min(count, 1.0);
    };
    for (double index = countBefore(from); index < countBefore(to); ++index) {
      const auto age = static_cast<float>(to - burst.time - index * cycle);
      for (int i = 0; i < std::min(burst.count, maxParticles); ++i) Spawn(age);
    }
  }
}

void ParticleSystem::Spawn(float age) {
  if (ParticleCount() >= maxParticles) return;
  scatter = glm::fract(scatter + kScatterStep);
  const Vector2 heading = Heading(shape.direction + shape.spread * (scatter.z - 0.5f));
  const Vector2 placeInBox = Vector2(scatter) - 0.5f;
  const float width = Sample(startSize);
  Particle particle{.origin = GetTransform()->Position(),
                    .position = Vector3(heading * Sample(shape.radius) + placeInBox * shape.box, 0),
                    .velocity = Vector3(heading * Sample(startSpeed), 0),
                    .size = {width, startHeight ? Sample(*startHeight) : width},
                    .color = Lerp(startColor.min, startColor.max, RandomFraction()),
                    .rotation = Sample(startRotation),
                    .spin = Sample(spin),
                    .lifetime = Sample(startLifetime)};
  Age(particle, age);
  // After a long step a particle may already have outlived its lifetime, and is then not stored.
  if (particle.age < particle.lifetime) particles.push_back(particle);
}

void ParticleSystem::Age(Particle& particle, float seconds) const {
  const Vector3 before = particle.velocity;
  particle.velocity = before * std::exp(-drag * seconds) + force * seconds;
  // The mean of old and new velocity is exact for a constant force without drag: from rest, a
  // force of -10 over 1 second moves it by -5, in one step or two.
  particle.position += (before + particle.velocity) * (seconds / 2);
  particle.rotation += particle.spin * seconds;
  particle.age += seconds;
}

float ParticleSystem::Sample(const ParticleRange& range) { return range.At(RandomFraction()); }

float ParticleSystem::RandomFraction() { return static_cast<float>(random()) / static_cast<float>(random.max()); }

void ParticleSystem::Draw(DrawList& list, const Camera*) {
  if (particles.empty()) return;
  const Transform& transform = *GetTransform();
  const bool scalesSizes = scaling == ParticleScaling::Hierarchy;
  // The full matrix already holds the scale, so stretch is 1 with it. Otherwise axes only rotate,
  // and the local scale is applied to positions alone, leaving sizes untouched.
  const glm::mat3 axes = scalesSizes ? glm::mat3(transform.LocalToWorld()) : glm::mat3_cast(transform.Rotation());
  const Vector3 stretch = scalesSizes ? Vector3(1) : transform.LocalScale();
  const Vector3 origin = transform.Position();

  mesh.Clear();
  for (const Particle& particle : particles) {
    // With worldSpace only the origin stays behind; the system's current rotation and scale still
    // apply.
    AddQuad(particle, (worldSpace ? particle.origin : origin) + axes * (particle.position * stretch), axes);
  }
  list.Add({sprite ? sprite->texture.Get() : nullptr, SharedMaterial().Get(), blend}, mesh);
}

void ParticleSystem::AddQuad(const Particle& particle, Vector3 center, const glm::mat3& axes) {
  const float life = particle.age / particle.lifetime;
  const Vector2 half = particle.size * (sizeOverLifetime.keys.empty() ? 0.5f : 0.5f * sizeOverLifetime.Evaluate(life));
  const float course = alignToVelocity ? glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
  const Vector2 along = Heading(particle.rotation + course);

  const Vector3 right = axes * Vector3(along * half.x, 0);
  // This is `along` turned a quarter counterclockwise: a rotation of 90 gives along (0, 1) and up
  // towards (-1, 0).
  const Vector3 up = axes * Vector3(Vector2(-along.y, along.x) * half.y, 0);
  const Color32 color = particle.color * colorOverLifetime.Evaluate(life);
  const Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
  mesh.AddQuad({center - right - up, uv.Min(), color}, {center + right - up, {uv.Max().x, uv.y}, color},
               {center + right + up, uv.Max(), color}, {center - right + up, {uv.x, uv.Max().y}, color});
}

}  // namespace engine
