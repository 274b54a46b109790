#pragma once

#include <optional>
#include <vector>

#include "engine/object/math.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {
class Image;
}  // namespace engine

namespace vorda {

/// A board of hero images, each named by its hero's id: those with a growth road show in white, the others black. A
/// press finds the hero whose image has an opaque pixel under the finger.
class GrowRoadContent : public engine::Component {
 public:
  void Load();

  /// The images under the board.
  TRANSIENT std::vector<Handle<engine::Image>> images;
  /// Where the last hit lay in its image.
  TRANSIENT engine::Vector2 end{0};
  /// The hero whose image was pressed last; 0 before any.
  TRANSIENT int pressedHeroID = 0;

  void AddDownEvent(Handle<engine::Image> image);
  void TouchDown(const engine::UiPointerEvent& eventData);
  /// Whether the screen point lies on an opaque pixel of the image, as the camera of its canvas sees it.
  bool OnMouseMove(engine::Vector2 position, Handle<engine::Image> image);
};

}  // namespace vorda
