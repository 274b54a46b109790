/*
 * Plays pooled effects at the source object through the UI framework's ports and keeps the id of
 * the last one, by which deactivating or disposing of the view stops it. Particle systems below
 * the source are fitted in OnReady and again after each play.
 */
#include "ui/framework/bridges/cb_effect_view.h"

#include "engine/object/global.h"
#include "engine/particles/particle_system.h"
#include "engine/render/screen.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace vorda {

CBEffectView::CBEffectView(std::string controlName, bool isAuto) : CBView(std::move(controlName), isAuto) {}

PlayedEffect CBEffectView::PlayEffect(const std::string& effectName, float lifeTime) {
  // The effect may outlive the view.
  Action<> onComplete;
  // Without a life time no callback is handed over, so the id stays set for StopEffect.
  if (lifeTime > 0)
    onComplete = [view = Handle<CBEffectView>(this)] {
      if (view) view->_effectId = 0;
    };
  const PlayedEffect played = engine::Global<UiFrameworkPorts>().playEffect(effectName, lifeTime, Source(), onComplete);
  if (!played.Effect) return {};
  _effectId = played.EffectId;
  FitParticles();
  played.Effect->GetTransform()->SetPosition(Source()->GetTransform()->Position());
  return played;
}

void CBEffectView::StopEffect() {
  if (_effectId != 0) engine::Global<UiFrameworkPorts>().stopEffect(_effectId);
}

void CBEffectView::OnReady() { FitParticles(); }

void CBEffectView::onUnActive() {
  // Stopped first, while the view is still in its panel.
  StopEffect();
  if (_isAutoDestroy && Parent()) RemoveFromPanel();
}

void CBEffectView::OnDispose() { StopEffect(); }

void CBEffectView::FitParticles() {
  // The screen's aspect over the panel's: 2400 by 1080 against 1920 by 1080 gives 2.222 / 1.778 =
  // 1.25.
  const float factor = (Screen::Size().x / Screen::Size().y) / (CurPanel()->Width() / CurPanel()->Height());
  for (const Handle<ParticleSystem> system : Source()->GetComponentsInChildren<ParticleSystem>()) {
    system->GetGameObject()->GetOrAddComponent<FittedParticles>()->Fit(factor);
  }
}

void FittedParticles::Fit(float factor) {
  ParticleSystem& system = *GetComponent<ParticleSystem>();
  // Saved on the first fit only, and every fit starts from it. An authored delay of 2 at a factor
  // of 1.25 becomes 2.5, and stays 2.5 when fitted again instead of growing to 3.125.
  if (!authoredDelayAndSpeed)
    authoredDelayAndSpeed = Vector2(system.startDelay.multiplier, system.startSpeed.multiplier);
  system.startDelay.multiplier = authoredDelayAndSpeed->x * factor;
  system.startSpeed.multiplier = authoredDelayAndSpeed->y * factor;
}

}  // namespace vorda
