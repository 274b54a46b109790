#pragma once

#include "engine/scene/game_object.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class ScrollBar;
class Slider;
class Toggle;
}  // namespace engine

namespace vorda {

/// Makes controls forget the screen that used them, before their objects are kept for another. Any may be absent.
class UGUIRemoveEvents : public Component {
 public:
  /// Removes the listeners added at run time, then raises each event with an empty value for the template's own.
  void ResetEvents();

  Handle<engine::Button> m_btn;
  Handle<engine::Toggle> m_toggle;
  Handle<engine::Slider> m_slider;
  Handle<engine::ScrollBar> m_scrollBar;
  Handle<engine::InputField> m_inputField;
  Handle<engine::Dropdown> m_dropDown;

 private:
  void OnDestroy() override;
};

}  // namespace vorda
