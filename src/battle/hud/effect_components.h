// Small components that battle effects and actors carry.
#pragma once

#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/object/math.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Material;
class ParticleSystem;
class LineRenderer;
class Renderer;
class Skeleton;
class SpriteRenderer;
}  // namespace engine

namespace vorda {

/// Scrolls the main texture of a particle system's material along two curves over a particle's life.
class ParticleUVAnimator : public engine::Component {
 public:
  static constexpr char kTextureOffset[] = "_MainTex_ST";

  ParticleUVAnimator();
  ~ParticleUVAnimator() override;

  /// The particle system of its object, whether or not it scrolls.
  Handle<engine::ParticleSystem> GetParticleSystem() const;

  Handle<engine::Material> material;
  AnimationCurve tilingCurveX = AnimationCurve::Linear(0, 0, 1, 1);
  AnimationCurve tilingCurveY = AnimationCurve::Linear(0, 0, 1, 1);

 protected:
  void OnCreate() override;
  void OnFixedStep() override;

 private:
  void SetUp();
  /// The offset at that share of a particle's life; the tiling stays as it is.
  void ScrollTo(float share);

  bool hasInstiated = false;
  Handle<engine::ParticleSystem> particle;
  /// The renderer that draws the particles: the system itself.
  Handle<engine::Renderer> render;
  engine::Owned<engine::Material> ownMaterial;
  float lifeTime = 0;
  float time = 0;
  bool loop = false;
};

/// Copies its points into line renderers, and moves marker objects onto them, every frame.
class LineRendererScript : public engine::Component {
 public:
  std::vector<Vector3> v;
  std::vector<Handle<engine::LineRenderer>> r;
  std::vector<Handle<engine::GameObject>> o;

 protected:
  void OnFrame() override;
};

/// Tints an actor's figure and its ground shadow, and fades them along a cosine.
class HeroColorController : public engine::Component {
 public:
  void SetColor(engine::Color v);
  void updateColor(engine::Color value);
  /// With `sa` 0, from opaque to clear over `delay` seconds.
  void FadeOut(float delay, float sa);
  /// With `sa` pi, from clear to opaque.
  void FadeIn(float delay, float sa);
  /// Shows the alpha that the fade will end on; a running fade carries on from where it was at the next frame.
  void StopFade();
  bool IsFadeOver() const { return _fadeTime <= 0; }

  engine::Color color = engine::Color::kWhite;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void StartFade(float delay, float sa, float turn);
  void FadeStep(float deltaTime);
  std::shared_ptr<engine::Skeleton> TintedSkeleton() const;

  float _easay = 0;
  float _fadeTime = 0;
  float _startAngle = 0;
  float _deltalValue = 3.14159265f;
  Handle<engine::Component> _skeleton;
  Handle<engine::SpriteRenderer> _shadow;
};

}  // namespace vorda
