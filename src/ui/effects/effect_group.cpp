#include "ui/effects/effect_group.h"

#include <algorithm>
#include <cmath>

#include "core/time/coroutine_mgr.h"
#include "engine/anim/curve_animation.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/track_entry.h"
#include "platform/sound/sound_manager.h"
#include "ui/effects/ports.h"

namespace vorda {
namespace {

using engine::Renderer;

struct BelowOrder {
  int value = 2;
};

bool NamedWith(const Handle<Renderer>& renderer, std::string_view prefix) {
  return renderer->GetGameObject()->Name().starts_with(prefix);
}

void ScaleParticles(engine::ParticleSystem& system, float factor) {
  // Both ends of a range scale with its multiplier.
  system.startSize.multiplier *= factor;
  if (system.startHeight) system.startHeight->multiplier *= factor;
  system.force *= factor;
}

}  // namespace

int EffectGroup::GlobalBelowOrder() { return engine::Global<BelowOrder>().value; }

void EffectGroup::SetGlobalBelowOrder(int value) { engine::Global<BelowOrder>().value = value; }

// Grouping and ordering

void EffectGroup::EditorSetting() {
  allPS.clear();
  before_Renderer.clear();
  back_Renderer.clear();
  back_self_Renderer.clear();
  for (const Handle<Renderer> renderer : GetComponentsInChildren<Renderer>(false)) {
    if (NamedWith(renderer, "b_")) {
      back_Renderer.push_back(renderer);
    } else if (NamedWith(renderer, "selfb_")) {
      back_self_Renderer.push_back(renderer);
    } else {
      before_Renderer.push_back(renderer);
    }
  }
  allPS = GetComponentsInChildren<engine::ParticleSystem>(false);
}

bool SortName::operator()(const Handle<Renderer>& a, const Handle<Renderer>& b) const {
  if (!a || !b) return !a && b;
  return a->sortingOrder < b->sortingOrder;
}

void EffectGroup::ReSort(std::vector<Handle<Renderer>>& rendererrrr) {
  // Equal orders keep their places.
  std::ranges::stable_sort(rendererrrr, s_sortName);
  int rank = 0;
  int previous = -1;
  for (const Handle<Renderer> renderer : rendererrrr) {
    if (!renderer) continue;
    const int old = renderer->sortingOrder;
    if (old != previous) ++rank;
    renderer->sortingOrder = rank;
    previous = old;
  }
}

void EffectGroup::OrderSetting(const std::vector<Handle<Renderer>>& renders, int order) {
  for (const Handle<Renderer> renderer : renders) {
    if (renderer) renderer->sortingOrder += order;
  }
}

void EffectGroup::EditorSetting(int baseorder) {
  ReSort(before_Renderer);
  OrderSetting(before_Renderer, baseorder + 1);
  ReSort(back_Renderer);
  OrderSetting(back_Renderer, baseorder - 5);
}

void EffectGroup::RunTimeSetting(int baseorder, float z) {
  EditorSetting(baseorder);
  const Vector3 position = GetTransform()->Position();
  GetTransform()->SetPosition({position.x, position.y, z - 1});
}

void EffectGroup::RunTimeSetting(int baseorder, int type, float) {
  const auto respawn = static_cast<RespawnType>(type);
  if (respawn != RespawnType::Global && respawn != RespawnType::Parent) return;
  const bool isGlobal = respawn == RespawnType::Global;
  ReSort(before_Renderer);
  OrderSetting(before_Renderer, isGlobal ? GlobalOrder : baseorder + 10);
  ReSort(back_Renderer);
  OrderSetting(back_Renderer, GlobalBelowOrder());
  ReSort(back_self_Renderer);
  OrderSetting(back_self_Renderer, isGlobal ? baseorder - 5 : baseorder - 10);
}

void EffectGroup::OffsetOrderIndex(int offset) {
  for (const auto* group : {&before_Renderer, &back_Renderer, &back_self_Renderer}) OrderSetting(*group, offset);
  std::vector<Handle<Renderer>> underSystems;
  for (const Handle<engine::ParticleSystem> system : allPS) {
    if (!system) continue;
    // A renderer below two of the systems moves twice, as the effects were authored against.
    const auto found = system->GetComponentsInChildren<Renderer>(false);
    underSystems.insert(underSystems.end(), found.begin(), found.end());
  }
  OrderSetting(underSystems, offset);
}

// Scale and mirror

void EffectGroup::SetScale(float scale) {
  if (std::abs(scale - recordScale) < 1e-5f) return;
  // Relative to the last scale, so that the sizes always come from the authored ones. Multiplying by `scale` itself,
  // with `ResetScale` as `SetScale(1 / recordScale)`, gives wrong sizes on the pooled path: an effect given back at
  // 0.5 holds a factor of 2, so the next holder's `SetScale(2)` changes nothing and the effect stays at its authored
  // size; a second reset doubles it again.
  const float factor = scale / recordScale;
  recordScale = scale;
  for (const auto* group : {&before_Renderer, &back_Renderer, &back_self_Renderer}) {
    for (const Handle<Renderer> renderer : *group) {
      if (renderer) renderer->GetTransform()->SetLocalScale(renderer->GetTransform()->LocalScale() * factor);
    }
  }
  for (const Handle<engine::ParticleSystem> system : allPS) {
    if (system) ScaleParticles(*system, factor);
  }
}

void EffectGroup::ResetScale() { SetScale(1); }

void EffectGroup::SetFlip() { GetTransform()->SetEulerAngles({0, 180, 0}); }

// Sounds

void EffectGroup::PlaySfx(Handle<GameObject> effect) {
  const Handle<EffectGroup> group = effect ? effect->GetComponentInChildren<EffectGroup>() : nullptr;
  if (group && !group->sfxs.empty()) CoroutineMgr::Instance()->MyStartCoroutine(SfxPlayback(group->sfxs));
}

// The cues count down in a copy, so that `sfxs` keeps its delays while they play: a second playback started meanwhile
// would otherwise take the counted-down delays for the authored ones and keep them, and its spent cues would never
// play again.
Routine EffectGroup::SfxPlayback(std::vector<SoundFX> cues) {
  while (true) {
    // A battle's slow motion and hit freezes hold its sounds back too.
    const EffectPorts& ports = engine::Global<EffectPorts>();
    const float delta = ports.soundDelta ? ports.soundDelta() : engine::Time::Delta();
    bool allDone = true;
    for (SoundFX& cue : cues) {
      if (cue.Delay <= 0) continue;
      allDone = false;
      cue.Delay -= delta;
      if (cue.Delay > 0) continue;
      const Handle<SoundManager> sound = SoundManager::Instance();
      if (!sound) continue;
      if (cue.Sheet.empty()) {
        sound->PlayBattleSFX(cue.Name);
      } else {
        sound->PlaySFX(cue.Sheet, cue.Name, -1);
      }
    }
    if (allDone) co_return;
    co_await engine::NextFrame();
  }
}

// Life

void EffectGroup::OnCreate() {
  // A template that names no renderers asks to have its own sorted. Our templates list no groups, as nothing groups
  // an effect when it is authored, so without this every ordering call would find empty groups and the effect would
  // draw at the orders it was authored with, under or over the wrong things.
  const bool hasGroups = !before_Renderer.empty() || !back_Renderer.empty() || !back_self_Renderer.empty();
  if (!hasGroups && allPS.empty()) EditorSetting();
  if (m_listEffects.empty()) m_listEffects = GetComponentsInChildren<engine::CurveAnimation>(true);
  if (m_listSpines.empty()) m_listSpines = GetComponentsInChildren<engine::SkeletonAnimation>(true);
  if (!m_listSpineConfigs.empty()) return;
  for (const Handle<engine::SkeletonAnimation> spine : m_listSpines) {
    SkeletonAnimationConfig config;
    const auto state = spine->GetState();
    const engine::TrackEntryPtr current = state ? state->GetCurrent(0) : nullptr;
    if (current && current->GetAnimation()) config = {true, current->GetAnimation()->name, current->loop, 0};
    m_listSpineConfigs.push_back(config);
  }
}

void EffectGroup::OnFirstFrame() {
  for (const Handle<engine::CurveAnimation> curve : m_listEffects) {
    if (curve) curve->Replay();
  }
}

void EffectGroup::OnEnable() {
  if (m_isDisable) Replay();
}

void EffectGroup::Replay() {
  for (const Handle<engine::CurveAnimation> curve : m_listEffects) {
    if (curve) curve->Replay();
  }
  for (size_t i = 0; i < m_listSpines.size() && i < m_listSpineConfigs.size(); ++i) {
    const SkeletonAnimationConfig& config = m_listSpineConfigs[i];
    const auto state = m_listSpines[i] ? m_listSpines[i]->GetState() : nullptr;
    if (config.valid && state) state->SetAnimation(0, config.animationName, config.isLooping);
  }
}

void EffectGroup::OnDisable() {
  m_isDisable = true;
  const Handle<SoundManager> sound = SoundManager::HasInstance() ? SoundManager::Instance() : nullptr;
  if (!sound) return;
  for (const SoundFX& cue : sfxs) sound->StopSFX(cue.Name);
}

// For objects that may carry one

namespace {

void WithGroup(Handle<GameObject> go, const auto& use) {
  if (const Handle<EffectGroup> group = go ? go->GetComponent<EffectGroup>() : nullptr) use(*group);
}

}  // namespace

void ExtentionNorra::RunTimeSetting(Handle<GameObject> go, int baseorder, float z) {
  WithGroup(go, [&](EffectGroup& group) { group.RunTimeSetting(baseorder, z); });
}

void ExtentionNorra::RunTimeSetting(Handle<GameObject> go, int baseorder, int type, float z) {
  WithGroup(go, [&](EffectGroup& group) { group.RunTimeSetting(baseorder, type, z); });
}

void ExtentionNorra::SetScale(Handle<GameObject> go, float scale) {
  WithGroup(go, [&](EffectGroup& group) { group.SetScale(scale); });
}

void ExtentionNorra::ResetScale(Handle<GameObject> go) {
  WithGroup(go, [](EffectGroup& group) { group.ResetScale(); });
}

void ExtentionNorra::SetFlip(Handle<GameObject> go) {
  WithGroup(go, [](EffectGroup& group) { group.SetFlip(); });
}

}  // namespace vorda
