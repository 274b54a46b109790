#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/ports.h"
#include "ui/framework/view/cb_view.h"

namespace vorda {

/// A placeholder in a screen at which pooled effects play. Their particles are fitted to the shape of the screen.
class CBEffectView : public CBView {
 public:
  explicit CBEffectView(std::string controlName = "", bool isAuto = true);

  /// With a life time of 0 or less it plays until it is stopped. An earlier effect is forgotten, but not stopped.
  PlayedEffect PlayEffect(const std::string& effectName, float lifeTime);
  void StopEffect();

  /// Deactivating the view always stops its effect. With this set, as it is at first, it also removes the view and
  /// destroys its object.
  void SetIsAutoDestroy(bool value) { _isAutoDestroy = value; }

 protected:
  void OnReady() override;
  void onUnActive() override;
  void OnDispose() override;

 private:
  void FitParticles();

  bool _isAutoDestroy = true;
  /// The effect last played, until the pool has finished it; 0 for none.
  std::uint64_t _effectId = 0;
};

/// On an object with a particle system, remembers how that was authored, so that a pooled effect is never fitted twice:
/// fitted again at each play, on a screen of another shape its particles would start later and faster every time.
class FittedParticles : public Component {
 public:
  /// Sets the start delay and the start speed to that multiple of the authored ones.
  void Fit(float factor);

 private:
  std::optional<Vector2> authoredDelayAndSpeed;
};

}  // namespace vorda
