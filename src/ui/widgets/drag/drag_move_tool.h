#pragma once

#include <vector>

#include "engine/ui/events/pointer_event.h"
#include "ui/widgets/drag/drag_move_obj.h"

namespace engine {
class CanvasGroup;
}

namespace vorda {

class CBButtonDrag;

/// A carousel: a few fixed positions look onto a longer list, and a drag or a call moves everything along by steps.
/// It owns the motion, on real time; its positions, of which there are at least two, do the drawing.
class DragMoveTool : public Component {
 public:
  /// Listens to the surface, whose width becomes `DragOffset`. `click` is given the position that was tapped, if any;
  /// `finishMove` runs at the end of a move, and `lerp` whenever the positions have moved without completing a step.
  void Init(Handle<CBButtonDrag> drag, Action<Handle<DragMoveObj>> click, Action<> finishMove, Action<> lerp);

  /// Replaces the positions with a `T` for each child of the strip.
  template <std::derived_from<DragMoveObj> T>
  std::vector<Handle<T>> CreatePositions(Handle<Transform> strip, int dataLen) {
    dragObjList.clear();
    std::vector<Handle<T>> positions;
    for (const Handle<Transform> child : strip->Children()) {
      Owned<T> position = MakeOwned<T>();
      position->dargTool = this;
      position->dataLen = dataLen;
      position->InitVars(child, static_cast<int>(positions.size()), strip->ChildCount());
      positions.emplace_back(position);
      dragObjList.push_back(std::move(position));
    }
    return positions;
  }

  /// Moves by `currentMoveStep` steps: 1 towards the previous entry, -1 towards the next. Ignored during another move.
  void ChangeNext(int dir);
  /// Makes that entry the current one.
  void ChangeHead(int index);
  bool canMove(int dir) const;
  /// What each frame does, run once more out of turn: a move under way takes its next step.
  void Step();

  /// `value` brought into [0, count).
  static int Wrap(int value, int count);

  /// Position 1 is the centre.
  std::vector<Owned<DragMoveObj>> dragObjList;
  /// The current entry, before it is wrapped into the data.
  int headNodeOffset = 0;
  /// Automatic moves per second.
  float timeScale = 1.8f;
  /// The pixels of dragging that make one step.
  float DragOffset = 500;
  /// How far into a step the positions switch what they show.
  float changeOncePercent = 0.5f;
  /// How many steps one automatic move covers.
  int currentMoveStep = 1;
  bool endless = true;
  /// Lets one drag cover several steps.
  bool multiMove = false;
  bool isCanMove = true;
  /// Hidden while the strip moves, and faded back in afterwards.
  Handle<engine::CanvasGroup> canvasGroup;
  /// Mind the names: the first runs at the press, and the second at the release.
  Action<> DragUpCall;
  Action<> DragDownCall;

  TRANSIENT bool isDraging = false;
  TRANSIENT bool isAutoMoving = false;
  /// How far the finger has moved sideways since the press.
  TRANSIENT float CurrentDragOffset = 0;
  /// Of the present move, from 0 to 1; during a drag that is refused, negative towards the next entry.
  TRANSIENT float percent = 0;
  TRANSIENT int direction = 0;

 private:
  void OnFrame() override;

  /// The press, the drag and the release.
  void OnDragUp(const UiPointerEvent& event);
  void OnDrag(const UiPointerEvent& event);
  void OnDragDown(const UiPointerEvent& event);
  void ReportClick(Handle<GameObject> pressed);

  void StepAutoMove();
  void FadeIn();
  /// Shows a move at that part of its way, and completes the steps that it has passed. With `changeHead` the pictures
  /// are only carried along.
  void Lerp(float percent, int direction, bool changeHead);
  void MovePositions(float fraction, int towards);
  void FinishMove();

  Action<Handle<DragMoveObj>> clickEvent;
  Action<> finishMoveEvent;
  Action<> lerpEvent;

  Vector2 dragBeginPosition{0};
  int baseNodeOffset = 0;
  /// The drag has gone too far to be a tap.
  bool hasMoved = false;
  /// A drag has reached a whole step; with `oldDirection`, that step is not drawn again while the finger stays.
  bool moveFinish = false;
  /// The direction in which this drag last reached a whole step.
  int oldDirection = 0;
  /// The group-alpha component is fading back in.
  bool changeAlpha = false;
  /// The automatic move runs back to 0.
  bool cancel = false;
  /// The steps that the present move has completed.
  int moveStep = 0;
};

}  // namespace vorda
