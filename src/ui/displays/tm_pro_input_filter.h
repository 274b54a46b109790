#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace engine {
class InputField;
}

namespace vorda {

/// Trims the characters that the font lacks from both ends of the input field on its object, and tells the player of
/// any that there are.
class TMProInputFilter : public Component {
 public:
  void onValueChanged(const std::string& inputText);

 private:
  void OnCreate() override;

  Handle<engine::InputField> _inputField;
};

}  // namespace vorda
