#pragma once

#include <vector>

#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/scene/frame.h"

namespace engine {

/// Calls `OnAnimate()` on the enabled components of class `T` in the animation phase of each frame: after the game has
/// said what to play, and before the late hooks look at the result. A component joins once, in its `OnCreate`.
template <class T>
class AnimationPhase : public Object {
 public:
  AnimationPhase() { Frame::On(Frame::Phase::Animation, Bind(this, &AnimationPhase::Step)); }

  static void Join(T* component) { Global<AnimationPhase>().members.push_back(component); }

 private:
  void Step() {
    // By index: an animation's event may create further members.
    for (std::size_t i = 0; i < members.size(); ++i) {
      T* member = members[i].Get();
      if (member && member->IsActiveAndEnabled()) Guarded(TypeName<T>(), [member] { member->OnAnimate(); });
    }
    std::erase_if(members, [](Handle<T> member) { return !member; });
  }

  std::vector<Handle<T>> members;
};

}  // namespace engine
