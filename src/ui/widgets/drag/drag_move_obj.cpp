/*
 * Keeps one object's place in a dragged row and switches its content once as a drag passes a
 * threshold. `Lerp` follows the drag and can undo the switch, and `FinishMove` clears the state
 * for the next one. The hooks called on the way are empty here.
 */
#include "ui/widgets/drag/drag_move_obj.h"

#include "ui/widgets/drag/drag_move_tool.h"

namespace vorda {

void DragMoveObj::InitVars(Handle<Transform> transform, int index, int size) {
  objIndex = index;
  dataIndex = index - 1;
  objLen = size;
  showData = -1;
  obj = transform->GetGameObject();
  ReadVars(transform);
}

int DragMoveObj::GetObjOffset(int direction) const {
  return DragMoveTool::Wrap(dargTool->headNodeOffset + objIndex - direction, objLen);
}

int DragMoveObj::GetDataOffset(int direction) const {
  return DragMoveTool::Wrap(dargTool->headNodeOffset + dataIndex - direction, dataLen);
}

void DragMoveObj::Lerp(float percent, int direction, Handle<DragMoveObj> other) {
  if (!dargTool->canMove(direction)) return;
  // With a threshold of 0.5, a drag to 0.6 switches to the other object's content, 0.7 in the same
  // direction does nothing more, and 0.4 switches back.
  if (percent > dargTool->changeOncePercent && direction != oldDirection) {
    oldDirection = direction;
    hasChangeOnce = true;
    ChangeOnce(other);
    Show(direction, false);
  } else if (percent < dargTool->changeOncePercent && hasChangeOnce) {
    oldDirection = 0;
    hasChangeOnce = false;
    ChangeOnce(this);
    Show(0, false);
  }
}

void DragMoveObj::FinishMove(int) {
  oldDirection = 0;
  hasChangeOnce = false;
  Show(0, false);
}

void DragMoveObj::ReadVars(Handle<Transform>) {}
void DragMoveObj::ChangeOnce(Handle<DragMoveObj>) {}
void DragMoveObj::Show(int, bool) {}

}  // namespace vorda
