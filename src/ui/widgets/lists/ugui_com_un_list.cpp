/*
 * Scrolls a long column of data with a few row objects that are moved and refilled. `Init` must
 * come first; a drag then becomes a position in rows, shifts the content and carries the rows that
 * left the view to its other end. The free places and the shown indices advance together, one step
 * per carried row.
 */
#include "ui/widgets/lists/ugui_com_un_list.h"

#include <algorithm>
#include <string>

#include "engine/scene/template.h"

namespace vorda {

void UGUI_ComUnList::Init(int maxLength, UpdateListItem updateItem) {
  m_showArea = GetRectTransform()->Size();
  m_item->SetActive(false);
  m_firstItemPos.y += m_itemHeight;
  m_curSbVal = m_sb->Value();
  m_curShowEndIndex = m_fixedColCount;
  m_listMaxLength = maxLength;
  m_updateItem = std::move(updateItem);
  for (int i = 0; i <= m_fixedColCount; ++i) m_updateItem(CreateItem(i), i);
}

Handle<Transform> UGUI_ComUnList::CreateItem(int index) {
  const Handle<GameObject> row = engine::Instantiate(m_item, m_itemParent);
  row->SetActive(true);
  row->SetName(std::to_string(index));
  const int line = index / m_fixedColumnCount;
  row->GetTransform()->SetLocalPosition(Vector3(m_itemWidth * (index % m_fixedColumnCount), -m_itemHeight * line, 0));
  m_allItemArea.y = static_cast<float>(m_itemHeight * (line + 1));
  m_lastItemPos.y = -m_allItemArea.y;
  return row->GetTransform();
}

void UGUI_ComUnList::OnDragSlider(float) { UpdateListByFloat(m_sb->Value() * (m_listMaxLength - m_fixedColCount)); }

void UGUI_ComUnList::UpdateListByFloat(float value) {
  UpdateListPos(value);
  const bool isDown = value > m_curSbVal;
  // The content has moved by now, but no carrying begins if the last entry, or the first on the
  // way up, already has its row.
  if (isDown ? m_curShowEndIndex >= m_listMaxLength - 1 : m_curShowStartIndex < 1) return;
  UpdateItemPos(isDown);
  m_curSbVal = value;
}

void UGUI_ComUnList::UpdateListPos(float value) {
  // The surplus is one row when the view is exactly `m_fixedColCount` rows tall, so with a height
  // of 40 a value of 2.5 moves the content by 100.
  m_itemParent->SetLocalPosition({0, std::max(m_allItemArea.y - m_showArea.y, 0.0f) * value, 0});
}

void UGUI_ComUnList::UpdateItemPos(bool isDown) {
  std::vector<Handle<Transform>> rows = m_itemParent->Children();
  // A template kept among the rows is none of them: carried round, hidden, it would take a data index from the rows
  // that are shown.
  std::erase(rows, m_item->GetTransform());
  if (!isDown) std::ranges::reverse(rows);
  for (const Handle<Transform> row : rows) {
    const float y = row->LocalPosition().y + m_itemParent->LocalPosition().y;
    if (isDown ? y > m_itemHeight : y < -m_showArea.y) Recycle(row, isDown ? 1 : -1);
  }
}

void UGUI_ComUnList::Recycle(Handle<Transform> row, int step) {
  // With five rows of height 40, the first goes from 0 to -200; the free places then become -240
  // below and 0 above, the one just vacated.
  row->SetLocalPosition({0, step > 0 ? m_lastItemPos.y : m_firstItemPos.y, 0});
  m_lastItemPos.y -= step * m_itemHeight;
  m_firstItemPos.y -= step * m_itemHeight;
  // The row is filled while the shown indices still name the rows before the move.
  m_updateItem(row, step > 0 ? m_curShowEndIndex + 1 : m_curShowStartIndex - 1);
  m_curShowStartIndex += step;
  m_curShowEndIndex += step;
}

}  // namespace vorda
