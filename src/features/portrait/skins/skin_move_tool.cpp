/*
 * Runs a carousel whose places keep a resting position, scale and sorting order while the skins
 * shown in them change. The first set-up builds the drag tool and gives it the cards; from then on
 * the tool's list is the one store that the other methods read. During a drag, `Lerp` and
 * `ChangeOnce` move a card towards a neighbour's place, and `Show` fills it with the skin due
 * there. `initTransVars` has to run before `initSkin` can draw anything.
 */
#include "features/portrait/skins/skin_move_tool.h"

#include <algorithm>

#include "engine/object/math.h"
#include "engine/object/time.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/bridges/buttons.h"
#include "ui/widgets/drag/drag_move_tool.h"

namespace vorda {
namespace {

/// What a later set-up calls the carousel's size: it only moves the cards' orders.
constexpr int kRebaseSize = 3;

void SetOrder(Handle<SkinVars> card, int order) {
  if (card && card->canvas) card->canvas->SetSortingOrder(order);
}

}  // namespace

void SkinVars::InitVars(Handle<Transform> transform, int index, int size) {
  if (!transform || canvas) {
    // Keeps the distance to the base: order 13 over base 11 becomes 23 when the base moves to 21.
    // The caller must have set both bases before.
    sortingOrder = baseSortingOrder + sortingOrder - oldBaseSortingOrder;
    if (canvas) canvas->SetSortingOrder(sortingOrder);
    return;
  }
  MainStoryReviewVars::InitVars(transform, index, size);
  canvas = transform->GetComponent<engine::Canvas>();
  if (canvas) sortingOrder = canvas->SortingOrder();
}

Handle<MainStoryReviewVars> SkinVars::GetActionVars(int direction) const { return CardAt(direction); }

Handle<SkinVars> SkinVars::CardAt(int direction) const {
  return MainStoryReviewVars::GetActionVars(direction).As<SkinVars>();
}

void SkinVars::ChangeOnce(Handle<DragMoveObj> other) {
  // Takes over the resting order of the place it is heading for, so the overlap flips at one
  // moment of the move.
  if (const Handle<SkinVars> target = other.As<SkinVars>()) SetOrder(CardAt(0), target->sortingOrder);
}

void SkinVars::Lerp(float percent, int direction, Handle<DragMoveObj> other) {
  DragMoveObj::Lerp(percent, direction, other);
  const Handle<SkinVars> card = CardAt(0);
  const Handle<SkinVars> target = other.As<SkinVars>();
  if (!card || !target || !card->canvas) return;
  const Handle<Transform> moving = card->canvas->GetTransform();
  // The blend is not clamped, so a percent outside 0 to 1 carries the card past its place.
  moving->SetLocalPosition(engine::LerpUnclamped(position, target->position, percent));
  moving->SetLocalScale(engine::LerpUnclamped(scale, target->scale, percent));
  // A card that leaves one end of the row for the other passes behind all the rest.
  const int last = static_cast<int>(dargTool->dragObjList.size()) - 1;
  if ((direction == -1 && objIndex == 0) || (direction == 1 && objIndex == last)) {
    card->canvas->SetSortingOrder(baseSortingOrder);
  } else if (percent < dargTool->changeOncePercent) {
    // From `changeOncePercent` on the order is left alone, or each further step would undo what
    // `ChangeOnce` has set.
    card->canvas->SetSortingOrder(sortingOrder);
  }
}

void SkinVars::Show(int direction, bool force) {
  const int skin = GetDataOffset(direction);
  // An unchanged skin needs no new fill; `force` redraws it all the same.
  if (skin == showData && !force) return;
  showData = skin;
  const Handle<SkinVars> card = CardAt(direction);
  // Called through a local copy, so the callback may replace the shared field while it runs.
  if (const Action<int, Handle<SkinVars>> fill = initFunc) fill(skin, card);
  // Unforced, just the content changes; position, scale and order are left to the move in
  // progress.
  if (!force || !card) return;
  SetOrder(card, sortingOrder);
  card->baseTransform->SetLocalPosition(position);
  card->baseTransform->SetLocalScale(scale);
}

void SkinMoveTool::initTransVars(int baseSortingOrder, int dataNum) {
  // An existing tool marks the carousel as built, so `dataNum` counts in the first call alone.
  if (dragMoveToolPainting) {
    for (int i = 0; i < CardCount(); ++i) {
      const Handle<SkinVars> card = Card(i);
      // Puts the card back to rest under its old order before the base changes.
      card->Show(0, true);
      // Must be saved before the next line overwrites it, as `InitVars` shifts the order by the
      // difference of the two.
      card->oldBaseSortingOrder = card->baseSortingOrder;
      card->baseSortingOrder = baseSortingOrder + 1;
      card->InitVars(card->baseTransform, i, kRebaseSize);
    }
    return;
  }
  const Handle<Transform> back = skinPanel->Find("back");
  const Handle<Transform> surface = skinPanel->Find("btnMid");
  dragMoveToolPainting = skinPanel->GetGameObject()->AddComponent<DragMoveTool>();
  dragMoveToolPainting->Init(surface ? surface->GetComponent<CBButtonDrag>() : nullptr, nullptr,
                             Bind(this, &SkinMoveTool::OnFinishMove), nullptr);
  dragMoveToolPainting->dragObjList.clear();
  // Has to come before the next line, which hands the group found here to the tool.
  InitSelectCanvas();
  dragMoveToolPainting->canvasGroup = _SelectCanvas;
  dragMoveToolPainting->DragUpCall = Bind(this, &SkinMoveTool::OnDragUp);
  dragMoveToolPainting->DragDownCall = Bind(this, &SkinMoveTool::OnDragDown);
  if (!back) return;
  const std::vector<Handle<Transform>> slots = back->Children();
  // The ring is as long as the cards in use, so that it never names a hidden place.
  const int used = std::min(dataNum, static_cast<int>(slots.size()));
  // With five places and three skins, places 0 to 2 stay active and the other two are hidden; with
  // eight skins all five are used and `dataLen` is 8.
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    slots[i]->GetGameObject()->SetActive(i < used);
    if (i >= used) continue;
    Owned<SkinVars> card = MakeOwned<SkinVars>();
    card->baseSortingOrder = baseSortingOrder + 1;
    card->oldBaseSortingOrder = 0;
    card->InitVars(slots[i], i, used);
    card->dargTool = dragMoveToolPainting;
    card->dataLen = dataNum;
    // The tool's list owns the cards from here on; `Card` hands out handles to them.
    dragMoveToolPainting->dragObjList.push_back(std::move(card));
  }
}

void SkinMoveTool::InitSelectCanvas() {
  const Handle<Transform> overlay = skinPanel->Find("SelectCanvas");
  // Without an overlay `_SelectCanvas` stays empty, and `DoAlpha` ends at once.
  if (!overlay) return;
  _SelectCanvas = overlay->GetComponent<engine::CanvasGroup>();
  if (const auto rect = overlay.As<RectTransform>()) {
    rect->StretchToParent();
    rect->SetLocalScale(Vector3(1));
  }
}

void SkinMoveTool::initSkin(int index) {
  if (dragMoveToolPainting) {
    dragMoveToolPainting->headNodeOffset = index;
    for (int i = 0; i < CardCount(); ++i) {
      Card(i)->FinishMove(0);
      // Forced, since a card whose skin index is unchanged must still be refilled and put back in
      // its place.
      Card(i)->Show(0, true);
    }
  }
  // Runs without cards too, so the script hears of the selection in any case.
  OnFinishMove();
}

int SkinMoveTool::GetDataOffset() const {
  // Picks place 1, or place 0 when there is a single card.
  if (CardCount() == 0) return 0;
  return Card(std::min(1, CardCount() - 1))->GetDataOffset(0);
}

Routine SkinMoveTool::DoAlpha(float from, float to, float time) {
  if (!_SelectCanvas) co_return;
  _Time = 0;
  while (_Time < time) {
    // Computed before the time advances, so the first frame shows exactly `from`; halfway through,
    // a fade from 0 to 1 stands at 0.5.
    const float alpha = std::min(engine::Lerp(from, to, engine::Clamp01(_Time / time)), 1.0f);
    _Time += engine::Time::Delta();
    _SelectCanvas->alpha = alpha;
    co_await engine::NextFrame();
  }
  // Lands on `to` exactly, whatever the last frame's length. A `time` of 0 skips the loop, and
  // with it the division, and comes straight here.
  _SelectCanvas->alpha = to;
}

void SkinMoveTool::OnFinishMove() {
  if (initPaintingFunc) initPaintingFunc();
}

int SkinMoveTool::CardCount() const {
  return dragMoveToolPainting ? static_cast<int>(dragMoveToolPainting->dragObjList.size()) : 0;
}

// `position` must lie below `CardCount()`, which also guarantees that the tool exists.
Handle<SkinVars> SkinMoveTool::Card(int position) const {
  return Handle<DragMoveObj>(dragMoveToolPainting->dragObjList.at(position).get()).As<SkinVars>();
}

}  // namespace vorda
