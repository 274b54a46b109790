#include "ui/framework/bridges/entry_bridges.h"

#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"

namespace vorda {

CBBridgeSlider::CBBridgeSlider(std::string controlName, bool isAuto) : CBView(std::move(controlName), isAuto) {}

float CBBridgeSlider::Value() const { return slider->Value(); }

void CBBridgeSlider::SetValue(float value) { slider->SetValue(value); }

float CBBridgeSlider::Alpha() const { return Value(); }

void CBBridgeSlider::SetAlpha(float value) { SetValue(value); }

engine::SlideDirection CBBridgeSlider::FillDirection() const { return slider->Direction(); }

void CBBridgeSlider::SetFillDirection(engine::SlideDirection direction) { slider->SetDirection(direction); }

void CBBridgeSlider::OnReady() { slider = Source()->GetComponent<engine::Slider>(); }

void CBBridgeSlider::OnDispose() { slider = nullptr; }

CBBridgeInput::CBBridgeInput(std::string controlName, bool isAuto) : CBView(std::move(controlName), isAuto) {}

std::string CBBridgeInput::Value() const { return input->GetText(); }

void CBBridgeInput::SetValue(const std::string& value) { input->SetText(value); }

std::string CBBridgeInput::DefaultText() const { return Value(); }

void CBBridgeInput::SetDefaultText(const std::string& value) { SetValue(value); }

bool CBBridgeInput::IsSelected() const { return input->IsFocused(); }

void CBBridgeInput::SetIsSelected(bool selected) {
  if (selected) input->Select();
}

void CBBridgeInput::OnReady() { input = Source()->GetComponent<engine::InputField>(); }

void CBBridgeInput::OnDispose() { input = nullptr; }

}  // namespace vorda
