// A horizontal strip of pictures that snaps to one at a time, and the row of dots that tells which one shows.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {
class ScrollView;
}

namespace vorda {

/// Turns the scroll view beside it into page stops. A drag ends at the stop nearest to where it was heading, and the
/// strip eases there.
class ActivityPageView : public Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
 public:
  /// The stops spread evenly from 0 to 1; fewer than three pages still have both ends.
  void InitPageCount(int count);
  /// Jumps to a stop at once; an index past the stops changes nothing.
  void pageTo(int index);
  /// Reports a page, when it is another than the last one reported.
  void SetPageIndex(int index);

  void OnBeginDrag(const UiPointerEvent& event) override;
  void OnEndDrag(const UiPointerEvent& event) override;

  Action<int> OnPageChanged;
  Action<> OnBeginMoved;
  Action<> OnEndMoved;
  /// The owner counts the pages itself. Set it before the strip starts.
  bool IsCustomInit = false;
  /// How far the drag's own movement is projected forward when the strip chooses a stop.
  float sensitivity = 0;
  float smooting = 4;

  TRANSIENT std::vector<float> posList;
  TRANSIENT int currentPageIndex = -1;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  Routine CountPages();
  float Horizontal() const;
  void SetHorizontal(float position);

  Handle<engine::ScrollView> scrollRect;
  float targethorizontal = 0;
  bool isDrag = false;
  bool stopMove = true;
  float startTime = 0;
  float startDragHorizontal = 0;
};

/// One dot; its `SelectedObj` shows while it is the current one.
class ActivityDotPoint : public Component {
 public:
  void SetSelected(bool selected);

  Handle<GameObject> SelectedObj;
};

/// Shows a dot for each page, copied from a hidden template and reused when the count changes.
class ActivityDotIndicator : public Component {
 public:
  void SetCount(int count);
  /// An index outside the dots changes nothing.
  void SetIndexSelectd(int index);
  void SetPos(float x, float y);
  int Count() const { return m_count; }

  Handle<ActivityDotPoint> TemplatePoint;

 private:
  void OnFirstFrame() override;
  void RecycleAllPoints();
  Handle<ActivityDotPoint> GetPoint(int index);

  std::vector<Handle<ActivityDotPoint>> m_listLivingPoints;
  std::vector<Handle<ActivityDotPoint>> m_stackSleepPoints;
  int m_count = 0;
};

}  // namespace vorda
