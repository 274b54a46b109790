#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/any.h"
#include "engine/object/signal.h"
#include "engine/scene/game_object.h"

namespace engine {
class Animator;
}

namespace vorda {

/// Plays states of the animator beside it, and calls back as they pass given moments. It looks at the first layer only.
class AnimationEventController : public Component {
 public:
  using OnAnimationClipEvent = Action<int>;

  Handle<engine::Animator> Anim() const;

  /// Also makes the state's frame events due again.
  void Play(const std::string& stateName, float ntime = 0);
  /// Sets the flag `name` to `o` when `T` is bool, and the number `name` when it is float; any other `T` does nothing.
  template <class T>
  void SetParam(const std::string& name, const Any& o) {
    if constexpr (std::is_same_v<T, bool>) {
      SetBool(name, o.Get<bool>());
    } else if constexpr (std::is_same_v<T, float>) {
      SetFloat(name, o.Get<float>());
    }
  }

  /// `call` runs once when the state is past that fraction of its length, and once more after each `Play` of it.
  void AddFrameEvent(const std::string& stateName, float time, Action<> call);
  void AddAnimationClipEvent(OnAnimationClipEvent call);
  void ClearAnimationClipEvent();
  /// For the events in clips to call.
  void OnReceiveAnimtionClipEvent(int eventTag);

 private:
  struct EventListener {
    /// Marks it called, then calls it. The listener may be gone once `Call` has run, should it add another.
    void Excute();
    void Reset() { _isExcuted = false; }

    float FrameTime;
    Action<> Call;
    bool _isExcuted = false;
  };

  void SetBool(const std::string& name, bool value);
  void SetFloat(const std::string& name, float value);
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void CheckFrameEvents();

  Handle<engine::Animator> _anim;
  std::map<std::string, std::vector<EventListener>> _events;
  /// The state that was current at the last check and has listeners, or has been played since; empty for none.
  std::string _curStateName;
  Signal<int> _animationListender;
};

}  // namespace vorda
