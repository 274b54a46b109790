#pragma once

#include "engine/scene/game_object.h"

namespace vorda {

/// A component that does nothing until a hot-fix puts script functions into its two hooks.
class LuaAutoBind : public Component {
 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace vorda
