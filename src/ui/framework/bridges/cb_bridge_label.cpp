#include "ui/framework/bridges/cb_bridge_label.h"

#include "core/visuals/rects.h"
#include "engine/ui/text/text.h"

namespace vorda {

CBBridgeLabel::CBBridgeLabel(std::string controlName, bool isAuto) : CBView(std::move(controlName), isAuto) {}

std::string CBBridgeLabel::Text() const { return label->GetText(); }

void CBBridgeLabel::SetText(std::string value) { label->SetText(std::move(value)); }

Color CBBridgeLabel::GetColor() const { return label->GetColor(); }

void CBBridgeLabel::SetColor(Color value) { label->SetColor(value); }

int CBBridgeLabel::FontSize() const { return static_cast<int>(label->FontSize()); }

void CBBridgeLabel::SetFontSize(int size) { label->SetFontSize(static_cast<float>(size)); }

float CBBridgeLabel::GetWidth() const { return GetRectTransform()->Size().x; }

void CBBridgeLabel::SetWidth(float width) { ExtentionNorra::GrowToWidth(GetRectTransform(), width); }

void CBBridgeLabel::OnReady() { label = Source()->GetComponent<engine::Text>(); }

void CBBridgeLabel::OnDispose() { label = nullptr; }

}  // namespace vorda
