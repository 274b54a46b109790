#pragma once

#include <string_view>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// Owns the running tweens and steps them once a frame, oldest first. Game code goes through `Tweens`.
class UNREFLECTED TweenRunner : public Object {
 public:
  static TweenRunner& Instance();

  TweenRunner();

  void Add(Owned<Tween> tween);
  /// Hands a running tween over to another owner.
  Owned<Tween> Release(Handle<Tween> tween);

  void KillById(std::string_view id);
  void KillByTarget(HandleBase target);
  void KillAll();

 private:
  void Step();

  /// Released and dead tweens keep their place until the end of the next step.
  std::vector<Owned<Tween>> tweens;
};

}  // namespace engine
