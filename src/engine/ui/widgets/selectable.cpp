/*
 * Holds the press state that controls share and shows it on a graphic. The pointer handlers set
 * flags and call ShowState, which works out the whole look anew, while Accepts is the common test
 * for events that may work a control.
 */
#include "engine/ui/widgets/selectable.h"

#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/events/event_system.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
  interactable = value;
  const Handle<EventSystem> events = EventSystem::Current();
  // A control that is switched off must not stay selected.
  if (!interactable && events && events->Selected() == GetGameObject()) events->SetSelected(nullptr);
  ShowState();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::EffectOn(GetGameObject()).interactable; }

Handle<Graphic> Selectable::TargetGraphic() const { return targetGraphic ? targetGraphic : GetComponent<Graphic>(); }

void Selectable::SetTargetGraphic(Handle<Graphic> graphic) {
  // Resets the old graphic, which would otherwise keep a pressed or disabled tint.
  if (const Handle<Graphic> previous = TargetGraphic()) previous->SetTint(Color::kWhite);
  targetGraphic = graphic;
  ShowState();
}

void Selectable::Select() {
  if (const Handle<EventSystem> events = EventSystem::Current()) events->SetSelected(GetGameObject());
}

void Selectable::OnPointerEnter(const UiPointerEvent&) {
  hasSlidOff = false;
  ShowState();
}

void Selectable::OnPointerExit(const UiPointerEvent&) {
  // The hold itself is kept, so sliding back on shows the control pressed again.
  hasSlidOff = true;
  ShowState();
}

void Selectable::OnPointerDown(const UiPointerEvent& event) {
  if (!Accepts(event)) return;
  isHeld = true;
  hasSlidOff = false;
  ShowState();
  Select();
}

void Selectable::OnPointerUp(const UiPointerEvent&) {
  // Not filtered through Accepts, so a control switched off while held still lets go.
  isHeld = false;
  ShowState();
}

void Selectable::OnEnable() { ShowState(); }

void Selectable::OnDisable() {
  isHeld = false;
  ShowState();
}

bool Selectable::Accepts(const UiPointerEvent& event) const {
  return event.button == PointerButton::Primary && IsActiveAndEnabled() && IsInteractable();
}

void Selectable::ShowState() {
  const Handle<Graphic> graphic = TargetGraphic();
  if (!graphic) return;
  const Handle<Image> image = disabledSprite ? graphic.As<Image>() : nullptr;
  if (image) image->SetOverrideSprite(interactable ? nullptr : disabledSprite);
  // A replacement sprite shows in its own colours; a graphic that is no image falls back to the
  // tint.
  if (!interactable) return graphic->SetTint(image ? Color::kWhite : disabledTint);
  graphic->SetTint(IsPressed() ? pressedTint : Color::kWhite);
}

}  // namespace engine
