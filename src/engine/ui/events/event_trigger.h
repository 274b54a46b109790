#pragma once

#include <map>

#include "engine/object/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag,
  Scroll,
  Select,
  UpdateSelected,
  Deselect,
};

/// Takes every event of its object and passes it to callbacks. Drags and the wheel stop here too, so a scroll view
/// above the object does not get them.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler,
                     public ISelectHandler {
 public:
  /// The three selection events come with an empty record.
  void AddEntry(EventTriggerType type, Action<const UiPointerEvent&> callback);
  void ClearEntries();

  void OnPointerEnter(const UiPointerEvent& event) override;
  void OnPointerExit(const UiPointerEvent& event) override;
  void OnPointerDown(const UiPointerEvent& event) override;
  void OnPointerUp(const UiPointerEvent& event) override;
  void OnPointerClick(const UiPointerEvent& event) override;
  void OnBeginDrag(const UiPointerEvent& event) override;
  void OnDrag(const UiPointerEvent& event) override;
  void OnEndDrag(const UiPointerEvent& event) override;
  void OnScroll(const UiPointerEvent& event) override;
  void OnSelect() override;
  void OnUpdateSelected() override;
  void OnDeselect() override;

 private:
  void Run(EventTriggerType type, const UiPointerEvent& event) const;

  UNREFLECTED std::map<EventTriggerType, Signal<const UiPointerEvent&>> entries;
};

}  // namespace engine
