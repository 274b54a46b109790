/*
 * Gives the text an outline that scales with its font.
 */
#include "features/portrait/skeleton/text_outline_color.h"

#include <utility>

#include "engine/scene/game_object.h"
#include "engine/ui/text/text.h"

namespace vorda {

void TextOutlineColor::OnFirstFrame() { Apply(); }

void TextOutlineColor::OnFrame() {
  // Reading the request also clears it, so one request applies the outline once.
  if (std::exchange(needUpdate, false)) Apply();
}

void TextOutlineColor::Apply() {
  if (const auto text = GetComponent<engine::Text>()) {
    text->SetOutline(engine::Color32(color).ToColor(), outlineWidth * text->FontSize());
  }
}

}  // namespace vorda
