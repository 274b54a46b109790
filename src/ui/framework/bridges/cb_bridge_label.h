#pragma once

#include <string>

#include "ui/framework/view/cb_view.h"

namespace engine {
class Text;
}

namespace vorda {

/// Stands for the label on its object.
class CBBridgeLabel : public CBView {
 public:
  explicit CBBridgeLabel(std::string controlName = "", bool isAuto = true);

  std::string Text() const;
  void SetText(std::string value);
  Color GetColor() const;
  void SetColor(Color value);
  int FontSize() const;
  void SetFontSize(int size);
  float GetWidth() const;
  /// Never makes it narrower.
  void SetWidth(float width);

 protected:
  void OnReady() override;
  void OnDispose() override;

 private:
  Handle<engine::Text> _tmLabel;
  /// The plain text that a label without rich text would fall back on. One text kind draws both here, and `_tmLabel`
  /// always takes it, so this stays empty.
  Handle<engine::Text> _label;
  Handle<RectTransform> _rectlabel;
};

}  // namespace vorda
