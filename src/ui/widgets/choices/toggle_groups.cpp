/*
 * Implements three kinds of choice: a filter row with several toggles on, a group with one item
 * on, and a toggle that swaps two child objects. The filter row follows its toggles' change
 * events, so switching a toggle from code re-enters `onClick` and edits the shared selection. The
 * item group works the other way: items report taps, and the group sets their states.
 */
#include "ui/widgets/choices/toggle_groups.h"

#include <algorithm>

#include "core/objects/activation.h"
#include "engine/ui/canvas/graphic.h"

namespace vorda {
namespace {

constexpr int kAll = 0;

/// Takes out the first place of `index`; false when it has none.
bool RemoveFirst(std::vector<int>& indices, int index) {
  const auto found = std::ranges::find(indices, index);
  if (found == indices.end()) return false;
  indices.erase(found);
  return true;
}

}  // namespace

void ToggleGroupMono::OnFirstFrame() {
  for (const Handle<engine::Toggle> toggle : list) {
    toggle->onValueChanged.Add(Bind(this, [this, toggle](bool) { onClick(toggle); }));
  }
}

void ToggleGroupMono::Init(std::shared_ptr<std::vector<int>> indices) {
  if (!indices || indices->empty()) return;
  // Switched while the old list is still in place. Were the new one already stored, `onClick`
  // would find each index in it and take it out as if switched off.
  Switch(*indices, true);
  _selected = std::move(indices);
}

void ToggleGroupMono::ReInit(const std::vector<int>& indices) {
  // Copied first: it may be the very list that the switching empties.
  auto chosen = std::make_shared<std::vector<int>>(indices);
  // Once wired, each toggle switched off here removes itself from the selection through `onClick`.
  // The new ones are then recorded in the old list, which the last line replaces.
  Switch(*_selected, false);
  Switch(*chosen, true);
  _selected = std::move(chosen);
}

std::vector<int> ToggleGroupMono::Selected() const { return *_selected; }

void ToggleGroupMono::Switch(std::vector<int> indices, bool isOn) {
  for (const int index : indices) list.at(index)->SetIsOn(isOn);
}

// Each toggle that this switches off comes through here in its turn.
void ToggleGroupMono::onClick(Handle<engine::Toggle> toggle) {
  const auto found = std::ranges::find(list, toggle);
  if (found == list.end()) return;
  const int index = static_cast<int>(found - list.begin());
  // Being in the list means that the toggle was on, so this change switched it off.
  const bool wasSelected = RemoveFirst(*_selected, index);
  if (!wasSelected) {
    if (index == kAll) {
      // With {2, 3} selected, switching on 0 first reports 2 and 3 as they go off, then leaves {0}
      // and reports 0.
      for (size_t other = kAll + 1; other < list.size(); ++other) list[other]->SetIsOn(false);
      _selected->clear();
    } else if (std::ranges::count(*_selected, kAll) > 0) {
      // With {0} selected, switching on 2 sends 0 through `onClick`, which removes it, so the
      // removal below finds nothing. The result is {2}.
      list[kAll]->SetIsOn(false);
      RemoveFirst(*_selected, kAll);
    }
    _selected->push_back(index);
  }
  OnClick(index);
}

bool ToggleItem::IsOn() const { return m_isOn; }

void ToggleItem::SetIsOn(bool value) {
  if (std::exchange(m_isOn, value) != value) ShowState();
}

void ToggleItem::OnPointerClick(const UiPointerEvent&) { m_onToggleItemClicked(this); }

// `SetIsOn` draws only on a change, so the stored state has to be shown once here.
void ToggleItem::OnFirstFrame() { ShowState(); }

void ToggleItem::ShowState() { ExtentionNorra::SafeSetActive(ControlObj, m_isOn != IsReverse); }

void ToggleItemGroup::OnCreate() {
  itemClickedCallback = Bind(this, &ToggleItemGroup::OnToggleItemClickedCallback);
  for (const Handle<ToggleItem> item : Items) {
    if (item) item->m_onToggleItemClicked.Add(itemClickedCallback);
  }
}

void ToggleItemGroup::OnToggleItemClickedCallback(Handle<ToggleItem> item) {
  SetToggleItemOn(item);
  NotifySelected(item->Index);
}

void ToggleItemGroup::NotifySelected(int index) { m_onToggleItemSelected.Raise(index); }

void ToggleItemGroup::SetToggleItemOn(Handle<ToggleItem> item) {
  if (!item) return;
  for (const Handle<ToggleItem> each : Items) {
    // An item that is not in the list switches them all off.
    if (each) each->SetIsOn(each == item);
  }
}

void UiToggleExtension::OnFirstFrame() {
  _Tog = GetComponent<engine::Toggle>();
  // The event tells of changes only, so the starting state is drawn by hand.
  ShowState(_Tog->IsOn());
  _Tog->onValueChanged.Add(Bind(this, &UiToggleExtension::ShowState));
}

void UiToggleExtension::ShowState(bool isOn) {
  ExtentionNorra::SetActive(_Tog->CheckMark()->GetTransform()->Child(0), isOn);
  ExtentionNorra::SetActive(_Tog->TargetGraphic()->GetTransform()->Child(0), !isOn);
}

}  // namespace vorda
