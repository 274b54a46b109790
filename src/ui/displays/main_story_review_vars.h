// A card place of the story review's ring of chapters, which the skin screen's carousel builds on too.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "ui/widgets/drag/drag_move_obj.h"

namespace vorda {

class StoryChapterConfig;

/// One card place of the ring. Half-way through a turn its card takes on the draw order and tint of the place it is
/// heading for, and the chapter it will show there.
class MainStoryReviewVars : public DragMoveObj {
 public:
  void ReadVars(Handle<Transform> transform) override;
  /// Without a transform, only gives the card its place's draw order.
  void InitVars(Handle<Transform> transform, int index, int size) override;
  void Lerp(float percent, int direction, Handle<DragMoveObj> other) override;
  void ChangeOnce(Handle<DragMoveObj> other) override;
  void FinishMove(int direction) override;
  void Show(int direction, bool force) override;
  /// The place object whose card now sits in this place.
  virtual Handle<MainStoryReviewVars> GetActionVars(int direction = 0) const;
  /// Puts the place's own card back, as it was at set-up.
  void Reset();

  int siblingIndex = 0;
  int baseSiblingIndex = 0;
  Handle<Transform> baseTransform;
  Vector3 position{0};
  Vector3 scale{1};
  std::map<std::string, Color> varsColor;
  std::map<std::string, Handle<engine::Image>> varsImage;
  std::map<std::string, Handle<engine::Text>> varsText;
  const std::vector<StoryChapterConfig*>* listData = nullptr;
  std::string name;
  /// The chapter that the card shows now.
  int dataOffset = 0;

 private:
  /// Where a card sits among its siblings: higher is drawn later, in front.
  static void SetDrawOrder(Handle<Transform> card, int order);
};

}  // namespace vorda
