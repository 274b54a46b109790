#include "ui/widgets/effects/keep_scale.h"

#include "core/ports.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"

namespace vorda {
namespace {

// Every scaling starts from the sizes as authored, where multiplying what the last one left would shrink an effect
// again each time it is placed or rescaled, as a pooled one is.
AuthoredEffectSize& AuthoredSizeOf(const Component& part) {
  return *part.GetGameObject()->GetOrAddComponent<AuthoredEffectSize>();
}

void ScaleParticles(ParticleSystem& system, Vector2 factor) {
  std::optional<Vector2>& authored = AuthoredSizeOf(system).particleSize;
  if (!authored)
    authored.emplace(system.startSize.multiplier, system.startHeight.value_or(system.startSize).multiplier);
  system.startSize.multiplier = authored->x * factor.x;
  if (system.startHeight) system.startHeight->multiplier = authored->y * factor.y;
}

void ScaleMesh(Transform& mesh, float factor) {
  std::optional<float>& authored = AuthoredSizeOf(mesh).meshScaleX;
  if (!authored) authored = mesh.LocalScale().x;
  mesh.SetLocalScale({*authored * factor, mesh.LocalScale().y, 0});
}

}  // namespace

void KeepScale::UpdateScale(Handle<Transform> newTarget, Handle<Transform>, Vector3 targetScale) {
  target = newTarget;
  const Vector3 scale = targetScale * GetScale();
  _scalex = scale.x;
  scaley = scale.y;
  UpdateLocal();
}

void KeepScale::UpdateScale(Handle<Transform> trans) {
  if (const Handle<Transform> parent = trans->Parent()) UpdateScale(parent, trans, parent->LocalScale());
}

Vector3 KeepScale::GetScale() {
  constexpr float kUnitsPerWorldUnit = 100;
  return {Vector2(engine::Global<UiPort>().root()->GetTransform()->LocalScale()) * kUnitsPerWorldUnit, 0};
}

void KeepScale::UpdateLocal() {
  scaleTmp = target->LocalScale() * Vector3(_scalex, scaley, 1);
  const Vector2 factor(scaleTmp);
  for (const auto system : target->GetComponentsInChildren<ParticleSystem>()) ScaleParticles(*system, factor);
  for (const auto mesh : target->GetComponentsInChildren<engine::MeshRenderer>()) {
    ScaleMesh(*mesh->GetTransform(), factor.x);
  }
  for (const auto range : target->GetComponentsInChildren<AdjustParticleRange>()) range->SetScale();
  // Restarts what plays there at its new scale. A hidden target stays hidden: showing it would show what its screen
  // hides, such as a card's marks.
  const Handle<GameObject> object = target->GetGameObject();
  if (!object->IsActiveSelf()) return;
  object->SetActive(false);
  object->SetActive(true);
}

void AdjustParticleRange::SetScale() {
  const Handle<ParticleSystem> system = GetComponent<ParticleSystem>();
  keepScale = GetComponentInParent<KeepScale>(true);
  if (!system || !keepScale) return;
  if (originTime < 0) originTime = system->startLifetime.multiplier;
  system->startLifetime = {originTime * keepScale->scalex()};
}

void AdjustParticleRange::OnFirstFrame() { SetScale(); }

void AdjustParticleRange::OnFrame() {
  if (std::exchange(set, false)) SetScale();
}

}  // namespace vorda
