/*
 * Passes text, colour and font size through to the text component found in OnReady, and the width
 * to the object's rect. The accessors use those handles unchecked, so they may be called only
 * after OnReady, and those of the text not after OnDispose.
 */
#include "ui/framework/bridges/cb_bridge_label.h"

#include "core/visuals/rects.h"
#include "engine/ui/text/text.h"

namespace vorda {

CBBridgeLabel::CBBridgeLabel(std::string controlName, bool isAuto) : CBView(std::move(controlName), isAuto) {}

std::string CBBridgeLabel::Text() const { return _tmLabel->GetText(); }

void CBBridgeLabel::SetText(std::string value) { _tmLabel->SetText(std::move(value)); }

Color CBBridgeLabel::GetColor() const { return _tmLabel->GetColor(); }

void CBBridgeLabel::SetColor(Color value) { _tmLabel->SetColor(value); }

// The fraction is cut off, not rounded: a size of 24.5 reads as 24.
int CBBridgeLabel::FontSize() const { return static_cast<int>(_tmLabel->FontSize()); }

void CBBridgeLabel::SetFontSize(int size) { _tmLabel->SetFontSize(static_cast<float>(size)); }

float CBBridgeLabel::GetWidth() const { return _rectlabel->Size().x; }

void CBBridgeLabel::SetWidth(float width) { ExtentionNorra::GrowToWidth(_rectlabel, width); }

void CBBridgeLabel::OnReady() {
  _tmLabel = Source()->GetComponent<engine::Text>();
  _rectlabel = GetRectTransform();
}

void CBBridgeLabel::OnDispose() { _tmLabel = nullptr; }

}  // namespace vorda
