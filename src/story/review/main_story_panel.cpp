#include "story/review/main_story_panel.h"

#include <fmt/format.h>

#include "assets/pictures.h"
#include "design/stories/story_chapter_config.h"
#include "story/panels/memories_panel.h"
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

float SpeedFor(int steps) { return steps >= 3 ? kLongTurnSpeed : steps == 2 ? kTwoStepSpeed : kOneStepSpeed; }

}  // namespace

void MainStoryReviewVars::SetDrawOrder(Handle<Transform> card, int order) {
  if (card) card->SetSiblingIndex(order);
}

void MainStoryReviewVars::ReadVars(Handle<Transform> transform) {
  const std::string& partName = transform->GetGameObject()->Name();
  if (const auto image = transform->GetComponent<engine::Image>()) {
    varsImage[partName] = image;
    varsColor[partName] = image->GetColor();
  }
  if (const auto text = transform->GetComponent<engine::Text>()) {
    varsText[partName] = text;
    varsColor[partName] = text->GetColor();
  }
  for (const Handle<Transform> child : transform->Children()) ReadVars(child);
}

void MainStoryReviewVars::InitVars(Handle<Transform> transform, int index, int size) {
  if (!transform) {
    SetDrawOrder(baseTransform, siblingIndex);
    return;
  }
  DragMoveObj::InitVars(transform, index, size);
  baseTransform = transform;
  siblingIndex = baseSiblingIndex = index == 0 ? 0 : size - index;
  position = transform->LocalPosition();
  scale = transform->LocalScale();
  name = transform->GetGameObject()->Name();
  transform->GetGameObject()->SetName(fmt::format("{} {}", name, siblingIndex));
}

Handle<MainStoryReviewVars> MainStoryReviewVars::GetActionVars(int direction) const {
  const auto& places = dargTool->dragObjList;
  const int at = GetObjOffset(direction);
  if (at >= static_cast<int>(places.size())) return nullptr;
  return Handle<DragMoveObj>(places[at].get()).As<MainStoryReviewVars>();
}

void MainStoryReviewVars::Reset() {
  baseTransform->SetLocalPosition(position);
  baseTransform->SetLocalScale(scale);
  SetDrawOrder(baseTransform, siblingIndex);
  for (const auto& [partName, image] : varsImage) image->SetColor(varsColor.at(partName));
  showData = -1;
}

void MainStoryReviewVars::Show(int direction, bool force) {
  if (!listData || listData->empty()) return;
  const int index = GetDataOffset(direction);
  if (index == showData) return;
  showData = index;
  const StoryChapterConfig& chapter = *listData->at(index);
  const Handle<MainStoryReviewVars> card = GetActionVars(direction);
  if (!card) return;
  card->dataOffset = index;
  if (const auto found = card->varsText.find("chapterName"); found != card->varsText.end()) {
    found->second->SetText(chapter.Name);
  }
  if (const auto found = card->varsImage.find("ImageCG"); found != card->varsImage.end()) {
    const bool isUnlocked = chapter.IsUnlock() && !chapter.Image.empty();
    found->second->GetGameObject()->SetActive(isUnlocked);
    if (isUnlocked) UtilGame::ShowImageCG(found->second, chapter.Image);
  }
}

void MainStoryReviewVars::Lerp(float percent, int direction, Handle<DragMoveObj> other) {
  DragMoveObj::Lerp(percent, direction, other);
  const Handle<MainStoryReviewVars> card = GetActionVars(0);
  const Handle<MainStoryReviewVars> target = other.As<MainStoryReviewVars>();
  if (!card || !target) return;
  card->baseTransform->SetLocalPosition(engine::LerpUnclamped(position, target->position, percent));
  card->baseTransform->SetLocalScale(engine::LerpUnclamped(scale, target->scale, percent));
  const bool crossesSeam = (direction == -1 && objIndex == 0) || (direction == 1 && objIndex == objLen - 1);
  if (crossesSeam) {
    SetDrawOrder(card->baseTransform, baseSiblingIndex);
  } else if (percent < dargTool->changeOncePercent) {
    SetDrawOrder(card->baseTransform, siblingIndex);
  }
}

void MainStoryReviewVars::ChangeOnce(Handle<DragMoveObj> other) {
  const Handle<MainStoryReviewVars> card = GetActionVars(0);
  const Handle<MainStoryReviewVars> target = other.As<MainStoryReviewVars>();
  if (!card || !target) return;
  SetDrawOrder(card->baseTransform, target->siblingIndex);
  for (const auto& [partName, image] : card->varsImage) {
    if (const auto tint = target->varsColor.find(partName); tint != target->varsColor.end()) {
      image->SetColor(tint->second);
    }
  }
}

void MainStoryReviewVars::FinishMove(int direction) {
  DragMoveObj::FinishMove(direction);
  if (const Handle<MainStoryReviewVars> card = GetActionVars(0)) SetDrawOrder(card->baseTransform, siblingIndex);
}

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
  chapterDataList = StoryChapterConfig::ChapterList();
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
  for (int i = 0; i < PlaceCount(); ++i) {
    Place(i)->InitVars(nullptr, 0, 0);
    Place(i)->FinishMove(0);
  }
}

void MainStoryPanel::Reorder(bool reset) {
  if (!isInit) Init();
  if (!reset) return;
  _currentChapter = nullptr;
  dragMoveTool->headNodeOffset = 0;
  for (int i = 0; i < PlaceCount(); ++i) {
    Place(i)->Reset();
    Place(i)->FinishMove(0);
  }
  if (PlaceCount() > 0) OnFinishMove();
}

int MainStoryPanel::PlaceCount() const { return dragMoveTool ? static_cast<int>(dragMoveTool->dragObjList.size()) : 0; }

Handle<MainStoryReviewVars> MainStoryPanel::Place(int position) const {
  return Handle<DragMoveObj>(dragMoveTool->dragObjList.at(position).get()).As<MainStoryReviewVars>();
}

void MainStoryPanel::Turn(int direction, int steps) {
  dragMoveTool->timeScale = SpeedFor(steps);
  dragMoveTool->currentMoveStep = steps;
  if (PlaceCount() > 1) dragMoveTool->ChangeNext(direction);
}

void MainStoryPanel::OnBtnPreClick() { Turn(1, 1); }

void MainStoryPanel::OnBtnNextClick() { Turn(-1, 1); }

void MainStoryPanel::OnChapterClick(Handle<DragMoveObj> item) {
  if (!item) return;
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
      Turn(j > 0 ? -1 : 1, std::abs(j - 1));
    }
    return;
  }
}

void MainStoryPanel::OnFinishMove() {
  if (PlaceCount() == 0) return;
  const int centre = std::min(1, PlaceCount() - 1);
  _currentChapter = chapterDataList.at(Place(centre)->GetDataOffset(0));
}

}  // namespace vorda
