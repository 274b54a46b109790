#pragma once

#include <vector>

#include "ui/widgets/choices/button_group_item.h"

namespace vorda {

/// A row of buttons of which one is current. An index that names none leaves all of them unselected.
class ButtonGroup : public Component {
 public:
  /// Absent past the end.
  Handle<ButtonGroupItem> Item(int index) const;

  /// Shows that button as current, and tells the listener.
  void Select(int index);
  /// The same without telling.
  void SetState(int index);
  /// Tells the listener again.
  void Reselect();
  /// Replaces the listener.
  void AddClick(Action<int> callback);
  /// As a tap on that button.
  void onClick(Handle<ButtonGroupItem> item);

  int selectIndex = 0;
  std::vector<Handle<ButtonGroupItem>> buttons;
  Action<int> OnClick;

 private:
  void OnFirstFrame() override;
  void Fresh();
};

/// A tab bar: a group whose taps sound, and whose listener can refuse one.
class ButtonGroupEx : public Component {
 public:
  /// Wires the buttons, once. It runs at the first frame unless a screen has called it sooner.
  void Init();
  /// Throws std::out_of_range when there is no such button.
  Handle<ButtonGroupItemEx> Item(int index) const;

  /// Shows that button as current, and tells the listener.
  void SetTags(int index);
  /// The same without telling.
  void SetState(int index);
  /// Undoes the last tap, without telling. The listener calls it for a tab that is locked.
  void Backout();
  /// As a tap on that button.
  void onClick(Handle<ButtonGroupItemEx> item);

  int selected = 0;
  std::vector<Handle<ButtonGroupItemEx>> buttons;
  Action<int> OnClick;

 private:
  void OnFirstFrame() override;
  void Fresh();

  bool isInit = false;
  int preSelectIndex = 0;
};

}  // namespace vorda
