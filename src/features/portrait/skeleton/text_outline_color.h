#pragma once

#include "engine/object/math.h"
#include "engine/scene/component.h"

namespace vorda {

/// Sets the outline of the text on its object when it starts, and again on request.
class TextOutlineColor : public engine::Component {
 public:
  /// As a fraction of the font size.
  float outlineWidth = 0.02f;
  Color color = Color::kBlack;
  /// Set it to have the outline applied in the next frame.
  bool needUpdate = false;

 protected:
  void OnFirstFrame() override;

 private:
  void OnFrame() override;
  void Apply();
};

}  // namespace vorda
