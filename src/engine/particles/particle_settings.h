#pragma once

#include <optional>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/anim/gradient.h"

namespace engine {

/// A number drawn anew for each particle. Scaling `multiplier` scales the whole range.
struct ParticleRange {
  /// The end of the range that is farther from 0.
  float multiplier = 0;
  /// The other end, as a fraction of `multiplier`; 1 makes a constant.
  float otherEnd = 1;

  /// Reads a number or `[min, max]`.
  static ParticleRange FromData(const Data& data);

  /// The value at a place in the range, from 0 to 1.
  float At(float place) const;
};

/// A colour drawn for each particle from between two.
struct ParticleColor {
  Color min;
  Color max;

  /// Reads a hexadecimal colour or a list of two.
  static ParticleColor FromData(const Data& data);
};

/// Particles emitted all at once, at a time within each cycle.
struct ParticleBurst {
  float time = 0;
  int count = 1;
};

/// Where particles appear and which way they head, in the plane z = 0 of their system.
struct ParticleShape {
  /// In degrees from the x axis: the middle of the fan of headings, and its width.
  float direction = 90;
  float spread = 360;
  /// How far out along its heading a particle appears.
  ParticleRange radius;
  /// The size of a box within which it is then moved at random.
  Vector2 box{0};
};

/// How the scale of objects bears on a system.
enum class ParticleScaling {
  Paths,      ///< Its own object's scale stretches the paths. Sizes stay in world units, even inside a canvas.
  Hierarchy,  ///< Paths and sizes scale with the object and all above it, as a sprite does.
};

/// How a `ParticleSystem` emits, and how its particles live. Times are in seconds and angles in degrees.
struct ParticleSettings {
  /// Of one cycle of emission.
  float duration = 1;
  bool loop = false;
  bool playOnEnable = true;
  ParticleRange startDelay;

  /// Particles per second.
  float rate = 0;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 200;
  ParticleShape shape;

  ParticleRange startLifetime{1};
  ParticleRange startSpeed;
  /// The width, and the height too unless `startHeight` is given.
  ParticleRange startSize{1};
  std::optional<ParticleRange> startHeight;
  ParticleRange startRotation;
  ParticleColor startColor;

  /// An acceleration, such as gravity.
  Vector3 force{0};
  /// The rate at which speed is lost, per second.
  float drag = 0;
  /// Degrees per second.
  ParticleRange spin;
  /// Turns each particle's x axis along its path.
  bool alignToVelocity = false;
  /// Factors over a life from 0 to 1; none when they have no keys.
  AnimationCurve sizeOverLifetime;
  Gradient colorOverLifetime;

  /// Leaves particles behind where they were emitted, rather than carrying them along with the object.
  bool worldSpace = false;
  ParticleScaling scaling = ParticleScaling::Paths;
};

}  // namespace engine
