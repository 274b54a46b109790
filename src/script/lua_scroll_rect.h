#pragma once

#include "engine/scene/game_object.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace vorda {

/// Layout values for a script that arranges the content of a scroll view.
class LuaScrollRect : public Component {
 public:
  float offsetX = 0;
  float offsetY = 0;
  KNOWN_AS("template") Handle<engine::RectTransform> itemTemplate;
  Handle<engine::ScrollView> scrollRect;
  float childOffsetX = 0;
  float childOffsetY = 0;
};

}  // namespace vorda
