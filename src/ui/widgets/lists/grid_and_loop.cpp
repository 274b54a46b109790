/*
 * Makes a limited set of child cells show a longer run of data. The first frame hooks
 * `WrapContent` to scrolling and runs `InitList`, which takes stock in `InitValue`, lays the cells
 * out and then runs the one-time callback. On each scroll `Wrap` looks for cells outside the loop,
 * and `Jump` moves them and reports their new index. That index is computed from the cell's
 * position alone, so code that moves a cell also changes which entry it stands for.
 */
#include "ui/widgets/lists/grid_and_loop.h"

#include <algorithm>
#include <cmath>

namespace vorda {

using engine::kHorizontal;
using engine::kVertical;

void GridAndLoopBase::OnCreate() {
  mRTrans = GetRectTransform();
  const Handle<GameObject> viewport = GetGameObject()->Parent();
  // The scroll view is looked for exactly two levels up, with the viewport between. Without it
  // `mScroll` stays empty and `Wrap` does nothing.
  if (viewport && viewport->Parent()) mScroll = viewport->Parent()->GetComponent<engine::ScrollView>();
  mHorizontal = mScroll && mScroll->horizontal;
}

void GridAndLoopBase::OnFirstFrame() {
  isStarted = true;
  if (mScroll) mScroll->onValueChanged.Add(Bind(this, [this](Vector2) { WrapContent(); }));
  InitList();
}

void GridAndLoopBase::InitList() {
  // A callback stored before the first frame is kept, and runs when `OnFirstFrame` calls this
  // again.
  if (!isStarted) return;
  InitValue();
  onInitList();
  // The member is emptied before the call, so a callback that starts another layout does not run
  // itself again.
  std::exchange(initOver, nullptr)();
}

void GridAndLoopBase::InitList(Action<> initOverDelegate) {
  initOver = std::move(initOverDelegate);
  InitList();
}

void GridAndLoopBase::RePosition() { InitList(); }

void GridAndLoopBase::WrapContent() {
  InitValue();
  onWrapContent();
}

void GridAndLoopBase::InitValue() {
  // The children are read again on every scroll, but `extents` is only computed by a layout.
  mChild = GetTransform()->Children();
  for (const Handle<Transform> child : mChild) {
    GridCell& cell = *child->GetGameObject()->GetOrAddComponent<GridCell>();
    cell.Width = CellSize().x;
    cell.Height = CellSize().y;
  }
  mTrans = GetTransform();
  ConstraintCount = std::max(ConstraintCount, 1);
  // Limits of 5 and 3 become 3 and 3, which `IsInRange` takes as no limit.
  minIndex = std::min(minIndex, maxIndex);
  if (mScroll) {
    const Handle<RectTransform> view = mScroll->GetRectTransform();
    SR_size = view->Size();
    const Vector2 half = SR_size / 2.0f;
    const Vector2 corners[] = {{-half.x, half.y}, {half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
    for (int i = 0; i < 4; ++i) conners[i] = {Vector2(view->TransformPoint({corners[i], 0})), 0};
  }
  startPos = Vector2(GetTransform()->LocalPosition());
}

void GridAndLoopBase::PositionAtIndex(int index, int offset) {
  // Before the first initialisation a template's count of 0 would divide by zero.
  const int perLine = std::max(ConstraintCount, 1);
  if (const int line = index / perLine; line > 0) {
    const int lines = std::min(line + offset, (maxIndex + perLine - 1) / perLine);
    Vector2 position = GetRectTransform()->AnchoredPosition();
    position[ScrollAxis()] = static_cast<float>(mHorizontal ? -lines * cell_x : lines * cell_y);
    GetRectTransform()->SetAnchoredPosition(position);
  }
  WrapContent();
}

void GridAndLoopBase::ResetPosition() { GetTransform()->SetLocalPosition({startPos, 0}); }

void GridAndLoopBase::UpdateRectsize(Vector2 position) {
  // The size is overwritten rather than only grown, so the last call decides. The layout therefore
  // goes through the cells in ascending order, and `Jump` calls this only for moves towards later
  // data. A centre at y -250 with cells of 100 gives a height of 350, half a cell past the cell's
  // lower edge.
  const Vector2 line = CellSize() * static_cast<float>(ConstraintCount);
  const bool growsSideways = arrangeType == ArrangeType::Vertical;
  GetRectTransform()->SetSize(growsSideways ? Vector2(position.x + cell_x, line.y)
                                            : Vector2(line.x, cell_y - position.y));
}

int GridAndLoopBase::getRealIndex(Vector2 position) const {
  // Expects a cell's centre: (150, -250) with cells of 100 is row 2, column 1, which is index 11
  // with rows of 5.
  const int row = static_cast<int>(std::ceil(-position.y / cell_y)) - 1;
  const int column = static_cast<int>(std::ceil(position.x / cell_x)) - 1;
  return arrangeType == ArrangeType::Horizontal ? ConstraintCount * row + column : ConstraintCount * column + row;
}

int GridAndLoopBase::GetGroupIndex(Vector2 position) const {
  // As in PositionAtIndex: no division by a count of 0.
  return getRealIndex(position) / std::max(ConstraintCount, 1);
}

void GridAndLoopBase::UpdateItem(Handle<Transform> item, int index, int realIndex) {
  onInitializeItem(item->GetGameObject(), index, realIndex);
}

int GridAndLoopBase::sortByName(Handle<Transform> a, Handle<Transform> b) { return a->Name().compare(b->Name()); }

engine::Axis GridAndLoopBase::ScrollAxis() const { return mHorizontal ? kHorizontal : kVertical; }

Vector2 GridAndLoopBase::CellSize() const { return Vector2(cell_x, cell_y); }

Rect GridAndLoopBase::ViewArea() const {
  // Through the local placements rather than the world, which collapses while a panel scales in from nothing.
  const Rect view = mScroll->GetRectTransform()->GetRect();
  // Adding the viewport's position carries the content's origin into the scroll view's space. The
  // viewport's own scale and rotation are not considered, so the result holds only while these are
  // neutral.
  const Vector2 origin(GetTransform()->LocalPosition() + GetTransform()->Parent()->LocalPosition());
  const Vector2 scale(GetTransform()->LocalScale());
  return Rect::FromMinMax((view.Min() - origin) / scale, (view.Max() - origin) / scale);
}

void GridAndLoopBase::ResetChildPosition() {}
void GridAndLoopBase::onInitList() {}
void GridAndLoopBase::onWrapContent() {}

void GridAndLoop::onInitList() { ResetChildPosition(); }

void GridAndLoop::onWrapContent() { Wrap(false); }

void GridAndLoop::ResetGrid() { Wrap(true); }

void GridAndLoop::ResetChildPosition() {
  IsLoadFinished = true;
  const int count = static_cast<int>(mChild.size());
  const int lines = count > 0 ? (count + ConstraintCount - 1) / ConstraintCount : 0;
  // Twelve cells in rows of 3 make 4 lines; at a pitch of 100 the loop is 400 long and this is
  // 200.
  extents = lines * (arrangeType == ArrangeType::Horizontal ? cell_y : cell_x) / 2.0f;

  const bool hasDefaultStart = startX == 0 && startY == 0;
  for (int i = 0; i < count; ++i) {
    const Vector2 home = HomeOf(i);
    mChild[i]->SetLocalPosition({home, 0});
    // The last cell's answer remains in `cullContent`. With 12 cells for 10 entries it ends false,
    // so `Wrap` leaves visibility alone and the two spare cells stay hidden.
    cullContent = (hasDefaultStart || getRealIndex(home) < maxIndex) && IsInRange(i, false);
    mChild[i]->GetGameObject()->SetActive(cullContent);
    if (!cullContent) continue;
    UpdateRectsize(home);
    UpdateItem(mChild[i], i, i);
  }
}

Vector2 GridAndLoop::HomeOf(int child) const {
  const Vector2 start(startX == 0 ? cell_x / 2.0f : startX, startY == 0 ? -cell_y / 2.0f : startY);
  const int line = child / ConstraintCount;
  const int place = child % ConstraintCount;
  return start + CellSize() * (arrangeType == ArrangeType::Horizontal ? Vector2(place, -line) : Vector2(line, -place));
}

void GridAndLoop::Wrap(bool reportsAll) {
  if (!mScroll) return;
  const engine::Axis axis = ScrollAxis();
  const Rect view = ViewArea();
  // One cell more than half the view, so a cell is hidden only after it has left the view
  // completely.
  const float reach = view.Size()[axis] / 2 + CellSize()[axis];

  for (int i = 0; i < std::ssize(mChild); ++i) {
    const Handle<Transform> cell = mChild[i];
    const auto fromCenter = [&] { return cell->LocalPosition()[axis] - view.Center()[axis]; };
    const float distance = fromCenter();
    // With `extents` at 200, a cell at -250 from the centre moves to 150.
    if (std::abs(distance) > extents) Jump(i, distance < 0 ? 1 : -1);

    const bool staysPut = axis == kHorizontal ? std::abs(distance) <= extents : distance <= extents;
    if (reportsAll && staysPut) {
      const int realIndex = getRealIndex(Vector2(cell->LocalPosition()));
      if (IsInRange(realIndex, true)) UpdateItem(cell, i, realIndex);
    }
    // The distance is measured anew, because `Jump` may have moved the cell.
    if (cullContent) cell->GetGameObject()->SetActive(std::abs(fromCenter()) < reach);
  }
}

void GridAndLoop::Jump(int child, int loops) {
  const Handle<Transform> cell = mChild[child];
  const bool isSideways = ScrollAxis() == kHorizontal;
  Vector3 position = cell->LocalPosition();
  // A whole loop keeps the cell's place within its line, so 4 lines of 3 change the index by 12.
  position[ScrollAxis()] += loops * 2 * extents;
  const int realIndex = getRealIndex(Vector2(position));
  // Past either end of the data the cell stays where it is and keeps its entry, which is what ends
  // the loop there.
  if (!IsInRange(realIndex, isSideways)) return;

  // The data run rightwards and downwards.
  if (isSideways == (loops > 0)) UpdateRectsize(Vector2(position));
  cell->SetLocalPosition(position);
  UpdateItem(cell, child, realIndex);
}

bool GridAndLoop::IsInRange(int realIndex, bool zerosAreEndless) const {
  // The layout passes false, so limits of 0 and 0 show no cells at first.
  if (minIndex == maxIndex) return maxIndex != 0 || zerosAreEndless;
  return realIndex >= minIndex && realIndex < maxIndex;
}

}  // namespace vorda
