#include "ui/widgets/drag/drag_move_tool.h"

#include <algorithm>
#include <cmath>

#include "core/objects/activation.h"
#include "engine/object/time.h"
#include "engine/ui/canvas/canvas_group.h"
#include "ui/framework/bridges/buttons.h"

namespace vorda {
namespace {

/// Both are parts of a step.
constexpr float kTapTolerance = 0.1f;
constexpr float kCommitPoint = 0.5f;

/// Opacity per second.
constexpr float kFadeSpeed = 2;

}  // namespace

int DragMoveTool::Wrap(int value, int count) { return count > 0 ? (value % count + count) % count : 0; }

void DragMoveTool::Init(Handle<CBButtonDrag> drag, Action<Handle<DragMoveObj>> click, Action<> finishMove,
                        Action<> lerp) {
  drag->OnDownDelegate.Add(Bind(this, &DragMoveTool::OnDragUp));
  drag->OnDragDelegate.Add(Bind(this, &DragMoveTool::OnDrag));
  drag->OnUpDelegate.Add(Bind(this, &DragMoveTool::OnDragDown));
  DragOffset = drag->GetRectTransform()->Size().x;
  clickEvent = std::move(click);
  finishMoveEvent = std::move(finishMove);
  lerpEvent = std::move(lerp);
}

bool DragMoveTool::canMove(int dir) const {
  if (!isCanMove || endless) return isCanMove;
  const DragMoveObj& center = *dragObjList.at(1);
  const int next = center.GetDataOffset(0) - dir;
  return dir == 0 || (next >= 0 && next < center.dataLen);
}

void DragMoveTool::ChangeNext(int dir) {
  if (isAutoMoving || !canMove(dir)) return;
  direction = dir;
  percent = 0;
  moveStep = 0;
  isAutoMoving = true;
}

void DragMoveTool::ChangeHead(int index) {
  headNodeOffset = index;
  for (int turns = Wrap(index, static_cast<int>(dragObjList.size())); turns > 0; --turns) Lerp(1, -1, true);
  isAutoMoving = true;
  percent = 1;
  cancel = true;
  StepAutoMove();
  finishMoveEvent();
}

void DragMoveTool::OnDragUp(const UiPointerEvent& event) {
  if (isAutoMoving) return;
  isDraging = true;
  hasMoved = false;
  percent = 0;
  oldDirection = 0;
  moveStep = 0;
  dragBeginPosition = event.position;
  baseNodeOffset = headNodeOffset;
  DragUpCall();
}

void DragMoveTool::OnDrag(const UiPointerEvent& event) {
  if (!isDraging) return;
  CurrentDragOffset = event.position.x - dragBeginPosition.x;
  direction = CurrentDragOffset > 0 ? 1 : -1;
  if (multiMove) {
    const float steps = std::abs(CurrentDragOffset) / DragOffset;
    headNodeOffset = baseNodeOffset - static_cast<int>(steps) * direction;
    percent = static_cast<float>(direction) * (steps - std::floor(steps));
  } else {
    percent = std::clamp(CurrentDragOffset / DragOffset, -1.0f, 1.0f);
  }
  // A refused drag leaves the part of a step signed, as the release finds it.
  if (percent == 0 || !canMove(direction)) return;

  percent = std::abs(percent);
  if (percent > kTapTolerance) hasMoved = true;
  ExtentionNorra::InActive(canvasGroup);
  if (percent < 1) return Lerp(percent, direction, false);
  // A whole step is drawn once a press and direction, and waits for the release.
  if (moveFinish && direction == oldDirection) return;
  Lerp(1, direction, false);
  moveFinish = true;
  oldDirection = direction;
}

void DragMoveTool::OnDragDown(const UiPointerEvent& event) {
  if (isAutoMoving) return;
  isDraging = false;
  DragDownCall();
  if (percent == 0) {
    if (!hasMoved) ReportClick(event.pressHit);
  } else if (!canMove(direction)) {
    percent = 0;
  } else if (percent < 1) {
    cancel = percent < kCommitPoint;
    isAutoMoving = true;
  } else {
    Lerp(1, direction, false);
  }
}

void DragMoveTool::ReportClick(Handle<GameObject> pressed) {
  const auto found = std::ranges::find(dragObjList, pressed, &DragMoveObj::obj);
  clickEvent(found == dragObjList.end() ? nullptr : found->get());
}

void DragMoveTool::OnFrame() { Step(); }

void DragMoveTool::Step() {
  if (isAutoMoving) return StepAutoMove();
  if (canvasGroup && !isDraging) FadeIn();
}

void DragMoveTool::StepAutoMove() {
  ExtentionNorra::InActive(canvasGroup);
  percent = engine::Clamp01(percent + Time::UnscaledDelta() * (cancel ? -timeScale : timeScale));
  if (percent == (cancel ? 0 : 1)) isAutoMoving = cancel = false;
  Lerp(percent, direction, false);
}

void DragMoveTool::FadeIn() {
  if (!ExtentionNorra::IsActive(canvasGroup) || canvasGroup->alpha != 1) {
    changeAlpha = true;
    ExtentionNorra::Active(canvasGroup);
  }
  if (!changeAlpha) return;
  // A group's alpha holds no more than 1.
  if (canvasGroup->alpha < 1)
    canvasGroup->alpha = std::min(canvasGroup->alpha + kFadeSpeed * Time::UnscaledDelta(), 1.0f);
  if (canvasGroup->alpha >= 1) changeAlpha = false;
}

void DragMoveTool::Lerp(float percent, int direction, bool changeHead) {
  // A move of 0 steps is taken as one: with 0 its single step would never be counted as the last, so `direction` would
  // stay set and `finishMoveEvent` never come.
  const float steps = std::max(currentMoveStep, 1) * percent;
  const float fraction = steps - std::floor(steps);
  const float shown = fraction == 0 && percent > 0 ? 1 : fraction;
  // Only the pictures are carried round: finishing a step here, as a move of several steps would, would move the entry
  // just made current.
  if (changeHead) return MovePositions(shown, direction);
  // Every step that the move has passed is completed here, not only one a call: a jump of several steps in a long frame
  // would otherwise stop short of its entry and never end, and a screen waiting for `finishMoveEvent` would wait for
  // ever. Counted beforehand, since the listener at the end of this move may begin another.
  const int due = isDraging ? 0 : static_cast<int>(steps) - moveStep;
  for (int i = 0; i < due; ++i) {
    MovePositions(1, direction);
    FinishMove();
  }
  if (due > 0) return;

  MovePositions(shown, direction);
  lerpEvent();
}

void DragMoveTool::MovePositions(float fraction, int towards) {
  const int count = static_cast<int>(dragObjList.size());
  for (int i = 0; i < count; ++i) dragObjList[i]->Lerp(fraction, towards, dragObjList[Wrap(i + towards, count)]);
}

void DragMoveTool::FinishMove() {
  if (direction == 0) return;
  headNodeOffset -= direction;
  for (const Owned<DragMoveObj>& position : dragObjList) position->FinishMove(direction);
  if (++moveStep != currentMoveStep) return;
  direction = 0;
  finishMoveEvent();
}

}  // namespace vorda
