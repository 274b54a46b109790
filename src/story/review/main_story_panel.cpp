/*
 * Shows the chapters as a ring of cards, in which DragMoveTool does the turning and this panel
 * decides direction, distance and speed. Init builds one place object for each card in use and
 * gives it a pointer to the panel's own chapter list, so that list has to stay put while the
 * places exist. After a turn, OnFinishMove reads from the centre place which chapter is current,
 * and a tap on the centre card opens that chapter's memories. Show and Reorder run Init themselves
 * if it has not run yet.
 */
#include "story/review/main_story_panel.h"

#include "design/stories/story_chapter_config.h"
#include "story/panels/memories_panel.h"
#include "ui/displays/main_story_review_vars.h"
#include "ui/framework/bridges/buttons.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/drag/drag_move_tool.h"
#include "ui/widgets/pointer/listeners.h"

namespace vorda {
namespace {

/// Turns per second, slower for a turn of several steps, so that it does not rush past.
constexpr float kOneStepSpeed = 1.8f;
constexpr float kTwoStepSpeed = 1.4f;
constexpr float kLongTurnSpeed = 1.1f;

// Three or more steps turn at 1.1, two at 1.4, and anything less at 1.8.
float SpeedFor(int steps) { return steps >= 3 ? kLongTurnSpeed : steps == 2 ? kTwoStepSpeed : kOneStepSpeed; }

}  // namespace

void MainStoryPanel::Show() {
  if (!isInit) Init();
  _rootTrans->GetGameObject()->SetActive(true);
}

void MainStoryPanel::Hide() {
  if (_rootTrans) _rootTrans->GetGameObject()->SetActive(false);
}

void MainStoryPanel::Init() {
  isInit = true;
  _rootTrans = GetTransform();
  UIEventListener::Get(_rootTrans->Find("btnPre")->GetGameObject())->onClick =
      Bind(this, [this](Handle<GameObject>, const UiPointerEvent&) { OnBtnPreClick(); });
  UIEventListener::Get(_rootTrans->Find("btnNext")->GetGameObject())->onClick =
      Bind(this, [this](Handle<GameObject>, const UiPointerEvent&) { OnBtnNextClick(); });
  chapterDataList = StoryChapterConfig::_()->ChapterList;
  dataNum = static_cast<int>(chapterDataList.size());
  dragMoveTool = GetGameObject()->AddComponent<DragMoveTool>();
  dragMoveTool->Init(_rootTrans->Find("btnMid")->GetComponent<CBButtonDrag>(),
                     Bind(this, &MainStoryPanel::OnChapterClick), Bind(this, &MainStoryPanel::OnFinishMove), nullptr);
  dragMoveTool->dragObjList.clear();
  const std::vector<Handle<Transform>> cards = _rootTrans->Find("btnMid/back")->Children();
  const int size = static_cast<int>(cards.size());
  // Only as many places as there are chapters take part, so that the ring never names a place that is not there.
  const auto isUsed = [this, size](int i) { return dataNum == 1 ? i == 1 : i < std::min(dataNum, size); };
  int usedCount = 0;
  // The number of used places has to be known before the loop below, as each InitVars call
  // receives it. Five cards and three chapters use places 0 to 2; a single chapter uses place 1
  // alone.
  for (int i = 0; i < size; ++i) usedCount += isUsed(i);
  for (int i = 0; i < size; ++i) {
    const Handle<Transform> child = cards[i];
    child->GetGameObject()->SetActive(isUsed(i));
    if (!isUsed(i)) continue;
    Owned<MainStoryReviewVars> place = MakeOwned<MainStoryReviewVars>();
    place->dargTool = dragMoveTool;
    place->InitVars(child, dataNum == 1 ? 1 : i, usedCount);
    place->listData = &chapterDataList;
    place->dataLen = dataNum;
    dragMoveTool->dragObjList.push_back(std::move(place));
  }
  // This pass waits until the loop above has put every used place into the ring.
  for (int i = 0; i < PlaceCount(); ++i) {
    Place(i)->InitVars(nullptr, 0, 0);
    Place(i)->FinishMove(0);
  }
}

// Without `reset` this only makes sure that the ring exists, and the player's position in it
// stays.
void MainStoryPanel::Reorder(bool reset) {
  if (!isInit) Init();
  if (!reset) return;
  _currentChapter = nullptr;
  dragMoveTool->headNodeOffset = 0;
  for (int i = 0; i < PlaceCount(); ++i) {
    Place(i)->Reset();
    Place(i)->FinishMove(0);
  }
  // The current chapter was cleared above and is read back from the centre place once all places
  // are reset.
  if (PlaceCount() > 0) OnFinishMove();
}

int MainStoryPanel::PlaceCount() const { return dragMoveTool ? static_cast<int>(dragMoveTool->dragObjList.size()) : 0; }

// `at` throws for a position outside the ring, so callers keep below PlaceCount, which is 0 before
// Init.
Handle<MainStoryReviewVars> MainStoryPanel::Place(int position) const {
  return Handle<DragMoveObj>(dragMoveTool->dragObjList.at(position).get()).As<MainStoryReviewVars>();
}

// Speed and step count are handed over before ChangeNext starts the move. A ring of one card has
// nowhere to turn.
void MainStoryPanel::Turn(int direction, int steps) {
  dragMoveTool->timeScale = SpeedFor(steps);
  dragMoveTool->currentMoveStep = steps;
  if (PlaceCount() > 1) dragMoveTool->ChangeNext(direction);
}

void MainStoryPanel::OnBtnPreClick() { Turn(1, 1); }

void MainStoryPanel::OnBtnNextClick() { Turn(-1, 1); }

void MainStoryPanel::OnChapterClick(Handle<DragMoveObj> item) {
  if (!item) return;
  // The centre is position 1, or 0 when there is only one card.
  const int centre = std::min(1, PlaceCount() - 1);
  for (int j = 0; j < PlaceCount(); ++j) {
    if (Place(j)->GetActionVars(0) != item) continue;
    if (j == centre) {
      OnFinishMove();
      if (!_currentChapter) return;
      if (const Handle<MemoriesPanel> memories = CBGameUIManager::Instance()->OpenWindow<MemoriesPanel>()) {
        memories->SetStoryInfo(Game::StoryClass::StoryClass_Main, _currentChapter->ID, -1);
      }
    } else {
      // Position 1 is the target: a tap on position 0 turns by 1 in direction 1, and a tap on
      // position 3 turns by 2 in direction -1.
      Turn(j > 0 ? -1 : 1, std::abs(j - 1));
    }
    return;
  }
}

void MainStoryPanel::OnFinishMove() {
  if (PlaceCount() == 0) return;
  const int centre = std::min(1, PlaceCount() - 1);
  // The place gives an index into chapterDataList, not a chapter, and `at` throws if that index is
  // out of range.
  _currentChapter = chapterDataList.at(Place(centre)->GetDataOffset(0));
}

}  // namespace vorda
