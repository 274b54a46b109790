/*
 * Passes the values of two views on to the slider or input field of their object. OnReady finds
 * the component and OnDispose drops it, so the accessors, which use the handle unchecked, belong
 * between those two calls.
 */
#include "ui/framework/bridges/entry_bridges.h"

#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"

namespace vorda {

CBBridgeSlider::CBBridgeSlider(std::string controlName, bool isAuto) : CBView(std::move(controlName), isAuto) {}

float CBBridgeSlider::Value() const { return _slider->Value(); }

void CBBridgeSlider::SetValue(float value) { _slider->SetValue(value); }

// No second number is stored, so SetValue changes this too.
float CBBridgeSlider::Alpha() const { return Value(); }

void CBBridgeSlider::SetAlpha(float value) { SetValue(value); }

engine::SlideDirection CBBridgeSlider::FillDirection() const { return _slider->Direction(); }

void CBBridgeSlider::SetFillDirection(engine::SlideDirection direction) { _slider->SetDirection(direction); }

void CBBridgeSlider::OnReady() { _slider = Source()->GetComponent<engine::Slider>(); }

// Lets go of the handle alone; the component stays with its object.
void CBBridgeSlider::OnDispose() { _slider = nullptr; }

CBBridgeInput::CBBridgeInput(std::string controlName, bool isAuto) : CBView(std::move(controlName), isAuto) {}

std::string CBBridgeInput::Value() const { return _input->GetText(); }

void CBBridgeInput::SetValue(const std::string& value) { _input->SetText(value); }

std::string CBBridgeInput::DefaultText() const { return Value(); }

// Overwrites the text now in the field, typed or not, as no separate default is kept.
void CBBridgeInput::SetDefaultText(const std::string& value) { SetValue(value); }

bool CBBridgeInput::IsSelected() const { return _input->IsFocused(); }

void CBBridgeInput::SetIsSelected(bool selected) {
  if (selected) _input->Select();
}

void CBBridgeInput::OnReady() { _input = Source()->GetComponent<engine::InputField>(); }

void CBBridgeInput::OnDispose() { _input = nullptr; }

}  // namespace vorda
