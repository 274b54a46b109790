/*
 * Keeps an on/off state, shows it through a check mark and two objects, and keeps toggles of one
 * group exclusive. Clicks and setters meet in Set, which switches off the others in the joined
 * group before it redraws and notifies. A toggle is in a group's list only between OnEnable and
 * OnDisable.
 */
#include "engine/ui/widgets/toggle.h"

#include <algorithm>

#include "engine/ui/canvas/graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

Handle<ToggleGroup> Toggle::Group() const {
  const Handle<GameObject> parent = GetGameObject()->Parent();
  return group || !parent ? group : parent->GetComponent<ToggleGroup>();
}

void Toggle::SetGroup(Handle<ToggleGroup> value) {
  group = value;
  if (IsActiveAndEnabled()) Join(Group());
}

void Toggle::OnPointerClick(const UiPointerEvent& event) {
  // Binds clicks only: SetIsOn(false) and SetAllOff can still leave the group with none on.
  const bool mustStayOn = isOn && joined && !joined->allowSwitchOff;
  if (Accepts(event) && !mustStayOn) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  Join(Group());
  ShowValue();
}

void Toggle::OnDisable() {
  Join(nullptr);
  Selectable::OnDisable();
}

void Toggle::OnParentChanged() {
  if (IsActiveAndEnabled()) Join(Group());
}

void Toggle::Set(bool value, bool notify) {
  if (std::exchange(isOn, value) == value) return;
  if (isOn && joined) {
    // Iterates over a copy because handlers run inside the loop and may enable, disable or regroup
    // toggles, which edits the list. The nested calls pass false and so never reach this loop.
    for (const Handle<Toggle> other : std::vector(joined->toggles)) {
      if (other && other != this) other->Set(false, notify);
    }
  }
  ShowValue();
  if (notify) onValueChanged.Raise(isOn);
}

void Toggle::ShowValue() {
  if (checkMark) checkMark->SetTint(Color::kWhite.WithAlpha(isOn ? 1 : 0));
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

void Toggle::Join(Handle<ToggleGroup> newGroup) {
  // Leaving first keeps the toggle from being listed twice when it joins the same group again.
  if (joined) std::erase(joined->toggles, this);
  joined = newGroup;
  if (joined) joined->toggles.push_back(this);
}

Handle<Toggle> ToggleGroup::ActiveToggle() const {
  const auto found = std::ranges::find_if(toggles, [](Handle<Toggle> toggle) { return toggle->IsOn(); });
  return found == toggles.end() ? nullptr : *found;
}

void ToggleGroup::SetAllOff() {
  for (const Handle<Toggle> toggle : std::vector(toggles)) {
    if (toggle) toggle->SetIsOn(false);
  }
}

}  // namespace engine
