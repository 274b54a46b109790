/*
 * Funnels each handler call into Run, which looks up the callbacks stored for that event type.
 * AddEntry fills this table and ClearEntries empties it for all types at once. OnPotentialDrag is
 * not overridden, so a drag on this object waits for the usual threshold.
 */
#include "engine/ui/events/event_trigger.h"

namespace engine {

void EventTrigger::AddEntry(EventTriggerType type, Action<const UiPointerEvent&> callback) {
  // The first callback of a type creates its signal, and later ones join it.
  entries[type].Add(std::move(callback));
}

void EventTrigger::ClearEntries() { entries.clear(); }

void EventTrigger::OnPointerEnter(const UiPointerEvent& event) { Run(EventTriggerType::PointerEnter, event); }
void EventTrigger::OnPointerExit(const UiPointerEvent& event) { Run(EventTriggerType::PointerExit, event); }
void EventTrigger::OnPointerDown(const UiPointerEvent& event) { Run(EventTriggerType::PointerDown, event); }
void EventTrigger::OnPointerUp(const UiPointerEvent& event) { Run(EventTriggerType::PointerUp, event); }
void EventTrigger::OnPointerClick(const UiPointerEvent& event) { Run(EventTriggerType::PointerClick, event); }
void EventTrigger::OnBeginDrag(const UiPointerEvent& event) { Run(EventTriggerType::BeginDrag, event); }
void EventTrigger::OnDrag(const UiPointerEvent& event) { Run(EventTriggerType::Drag, event); }
void EventTrigger::OnEndDrag(const UiPointerEvent& event) { Run(EventTriggerType::EndDrag, event); }
void EventTrigger::OnScroll(const UiPointerEvent& event) { Run(EventTriggerType::Scroll, event); }
void EventTrigger::OnSelect() { Run(EventTriggerType::Select, {}); }
void EventTrigger::OnUpdateSelected() { Run(EventTriggerType::UpdateSelected, {}); }
void EventTrigger::OnDeselect() { Run(EventTriggerType::Deselect, {}); }

void EventTrigger::Run(EventTriggerType type, const UiPointerEvent& event) const {
  // Uses find because indexing would insert an empty signal, which a const method cannot do.
  if (const auto entry = entries.find(type); entry != entries.end()) entry->second(event);
}

}  // namespace engine
