/*
 * Holds three independent components: one fits a quad to a camera, one shares a single scroll
 * movement between a header and a grid, and one ties marks to toggles. `ScrollMultContent::Init`
 * has to run before any scrolling counts, because it measures the header and registers the handler
 * that does the rest.
 */
#include "ui/widgets/holders/layout_components.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"
#include "ui/widgets/lists/grid_view.h"

namespace vorda {

// SizeMatchScreen

void SizeMatchScreen::OnCreate() { m_transformCache = GetTransform(); }

void SizeMatchScreen::OnEnable() { Resize(); }

void SizeMatchScreen::Resize() {
  if (!m_camera || !m_camera->orthographic || !m_transformCache) return;
  const float size = m_camera->orthographicSize;
  m_transformCache->SetLocalPosition({0, 0, (m_camera->nearClipPlane + m_camera->farClipPlane) * 0.5f});
  // The orthographic size is half the visible height: 5 at an aspect of 1.5 gives a quad of 15 by
  // 10.
  m_transformCache->SetLocalScale({2 * size * m_camera->Aspect(), 2 * size, 1});
}

// ScrollMultContent

void ScrollMultContent::Init() {
  // The grid's resting y, below the header and the gap: a header of 200 and a gap of 20 give -220.
  originPosY = -offsetY - offsetContent->SizeDelta().y;
  girdOffsetPos = gridView->GetRectTransform()->AnchoredPosition();
  const float gridHeight = gridView->scrollRect->content->SizeDelta().y;
  // Subtracting the negative origin adds header and gap, so a grid of 1000 makes the outer content
  // 1220 high.
  baseContent->SetSizeDelta({baseContent->SizeDelta().x, gridHeight - originPosY});
  scrollRect->onValueChanged.Add(Bind(this, &ScrollMultContent::OnValueChanged));
  OnValueChanged({0, 0});
}

void ScrollMultContent::OnValueChanged(Vector2) {
  const Handle<RectTransform> gridContent = gridView->scrollRect->content;
  const float contentHeight = gridContent->SizeDelta().y;
  const float viewHeight = gridView->GetRectTransform()->Size().y;
  const float y = baseContent->AnchoredPosition().y;
  if (y > -originPosY) {
    // The header is out of view: the grid stays put and scrolls its own content, never beyond its end.
    girdOffsetPos.y = -y;
    // With the origin at -220, an outer scroll of 300 moves the grid's content by 80; a view of
    // 400 over 1000 stops it at 600.
    const float scrolled = std::min(contentHeight - viewHeight, y + originPosY);
    girdContentOffsetPos.y = scrolled;
    gridViewOffsetValue = scrolled;
    // A grid without content has no normalised position: dividing by its height would give the scroll view NaN.
    if (contentHeight > 0)
      gridView->scrollRect->SetNormalizedPositionAlong(engine::kVertical, scrolled / contentHeight);
  } else {
    girdOffsetPos.y = originPosY;
    girdContentOffsetPos.y = 0;
  }
  gridView->GetRectTransform()->SetAnchoredPosition(girdOffsetPos);
  gridContent->SetAnchoredPosition(girdContentOffsetPos);
  if (next && std::abs(gridViewOffsetValue - lastPosY) > 0.1f) {
    lastPosY = gridViewOffsetValue;
    next->SetActive(contentHeight - lastPosY > viewHeight);
  }
}

// ToggleEffect

void ToggleEffect::OnFirstFrame() {
  for (const Handle<engine::Toggle> toggle : GetComponentsInChildren<engine::Toggle>(true)) {
    const Handle<engine::Graphic> mark = toggle->CheckMark();
    if (!mark) continue;
    // This drops every handler added to the toggle from code before this frame, so others must add
    // theirs later.
    toggle->onValueChanged.Clear();
    toggle->onValueChanged.Add([mark](bool isOn) {
      if (mark) mark->GetGameObject()->SetActive(isOn);
    });
    // The handler only hears later changes, so the present state is applied here.
    mark->GetGameObject()->SetActive(toggle->IsOn());
  }
}

}  // namespace vorda
