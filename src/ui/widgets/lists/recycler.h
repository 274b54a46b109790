#pragma once

#include <vector>

#include "engine/ui/widgets/scroll_view.h"
#include "ui/widgets/lists/cell_pool.h"

namespace vorda {

/// What the recycling lists share. One sits beside a scroll view and shows a window of its data on a fixed pool of
/// cells. It knows only how many entries there are; whoever listens to it fills, shows and hides the cells.
///
/// The children of the content are the pool, unless there is just `itemTemplate`: that is copied often enough to fill
/// the view. Whatever follows from the template is worked out on loading, and the size again when the pool is read.
class Recycler : public engine::UiComponent {
 public:
  /// Fits the window to the list's rectangle and drops the pool, so that the next read makes one of the right size.
  /// It must come before a panel has read the pool.
  virtual void Resize();
  /// Listens to the scroll view.
  virtual void OnValueChanged(Vector2 position) = 0;
  /// Makes the children of the content the pool, and lays them out as if they showed the first entries.
  virtual void FreshEditor();

  Handle<engine::ScrollView> scrollRect;
  /// The list's own rectangle, which is the scroll view's.
  Handle<RectTransform> rectTransform;
  engine::Axis direction = engine::kVertical;
  KNOWN_AS("template") Handle<RectTransform> itemTemplate;
  /// The length of the window, in rows or groups: one more than can show at once.
  int cacheCount = 4;

 protected:
  /// The free cells are kept in that list of the component's own.
  explicit Recycler(std::vector<Handle<RectTransform>>& freeCells) : pool(freeCells) {}

  void OnAfterLoad() override;
  void OnCreate() override;

  /// A list centred on its rectangle is pivoted on its upper left corner, where it stays.
  void PivotOnTopLeftIfCentred();
  void HangContentFromTopLeft();
  void NameTemplate();
  /// Forgets the free cells, so that the next read of the pool copies the template anew.
  void DropPool();
  /// Works out `cacheCount` and its kin from the list's rectangle.
  virtual void Measure() = 0;
  virtual void SetItemPosition(Handle<RectTransform> cell, int index) = 0;
  /// The number of cells that fill the window.
  virtual int PoolSize() const = 0;
  /// The cells there are, free or bound.
  virtual int CellCount() const = 0;
  virtual Handle<RectTransform> MakeCell(const std::string& cellName);

  /// The free cells. A pool of no more than `samples` is first replaced by copies of the template.
  std::vector<Handle<RectTransform>> ReadPool(int samples);
  /// The children of the content become the pool, hung from their upper left corner.
  void AdoptChildren();
  std::vector<Handle<RectTransform>> ChildrenOfContent() const;
  /// Hides the pool and begins to follow the scroll view.
  void Start();
  /// Sets `cacheCount` for lines of that length, and tells how many of them fit into the view.
  float FitWindow(float lineLength);

  // Lengths and distances run along the axis, from the first entry towards the last.

  Handle<RectTransform> Content() const;
  float ViewLength() const;
  /// How far the content can be scrolled; negative when it is shorter than the view.
  float ScrollRange() const;
  float ScrollDistance() const;
  void SetScrollDistance(float distance);
  /// Turns a distance into a coordinate, or back.
  float Along(float value) const;
  /// Of a normalised position of the scroll view: 0 at the first entry and 1 at the last.
  float ProgressAt(Vector2 position) const;
  /// Whether a normalised position of the scroll view stops short of the last entry.
  bool IsBeforeEnd(Vector2 position) const;

  UNREFLECTED CellPool pool;
};

}  // namespace vorda
