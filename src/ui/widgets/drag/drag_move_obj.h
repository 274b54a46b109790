#pragma once

#include "engine/scene/game_object.h"

namespace vorda {

class DragMoveTool;

/// One position of a carousel. A screen derives its own, which moves a picture in `Lerp` and draws an entry in `Show`.
///
/// A direction is 1 for a move to the right, towards the previous entry; -1 for one to the left; 0 for none.
class DragMoveObj : public engine::Object {
 public:
  /// Makes this the position `index` of `size`, and runs `ReadVars`.
  virtual void InitVars(Handle<Transform> transform, int index, int size);
  /// Notes the position's layout.
  virtual void ReadVars(Handle<Transform> transform);

  /// The position whose picture this one carries, once a step in that direction is done.
  virtual int GetObjOffset(int direction) const;
  /// The entry that it then shows.
  virtual int GetDataOffset(int direction) const;

  /// The step is `percent` of the way to `other`. An override moves its picture, and then calls this, which switches
  /// the content at the half-way mark, and back.
  virtual void Lerp(float percent, int direction, Handle<DragMoveObj> other);
  /// Takes on whatever of the other's layout cannot be blended, such as its place in the drawing order.
  virtual void ChangeOnce(Handle<DragMoveObj> other);
  virtual void FinishMove(int direction);
  /// Draws the entry `GetDataOffset(direction)`.
  virtual void Show(int direction, bool force);

  Handle<DragMoveTool> dargTool;
  int objIndex = 0;
  /// How far its entry is from the current one, which position 1 shows.
  int dataIndex = 0;
  /// The numbers of entries and of positions.
  int dataLen = 1;
  int objLen = 1;
  /// For a derived class to remember what it has drawn.
  int showData = -1;
  /// A tap on this very object is a tap on the position.
  Handle<GameObject> obj;

 private:
  /// The direction in which the content has been switched during this step; 0 while it has not.
  int oldDirection = 0;
  bool hasChangeOnce = false;
};

}  // namespace vorda
