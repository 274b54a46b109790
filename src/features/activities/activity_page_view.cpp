/*
 * Makes a scroll view stop at whole pages and shows a row of dots that can mark the current one.
 * InitPageCount fills posList with the stops; until then pageTo does nothing. A drag suspends the
 * glide, its end picks a page, and OnFrame then moves the strip there. The dots know nothing of
 * the strip: its owner passes the index on from OnPageChanged.
 */
#include "features/activities/activity_page_view.h"

#include <cmath>

#include "engine/object/time.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_view.h"

namespace vorda {

// ActivityPageView

void ActivityPageView::OnFirstFrame() {
  scrollRect = GetComponent<engine::ScrollView>();
  // With IsCustomInit set, the stops come only from a call of InitPageCount from elsewhere.
  if (!IsCustomInit) StartRoutine(CountPages());
}

/// The content's children are laid out by the end of the frame.
Routine ActivityPageView::CountPages() {
  co_await engine::EndOfFrame();
  scrollRect = GetComponent<engine::ScrollView>();
  if (!scrollRect || !scrollRect->content) co_return;
  int count = 0;
  // Adds 1 for each page whose object is active itself, so hidden pages get no stop.
  for (const Handle<Transform> page : scrollRect->content->Children()) count += page->GetGameObject()->IsActiveSelf();
  InitPageCount(count);
}

void ActivityPageView::InitPageCount(int count) {
  posList.clear();
  scrollRect = GetComponent<engine::ScrollView>();
  // Pages as wide as the strip stop at i / (count - 1) of the way, also before the strip has been given a width.
  posList.push_back(0);
  // Four pages stop at 0, 1/3, 2/3 and 1; the two ends are added outside the loop and so are
  // exact.
  for (int i = 1; i < count - 1; ++i) posList.push_back(static_cast<float>(i) / static_cast<float>(count - 1));
  posList.push_back(1);
}

void ActivityPageView::pageTo(int index) {
  if (index < 0 || index >= std::ssize(posList)) return;
  // Jumps without a glide. The event follows only if the index differs from the current one.
  SetHorizontal(posList[index]);
  SetPageIndex(index);
}

void ActivityPageView::SetPageIndex(int index) {
  if (index == currentPageIndex) return;
  // Stored before the event, so a handler that asks for the same page again does not raise it
  // twice.
  currentPageIndex = index;
  OnPageChanged(index);
}

void ActivityPageView::OnBeginDrag(const UiPointerEvent&) {
  isDrag = true;
  startDragHorizontal = Horizontal();
  OnBeginMoved();
}

void ActivityPageView::OnEndDrag(const UiPointerEvent&) {
  if (posList.empty()) {
    isDrag = false;
    return;
  }
  const float now = Horizontal();
  // Projects the drag onwards, so a short swipe can turn the page. With stops 0, 0.5 and 1 and a
  // sensitivity of 1, a drag from 0 to 0.2 heads for 0.4 and picks the middle page, though 0.2
  // itself is nearer to 0. On a tie the lower page stays chosen.
  const float heading = std::clamp(now + (now - startDragHorizontal) * sensitivity, 0.0f, 1.0f);
  int chosen = 0;
  for (int i = 1; i < std::ssize(posList); ++i) {
    if (std::abs(posList[i] - heading) < std::abs(posList[chosen] - heading)) chosen = i;
  }
  // The page change is reported at release, before the strip has arrived.
  SetPageIndex(chosen);
  targethorizontal = posList[chosen];
  isDrag = false;
  stopMove = false;
  startTime = 0;
}

void ActivityPageView::OnFrame() {
  if (isDrag || stopMove) return;
  startTime += Time::Delta();
  const float t = startTime * smooting;
  const float now = Horizontal();
  // Covers a growing share of the way that is left: at t = 0.5 half of it, at t = 1 all of it. The
  // cap lands the strip exactly on its target in the last step, even after a long frame.
  SetHorizontal(now + (targethorizontal - now) * std::min(t, 1.0f));
  if (t < 1) return;
  stopMove = true;
  OnEndMoved();
}

float ActivityPageView::Horizontal() const { return scrollRect ? scrollRect->NormalizedPosition().x : 0; }

void ActivityPageView::SetHorizontal(float position) {
  if (scrollRect) scrollRect->SetNormalizedPositionAlong(engine::kHorizontal, position);
}

// ActivityDotPoint

void ActivityDotPoint::SetSelected(bool selected) {
  if (SelectedObj) SelectedObj->SetActive(selected);
}

// ActivityDotIndicator

void ActivityDotIndicator::OnFirstFrame() {
  // Only copies are shown; GetPoint activates each one it hands out.
  if (TemplatePoint) TemplatePoint->GetGameObject()->SetActive(false);
}

void ActivityDotIndicator::SetCount(int count) {
  RecycleAllPoints();
  m_count = count;
  for (int i = 0; i < count; ++i) {
    const Handle<ActivityDotPoint> dot = GetPoint(i);
    dot->SetSelected(false);
    // Sleeping dots come back last in, first out: 0, 1, 2 return as 2, 1, 0. Moving each to the
    // end makes the order on screen match the index.
    dot->GetTransform()->SetAsLastSibling();
    m_listLivingPoints.push_back(dot);
  }
}

void ActivityDotIndicator::RecycleAllPoints() {
  for (const Handle<ActivityDotPoint> dot : m_listLivingPoints) {
    // Hidden and kept for GetPoint rather than destroyed, so a new count creates only the dots
    // that are lacking.
    dot->GetGameObject()->SetActive(false);
    m_stackSleepPoints.push_back(dot);
  }
  m_listLivingPoints.clear();
}

Handle<ActivityDotPoint> ActivityDotIndicator::GetPoint(int) {
  Handle<ActivityDotPoint> dot;
  if (!m_stackSleepPoints.empty()) {
    dot = m_stackSleepPoints.back();
    m_stackSleepPoints.pop_back();
  } else {
    dot = engine::Instantiate(TemplatePoint, GetTransform());
    dot->GetTransform()->SetLocalScale(Vector3(1));
    dot->GetTransform()->SetLocalRotation(Quaternion(1, 0, 0, 0));
  }
  dot->GetGameObject()->SetActive(true);
  return dot;
}

void ActivityDotIndicator::SetIndexSelectd(int index) {
  // An index without a dot leaves the present selection as it is.
  if (index < 0 || index >= std::ssize(m_listLivingPoints)) return;
  for (const Handle<ActivityDotPoint> dot : m_listLivingPoints) dot->SetSelected(false);
  m_listLivingPoints[index]->SetSelected(true);
}

void ActivityDotIndicator::SetPos(float x, float y) { GetComponent<RectTransform>()->SetAnchoredPosition({x, y}); }

}  // namespace vorda
