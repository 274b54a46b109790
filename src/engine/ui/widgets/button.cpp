/*
 * Raises the click event for a click that the base accepts.
 */
#include "engine/ui/widgets/button.h"

namespace engine {

void Button::OnPointerClick(const UiPointerEvent& event) {
  if (Accepts(event)) onClick.Raise();
}

}  // namespace engine
