#pragma once

#include "engine/object/global.h"
#include "engine/scene/game_object.h"

namespace engine {
class Text;
}

namespace vorda {

/// The place of a frame-rate overlay. It hides itself; only a hot-fix of Show brings it to life.
class FPSViewer : public Component {
 public:
  static void Show();

  /// Where a hot-fix of Show keeps the overlay that it brings up.
  static inline Handle<FPSViewer> view = engine::FirstValue<view>();

  Handle<engine::Text> FPSText;
  float UpdateInterval = 0.5f;

 private:
  void OnFirstFrame() override;
};

}  // namespace vorda
