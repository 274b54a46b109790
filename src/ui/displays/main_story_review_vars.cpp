/*
 * Moves cards between the places of a ring and dresses them for the place they reach. Each object
 * is a place, with position, scale, draw order and tints recorded at set-up, and it also owns the
 * card it started with. Because cards wander, the turning methods first ask `GetActionVars` for
 * the object whose card stands here now, and change that card. In a turn `Lerp` moves the card,
 * `ChangeOnce` gives it the target's order and tint, and `FinishMove` settles the order.
 * `InitVars` needs a transform once before `Reset` or a turn, as they use `baseTransform`.
 */
#include "ui/displays/main_story_review_vars.h"

#include <fmt/format.h>

#include "assets/pictures.h"
#include "design/stories/story_chapter_config.h"
#include "ui/widgets/drag/drag_move_tool.h"

namespace vorda {

void MainStoryReviewVars::SetDrawOrder(Handle<Transform> card, int order) {
  if (card) card->SetSiblingIndex(order);
}

// Walks the whole subtree and files each part under its object's name. Names should be unique
// within a card: a later part of the same name replaces the earlier one, and images and texts
// share one table of colours.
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
  // With five places, indices 0 to 4 get the orders 0, 4, 3, 2, 1: place 0 lies at the back and
  // place 1 in front.
  siblingIndex = baseSiblingIndex = index == 0 ? 0 : size - index;
  position = transform->LocalPosition();
  scale = transform->LocalScale();
  name = transform->GetGameObject()->Name();
  transform->GetGameObject()->SetName(fmt::format("{} {}", name, siblingIndex));
}

Handle<MainStoryReviewVars> MainStoryReviewVars::GetActionVars(int direction) const {
  const auto& places = dargTool->dragObjList;
  const int at = GetObjOffset(direction);
  // Callers must expect null, both here and where the entry is of another type.
  if (at >= static_cast<int>(places.size())) return nullptr;
  return Handle<DragMoveObj>(places[at].get()).As<MainStoryReviewVars>();
}

void MainStoryReviewVars::Reset() {
  baseTransform->SetLocalPosition(position);
  baseTransform->SetLocalScale(scale);
  SetDrawOrder(baseTransform, siblingIndex);
  // Back in its own place the card takes that place's tint again, and shows its chapter anew: after turns it may still
  // wear the tint of another place, and show another chapter than the one it last bound to this place.
  for (const auto& [partName, image] : varsImage) image->SetColor(varsColor.at(partName));
  // -1 is no index of the list, so the next `Show` cannot stop at its comparison.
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
  // `showData` stays with the place, but this number goes to the card's own object, so that it
  // travels with the card.
  card->dataOffset = index;
  if (const auto found = card->varsText.find("chapterName"); found != card->varsText.end()) {
    found->second->SetText(chapter.Name);
  }
  if (const auto found = card->varsImage.find("ImageCG"); found != card->varsImage.end()) {
    const bool isUnlocked = chapter.IsUnlock();
    // A locked chapter hides its picture and does not ask for it to be loaded.
    found->second->GetGameObject()->SetActive(isUnlocked);
    if (isUnlocked) UtilGame::ShowImageCG(found->second, chapter.Image);
  }
}

void MainStoryReviewVars::Lerp(float percent, int direction, Handle<DragMoveObj> other) {
  DragMoveObj::Lerp(percent, direction, other);
  const Handle<MainStoryReviewVars> card = GetActionVars(0);
  const Handle<MainStoryReviewVars> target = other.As<MainStoryReviewVars>();
  if (!card || !target) return;
  // Both ends are the recorded figures of the places, not where the card is now, so repeated calls
  // do not add up: from x 0 to 200, 0.25 gives 50 each time. A percentage outside 0 to 1
  // overshoots.
  card->baseTransform->SetLocalPosition(engine::LerpUnclamped(position, target->position, percent));
  card->baseTransform->SetLocalScale(engine::LerpUnclamped(scale, target->scale, percent));
  // The ring's ends meet here: of five places, it is place 0 turning by -1 and place 4 turning by
  // 1. Such a card holds its base order for the whole move. Any other card holds its own place's
  // order up to the change point, also when a drag falls back below it, and past that point keeps
  // what `ChangeOnce` set.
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
    // Only images are tinted, and a part that the target place lacks keeps its colour.
    if (const auto tint = target->varsColor.find(partName); tint != target->varsColor.end()) {
      image->SetColor(tint->second);
    }
  }
}

void MainStoryReviewVars::FinishMove(int direction) {
  DragMoveObj::FinishMove(direction);
  // Looked up after the base class has finished the move, so this order replaces what `Lerp` or
  // `ChangeOnce` left on the card.
  if (const Handle<MainStoryReviewVars> card = GetActionVars(0)) SetDrawOrder(card->baseTransform, siblingIndex);
}

}  // namespace vorda
