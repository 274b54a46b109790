#pragma once

#include <string>
#include <vector>

#include "engine/ui/events/ui_event.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class Text;

/// Shows one of several texts, and all of them in a list when it is clicked.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  const std::vector<std::string>& Options() const { return options; }
  /// Keeps the value where it still names an option. Nothing is reported.
  void SetOptions(std::vector<std::string> texts);

  /// The index of the chosen option.
  int Value() const { return value; }
  /// A change is reported before this returns.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  /// The hidden object that is copied each time the list opens. It holds one `Toggle` with a `Text` below it: the
  /// item, which is repeated within its parent for each option.
  Handle<RectTransform> ListTemplate() const { return listTemplate; }
  Handle<RectTransform> ItemTemplate() const;

  bool IsOpen() const { return bool(list); }
  void Open();
  void Close();

  void OnPointerClick(const UiPointerEvent& event) override;

  IntEvent onValueChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FillList();
  void KeepListOnScreen();
  /// Covers the screen below the list, so that a tap anywhere else closes it.
  void AddBlocker();

  SERIALIZED std::vector<std::string> options;
  SERIALIZED int value = 0;
  SERIALIZED Handle<Text> caption;
  SERIALIZED Handle<RectTransform> listTemplate;

  Handle<RectTransform> list;
  Handle<GameObject> blocker;
};

}  // namespace engine
