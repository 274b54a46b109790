#pragma once

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Sprite;

/// The base of the controls: it can be switched off, takes the selection when pressed, and shows both.
class Selectable : public UiComponent,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler {
 public:
  /// The control's own switch.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  /// Whether it answers the player: its own switch is on, and so is that of every canvas group above it.
  bool IsInteractable() const;

  /// The graphic that shows the state; the object's own unless another is set.
  Handle<Graphic> TargetGraphic() const;
  void SetTargetGraphic(Handle<Graphic> graphic);

  bool IsPressed() const { return isHeld && !hasSlidOff; }
  /// The sprite that shows while the control is off; none when it is tinted instead.
  Handle<Sprite> DisabledSprite() const { return disabledSprite; }
  /// Makes this the event system's selected object.
  void Select();

  void OnPointerEnter(const UiPointerEvent& event) override;
  void OnPointerExit(const UiPointerEvent& event) override;
  void OnPointerDown(const UiPointerEvent& event) override;
  void OnPointerUp(const UiPointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Whether the event is one that should work the control.
  bool Accepts(const UiPointerEvent& event) const;

 private:
  void ShowState();

  SERIALIZED bool interactable = true;
  SERIALIZED Handle<Graphic> targetGraphic;
  SERIALIZED Color pressedTint{0.86f, 0.82f, 0.82f};
  SERIALIZED Color disabledTint{0.85f, 0.85f, 0.85f, 0.55f};
  /// Replaces the target image's sprite while the control is off, in place of the tint.
  SERIALIZED Handle<Sprite> disabledSprite;

  bool isHeld = false;
  bool hasSlidOff = false;
};

}  // namespace engine
