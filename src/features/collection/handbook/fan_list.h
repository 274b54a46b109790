// The handbook's fan of cards: an arc of card objects that the player drags sideways through the collected series.
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "ui/widgets/drag/drag_move_obj.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace vorda {

class DragMoveTool;
class FanList;

/// One card slot of the fan. The carousel moves the series through the slots; a slot draws the series that reaches
/// it, and carries its card along the arc while the player drags.
class IllustrateTransVars : public DragMoveObj {
 public:
  void InitVars(Handle<Transform> trans, int index, int size) override;
  void Lerp(float percent, int direction, Handle<DragMoveObj> other) override;
  void Show(int direction, bool force) override;
  /// The slot whose card object sits in this slot after a step in that direction.
  Handle<IllustrateTransVars> GetActionVars(int direction) const;

  /// The fan's series ids, 0 for filler cards, shared by every slot of the fan that is shown. Scripts read it by name.
  static inline std::vector<int> listData;

  Handle<engine::Image> image;
  Handle<engine::Image> imageCG;
  Handle<engine::Text> name;
  /// Where the card was built: its home on the arc.
  Vector3 position{0};
  /// In degrees; a read angle above 300 is kept minus 360.
  float eulerAngle = 0;
  /// The series the card object shows now, 0 for none.
  int skinID = 0;
  Handle<FanList> fanList;
};

class FanList : public Component {
 public:
  /// Builds or rebuilds the fan for the series ids, which it pads with filler in place; `click` hears the tapped slot.
  void initSection(std::vector<int>& dataList, Action<Handle<DragMoveObj>> click);
  /// Folds the fan onto the top of the arc, or opens it from the middle card, by `open`; then `finishAction`.
  void openPoke();
  /// Deals the cards out one slot per step, or gathers them, by `open`.
  void openFan();
  void loopFunc(std::vector<Handle<IllustrateTransVars>> list, int index);
  void loopAction(std::vector<Handle<IllustrateTransVars>> list, int index, int middleIndex, int step, float delay);

  /// The arc's place of a card at that angle.
  Vector3 ArcPosition(float angle) const;
  /// Turns the card to the angle over `time` after `delay`, keeping it on the arc.
  static Routine Rotate(Handle<FanList> self, Handle<Transform> trans, float time, float angel, float delay,
                        Action<> finish);
  static Routine RotateEdge(Handle<FanList> self, Handle<Transform> trans, float time, float angel, float offset);

  float degree = 8;
  float length = 8;
  int showNum = 7;
  Handle<GameObject> target;
  Vector3 position{0};
  bool init = false;
  bool doeffect1 = false;
  bool doeffect2 = false;
  Handle<engine::Material> mat1;
  Handle<engine::Material> mat2;
  Handle<GameObject> leftEdge;
  Handle<GameObject> rightEdge;
  Handle<engine::Animator> animator;
  float speed = 1;
  bool middle = false;
  bool open = false;
  TRANSIENT std::vector<Handle<IllustrateTransVars>> transVarsList;
  TRANSIENT Handle<DragMoveTool> dragMoveTool;
  TRANSIENT std::vector<Handle<IllustrateTransVars>> moveTransList;
  TRANSIENT std::vector<Handle<IllustrateTransVars>> moveTransList2;
  TRANSIENT bool allFinish = false;
  TRANSIENT Action<> finishAction;
  float offset = 30;

 private:
  void OnFrame() override;
  /// The slots by their home x, left first.
  std::vector<Handle<IllustrateTransVars>> SortedByX() const;
  /// The card's series picture shows for a real series, in white, or not at all and clear.
  static void ShowCard(IllustrateTransVars& slot, bool visible);
  void FinishPoke();
};

}  // namespace vorda
