#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace vorda {

/// The few objects with which a recycling list shows any number of entries. Each is either free or bound to one data
/// index. The free cells are a list of the component's own, which scripts read under its name; the bound ones are kept
/// here by index.
class UNREFLECTED CellPool {
 public:
  explicit CellPool(std::vector<Handle<RectTransform>>& free) : free(free) {}

  struct Binding {
    int index;
    Handle<RectTransform> cell;
  };

  /// In the order in which they will be taken.
  const std::vector<Handle<RectTransform>>& Free() const { return free; }
  /// In the order of their indices.
  const std::vector<Binding>& Bound() const { return bound; }
  int Size() const;

  /// These become the free cells, but for those that are bound.
  void Stock(std::vector<Handle<RectTransform>> cells);
  /// Lines the free cells up by name, and the numbered copies of a template by number.
  void SortFree();
  /// Lines the free cells up by their names, letter by letter: "item (10)" comes before "item (2)".
  void SortFreeByName();

  Handle<RectTransform> At(int index) const;
  /// Binds the cell that has been free for longest; absent when none is free.
  Handle<RectTransform> Take(int index);
  /// Frees the cell of that index, if it has one: it joins the free cells, `freed` hears of it while the index still
  /// has it, and then the index loses it.
  void Release(int index, const std::function<void(Handle<RectTransform>)>& freed);
  /// The lowest bound index that is not in [first, end).
  std::optional<int> FirstOutside(int first, int end) const;
  /// Lowers every index above `removed` by one.
  void CloseGap(int removed);
  /// Starts a new, empty map without a word to anyone. A cell that leaves it joins the free cells, unless it is among
  /// them already, so that none is lost from both.
  void ForgetBound();

 private:
  std::vector<Handle<RectTransform>>& free;
  std::vector<Binding> bound;
};

}  // namespace vorda
