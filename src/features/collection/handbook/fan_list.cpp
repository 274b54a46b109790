/*
 * Lays the cards of a series list along an arc, lets a drag shift them and animates the fan
 * opening and closing. initSection comes first: it builds the slots and hands them to the drag
 * tool, and the animations work on those. A slot keeps the resting position and angle recorded
 * when it was built, while GetActionVars finds the card that stands in it now. openPoke swings all
 * cards at once with coroutines, and openFan deals or gathers them step by step with tweens
 * through loopFunc. OnFrame starts these from flags.
 */
#include "features/collection/handbook/fan_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/pictures.h"
#include "core/time/coroutine_mgr.h"
#include "design/cards/card_series_design.h"
#include "engine/anim/animator.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/object/time.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/buttons.h"
#include "ui/widgets/drag/drag_move_tool.h"

namespace vorda {
namespace {

/// A read angle above this is a small negative one.
constexpr float kWrapAngle = 300;
constexpr float kFullTurn = 360;
constexpr float kDragOffset = 100;
/// The series ids that the test flag fills the fan with.
constexpr int kTestSeries = 30;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

float ReadAngle(Handle<Transform> card) {
  const float z = card->LocalEulerAngles().z;
  // 350 becomes -10 and 20 stays 20. Exactly 300 is left alone, so cards right of the middle must
  // stay within 60 degrees of it or they read as large positive angles.
  return z > kWrapAngle ? z - kFullTurn : z;
}

void Place(Handle<Transform> card, const FanList& fan, float angle) {
  card->SetLocalEulerAngles({0, 0, angle});
  // The position is worked out from the angle read back from the card, so the angle has to be set
  // first.
  card->SetLocalPosition(fan.ArcPosition(ReadAngle(card)));
}

}  // namespace

void IllustrateTransVars::InitVars(Handle<Transform> trans, int index, int size) {
  DragMoveObj::InitVars(trans, index, size);
  image = trans->GetComponent<engine::Image>();
  const Handle<Transform> label = trans->Find("name");
  name = label ? label->GetComponent<engine::Text>() : nullptr;
  const Handle<Transform> picture = trans->Find("ImageCG");
  imageCG = picture ? picture->GetComponent<engine::Image>() : nullptr;
  // The card's pose at this moment becomes the slot's resting place, which Lerp and the animations
  // return to.
  position = trans->LocalPosition();
  eulerAngle = ReadAngle(trans);
}

Handle<IllustrateTransVars> IllustrateTransVars::GetActionVars(int direction) const {
  const int at = GetObjOffset(direction);
  return Handle<DragMoveObj>(dargTool->dragObjList.at(at)).As<IllustrateTransVars>();
}

void IllustrateTransVars::Show(int direction, bool force) {
  const int d = GetDataOffset(direction);
  // showData remembers the index this slot drew last, so repeated calls during a drag do not load
  // the same picture again. `force` redraws regardless.
  if (d == showData && !force) return;
  showData = d;
  const Handle<IllustrateTransVars> card = GetActionVars(direction);
  const std::vector<int>& series = listData;
  // An index past the end counts as id 0, the empty card, which has no picture and is labelled
  // "0".
  const int id = d < std::ssize(series) ? series[d] : 0;
  card->skinID = id;
  if (card->imageCG) card->imageCG->GetGameObject()->SetActive(id != 0);
  // The label is the index in the list and not the series id: id 57 at index 4 shows "4".
  if (card->name) card->name->SetText(id != 0 ? std::to_string(d) : "0");
  if (id == 0 || !card->imageCG) return;
  const CardSeriesDesign* row = CardSeriesDesign::_()->GetData(id, SkinType::Normal);
  // A series without its rows leaves the card's picture as it was.
  if (!row || !row->HeroConf()) return;
  card->imageCG->SetSprite(UtilGame::LoadAtlasSprite(card->imageCG, row->ImageRes()));
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(row->HeroId);
  // A heroine the player does not own gets mat1, just like a series not yet unlocked.
  card->imageCG->SetMaterial(hero && hero->HasUnlockSeries(id) ? fanList->mat2 : fanList->mat1);
}

void IllustrateTransVars::Lerp(float percent, int direction, Handle<DragMoveObj> other) {
  const Handle<IllustrateTransVars> card = GetActionVars(0);
  float start = eulerAngle;
  // The card that leaves one end comes in at the other.
  const bool wraps = (direction < 0 && objIndex == 0) || (direction > 0 && objIndex == objLen - 1);
  // With 7 slots and a negative direction, slot 0 starts from the angle of slot 6.
  if (wraps) start = fanList->transVarsList.at(objLen - 1 - objIndex)->eulerAngle;
  Show(0, false);
  const float end = other.As<IllustrateTransVars>()->eulerAngle;
  // Moves in proportion to the drag: from 10 to 20 degrees at 0.5 the card stands at 15.
  Place(card->obj->GetTransform(), *fanList, start + (end - start) * percent);
}

// The circle's centre lies `length` below `position`, so angle 0 gives `position` itself and
// positive angles lie to the left. With a length of 1000, 30 degrees gives a point 500 to the left
// and about 134 lower.
Vector3 FanList::ArcPosition(float angle) const {
  const float radians = Radians(angle);
  return {position.x - std::sin(radians) * length, position.y - length + std::cos(radians) * length, 0};
}

void FanList::initSection(std::vector<int>& dataList, Action<Handle<DragMoveObj>> click) {
  // The tool and its click handler are set up on the first call only; later calls reuse them.
  if (!dragMoveTool) {
    dragMoveTool = GetGameObject()->AddComponent<DragMoveTool>();
    dragMoveTool->Init(GetGameObject()->GetComponent<CBButtonDrag>(), std::move(click), nullptr, nullptr);
    dragMoveTool->DragOffset = kDragOffset;
    dragMoveTool->multiMove = true;
  }
  // One slot more than is shown at each end. With showNum 5 there are 7 slots and the middle is 3,
  // so the angles run from 3 times `degree` on the left to -3 times on the right.
  const int count = showNum + 2;
  const int mid = count / 2;
  const int pad = showNum - static_cast<int>(dataList.size());
  // Compared before the padding below, which brings every list to at least showNum + 1 entries and
  // would make each fan look draggable.
  dragMoveTool->isCanMove = std::ssize(dataList) > showNum;
  // Centres a short list by putting half of the gap in front. With showNum 7 and 3 ids, 2 zeros go
  // before them and 3 after, 8 entries in all. The caller's own list is changed.
  if (pad >= 2) dataList.insert(dataList.begin(), pad / 2, 0);
  while (std::ssize(dataList) - 1 < showNum) dataList.push_back(0);

  transVarsList.clear();
  dragMoveTool->dragObjList.clear();
  engine::ForgetAtReset<IllustrateTransVars::listData>();
  // The list is static, so all slots read the one given to the latest initSection.
  IllustrateTransVars::listData = dataList;
  dragMoveTool->headNodeOffset = 0;
  target->SetActive(false);
  const Handle<Transform> fan = GetTransform();
  // Counted before the loop adds children. With 4 children and 7 slots, the first 4 are reused and
  // 3 are cloned from the template.
  const int built = fan->ChildCount();
  for (int index = 0; index < count; ++index) {
    const Handle<Transform> card =
        index < built ? fan->Child(index) : engine::Instantiate(target, fan, false)->GetTransform();
    card->SetParent(fan, false);
    card->SetLocalScale(Vector3(1));
    card->GetGameObject()->SetActive(true);
    Place(card, *this, degree * static_cast<float>(mid - index));
    card->GetGameObject()->SetName(std::to_string(index));
    Owned<IllustrateTransVars> slot = MakeOwned<IllustrateTransVars>();
    // Must follow Place, since it records the card's current pose as the resting one.
    slot->InitVars(card, index, count);
    slot->dargTool = dragMoveTool;
    slot->dataLen = static_cast<int>(dataList.size());
    slot->fanList = this;
    // Taken before the move below, which hands ownership to the drag tool and leaves `slot` empty.
    const Handle<IllustrateTransVars> kept = slot;
    transVarsList.push_back(kept);
    dragMoveTool->dragObjList.push_back(std::move(slot));
    // Comes last because Show looks the card up in the tool's list, and so needs the tool, the
    // data length and the entry just added.
    kept->Show(0, true);
  }
}

std::vector<Handle<IllustrateTransVars>> FanList::SortedByX() const {
  std::vector<Handle<IllustrateTransVars>> sorted = transVarsList;
  // Sorts by resting position, so a card in mid-animation does not change the order. Slots at the
  // same x keep their build order.
  std::ranges::stable_sort(sorted, {}, [](const Handle<IllustrateTransVars>& slot) { return slot->position.x; });
  return sorted;
}

void FanList::ShowCard(IllustrateTransVars& slot, bool visible) {
  // An empty card never gets its picture back, even when it is made visible.
  if (slot.imageCG) slot.imageCG->GetGameObject()->SetActive(visible && slot.skinID != 0);
  if (slot.image) slot.image->SetColor(visible ? Color::kWhite : Color::kClear);
}

void FanList::openPoke() {
  if (transVarsList.empty()) return;
  allFinish = false;
  const std::vector<Handle<IllustrateTransVars>> sorted = SortedByX();
  const int n = static_cast<int>(sorted.size());
  const int m = n / 2;
  const Handle<Transform> reference = sorted[m]->GetActionVars(0)->obj->GetTransform();
  const Vector3 referencePosition = reference->LocalPosition();
  const Vector3 referenceAngles = reference->LocalEulerAngles();
  if (animator) animator->Play("handbook_closed");
  for (int k = 0; k < n; ++k) {
    const Handle<IllustrateTransVars> slot = sorted[k];
    const Handle<IllustrateTransVars> card = slot->GetActionVars(0);
    const Handle<Transform> object = card->obj->GetTransform();
    object->SetAsLastSibling();
    // Opening starts with all cards stacked on the middle one; closing starts with each at its
    // resting place and swings it to angle 0, the top of the arc.
    object->SetLocalPosition(open ? referencePosition : slot->position);
    object->SetLocalEulerAngles(open ? referenceAngles : Vector3(0, 0, slot->eulerAngle));
    slot->Show(0, true);
    // The two outermost cards stay hidden during the swing, until FinishPoke shows them.
    ShowCard(*card, k != 0 && k != n - 1);
    // All cards take the same time, so one of them is enough to report the end.
    Action<> finish = k == 0 ? Bind(this, &FanList::FinishPoke) : Action<>{};
    CoroutineMgr::Instance()->MyStartCoroutine(
        Rotate(this, object, speed, open ? slot->eulerAngle : 0, 0, std::move(finish)));
  }
  // With 7 cards and a `degree` of 5 the edges open to 15 and -15.
  const float spread = static_cast<float>(m) * degree;
  if (leftEdge) {
    CoroutineMgr::Instance()->MyStartCoroutine(
        RotateEdge(this, leftEdge->GetTransform(), speed, open ? spread : 0, open ? 0 : -offset));
  }
  if (rightEdge) {
    CoroutineMgr::Instance()->MyStartCoroutine(
        RotateEdge(this, rightEdge->GetTransform(), speed, open ? -spread : 0, open ? 0 : offset));
  }
}

void FanList::FinishPoke() {
  for (const Handle<IllustrateTransVars> slot : transVarsList) ShowCard(*slot->GetActionVars(0), true);
  if (finishAction) finishAction();
  allFinish = true;
}

Routine FanList::Rotate(Handle<FanList> self, Handle<Transform> trans, float time, float angel, float delay,
                        Action<> finish) {
  if (!self || !trans) co_return;
  const float start = ReadAngle(trans);
  float elapsed = 0;
  while (true) {
    if (elapsed >= time) {
      if (finish) finish();
      co_return;
    }
    // The fan or the card can be gone after the wait for a frame. The routine then ends without
    // calling `finish`.
    if (!self || !trans) co_return;
    delay -= engine::Time::Delta();
    if (delay < 0) {
      elapsed += engine::Time::Delta();
      // Clamped so that the last step lands exactly on the target: with a time of 0.3, an elapsed
      // 0.35 counts as 1.
      const float progress = time > 0 ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1;
      Place(trans, *self, start + (angel - start) * progress);
    }
    co_await engine::EndOfFrame();
  }
}

Routine FanList::RotateEdge(Handle<FanList> self, Handle<Transform> trans, float time, float angel, float offset) {
  if (!self || !trans) co_return;
  const float start = ReadAngle(trans);
  float elapsed = 0;
  while (elapsed < time && self && trans) {
    elapsed += engine::Time::Delta();
    const float progress = time > 0 ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1;
    Place(trans, *self, start + (angel - start) * progress);
    Vector3 shifted = trans->LocalPosition();
    // Place sets the whole position anew each frame, so the offset does not add up.
    shifted.x += offset;
    trans->SetLocalPosition(shifted);
    co_await engine::EndOfFrame();
  }
}

void FanList::openFan() {
  const std::vector<Handle<IllustrateTransVars>> sorted = SortedByX();
  const int n = static_cast<int>(sorted.size());
  if (n == 0) return;
  moveTransList.clear();
  moveTransList2.clear();
  for (int index = 0; index < n; ++index) {
    // With `middle` and 7 cards, the lists take 0 to 3 and 3 to 6, sharing the middle card.
    // Otherwise the first list takes all and the second stays empty.
    if (!middle || index <= n / 2) moveTransList.push_back(sorted[index]);
    if (middle && index >= n / 2) moveTransList2.push_back(sorted[index]);
  }
  ShowCard(*sorted.front(), false);
  ShowCard(*sorted.back(), false);
  for (const Handle<IllustrateTransVars> slot : sorted) slot->obj->GetTransform()->SetAsLastSibling();
  const auto byX = [](const Handle<IllustrateTransVars>& slot) { return slot->position.x; };
  if (middle) {
    // Puts the middle card at the front, so that both halves are dealt from or gathered to it.
    std::ranges::stable_sort(moveTransList, std::greater<>(), byX);
  } else {
    std::ranges::stable_sort(moveTransList, {}, byX);
  }
  std::ranges::stable_sort(moveTransList2, {}, byX);
  for (const std::vector<Handle<IllustrateTransVars>>* list : {&moveTransList, &moveTransList2}) {
    if (list->empty()) continue;
    // Dealing starts from a stack on the front card.
    if (!open) {
      const Handle<Transform> first = list->front()->obj->GetTransform();
      for (const Handle<IllustrateTransVars> slot : *list) {
        slot->obj->GetTransform()->SetLocalPosition(first->LocalPosition());
        slot->obj->GetTransform()->SetLocalEulerAngles(first->LocalEulerAngles());
      }
    }
    loopFunc(*list, 1);
  }
}

void FanList::loopFunc(std::vector<Handle<IllustrateTransVars>> list, int index) {
  const int last = static_cast<int>(list.size()) - 1;
  // Ends the chain; a list of one card has nothing to move.
  if (index > last) return;
  const auto move = [this](const Handle<IllustrateTransVars>& card, const IllustrateTransVars& to, Action<> done) {
    const Handle<Transform> object = card->obj->GetTransform();
    // A card dealt out of the stack turns back a read angle above 300 first.
    if (!open && object->LocalEulerAngles().z > kWrapAngle) {
      object->SetLocalEulerAngles({0, 0, kFullTurn - object->LocalEulerAngles().z});
    }
    const Handle<engine::Tween> moving =
        engine::Tweens::LocalMove(object, to.position, speed)->SetEase(engine::Ease::Linear);
    engine::Tweens::LocalRotate(object, {0, 0, to.eulerAngle}, speed)->SetEase(engine::Ease::Linear);
    if (done) moving->OnComplete(std::move(done));
  };
  const Action<> next = Bind(this, [this, list, index] { loopFunc(list, index + 1); });
  // Gathering moves each card toward the front, to the place `index` steps before its own. Dealing
  // sends the last cards out one place further each time: with 4 cards, card 3 goes to place 1,
  // then card 3 to 2 and card 2 to 1, then each to its own. The last card moves in every step and
  // starts the next one.
  if (open) {
    for (int i = last; i >= index; --i) move(list[i], *list[i - index], i == last ? next : Action<>{});
  } else {
    for (int j = 0; j < index; ++j) move(list[last - j], *list[index - j], j == 0 ? next : Action<>{});
  }
  engine::Log::Info("next:{}-{} {},{} : {} {} ", index, last, open, middle, list.front()->objIndex,
                    list.back()->objIndex);
}

void FanList::loopAction(std::vector<Handle<IllustrateTransVars>> list, int index, int middleIndex, int step,
                         float delay) {
  const int count = static_cast<int>(list.size());
  const int side = index < middleIndex ? -1 : 1;
  const int to = open ? middleIndex + side * step : index - side * step;
  // With the middle at 3 and `open` set, card 1 steps to 2 and then 1, and the next target, 0,
  // lies past its own place. Otherwise it steps to 2 and 3, and 4 lies past the middle.
  const bool passed = open ? (side < 0 ? to < index : to > index) : (side < 0 ? to > middleIndex : to < middleIndex);
  const bool done = index == middleIndex || to < 0 || to >= count || passed;
  if (!done) {
    // Card 1 with the middle at 3 takes two steps of half `speed`, so all cards need the same
    // total. The middle card is done at once and never divides by zero.
    const float time = speed / static_cast<float>(std::abs(index - middleIndex));
    const Action<> again =
        Bind(this, [this, list, index, middleIndex, step] { loopAction(list, index, middleIndex, step + 1, 0); });
    CoroutineMgr::Instance()->MyStartCoroutine(
        Rotate(this, list[index]->obj->GetTransform(), time, list[to]->eulerAngle, delay, again));
    return;
  }
  if (!finishAction || index == count - 1) ShowCard(*list[index], true);
  // Card 0 alone reports the end for the whole list.
  if (index != 0) return;
  if (finishAction) finishAction();
  allFinish = true;
  if (animator) animator->Play("handbook_open");
}

void FanList::OnFrame() {
  // Each flag is cleared as it is read, so it acts once. This one goes first so that an animation
  // asked for in the same frame finds its slots.
  if (std::exchange(init, false)) {
    std::vector<int> series;
    for (int id = 0; id < kTestSeries; ++id) series.push_back(id);
    initSection(series, nullptr);
  }
  if (std::exchange(doeffect1, false)) openFan();
  if (std::exchange(doeffect2, false)) openPoke();
}

}  // namespace vorda
