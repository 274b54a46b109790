#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {
class Button;
class Canvas;
class Image;
}  // namespace engine

namespace vorda {

/// Lets a guided sequence hand the player a screen's buttons one by one: each button has its place in the order, and
/// one index enables those up to it and greys out the rest. It can also lift its button above every overlay.
/// Scripts and the layouts' event bindings call it.
class EnableButtonController : public Component {
 public:
  enum class ButtonType { NorraButton };

  /// Enables the button when `index` has reached its `Order`, and greys it out otherwise.
  void SetDisableAboveIndex(int index);
  void NorraButtonDisable();
  void NorraButtonEnable();
  /// Moves the button into a canvas of its own that sorts above the overlays, and back.
  void SetHighLight();
  void UnsetHighLight();

  /// Names the button for the layout; the order is what counts here.
  int Id = 0;
  int Order = 0;
  ButtonType buttonType = ButtonType::NorraButton;
  Handle<engine::Button> thisButton;
  std::vector<Handle<engine::Image>> thisImages;
  // Kept for the layout.
  Handle<engine::Canvas> thisCanvas;
  std::string originSortingLayerName;
  int originSortingOrder = 0;
  Handle<GameObject> tempCanvas;

 private:
  void SetLook(bool interactable, Color tint);
};

}  // namespace vorda
