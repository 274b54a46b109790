/*
 * Keeps one button of a row current and reports taps by index. A tap goes from the button to
 * `onClick`, which looks up the item's place, stores and shows it, and then tells the listener, so
 * the listener already sees the new selection. Both groups share the helpers for drawing, lookup
 * and wiring.
 */
#include "ui/widgets/choices/button_group.h"

#include <algorithm>

#include "core/ports.h"
#include "core/sound/cues.h"
#include "engine/ui/widgets/button.h"

namespace vorda {
namespace {

void FreshAll(const auto& buttons, int current) {
  for (int index = 0; const auto item : buttons) item->Fresh(index++ == current);
}

int IndexOf(const auto& buttons, auto item) {
  const auto found = std::ranges::find(buttons, item);
  return found == buttons.end() ? -1 : static_cast<int>(found - buttons.begin());
}

// Covers the buttons in the list at this moment; one added later is not wired. Each item must have
// found its button by then.
void Wire(auto* group) {
  for (const auto item : group->buttons) item->button->onClick.Add(Bind(group, [=] { group->onClick(item); }));
}

}  // namespace

void ButtonGroup::OnFirstFrame() {
  Fresh();
  Wire(this);
}

Handle<ButtonGroupItem> ButtonGroup::Item(int index) const {
  // The comparison is signed, so a negative index reaches `at`, which throws std::out_of_range.
  return index < std::ssize(buttons) ? buttons.at(index) : nullptr;
}

void ButtonGroup::Select(int index) {
  SetState(index);
  OnClick(index);
}

void ButtonGroup::SetState(int index) {
  selectIndex = index;
  Fresh();
}

void ButtonGroup::Fresh() { FreshAll(buttons, selectIndex); }

void ButtonGroup::Reselect() { OnClick(selectIndex); }

void ButtonGroup::AddClick(Action<int> callback) { OnClick = std::move(callback); }

void ButtonGroup::onClick(Handle<ButtonGroupItem> item) { Select(IndexOf(buttons, item)); }

void ButtonGroupEx::OnFirstFrame() { Init(); }

void ButtonGroupEx::Init() {
  // A second wiring would make one tap report twice.
  if (std::exchange(isInit, true)) return;
  Fresh();
  Wire(this);
}

Handle<ButtonGroupItemEx> ButtonGroupEx::Item(int index) const { return buttons.at(index); }

void ButtonGroupEx::SetTags(int index) {
  SetState(index);
  OnClick(index);
}

void ButtonGroupEx::SetState(int index) {
  selected = index;
  Fresh();
}

void ButtonGroupEx::Fresh() { FreshAll(buttons, selected); }

void ButtonGroupEx::Backout() { SetState(preSelectIndex); }

void ButtonGroupEx::onClick(Handle<ButtonGroupItemEx> item) {
  // Stored before the listener runs, as that may call `Backout`. With tab 0 current, a tap on 2
  // stores 0 and selects 2, and `Backout` returns to 0.
  preSelectIndex = selected;
  SetTags(IndexOf(buttons, item));
  engine::Global<TouchFeedbackPort>().playUISFX(UI::ui_tab);
}

}  // namespace vorda
