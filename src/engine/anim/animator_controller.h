#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

/// A way out of a state, taken as soon as all that it asks for holds.
struct AnimatorTransition {
  std::string to;
  /// The normalised time that the state must have reached. Unless given, 1 when there is no other condition.
  std::optional<float> exitTime;
  /// Names of flags that must be set, and clear.
  std::string when;
  std::string unless;
  /// Of the cross-fade, in seconds.
  float duration = 0;
};

/// Game code that a state carries. All animators of a controller share it, so it keeps nothing of any one.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;

  /// `object` is the animator's.
  virtual void OnStateEnter(Handle<GameObject> object) const = 0;
};

/// A state plays its `clip`, or else the motion written into it, which becomes a clip of the state's name.
struct AnimatorState : Motion {
  std::string name;
  Handle<AnimationClip> clip;
  /// A negative speed shows the clip from its end while the normalised time rises as usual.
  float speed = 1;
  /// Names a float that multiplies the speed. While it is negative, the normalised time falls.
  std::string speedParameter;
  std::vector<AnimatorTransition> transitions;
  std::vector<std::shared_ptr<StateBehaviour>> behaviours;
};

/// States of which one plays at a time, beginning with the first.
struct AnimatorLayer {
  std::vector<AnimatorState> states;
  /// How far its poses replace those of the layers below.
  float weight = 1;
};

/// The state machine that an `Animator` runs. See docs/effects.md for the format.
class AnimatorController : public Asset {
 public:
  /// Raises `DataError` on a name that leads nowhere.
  void OnAfterLoad() override;

  int LayerCount() const;
  /// Raises `std::out_of_range` when there is no such layer.
  const AnimatorLayer& Layer(int index) const;

  /// The first clip of that name in any state.
  Handle<AnimationClip> FindClip(std::string_view name) const;
  /// The clip of the first state that has one, layer by layer.
  Handle<AnimationClip> FirstClip() const;

  /// The parameters, with their initial values.
  std::map<std::string, float> floats;
  std::map<std::string, bool> flags;

 private:
  void Check(const AnimatorLayer& layer, const AnimatorState& state) const;

  /// Layer 0, as it is written; it moves to the front of `layers` on loading.
  SERIALIZED std::vector<AnimatorState> states;
  SERIALIZED std::vector<AnimatorLayer> layers;
  std::vector<Owned<AnimationClip>> ownClips;
};

}  // namespace engine

namespace vorda {
using engine::AnimatorController;
}
