#pragma once

#include <vector>

#include "engine/ui/events/ui_event.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class ToggleGroup;

/// A control that each click switches on or off: a check box, a switch, a tab.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool IsOn() const { return isOn; }
  /// A change is reported before this returns, after those of the toggles that it switches off.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  /// The graphic that is drawn only while the toggle is on.
  Handle<Graphic> CheckMark() const { return checkMark; }

  /// The group that was set, or else that of the parent object.
  Handle<ToggleGroup> Group() const;
  void SetGroup(Handle<ToggleGroup> value);

  void OnPointerClick(const UiPointerEvent& event) override;

  BoolEvent onValueChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

 private:
  void Set(bool value, bool notify);
  void ShowValue();
  void Join(Handle<ToggleGroup> newGroup);

  SERIALIZED bool isOn = false;
  SERIALIZED Handle<Graphic> checkMark;
  /// Objects that are active in one state only.
  SERIALIZED Handle<GameObject> whenOn;
  SERIALIZED Handle<GameObject> whenOff;
  SERIALIZED Handle<ToggleGroup> group;

  Handle<ToggleGroup> joined;
};

/// Keeps at most one of its enabled toggles on.
class ToggleGroup : public Component {
 public:
  /// Absent when all are off.
  Handle<Toggle> ActiveToggle() const;
  void SetAllOff();

  /// Whether a click switches off the toggle that is on, leaving none.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;

  std::vector<Handle<Toggle>> toggles;
};

}  // namespace engine
