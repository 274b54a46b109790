/*
 * A control that turns an accepted pointer click into one event for listeners.
 */
#pragma once

#include "engine/ui/events/ui_event.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  void OnPointerClick(const UiPointerEvent& event) override;

  UiEvent onClick;
};

}  // namespace engine
