#pragma once

#include <memory>
#include <vector>

#include "engine/object/signal.h"
#include "engine/ui/widgets/toggle.h"

namespace vorda {

/// A filter row. Any number of its toggles can be on, but the first stands for "all" and excludes the others.
class ToggleGroupMono : public Component {
 public:
  /// Switches those toggles on, and from now on keeps the selection in the caller's list. An empty one is ignored.
  void Init(std::shared_ptr<std::vector<int>> indices);
  /// Switches the selected toggles off and those on, and keeps the selection in a list of its own.
  void ReInit(const std::vector<int>& indices);
  /// In the order in which they were switched on.
  std::vector<int> Selected() const;

  std::vector<Handle<engine::Toggle>> list;
  /// Gives the index of every toggle that changes, after those that its change has switched off.
  Action<int> OnClick;

 private:
  void OnFirstFrame() override;
  void onClick(Handle<engine::Toggle> toggle);
  /// The list is taken by value, as switching changes the selection.
  void Switch(std::vector<int> indices, bool isOn);

  UNREFLECTED std::shared_ptr<std::vector<int>> _selected = std::make_shared<std::vector<int>>();
};

/// One choice of a `ToggleItemGroup`, which shows or hides an object. A tap only tells the group.
class ToggleItem : public engine::Selectable, public engine::IPointerClickHandler {
 public:
  bool IsOn() const;
  void SetIsOn(bool value);
  void OnPointerClick(const UiPointerEvent& event) override;

  /// What the group reports for it.
  int Index = 0;
  /// Shows `ControlObj` while it is off.
  bool IsReverse = false;
  Handle<GameObject> ControlObj;
  TRANSIENT Signal<Handle<ToggleItem>> m_onToggleItemClicked;

 private:
  void OnFirstFrame() override;
  void ShowState();

  SERIALIZED bool m_isOn = false;
};

/// Keeps on the one of its items that was tapped last.
class ToggleItemGroup : public Component {
 public:
  using OnToggleItemSelected = Action<int>;
  using OnToggleItemClicked = Action<Handle<ToggleItem>>;

  void SetToggleItemOn(Handle<ToggleItem> item);

  std::vector<Handle<ToggleItem>> Items;
  /// Gives the item's `Index` at every tap.
  TRANSIENT engine::IntEvent m_onToggleItemSelected;

 private:
  void OnCreate() override;
  void OnToggleItemClickedCallback(Handle<ToggleItem> item);
  void NotifySelected(int index);

  /// What each item is given to call at a tap.
  TRANSIENT OnToggleItemClicked itemClickedCallback;
};

/// Shows the first child of a toggle's check mark while it is on, and that of its background while it is off.
class UiToggleExtension : public Component {
 private:
  void OnFirstFrame() override;
  void ShowState(bool isOn);

  Handle<engine::Toggle> _Tog;
};

}  // namespace vorda
