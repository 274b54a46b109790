// Views that stand for the slider or the input field on their object.
#pragma once

#include <string>

#include "engine/ui/widgets/track.h"
#include "ui/framework/view/cb_view.h"

namespace engine {
class InputField;
class Slider;
}  // namespace engine

namespace vorda {

class CBBridgeSlider : public CBView {
 public:
  explicit CBBridgeSlider(std::string controlName = "", bool isAuto = true);

  float Value() const;
  void SetValue(float value);
  /// Another name for the value.
  float Alpha() const;
  void SetAlpha(float value);
  engine::SlideDirection FillDirection() const;
  void SetFillDirection(engine::SlideDirection direction);

 protected:
  void OnReady() override;
  void OnDispose() override;

 private:
  Handle<engine::Slider> _slider;
};

class CBBridgeInput : public CBView {
 public:
  explicit CBBridgeInput(std::string controlName = "", bool isAuto = true);

  std::string Value() const;
  void SetValue(const std::string& value);
  /// Another name for the value.
  std::string DefaultText() const;
  void SetDefaultText(const std::string& value);
  /// Whether it has the keyboard. Setting false does not take that away.
  bool IsSelected() const;
  void SetIsSelected(bool selected);

 protected:
  void OnReady() override;
  void OnDispose() override;

 private:
  Handle<engine::InputField> _input;
};

}  // namespace vorda
