#pragma once

#include <optional>
#include <string>

#include "engine/scene/game_object.h"

namespace engine {
class Animator;
}

namespace vorda {

/// Plays states of the animator beside it, and says when one has played through. It looks at the first layer only.
class AnimatorEvent : public Component {
 public:
  using ClipEvent = Action<const std::string&>;

  Handle<engine::Animator> animator() const;

  /// An empty name is the current state, and a negative time leaves the start to the animator. `callback_` runs when
  /// whatever state is then current reaches its end, unless another play has replaced it.
  void Play(const std::string& stateName, Action<> callback_ = nullptr, float normalizedTime = -1);
  void RePlay(const std::string& stateName, float normalizedTime = 0, Action<> callback_ = nullptr);
  /// Takes the pose of that moment, and holds it.
  void SetState(const std::string& stateName, float normalizedTime = 0);

  /// For the events in clips to call.
  void OnClipEvent(const std::string& tag);

  /// Switches the animator off at the end of a state.
  bool autoCompleteDisable = false;
  ClipEvent clipEvent;

 private:
  void Start(const std::string& stateName, Action<> callback_, std::optional<float> normalizedTime);
  void OnLateFrame() override;
  bool HasPlayedThrough() const;

  /// Found on first use, and kept.
  mutable Handle<engine::Animator> m_animator;
  Action<> callback;
  /// Counts the plays begun here, so that the end of a state can tell whether its callback began another.
  int plays = 0;
};

}  // namespace vorda
