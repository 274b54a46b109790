// The main-story chapters of the story review, as a ring of cards.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace vorda {

class DragMoveObj;
class DragMoveTool;
class MainStoryReviewVars;
class StoryChapterConfig;

/// Sets the ring up from the template's card places, turns it with the arrows, a drag or a tap on a side card, and
/// opens the memories of the chapter whose card is tapped in the centre.
class MainStoryPanel : public Component {
 public:
  void Show();
  void Hide();
  /// With `reset`, every card goes back to its own place, with the first chapter in the centre.
  void Reorder(bool reset = true);
  void Init();
  void OnBtnPreClick();
  void OnBtnNextClick();
  void OnChapterClick(Handle<DragMoveObj> item);
  void OnFinishMove();

  const StoryChapterConfig* CurrentChapter() const { return _currentChapter; }

 private:
  void Turn(int direction, int steps);
  /// The place object at a position of the ring's list.
  Handle<MainStoryReviewVars> Place(int position) const;
  int PlaceCount() const;

  Handle<Transform> _rootTrans;
  const StoryChapterConfig* _currentChapter = nullptr;
  std::vector<StoryChapterConfig*> chapterDataList;
  int dataNum = 2;
  bool isInit = false;
  Handle<DragMoveTool> dragMoveTool;
};

}  // namespace vorda
