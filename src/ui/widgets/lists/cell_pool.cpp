#include "ui/widgets/lists/cell_pool.h"

#include <algorithm>
#include <tuple>

namespace vorda {
namespace {

/// By its letters alone, "item (10)" would come before "item (2)".
auto SortKey(Handle<RectTransform> cell) {
  const std::string_view name = cell->Name();
  return std::tuple(name.substr(0, name.find('(')), name.size(), name);
}

}  // namespace

int CellPool::Size() const { return static_cast<int>(free.size() + bound.size()); }

void CellPool::Stock(std::vector<Handle<RectTransform>> cells) {
  std::erase_if(cells, [this](Handle<RectTransform> cell) {
    return std::ranges::find(bound, cell, &Binding::cell) != bound.end();
  });
  free = std::move(cells);
}

void CellPool::SortFree() { std::ranges::stable_sort(free, {}, SortKey); }

void CellPool::SortFreeByName() {
  std::ranges::stable_sort(free, {}, [](Handle<RectTransform> cell) { return std::string_view(cell->Name()); });
}

Handle<RectTransform> CellPool::At(int index) const {
  for (const Binding& binding : bound) {
    if (binding.index == index) return binding.cell;
  }
  return nullptr;
}

Handle<RectTransform> CellPool::Take(int index) {
  if (free.empty()) return nullptr;
  const Handle<RectTransform> cell = free.front();
  free.erase(free.begin());
  bound.insert(std::ranges::lower_bound(bound, index, {}, &Binding::index), {index, cell});
  return cell;
}

void CellPool::Release(int index, const std::function<void(Handle<RectTransform>)>& freed) {
  const Handle<RectTransform> cell = At(index);
  if (!cell) return;
  free.push_back(cell);
  freed(cell);
  std::erase_if(bound, [&](const Binding& binding) { return binding.index == index && binding.cell == cell; });
}

std::optional<int> CellPool::FirstOutside(int first, int end) const {
  for (const Binding& binding : bound) {
    if (binding.index < first || binding.index >= end) return binding.index;
  }
  return std::nullopt;
}

void CellPool::CloseGap(int removed) {
  for (Binding& binding : bound) {
    if (binding.index > removed) --binding.index;
  }
}

void CellPool::ForgetBound() {
  for (const Binding& binding : bound) {
    if (std::ranges::find(free, binding.cell) == free.end()) free.push_back(binding.cell);
  }
  bound.clear();
}

}  // namespace vorda
